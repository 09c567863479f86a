/*
 * Asks the store for an update and takes it along one of two routines, immediate or flexible. Each
 * waits a frame, makes the check and reports false through onComplete when nothing was installed.
 * The flexible routine differs after a finished download: it sets a flag and raises the event, and
 * onComplete is not called. Init has to run before either, because until then every check counts
 * as failed.
 */
#include "game/core/scene/CInAppUpdate.h"

#include "engine/base/CDebug.h"
#include "platform/scene/ComponentType.h"
#include "platform/services/Services.h"

namespace Brinmoor {

using namespace Platform;

void CInAppUpdate::Init() {
    hasUpdateManager = Services::Current().device.platform == DevicePlatform::Android;
}

CInAppUpdate::SUpdateCheck CInAppUpdate::RequestUpdateInfo() const {
    // Without the store's update manager there is no one to ask, as when the check fails.
    const StoreAnswers& store = Services::Current().store;
    if (!hasUpdateManager || store.updateCheck == StoreAnswers::UpdateCheck::Failed)
        return {};
    // The check went through but brought no details. This is kept apart from a failed check: the
    // immediate routine logs it differently, and the flexible one goes on to completion without a
    // log line.
    if (store.updateCheck == StoreAnswers::UpdateCheck::AnsweredWithoutInformation)
        return {.succeeded = true};
    // An update that the desktop's store offers may be taken either way.
    const bool available = store.updateAvailable;
    return {.succeeded = true,
            .info = SUpdateInfo{.availability = available ? EUpdateAvailability::UpdateAvailable
                                                          : EUpdateAvailability::UpdateNotAvailable,
                                .flexibleAllowed = available}};
}

EUpdateStatus CInAppUpdate::Download() const {
    return Services::Current().store.updateDownloads ? EUpdateStatus::Downloaded : EUpdateStatus::Failed;
}

// The callbacks are taken by value and moved into the routine, which keeps them across its waits,
// when the caller's own objects may be gone.
void CInAppUpdate::ForceDownloadNewVersion(Callback<bool> onComplete, Action onStart, Action onEnd) {
    Start(Immediate(std::move(onComplete), std::move(onStart), std::move(onEnd)));
}

void CInAppUpdate::StartFlexibleUpdate(Callback<bool> onComplete, Action onStart, Action onEnd) {
    Start(Flexible(std::move(onComplete), std::move(onStart), std::move(onEnd)));
}

// The start callback runs before the check, so it comes even when there is no update; the end
// callback comes only when one is available or in progress. Every path then reaches onComplete
// with false.
Routine CInAppUpdate::Immediate(Callback<bool> onComplete, Action onStart, Action onEnd) {
    if (onStart)
        onStart();
    co_await NextFrame();
    const SUpdateCheck check = RequestUpdateInfo();
    if (!check.succeeded) {
        OrvelEngine::CDebug::LogError(fmt::format("App update failed {0}", false));
    } else if (!check.info) {
        OrvelEngine::CDebug::LogError("App update failed appUpdateInfoResult is null");
    } else if (check.info->availability == EUpdateAvailability::UpdateAvailable ||
               check.info->availability == EUpdateAvailability::DeveloperTriggeredUpdateInProgress) {
        // The store restarts the application once the update is in; coming back here means it was not installed.
        if (onEnd)
            onEnd();
        co_await NextFrame();
    } else {
        OrvelEngine::CDebug::LogError(fmt::format("App update failed {0}", check.info->availability));
    }
    if (onComplete)
        onComplete(false);
}

Routine CInAppUpdate::Flexible(Callback<bool> onComplete, Action onStart, Action onEnd) {
    // Cleared before the new check, so that an earlier download is not taken for the result of
    // this run.
    readyToInstall = false;
    if (onStart)
        onStart();
    co_await NextFrame();
    const SUpdateCheck check = RequestUpdateInfo();
    if (!check.succeeded) {
        OrvelEngine::CDebug::LogError(fmt::format("App update failed {0}", false));
    } else if (check.info && check.info->availability == EUpdateAvailability::DeveloperTriggeredUpdateInProgress) {
        // The callbacks are moved away and the immediate routine reports the completion. The
        // return is needed, since onComplete must not be used below after the move.
        co_await Immediate(std::move(onComplete), std::move(onStart), std::move(onEnd));
        co_return;
    } else if (check.info && check.info->availability == EUpdateAvailability::UpdateAvailable) {
        if (!check.info->flexibleAllowed) {
            OrvelEngine::CDebug::LogError(fmt::format("App update failed - not allowed {0}", false));
        } else {
            co_await NextFrame();  // the desktop's download ends at once
            if (const EUpdateStatus status = Download(); status != EUpdateStatus::Downloaded) {
                OrvelEngine::CDebug::LogError(fmt::format("App update failed - status {0}", status));
            } else {
                if (onEnd)
                    onEnd();
                // Set before the event is raised, so that a listener that asks whether the update
                // is ready gets true.
                readyToInstall = true;
                OnFlexibleUpdateReadyToInstall.Invoke();
                co_return;
            }
        }
    }
    // Every failure arrives here, as does a check that found no update; only the finished download
    // and the immediate path have returned before.
    if (onComplete)
        onComplete(false);
}

// Works once for each download: the flag is cleared at the end, so a second call returns at once.
void CInAppUpdate::TryFinishFlexibleUpdate() {
    if (!readyToInstall)
        return;
    // The desktop's store has nothing to install; the application goes on as it is.
    OrvelEngine::CDebug::LogConsole("The downloaded update is installed by the store");
    readyToInstall = false;
}

DEFINE_COMPONENT(CInAppUpdate)

}  // namespace Brinmoor
