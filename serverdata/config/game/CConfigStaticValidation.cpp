/*
 * Reduces each pair of numbers to the distance between them and lets EvaluateConsistency judge it
 * against the server's value. The narrower overloads widen their arguments and pass them on, so
 * one rule holds for all four types.
 */
#include "serverdata/config/game/CConfigStaticValidation.h"

#include <algorithm>
#include <cmath>

namespace ServerData {

constexpr double relativeTolerance = 0.05;
constexpr double absoluteTolerance = 3;

bool CConfigStaticValidation::IsValueConsistent(double serverValue, double clientValue) const {
    return EvaluateConsistency(std::abs(serverValue - clientValue), serverValue);
}

bool CConfigStaticValidation::IsValueConsistent(float serverValue, float clientValue) const {
    return IsValueConsistent(double{serverValue}, double{clientValue});
}

bool CConfigStaticValidation::IsValueConsistent(int64_t serverValue, int64_t clientValue) const {
    // Unsigned, so that the distance between any two values fits.
    const auto [low, high] = std::minmax(serverValue, clientValue);
    const uint64_t difference = static_cast<uint64_t>(high) - static_cast<uint64_t>(low);
    return EvaluateConsistency(static_cast<double>(difference), static_cast<double>(serverValue));
}

bool CConfigStaticValidation::IsValueConsistent(int32_t serverValue, int32_t clientValue) const {
    return IsValueConsistent(int64_t{serverValue}, int64_t{clientValue});
}

// Either limit is enough, and both are strict: for a reference of 100, a difference of 4 passes
// and 5 does not. Below a reference of 60 the absolute limit is the wider one, and for zero or a
// negative reference it is the only one that can pass.
bool CConfigStaticValidation::EvaluateConsistency(double difference, double referenceValue) const {
    return difference < referenceValue * relativeTolerance || difference < absoluteTolerance;
}

}  // namespace ServerData
