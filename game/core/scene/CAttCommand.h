/// The tracking-consent prompt of iOS devices: at one of three moments that the remote configuration chooses, with an
/// optional pre-prompt of our own first. On other devices nothing is shown and the caller goes on at once.
#pragma once

#include "engine/ui/CMenuBase.h"
#include "platform/base/Callback.h"
#include "platform/base/Enum.h"

namespace Brinmoor {

class CRemoteConfigQuenta;

/// The platform's prompt.
class CATTRequest {
public:
    NESTED_ENUM(AuthorizationTrackingStatus, NOT_DETERMINED = 0, RESTRICTED = 1, DENIED = 2, AUTHORIZED = 3);

    static AuthorizationTrackingStatus Status();
    /// The answer comes on the main thread.
    void TryShowRequest(Platform::Callback<AuthorizationTrackingStatus> onComplete);
};

class CAttCommand {
public:
    NESTED_ENUM(EAttTestPlacement, Default = 0, BeforeFirstAd = 1, AfterTutorial = 2);

    explicit CAttCommand(const CRemoteConfigQuenta& remoteConfig) : remoteConfig(&remoteConfig) {}

    /// `onComplete` runs once the sequence is over: at once where nothing is to be asked.
    void Run(Platform::Action onComplete, EAttTestPlacement placement);
    static void ShowAtt(Platform::Action onComplete);

private:
    const CRemoteConfigQuenta* remoteConfig;
};

/// Our own word before the platform's prompt. The back key does not close it.
class CMenuAttPreprompt final : public OrvelEngine::CMenuBase {
public:
    int GetMenuId() const override;
    bool CanBeClosedByEscape() const override { return false; }
    void SetActionOnConfirm(Platform::Action action) { actionOnConfirmClicked = std::move(action); }
    CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    void button_Confirm();

private:
    void OnDestroy() override {
        actionOnConfirmClicked = nullptr;
        CMenuBase::OnDestroy();
    }

    Platform::Ref<Platform::Button> confirmButton;
    COMPONENT(CMenuAttPreprompt, OrvelEngine::CMenuBase, confirmButton)

    Platform::Action actionOnConfirmClicked;
};

}  // namespace Brinmoor
