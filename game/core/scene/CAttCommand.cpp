#include "game/core/scene/CAttCommand.h"

#include "engine/ui/CMenuManagerBase.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/scene/BasicMenus.h"
#include "game/core/scene/CBaseGame.h"
#include "game/services/model/CAnalytics.h"
#include "platform/scene/ComponentType.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"

namespace Brinmoor {

using namespace Platform;
using Status = CATTRequest::AuthorizationTrackingStatus;

namespace {

bool IsIosDevice() {
    return Services::Current().device.platform == DevicePlatform::Ios;
}

}  // namespace

Status CATTRequest::Status() {
    // The desktop's store has answered once a test says so; until then nothing is decided.
    return Services::Current().store.trackingAuthorised ? Status::AUTHORIZED : Status::NOT_DETERMINED;
}

void CATTRequest::TryShowRequest(Callback<AuthorizationTrackingStatus> onComplete) {
    // The desktop shows no prompt: its plain answer is the current status.
    onComplete(Status());
}

void CAttCommand::Run(Action onComplete, EAttTestPlacement placement) {
    const auto done = [&onComplete] {
        if (onComplete)
            onComplete();
    };
    if (!IsIosDevice())
        return done();
    const std::optional<CRemoteConfigValue> chosen = remoteConfig->GetValue(ERemoteConfigKey::AttPlacement);
    const auto remotePlacement = static_cast<EAttTestPlacement>(chosen ? chosen->IntValue : 0);
    if (placement != remotePlacement || CATTRequest::Status() != Status::NOT_DETERMINED)
        return done();
    const std::optional<CRemoteConfigValue> preprompt = remoteConfig->GetValue(ERemoteConfigKey::ShowAttPreprompt);
    if (!preprompt || !preprompt->BoolValue)
        return ShowAtt(std::move(onComplete));
    // The pre-prompt explains first, and its confirmation brings the platform's prompt; when the menu cannot be
    // made, or does not open, the platform's prompt comes alone, so that the caller is never left waiting.
    CBaseGame::Instance()->BasicMenuManager().OpenMenu<CMenuAttPreprompt>(
        BasicMenus::attPreprompt, Unowned([onComplete](CMenuAttPreprompt* menu) {
            if (menu)
                menu->SetActionOnConfirm(Unowned([onComplete] { ShowAtt(onComplete); }));
            else
                ShowAtt(onComplete);
        }),
        Unowned([onComplete] { ShowAtt(onComplete); }));
}

void CAttCommand::ShowAtt(Action onComplete) {
    CATTRequest().TryShowRequest(Unowned([onComplete = std::move(onComplete)](Status status) {
        if (onComplete)
            onComplete();
        CAnalytics::SendATTrackingStatus(EnumName(status));
    }));
}

int CMenuAttPreprompt::GetMenuId() const {
    return BasicMenus::attPreprompt;
}

OrvelEngine::CMenuBase& CMenuAttPreprompt::Init(OrvelEngine::CMenuManagerBase& owner) {
    if (confirmButton)
        confirmButton->Clicked.Add(this, &CMenuAttPreprompt::button_Confirm);
    return CMenuBase::Init(owner);
}

void CMenuAttPreprompt::button_Confirm() {
    if (Action action = std::exchange(actionOnConfirmClicked, nullptr))
        action();
    QueuCloseThisMenu();
}

DEFINE_COMPONENT(CMenuAttPreprompt)

}  // namespace Brinmoor
