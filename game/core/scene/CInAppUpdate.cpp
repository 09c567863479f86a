#include "game/core/scene/CInAppUpdate.h"

#include "engine/base/CDebug.h"
#include "platform/scene/ComponentType.h"
#include "platform/services/Services.h"

namespace Brinmoor {

using namespace Platform;

void CInAppUpdate::Init() {
    hasUpdateManager = Services::Current().device.platform == DevicePlatform::Android;
}

CInAppUpdate::SUpdateInfo CInAppUpdate::RequestUpdateInfo() const {
    // The desktop's store always answers; an update it offers may be taken either way.
    const bool available = Services::Current().store.updateAvailable;
    return {.availability = available ? EUpdateAvailability::UpdateAvailable : EUpdateAvailability::UpdateNotAvailable,
            .flexibleAllowed = available};
}

void CInAppUpdate::ForceDownloadNewVersion(Callback<bool> onComplete, Action onStart, Action onEnd) {
    Start(Immediate(std::move(onComplete), std::move(onStart), std::move(onEnd)));
}

void CInAppUpdate::StartFlexibleUpdate(Callback<bool> onComplete, Action onStart, Action onEnd) {
    Start(Flexible(std::move(onComplete), std::move(onStart), std::move(onEnd)));
}

Routine CInAppUpdate::Immediate(Callback<bool> onComplete, Action onStart, Action onEnd) {
    if (onStart)
        onStart();
    co_await NextFrame();
    const SUpdateInfo info = RequestUpdateInfo();
    if (!hasUpdateManager) {
        OrvelEngine::CDebug::LogError(fmt::format("App update failed {0}", false));
    } else if (info.availability == EUpdateAvailability::UpdateAvailable ||
               info.availability == EUpdateAvailability::DeveloperTriggeredUpdateInProgress) {
        // The store restarts the application once the update is in; coming back here means it was not installed.
        if (onEnd)
            onEnd();
        co_await NextFrame();
    } else {
        OrvelEngine::CDebug::LogError(fmt::format("App update failed {0}", info.availability));
    }
    if (onComplete)
        onComplete(false);
}

Routine CInAppUpdate::Flexible(Callback<bool> onComplete, Action onStart, Action onEnd) {
    readyToInstall = false;
    if (onStart)
        onStart();
    co_await NextFrame();
    const SUpdateInfo info = RequestUpdateInfo();
    if (!hasUpdateManager) {
        OrvelEngine::CDebug::LogError(fmt::format("App update failed {0}", false));
    } else if (info.availability == EUpdateAvailability::DeveloperTriggeredUpdateInProgress) {
        co_await Immediate(std::move(onComplete), std::move(onStart), std::move(onEnd));
        co_return;
    } else if (info.availability == EUpdateAvailability::UpdateAvailable) {
        if (!info.flexibleAllowed) {
            OrvelEngine::CDebug::LogError(fmt::format("App update failed - not allowed {0}", false));
        } else {
            co_await NextFrame();  // the desktop's download is done at once
            if (onEnd)
                onEnd();
            readyToInstall = true;
            OnFlexibleUpdateReadyToInstall.Invoke();
            co_return;
        }
    }
    if (onComplete)
        onComplete(false);
}

void CInAppUpdate::TryFinishFlexibleUpdate() {
    if (!readyToInstall)
        return;
    // The desktop's store has nothing to install; the application goes on as it is.
    OrvelEngine::CDebug::LogConsole("The downloaded update is installed by the store");
    readyToInstall = false;
}

DEFINE_COMPONENT(CInAppUpdate)

}  // namespace Brinmoor
