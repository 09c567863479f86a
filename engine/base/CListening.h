/// The listeners that an object keeps on other objects' events while something lasts (a menu while it is open, a row
/// while it is shown), so that the events are named once, where they are listened to:
///
///     if (!listening.IsOn()) {
///         listening.Add(materials->OnMaterialChanged, this, &CNeedMoreResourcesMenu::CheckMaterialValue);
///         listening.Add(currencies->OnChangeSpecificOf(ECurrency::HardCurrency), this, [this] { CheckHcValue(); });
///     }
///     ...
///     listening.Stop();
///
/// The events must outlive the listening, as the objects that raise them outlive those that show them. Nothing need
/// be stopped before its owner dies: a dead owner's listener is never called.
#pragma once

#include "engine/base/CEvent.h"

#include <functional>
#include <utility>
#include <vector>

namespace OrvelEngine {

class CListening {
public:
    template <class Owner, class Function, class... Args>
    void Add(CEvent<Args...>& event, Owner* owner, Function function) {
        typename CEvent<Args...>::Listener listener(owner, std::move(function));
        event.AddListener(listener);
        removals.push_back([&event, listener = std::move(listener)] { event.RemoveListener(listener); });
    }

    /// For a source that keeps its listeners behind calls of its own, as the input's keys do: `remove` takes off the
    /// listener that the caller has just put on.
    void AddRemoval(std::function<void()> remove) { removals.push_back(std::move(remove)); }

    bool IsOn() const { return !removals.empty(); }

    /// Takes off every listener that `Add` put on, and only those: what their owners added otherwise stays. The last
    /// put on goes first, so that an event, which hands out the place freed last, gives them back their places and
    /// their order when the listening starts again.
    void Stop() {
        const std::vector<std::function<void()>> taken = std::exchange(removals, {});
        for (auto remove = taken.rbegin(); remove != taken.rend(); ++remove)
            (*remove)();
    }

private:
    std::vector<std::function<void()>> removals;
};

}  // namespace OrvelEngine
