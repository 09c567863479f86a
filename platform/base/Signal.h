/// The platform's notification: a button's click, a step of the frame. Listeners are called in the order in which they
/// were added, and an exception ends only the listener that threw.
#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Platform {

template <class... Args>
class Signal {
public:
    using Listener = Callback<Args...>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    /// A listener that is there already is not added again; one added during a pass is first called in the next.
    void Add(Listener listener) {
        if (!state)
            state = std::make_shared<State>();
        state->Compact();
        if (std::find(state->listeners.begin(), state->listeners.end(), listener) == state->listeners.end())
            state->listeners.push_back(std::move(listener));
    }

    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }

    /// A removed listener is not called again, even by a pass that is under way.
    void Remove(const Listener& listener) {
        RemoveIf([&](const Listener& other) { return other == listener; });
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Listener(owner, method));
    }

    void RemoveAllOf(const Tracked& owner) {
        RemoveIf([&](const Listener& listener) { return listener.IsOwnedBy(owner); });
    }

    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<State> kept = state;  // a listener may destroy the signal
        if (!kept)
            return;
        ++kept->passes;
        for (size_t i = 0, count = kept->listeners.size(); i < count; ++i)
            Log::Guard([&] { kept->listeners[i](args...); });
        --kept->passes;
    }

private:
    struct State {
        std::vector<Listener> listeners;
        int passes = 0;

        void Compact() {
            if (passes == 0)
                std::erase_if(listeners, [](const Listener& listener) { return !listener; });
        }
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (!state)
            return;
        for (Listener& listener : state->listeners)
            if (matches(listener))
                listener = nullptr;
    }

    std::shared_ptr<State> state;
};

}  // namespace Platform
