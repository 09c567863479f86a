/*
 * Keeps a set of lock addresses and switches the owning object on while the set holds something,
 * off once it is empty. Adding and removing both end in Refresh, also when the loading screen's
 * events cause them.
 */
#include "game/core/camera/CUiInputBlocker.h"

#include "game/core/camera/ICameraPeers.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiInputBlocker)

void CUiInputBlocker::Init() {
    if (loadingScreen) {
        loadingScreen->LoadingStarted().AddListener(this, &CUiInputBlocker::OnLoadingStart);
        loadingScreen->LoadingDone().AddListener(this, &CUiInputBlocker::OnLoadingDone);
    }
    Refresh();
}

void CUiInputBlocker::OnDestroy() {
    if (loadingScreen) {
        loadingScreen->LoadingStarted().RemoveListenersOf(*this);
        loadingScreen->LoadingDone().RemoveListenersOf(*this);
    }
}

void CUiInputBlocker::AddLock(const CInputLock& lock) {
    // The address is the lock's identity, so RemoveLock needs the same object, not an equal copy.
    lockers.insert(&lock);
    Refresh();
}

void CUiInputBlocker::RemoveLock(const CInputLock& lock) {
    lockers.erase(&lock);
    Refresh();
}

void CUiInputBlocker::Refresh() {
    if (Owner().IsActiveSelf() != InputIsLocked())
        Owner().SetActive(InputIsLocked());
}

}  // namespace Brinmoor
