/// Small conversions between the engine's vectors, rotations and nodes and the value types that the configuration
/// and the server share; the city grid's cells and world places; footprints by rotation.
#pragma once

#include "platform/base/Math.h"
#include "serverdata/config/values/Geometry.h"

#include <memory>

namespace Platform {
class Node;
}

namespace Brinmoor {

struct CCustomExtensions {
    /// The middle of grid cell (X, Y) in the world.
    static Platform::Vec3 IndexPositionToVector3(ServerData::CCoordinate coordinate, Platform::Vec2 mapOffset);
    static Platform::Vec3 ToVector3(ServerData::SFloat3 value) { return {value.X, value.Y, value.Z}; }
    static Platform::Quat ToQuaternion(const ServerData::CSimpleQuaternion& rotation);
    static std::shared_ptr<ServerData::CSimpleQuaternion> ToSimpleQuaternion(Platform::Quat rotation);
    /// The world position and rotation, and the local scale.
    static ServerData::CSimpleTransform ToSimpleTransform(const Platform::Node& transform);
    static void FromSimpleTransform(Platform::Node& transform, const ServerData::CSimpleTransform& simpleTransform);
    /// The yaw in whole degrees, truncated.
    static int GetIntValueOfRotationY(const Platform::Node& transform);
    static int GetIntValueOfRotationY(const ServerData::CSimpleTransform& transform);
};

struct CVector2Extensions {
    /// The grid cell of a world place: each axis to a tenth, truncated towards zero, then to its cell.
    static ServerData::CCoordinate ToArrayIndexPosition(Platform::Vec2 worldPosition, Platform::Vec2 mapOffset);
    static int CalculateIntPosition(float worldPosition, float mapOffset);
};

struct CVector3Extensions {
    /// That of (x, z).
    static ServerData::CCoordinate ToArrayIndexPosition(Platform::Vec3 position, Platform::Vec2 mapOffset);
    /// A key at a resolution of a tenth: (x, z) times 10, truncated.
    static ServerData::CCoordinate ToCoordinateKey(Platform::Vec3 position);
    static ServerData::SFloat3 ToFloat3(Platform::Vec3 vector) { return {vector.x, vector.y, vector.z}; }
};

struct CFloat2Extensions {
    static ServerData::CCoordinate ToArrayIndexPosition(ServerData::SFloat2 value, Platform::Vec2 mapOffset);
    static Platform::Vec2 ToVector2(ServerData::SFloat2 value) { return {value.X, value.Y}; }
};

struct CCoordinateExtensions {
    /// The footprint turns with a quarter or three quarters of a turn, read in whole degrees.
    static ServerData::CCoordinate GetDimensionsFromRotationY(ServerData::CCoordinate size, int rotationY);
    static ServerData::CCoordinate GetDimensionsFromRotation(ServerData::CCoordinate size, Platform::Quat rotation);
};

}  // namespace Brinmoor
