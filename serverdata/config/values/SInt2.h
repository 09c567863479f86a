/// A cell of the city grid, or a size in cells. `y` runs along the world's z.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/Namespace.h"
#include "serverdata/config/values/CHashCode.h"
#include "serverdata/config/values/DebugText.h"

namespace ServerData {

struct SInt2 {
    int x = 0;
    int y = 0;
    FIELDS(x, y)

    constexpr SInt2 operator+(SInt2 other) const { return {x + other.x, y + other.y}; }
    constexpr SInt2 operator-(SInt2 other) const { return {x - other.x, y - other.y}; }

    std::string ToString() const;
    bool operator==(const SInt2&) const = default;
};

}  // namespace ServerData

template <>
struct fmt::formatter<ServerData::SInt2> : ServerData::DebugText {};

template <>
struct std::hash<ServerData::SInt2> {
    size_t operator()(ServerData::SInt2 cell) const { return ServerData::HashPair(cell.x, cell.y); }
};
