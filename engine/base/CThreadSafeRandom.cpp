#include "engine/base/CThreadSafeRandom.h"

#include "engine/base/CSharedRandom.h"

#include <mutex>

namespace OrvelEngine {
namespace {

std::mutex rngMutex;
constinit CSharedRandom rng("any thread");

}  // namespace

int CThreadSafeRandom::Next(int max) {
    return Next(0, max);
}

int CThreadSafeRandom::Next(int min, int max) {
    const std::lock_guard lock(rngMutex);
    return rng->Next(min, max);
}

double CThreadSafeRandom::NextDouble() {
    const std::lock_guard lock(rngMutex);
    return rng->NextDouble();
}

}  // namespace OrvelEngine
