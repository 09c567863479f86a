/// The HUD's buttons held while something else has the player's attention, such as the tutorial's narrator: they stay
/// where they are and swallow taps, but open nothing. What lies beside the HUD takes taps as before. The HUD's root
/// answers it.
#pragma once

#include "game/core/camera/CInputLock.h"

namespace Brinmoor {

class IHudButtonsHold {
public:
    virtual ~IHudButtonsHold() = default;
    /// Holding one lock twice and letting it go once frees it.
    virtual void HoldButtons(const CInputLock& lock) = 0;
    virtual void ReleaseButtons(const CInputLock& lock) = 0;
};

}  // namespace Brinmoor
