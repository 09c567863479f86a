/// The HUD's groups of buttons as a game mode hides them all and brings them back; the HUD's root answers it.
#pragma once

#include "platform/base/Callback.h"

namespace Brinmoor {

class IMainMenuButtons {
public:
    virtual ~IMainMenuButtons() = default;
    /// True slides every group out, false brings them back; `onComplete` runs once the last has arrived.
    virtual void HideAllButtonsAnim(bool state, Platform::Action onComplete) = 0;
};

}  // namespace Brinmoor
