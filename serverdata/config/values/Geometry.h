/// Points, rectangles and placements in the plain form that the server knows too.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/Namespace.h"
#include "serverdata/config/values/CHashCode.h"
#include "serverdata/config/values/DebugText.h"

#include <array>
#include <memory>

namespace ServerData {

/// A point on the ground.
struct SFloat2 {
    float X = 0;
    float Y = 0;
    FIELDS(X, Y)

    std::string ToString() const;
    // Compares the floats exactly, with no tolerance, so points that were computed in different
    // ways may differ.
    bool operator==(const SFloat2&) const = default;
};

struct SFloat3 {
    float X = 0;
    float Y = 0;
    float Z = 0;
    FIELDS(X, Y, Z)

    std::string ToString() const;
    bool operator==(const SFloat3&) const = default;
};

/// A place in a grid, or a size; a new one is the size of one cell.
struct CCoordinate {
    int X = 1;
    int Y = 1;
    FIELDS(X, Y)

    static const CCoordinate Up, Down, Right, Left;
    // The four direct neighbours of a cell, without the diagonals.
    static const std::array<CCoordinate, 4> AllDirections;

    // Adding a direction steps to the neighbour: (3, 3) + `Up` is (3, 2).
    constexpr CCoordinate operator+(CCoordinate other) const { return {X + other.X, Y + other.Y}; }

    std::string ToString() const;
    bool operator==(const CCoordinate&) const = default;
};

// Defined out here because `CCoordinate` is not yet complete inside its own body. Y grows
// downwards, so `Up` lowers it.
inline constexpr CCoordinate CCoordinate::Up{0, -1};
inline constexpr CCoordinate CCoordinate::Down{0, 1};
// X grows to the left: `Right` is -1 and `Left` is +1. Code that assumes the usual axes would come
// out mirrored.
inline constexpr CCoordinate CCoordinate::Right{-1, 0};
inline constexpr CCoordinate CCoordinate::Left{1, 0};
inline constexpr std::array<CCoordinate, 4> CCoordinate::AllDirections{Up, Down, Right, Left};

/// Extends from its start corner towards negative X and Y.
struct CRectangle {
    float StartX = 0;
    float StartY = 0;
    float Width = 0;
    float Height = 0;
    FIELDS(StartX, StartY, Width, Height)

    float EndX() const { return StartX - Width; }
    float EndY() const { return StartY - Height; }
    // From a start of (10, 6) with width 4 and height 2, the end corner is (6, 4) and the centre
    // (8, 5).
    SFloat2 Center() const { return {StartX - Width * 0.5f, StartY - Height * 0.5f}; }
    SFloat2 EndCornerVector() const { return {EndX(), EndY()}; }

    std::string ToString() const;
    bool operator==(const CRectangle&) const = default;
};

struct CSimpleQuaternion {
    float X = 0;
    float Y = 0;
    float Z = 0;
    // With the other three at 0, this makes a new quaternion the identity, which turns nothing.
    float W = 1;
    FIELDS(X, Y, Z, W)
};

/// Copies share their rotation, and two placements are equal only if they do.
struct CSimpleTransform {
    SFloat3 Position;
    // Each placement made from scratch gets a quaternion of its own, so two of them are unequal
    // even with the same numbers. Changing the rotation through one copy changes it for all
    // copies; assign a new pointer to turn just one.
    std::shared_ptr<CSimpleQuaternion> Rotation = std::make_shared<CSimpleQuaternion>();
    SFloat3 Scale{1, 1, 1};
    FIELDS(Position, Rotation, Scale)

    std::string ToString() const;
    bool operator==(const CSimpleTransform&) const = default;
};

}  // namespace ServerData

template <>
struct fmt::formatter<ServerData::SFloat2> : ServerData::DebugText {};
template <>
struct fmt::formatter<ServerData::SFloat3> : ServerData::DebugText {};
template <>
struct fmt::formatter<ServerData::CCoordinate> : ServerData::DebugText {};
template <>
struct fmt::formatter<ServerData::CRectangle> : ServerData::DebugText {};
template <>
struct fmt::formatter<ServerData::CSimpleTransform> : ServerData::DebugText {};

template <>
struct std::hash<ServerData::SFloat2> {
    // `std::hash` gives 0 and -0 the same result, as it must, because `==` treats them as equal.
    size_t operator()(ServerData::SFloat2 point) const { return ServerData::CHashCode::Of(point.X).And(point.Y); }
};

template <>
struct std::hash<ServerData::SFloat3> {
    size_t operator()(ServerData::SFloat3 point) const {
        return ServerData::CHashCode::Of(point.X).And(point.Y).And(point.Z);
    }
};

template <>
struct std::hash<ServerData::CCoordinate> {
    // Negative places wrap to unsigned: `Up` (0, -1) hashes to 4294967295.
    size_t operator()(ServerData::CCoordinate place) const { return ServerData::HashPair(place.X, place.Y); }
};

template <>
struct std::hash<ServerData::CRectangle> {
    size_t operator()(const ServerData::CRectangle& area) const {
        // The 256 goes into the hash alone and is the same for every rectangle, so equal
        // rectangles still hash alike.
        return ServerData::CHashCode::Of(area.StartX).And(area.StartY + 256).And(area.Width).And(area.Height);
    }
};
