/*
 * Draws repeatable numbers from a table that the seed fills. `RawSample` is the source of every
 * draw: it subtracts one entry from another and stores the result back, so the table and the two
 * indices are the whole state. `Next` stretches a sample over its range, and takes two raw ones
 * when the range exceeds the modulus.
 */
#include "engine/base/CRandom.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace OrvelEngine {
namespace {

constexpr int32_t modulus = 2147483647;
constexpr int32_t seedConstant = 161803398;
constexpr int tableSize = 55;

int32_t WrappingDifference(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} - b);
}

int32_t Lifted(int32_t value) {
    return value < 0 ? value + modulus : value;
}

}  // namespace

CRandom::CRandom(int32_t seed) {
    // The sign of the seed is lost: 5 and -5 give the same sequence.
    int32_t mj = seedConstant - (seed == INT32_MIN ? modulus : std::abs(seed));
    int32_t mk = 1;
    SeedArray[tableSize] = mj;
    for (int i = 1; i < tableSize; ++i) {
        // 21 and 55 share no factor, so entries 1 to 54 are each filled once, in the order 21, 42,
        // 8 and so on.
        int32_t& entry = SeedArray[21 * i % tableSize];
        entry = mk;
        mk = Lifted(WrappingDifference(mj, mk));
        mj = entry;
    }
    // From entry 25 on, the partner has already changed in this round, so the order of the loop
    // matters.
    for (int round = 0; round < 4; ++round)
        for (int i = 1; i <= tableSize; ++i)
            SeedArray[i] = Lifted(WrappingDifference(SeedArray[i], SeedArray[1 + (i + 30) % tableSize]));
}

int CRandom::Next(int max) {
    return Next(0, max);
}

int CRandom::Next(int min, int max) {
    if (min > max)
        throw std::out_of_range(fmt::format("Cannot draw a number from {} up to {}", min, max));
    const int64_t range = int64_t{max} - min;
    const double sample = range <= modulus ? NextDouble() : WideSample();
    // A sample of 0.75 over [-5, 5) gives 7.5, cut to 7, and so 2.
    return static_cast<int>(static_cast<int64_t>(sample * static_cast<double>(range)) + min);
}

double CRandom::NextDouble() {
    return RawSample() * (1.0 / modulus);  // a division would round differently
}

int32_t CRandom::RawSample() {
    inext = inext % tableSize + 1;
    inextp = inextp % tableSize + 1;
    const int32_t difference = WrappingDifference(SeedArray[inext], SeedArray[inextp]);
    // The result stays below the modulus, which keeps `NextDouble` below 1.
    return SeedArray[inext] = difference == modulus ? modulus - 1 : Lifted(difference);
}

/// In [0, 1) with one more bit, for a range wider than the modulus.
double CRandom::WideSample() {
    const double magnitude = RawSample();
    const bool negative = RawSample() % 2 == 0;
    return ((negative ? -magnitude : magnitude) + 2147483646.0) / 4294967293.0;
}

}  // namespace OrvelEngine
