/// A component that has a list of observers refresh themselves together.
#pragma once

#include "engine/Namespace.h"
#include "platform/scene/Component.h"

#include <vector>

namespace OrvelEngine {

/// Whatever implements it is also `Tracked`, as every component is.
class IObserver {
public:
    virtual ~IObserver() = default;

    virtual void Refresh() = 0;
};

class ISubject {
public:
    virtual ~ISubject() = default;

    virtual void Attach(IObserver& observer) = 0;
};

/// Attaching or detaching during a refresh is logged as an error, and takes effect when the refresh has ended.
class CSubject : public Component, public ISubject {
public:
    /// An observer that is attached twice is refreshed twice. One that has died is dropped.
    void Attach(IObserver& observer) override;
    virtual void Detach(IObserver& observer);

    /// In the order of attachment. An exception ends the refresh and reaches the caller.
    virtual void RefreshAll();

protected:
    CSubject() = default;

private:
    void EndRefresh();
    void RemoveFirst(const Ref<IObserver>& observer);

    COMPONENT(CSubject, Component)

    std::vector<Ref<IObserver>> observers;
    bool isRefreshing = false;
    std::vector<Ref<IObserver>> attachWaitingList;
    std::vector<Ref<IObserver>> detachWaitingList;
};

}  // namespace OrvelEngine
