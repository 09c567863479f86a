/*
 * Looks numbers up in one map that lasts as long as the process, and formats a number only when it
 * is new.
 */
#include "engine/base/CNumbers.h"

#include "platform/base/NumberFormat.h"

#include <bit>
#include <cmath>
#include <unordered_map>

namespace OrvelEngine::CNumbers {
namespace {

/// Keyed by the bits of the number, so that NaN too is found again.
using Texts = std::unordered_map<uint64_t, std::string>;

// The reference stays valid as the map grows, since a rehash does not move its elements.
const std::string& Add(Texts& texts, double rounded) {
    const auto [place, added] = texts.try_emplace(std::bit_cast<uint64_t>(rounded));
    if (added)
        place->second = FormatNumber(rounded);
    return place->second;
}

Texts& Cache() {
    static Texts db = [] {
        Texts common;
        for (int value = 0; value <= 100; ++value)
            Add(common, value);
        return common;
    }();
    return db;
}

}  // namespace

const std::string& Get(int value) {
    return Add(Cache(), value);
}

const std::string& Get(float value) {
    // 2.25 becomes 22.5, then 22, and is kept as 2.2.
    return Add(Cache(), std::nearbyint(double{value} * 10) / 10);
}

}  // namespace OrvelEngine::CNumbers
