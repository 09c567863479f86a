/// What waits for a menu's opening to end, such as a pulse or a hint arrow that would otherwise show on a menu still
/// sliding in: an action runs at once while the menu is open, otherwise once its opening ends, in the order given.
#pragma once

#include "engine/ui/CMenuBase.h"
#include "platform/base/Callback.h"

#include <utility>
#include <vector>

namespace OrvelEngine {

class CWhenMenuOpened {
public:
    void Run(const CMenuBase& menu, Platform::Action action) {
        if (menu.MenuState() == EMenuState::Opened)
            action();
        else
            waiting.push_back(std::move(action));
    }
    /// From the menu's `MenuOpenEnd`.
    void OpeningEnded() {
        for (Platform::Action& action : std::exchange(waiting, {}))
            if (action)
                action();
    }
    /// Drops what waits, for an opening that was refused.
    void Forget() { waiting.clear(); }

private:
    std::vector<Platform::Action> waiting;
};

}  // namespace OrvelEngine
