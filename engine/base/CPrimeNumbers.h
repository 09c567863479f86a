/// Multipliers for mixing the parts of a key into one hash.
#pragma once

namespace OrvelEngine::CPrimeNumbers {

inline constexpr int Prime7 = 7;
inline constexpr int Prime19 = 19;
inline constexpr int Prime31 = 31;
inline constexpr int Prime47 = 47;
inline constexpr int Prime101 = 101;
inline constexpr int Prime151 = 151;
inline constexpr int Prime307 = 307;
inline constexpr int Prime373 = 373;

}  // namespace OrvelEngine::CPrimeNumbers
