/// The generator for draws that need not be repeatable, on any thread. The operations are those of `CRandom`.
#pragma once

#include "engine/Namespace.h"

#include <cstdint>

namespace OrvelEngine::CThreadSafeRandom {

int Next(int max);
int Next(int min, int max);
double NextDouble();

/// While one lives, the draws of its thread come from a generator of their own made from `seed`, so that they can be
/// repeated; the shared generator is back when it ends. The server answers each request inside one, so that what it
/// draws for a player follows from a seed that it stores.
class CSeededScope {
public:
    explicit CSeededScope(int32_t seed);
    ~CSeededScope();
    CSeededScope(const CSeededScope&) = delete;
    CSeededScope& operator=(const CSeededScope&) = delete;
};

}  // namespace OrvelEngine::CThreadSafeRandom
