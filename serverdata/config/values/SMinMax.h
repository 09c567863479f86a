/// A range of whole numbers that holds its minimum but not its maximum.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/Namespace.h"
#include "serverdata/config/values/DebugText.h"

namespace ServerData {

struct SMinMax {
    int min = 0;
    int max = 0;
    FIELDS(min, max)

    constexpr SMinMax() = default;
    constexpr SMinMax(int min, int max) : min(min), max(max) {}
    /// Always draws `value`, yet contains nothing.
    constexpr explicit SMinMax(int value) : min(value), max(value) {}

    /// A new draw on every call, from the unseeded generator that all threads share.
    int Value() const;
    /// The most that `Value` can give.
    constexpr int ValueMax() const { return min == max ? min : max - 1; }
    constexpr bool Contains(int value) const { return min <= value && value < max; }
    /// The same, but a negative `max` stands for no upper end.
    constexpr bool ContainsOpenEnded(int value) const { return min <= value && (value < max || max < 0); }

    std::string ToString() const;
    bool operator==(const SMinMax&) const = default;
};

}  // namespace ServerData

template <>
struct fmt::formatter<ServerData::SMinMax> : ServerData::DebugText {};
