/// The store's in-app update: a flexible update that downloads in the background after every connect and is installed
/// when the player agrees, and an immediate one for a version that the server no longer takes. The desktop's store
/// answers with what `Platform::Services::Current().store` says: no update, unless a test says otherwise.
#pragma once

#include "engine/base/CEvent.h"
#include "platform/base/Callback.h"
#include "platform/base/Enum.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Brinmoor {

ENUM(EUpdateAvailability, Unknown = 0, UpdateNotAvailable = 1, UpdateAvailable = 2,
     DeveloperTriggeredUpdateInProgress = 3);
ENUM(EUpdateStatus, Unknown = 0, Pending = 1, Downloading = 2, Downloaded = 3, Installing = 4, Installed = 5,
     Failed = 6, Canceled = 7);

class CInAppUpdate final : public Platform::Component {
public:
    void Init();
    /// The blocking update; `onComplete(false)` when it was not installed.
    void ForceDownloadNewVersion(Platform::Callback<bool> onComplete, Platform::Action onStart, Platform::Action onEnd);
    /// Downloads in the background; once downloaded it raises `OnFlexibleUpdateReadyToInstall` instead of completing.
    void StartFlexibleUpdate(Platform::Callback<bool> onComplete, Platform::Action onStart, Platform::Action onEnd);
    /// Installs the downloaded update, which restarts the application.
    void TryFinishFlexibleUpdate();

    bool FlexibleUpdateIsReadyToInstall() const { return readyToInstall; }
    OrvelEngine::CEvent<> OnFlexibleUpdateReadyToInstall;

private:
    /// What the store answers now: whether the check went through, and what it knows, if anything.
    struct SUpdateInfo {
        EUpdateAvailability availability = EUpdateAvailability::Unknown;
        bool flexibleAllowed = false;
    };
    struct SUpdateCheck {
        bool succeeded = false;
        std::optional<SUpdateInfo> info;
    };
    SUpdateCheck RequestUpdateInfo() const;
    /// How a background download ends.
    EUpdateStatus Download() const;
    Platform::Routine Immediate(Platform::Callback<bool> onComplete, Platform::Action onStart, Platform::Action onEnd);
    Platform::Routine Flexible(Platform::Callback<bool> onComplete, Platform::Action onStart, Platform::Action onEnd);
    void OnDestroy() override { OnFlexibleUpdateReadyToInstall.RemoveAllListeners(); }

    COMPONENT(CInAppUpdate, Platform::Component)

    /// Made by `Init` on an Android device only.
    bool hasUpdateManager = false;
    bool readyToInstall = false;
};

}  // namespace Brinmoor
