/*
 * Makes a generator on first use, and again on the first use after a reseed. `ReseedAll` does not
 * reach the instances; it raises a counter, which each compares with the count it last saw.
 */
#include "engine/base/CSharedRandom.h"

#include "platform/base/Clock.h"
#include "platform/base/Guid.h"
#include "platform/base/VisualRandom.h"

#include <atomic>

namespace OrvelEngine {
namespace {

std::atomic<uint32_t> reseeds = 0;
std::atomic<int32_t> chosenSeed = 0;

int32_t TickCount() {
    return static_cast<int32_t>(std::chrono::floor<std::chrono::milliseconds>(Clock::Monotonic()).count());
}

int32_t Salted(int32_t seed, std::string_view salt) {
    auto hash = static_cast<uint32_t>(seed);
    // Unsigned, so that the product may wrap.
    for (const unsigned char letter : salt)
        hash = (hash ^ letter) * 16777619;
    return static_cast<int32_t>(hash);
}

}  // namespace

void CSharedRandom::ReseedAll(int32_t seed) {
    // Stored before the counter rises, so whoever sees the new count also finds the new seed.
    chosenSeed = seed;
    ++reseeds;
    VisualRandom::Seed(seed);
    Guid::Seed(seed);
}

CRandom* CSharedRandom::operator->() {
    if (const uint32_t count = reseeds; !generator || reseedsSeen != count) {
        generator.emplace(Salted(count == 0 ? TickCount() : chosenSeed.load(), name));
        reseedsSeen = count;
    }
    return &*generator;
}

}  // namespace OrvelEngine
