/*
 * Draws come from one generator shared under a lock, unless the calling thread has a seeded one in
 * its thread-local slot, which then takes its draws without locking.
 */
#include "engine/base/CThreadSafeRandom.h"

#include "engine/base/CRandom.h"
#include "engine/base/CSharedRandom.h"

#include <mutex>
#include <optional>
#include <stdexcept>

namespace OrvelEngine {
namespace {

std::mutex rngMutex;
constinit CSharedRandom rng("any thread");
thread_local std::optional<CRandom> seeded;

}  // namespace

int CThreadSafeRandom::Next(int max) {
    return Next(0, max);
}

int CThreadSafeRandom::Next(int min, int max) {
    if (seeded)
        return seeded->Next(min, max);
    const std::lock_guard lock(rngMutex);
    return rng->Next(min, max);
}

double CThreadSafeRandom::NextDouble() {
    if (seeded)
        return seeded->NextDouble();
    const std::lock_guard lock(rngMutex);
    return rng->NextDouble();
}

CThreadSafeRandom::CSeededScope::CSeededScope(int32_t seed) {
    // A second scope would replace the generator of the first, and its end would empty the slot
    // while the first still runs.
    if (seeded)
        throw std::logic_error("Seeded draws do not nest");
    seeded.emplace(seed);
}

CThreadSafeRandom::CSeededScope::~CSeededScope() {
    seeded.reset();
}

}  // namespace OrvelEngine
