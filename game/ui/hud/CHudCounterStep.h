/// How the HUD's counters (currencies, the warehouse, experience) move a shown number towards the real one by a
/// deadline: a little every frame, with the fraction of a unit carried to the next frame.
#pragma once

#include <cstdint>

namespace Brinmoor {

class CHudCounterStep {
public:
    /// The whole units to add this frame so that a counter `remaining` units away eases onto its target at the
    /// deadline, `timeLeft` seconds away. Rounded, so a counter moves only once a whole unit has gathered. At or past
    /// the deadline the counter finishes: it takes the whole distance, where the speed would divide by zero.
    int64_t Eased(int64_t remaining, double frameTime, double timeLeft);

    /// As `Eased`, at an even speed, never passing `remaining`, and whole units taken downwards.
    int64_t Even(int64_t remaining, double frameTime, double timeLeft);

    /// Forgets the carried fraction, once a counter has reached its target.
    void Reset() { partial = 0; }
    double Partial() const { return partial; }

private:
    int64_t Finish(int64_t remaining);

    double partial = 0;
};

}  // namespace Brinmoor
