/// The one way in which the game adds and removes the click handlers of its buttons, so that each add has its remove
/// in one greppable form. A handler is known by its object and method: another action naming the same pair removes it.
#pragma once

#include "platform/ui/Button.h"

namespace Brinmoor {

class CButtonDebugger {
public:
    static void OnClickAddListener(Platform::Button& button, Platform::Action action) {
        button.Clicked.Add(std::move(action));
    }
    static void OnClickRemoveListener(Platform::Button& button, const Platform::Action& action) {
        button.Clicked.Remove(action);
    }
    /// Every handler added while the game runs.
    static void OnClickRemoveAllListeners(Platform::Button& button) { button.Clicked.Clear(); }
};

}  // namespace Brinmoor
