/// The generator for draws that need not be repeatable, on any thread. The operations are those of `CRandom`.
#pragma once

#include "engine/Namespace.h"

namespace OrvelEngine::CThreadSafeRandom {

int Next(int max);
int Next(int min, int max);
double NextDouble();

}  // namespace OrvelEngine::CThreadSafeRandom
