/*
 * Keeps the observer list unchanged while a refresh walks it: changes requested meanwhile go to
 * two waiting lists, which the end of the outermost refresh works into the main list.
 */
#include "engine/core/CSubject.h"

#include "platform/base/Log.h"

#include <algorithm>

namespace OrvelEngine {

void CSubject::Attach(IObserver& observer) {
    (isRefreshing ? attachWaitingList : observers).emplace_back(observer);
}

void CSubject::Detach(IObserver& observer) {
    if (isRefreshing)
        detachWaitingList.emplace_back(observer);
    else
        RemoveFirst(observer);
}

void CSubject::RefreshAll() {
    const bool outermost = !std::exchange(isRefreshing, true);
    std::exception_ptr failure;
    try {
        for (const Ref<IObserver>& observer : observers)
            if (observer)
                observer->Refresh();
    } catch (...) {
        // Held until EndRefresh has run; otherwise isRefreshing would stay true and later changes
        // would only pile up in the waiting lists.
        failure = std::current_exception();
    }
    if (outermost)
        EndRefresh();
    if (failure)
        std::rethrow_exception(failure);
}

void CSubject::EndRefresh() {
    isRefreshing = false;
    if (!attachWaitingList.empty() || !detachWaitingList.empty())
        Log::Error("Observer wanted to attach/detach to subject during refresh! "
                   "May happen when one observer is child of another in hierarchy.");

    // Detaches go first, so an observer that was detached and then attached again during one
    // refresh stays on the list.
    for (const Ref<IObserver>& observer : std::exchange(detachWaitingList, {}))
        RemoveFirst(observer);
    for (const Ref<IObserver>& observer : std::exchange(attachWaitingList, {}))
        observers.push_back(observer);
    std::erase(observers, nullptr);
}

// Takes out one entry at most, so an observer attached twice needs two detaches.
void CSubject::RemoveFirst(const Ref<IObserver>& observer) {
    if (const auto found = std::find(observers.begin(), observers.end(), observer); found != observers.end())
        observers.erase(found);
}

}  // namespace OrvelEngine
