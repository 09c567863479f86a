/*
 * Splits a counter's remaining distance into whole steps per frame; `partial` carries the rest
 * between calls, so each running count needs its own object.
 */
#include "game/ui/hud/CHudCounterStep.h"

#include "engine/base/CMath.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

int64_t CHudCounterStep::Eased(int64_t remaining, double frameTime, double timeLeft) {
    if (timeLeft <= 0)
        return Finish(remaining);
    // With 10 remaining, 0.5 seconds left and frames of 0.02, `partial` becomes 0.4 and the step
    // is 0; next frame it reaches 0.8, the step is 1 and -0.2 is carried.
    partial += frameTime * (static_cast<double>(remaining) - partial) / timeLeft;
    int64_t step = OrvelEngine::CMath::RoundToLong(partial);
    partial -= static_cast<double>(step);
    return step;
}

int64_t CHudCounterStep::Even(int64_t remaining, double frameTime, double timeLeft) {
    if (timeLeft <= 0)
        return Finish(remaining);
    auto whole = static_cast<double>(remaining);
    partial += whole / timeLeft * frameTime;
    partial = remaining >= 0 ? std::min(partial, whole) : std::max(partial, whole);
    auto step = static_cast<int64_t>(std::floor(partial));
    partial -= static_cast<double>(step);
    return step;
}

int64_t CHudCounterStep::Finish(int64_t remaining) {
    partial = 0;
    return remaining;
}

}  // namespace Brinmoor
