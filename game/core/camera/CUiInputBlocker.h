/// The HUD's blocking object: a UI object that catches every touch, shown exactly while some feature holds an input
/// lock. Every loading screen holds one by itself.
#pragma once

#include "game/core/camera/CInputLock.h"
#include "platform/scene/Component.h"

namespace Brinmoor {

class ILoadingScreenState;

class CUiInputBlocker : public Platform::Component {
public:
    void Construct(ILoadingScreenState* loadingScreenState) { loadingScreen = loadingScreenState; }
    /// Follows the loading screen from now on. The HUD's root calls it.
    void Init();

    void AddLock(const CInputLock& lock);
    void RemoveLock(const CInputLock& lock);
    bool HasLock(const CInputLock& lock) const { return lockers.contains(&lock); }
    bool InputIsLocked() const { return !lockers.empty(); }

private:
    void OnDestroy() override;
    void OnLoadingStart() { AddLock(loadingScreenLock); }
    void OnLoadingDone() { RemoveLock(loadingScreenLock); }
    void Refresh();

    COMPONENT(CUiInputBlocker, Component)

    ILoadingScreenState* loadingScreen = nullptr;
    CInputLockSet lockers;
    CInputLock loadingScreenLock{"LoadingScreen"};
};

}  // namespace Brinmoor
