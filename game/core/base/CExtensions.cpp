/*
 * Converts scene nodes, vectors and rotations to and from the shared configuration values, and
 * world places to and from cells of the city grid. World x and z become grid X and Y with their
 * direction reversed; height plays no part. Every way from a place to its cell ends in
 * CalculateIntPosition, one axis at a time.
 */
#include "game/core/base/CExtensions.h"

#include "platform/scene/Node.h"

#include <cmath>

namespace Brinmoor {

using namespace Platform;
using ServerData::CCoordinate;

// With an offset of 10, X = 3 gives -(3 - 10 + 0.5) = 6.5, which CalculateIntPosition turns back
// into 3; the two formulas must change together.
Vec3 CCustomExtensions::IndexPositionToVector3(CCoordinate coordinate, Vec2 mapOffset) {
    return {-(static_cast<float>(coordinate.X) - mapOffset.x + 0.5f), 0,
            -(static_cast<float>(coordinate.Y) - mapOffset.y + 0.5f)};
}

// Quat takes W first and CSimpleQuaternion takes it last, hence the reordering here and in
// ToSimpleQuaternion.
Quat CCustomExtensions::ToQuaternion(const ServerData::CSimpleQuaternion& rotation) {
    return {rotation.W, rotation.X, rotation.Y, rotation.Z};
}

std::shared_ptr<ServerData::CSimpleQuaternion> CCustomExtensions::ToSimpleQuaternion(Quat rotation) {
    return std::make_shared<ServerData::CSimpleQuaternion>(
        ServerData::CSimpleQuaternion{rotation.x, rotation.y, rotation.z, rotation.w});
}

ServerData::CSimpleTransform CCustomExtensions::ToSimpleTransform(const Node& transform) {
    return {.Position = CVector3Extensions::ToFloat3(transform.Position()),
            .Rotation = ToSimpleQuaternion(transform.Rotation()),
            .Scale = CVector3Extensions::ToFloat3(transform.LocalScale())};
}

void CCustomExtensions::FromSimpleTransform(Node& transform, const ServerData::CSimpleTransform& simpleTransform) {
    transform.SetPosition(ToVector3(simpleTransform.Position));
    // Without a rotation the node stays turned as it was, whereas GetIntValueOfRotationY reads
    // such a transform as 0.
    if (simpleTransform.Rotation)
        transform.SetRotation(ToQuaternion(*simpleTransform.Rotation));
    transform.SetLocalScale(ToVector3(simpleTransform.Scale));
}

int CCustomExtensions::GetIntValueOfRotationY(const Node& transform) {
    return Truncate(transform.Euler().y);
}

int CCustomExtensions::GetIntValueOfRotationY(const ServerData::CSimpleTransform& transform) {
    return transform.Rotation ? Truncate(ToEuler(ToQuaternion(*transform.Rotation)).y) : 0;
}

int CVector2Extensions::CalculateIntPosition(float worldPosition, float mapOffset) {
    // To a tenth first, so that a place a hair inside a cell's edge is not taken for the next cell.
    const float tenths = static_cast<float>(Truncate(worldPosition * 10)) / 10;
    // With an offset of 10, 6.5003 is cut to 6.5 and gives cell 3; uncut, -2.9997 would give cell
    // 2. Nothing is clamped to the map.
    return -Truncate(tenths - mapOffset + 0.5f);
}

CCoordinate CVector2Extensions::ToArrayIndexPosition(Vec2 worldPosition, Vec2 mapOffset) {
    return {CalculateIntPosition(worldPosition.x, mapOffset.x), CalculateIntPosition(worldPosition.y, mapOffset.y)};
}

CCoordinate CVector3Extensions::ToArrayIndexPosition(Vec3 position, Vec2 mapOffset) {
    return CVector2Extensions::ToArrayIndexPosition({position.x, position.z}, mapOffset);
}

// Places within the same tenth share a key: 1.21 and 1.27 both give 12.
CCoordinate CVector3Extensions::ToCoordinateKey(Vec3 position) {
    return {Truncate(position.x * 10), Truncate(position.z * 10)};
}

CCoordinate CFloat2Extensions::ToArrayIndexPosition(ServerData::SFloat2 value, Vec2 mapOffset) {
    return CVector2Extensions::ToArrayIndexPosition(ToVector2(value), mapOffset);
}

// Only exactly 90 or 270 swaps the sides, so that 2 by 3 becomes 3 by 2; 89 or -90 leaves them.
CCoordinate CCoordinateExtensions::GetDimensionsFromRotationY(CCoordinate size, int rotationY) {
    return rotationY == 90 || rotationY == 270 ? CCoordinate{size.Y, size.X} : size;
}

CCoordinate CCoordinateExtensions::GetDimensionsFromRotation(CCoordinate size, Quat rotation) {
    return GetDimensionsFromRotationY(size, Truncate(ToEuler(rotation).y));
}

}  // namespace Brinmoor
