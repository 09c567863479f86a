/// The seeded generator, a form of Knuth's subtractive one. Where the client foretells a draw of the server's, both
/// make one of these from the same seed and call it in the same way, so its sequences must never change.
#pragma once

#include "engine/Namespace.h"

#include <array>
#include <cstdint>

namespace OrvelEngine {

/// Every draw advances the generator, even one from an empty range.
class CRandom {
public:
    explicit CRandom(int32_t seed);

    /// In [0, max), or 0 for 0. Throws `std::out_of_range` for a negative `max`, without drawing.
    int Next(int max);
    /// In [min, max), or `min` when they are equal. Throws `std::out_of_range` when `min` is the greater, without
    /// drawing.
    int Next(int min, int max);
    /// In [0, 1).
    double NextDouble();

private:
    int32_t RawSample();
    double WideSample();

    /// Entry 0 is not used.
    std::array<int32_t, 56> SeedArray{};
    int inext = 0;
    int inextp = 21;
};

}  // namespace OrvelEngine
