/// Chance for what only shows: which tree stands where, how a spark flies. No game rule may depend on it.
/// Each thread draws from a sequence of its own, which starts from the clock.
#pragma once

#include "platform/base/Math.h"

#include <cstdint>

namespace Platform::VisualRandom {

/// A place in the sequence. To lay something out the same way every time: save, seed, draw, restore.
enum class State : uint64_t {};

State Save();
void Restore(State state);
void Seed(int64_t seed);

/// In [0, 1).
float Value();
/// In [min, max); `min` when the two are equal. With `max` below `min`, in (max, min].
int Range(int min, int max);
/// Between the two, whichever is the greater.
float Range(float min, float max);

Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

}  // namespace Platform::VisualRandom
