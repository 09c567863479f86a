/// The listeners that an object keeps on other objects' events while something lasts (a menu while it is open, a row
/// while it is shown), so that the events are named once, where they are listened to:
///
///     if (!listening.IsOn()) {
///         listening.Add(materials->OnMaterialChanged, this, &CNeedMoreResourcesMenu::CheckMaterialValue);
///         listening.Add(progress->OnLevelChanged, this, [this](int) { Refresh(); });
///     }
///     ...
///     listening.Stop();
///
/// The events must outlive the listening, as the objects that raise them outlive those that show them. Nothing need
/// be stopped before its owner dies: a dead owner's listener is never called.
#pragma once

#include "engine/base/CEvent.h"

#include <utility>
#include <vector>

namespace OrvelEngine {

class CListening {
public:
    template <class Owner, class Function, class... Args>
    void Add(CEvent<Args...>& event, Owner* owner, Function function) {
        event.AddListener(owner, std::move(function));
        added.push_back({&event, owner, [](void* listened, const Tracked& listener) {
                             static_cast<CEvent<Args...>*>(listened)->RemoveListenersOf(listener);
                         }});
    }

    bool IsOn() const { return !added.empty(); }

    /// Takes off every listener that `Add` put on, and any others that their owners added to the same events.
    void Stop() {
        for (const SAdded& each : std::exchange(added, {}))
            each.remove(each.event, *each.owner);
    }

private:
    struct SAdded {
        void* event;
        const Tracked* owner;
        void (*remove)(void* event, const Tracked& owner);
    };

    std::vector<SAdded> added;
};

}  // namespace OrvelEngine
