/// How one part of the game announces something to the others. An event is a member of whoever raises it, and is used
/// on the main thread only.
///
///     CEvent<int> LevelChanged;
///     progress.LevelChanged.AddListener(this, &CLevelBadge::Show);
///     progress.LevelChanged.AddListener(this, [this] { Pulse(); });
///
/// A listener takes all of the values or none, and need not be removed before its owner dies.
#pragma once

#include "engine/base/CGenericListsPool.h"
#include "engine/base/CSlotMap.h"
#include "platform/base/Callback.h"

namespace OrvelEngine {

class CEventBase {
public:
    virtual ~CEventBase() = default;

    virtual void RemoveAllListeners() = 0;

    /// Removes all listeners the first time, and does nothing after that. The event stays usable.
    void Dispose() {
        if (!std::exchange(disposed, true))
            RemoveAllListeners();
    }

private:
    bool disposed = false;
};

template <class... Args>
class CEvent final : public CEventBase {
public:
    using Listener = Callback<Args...>;

    CEvent() = default;
    explicit CEvent(size_t initialSizeToPreallocate) { actions.Reserve(initialSizeToPreallocate); }
    CEvent(CEvent&&) = default;
    CEvent& operator=(CEvent&&) = default;
    ~CEvent() override { actions.Clear(); }

    /// A listener that is there already is not added again.
    void AddListener(Listener listener) {
        if (actions.IsFull())
            DropDeadListeners();  // or they would pile up in an event that is seldom raised
        actions.Add(std::move(listener));
    }

    template <class Owner, class Function>
    void AddListener(Owner* owner, Function function) {
        AddListener(Listener(owner, std::move(function)));
    }

    void RemoveListener(const Listener& listener) {
        if (actions.Remove(listener) && actions.IsEmpty())
            actions.Clear();
    }

    /// To remove a lambda, keep the `Listener` that was added, or use `RemoveListenersOf`.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void RemoveListener(Owner* owner, Method method) {
        RemoveListener(Listener(owner, method));
    }

    void RemoveListenersOf(const Tracked& owner) {
        const Snapshot snapshot(*this);
        for (const Listener& listener : snapshot.items)
            if (listener.IsOwnedBy(owner))
                RemoveListener(listener);
    }

    void RemoveAllListeners() override { actions.Clear(); }

    /// Whether a listener whose owner lives would be called.
    bool HasListeners() const {
        bool live = false;
        actions.ForEach([&](const Listener& listener, auto) { live = live || static_cast<bool>(listener); });
        return live;
    }

    CEvent& operator+=(Listener listener) {
        AddListener(std::move(listener));
        return *this;
    }

    CEvent& operator-=(const Listener& listener) {
        RemoveListener(listener);
        return *this;
    }

    /// Calls the listeners that are there now, from the last place to the first: without removals, the latest first.
    /// Only its owner's death takes a listener out of a pass that has begun; even the event may be destroyed meanwhile.
    /// An exception ends the pass and reaches the caller.
    void Invoke(Args... args) {
        if (actions.IsEmpty())
            return;
        const Snapshot pass(*this);
        DropDeadAmong(pass.items);
        for (size_t i = pass.items.size(); i-- > 0;)
            pass.items[i](args...);
    }

private:
    struct Snapshot : SBorrowedList<Listener> {
        explicit Snapshot(const CEvent& event) {
            event.actions.ForEach([this](const Listener& listener, auto) { this->items.push_back(listener); });
        }
    };

    void DropDeadListeners() {
        if (!actions.IsEmpty())
            DropDeadAmong(Snapshot(*this).items);
    }

    void DropDeadAmong(const std::vector<Listener>& listeners) {
        for (const Listener& listener : listeners)
            if (!listener && listener != nullptr)
                RemoveListener(listener);
    }

    CSlotMap<Listener> actions;
};

}  // namespace OrvelEngine
