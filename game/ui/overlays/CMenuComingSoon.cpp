#include "game/ui/overlays/CMenuComingSoon.h"

#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/ui/CMenuIds.h"
#include "platform/scene/ComponentType.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

DEFINE_COMPONENT(CMenuComingSoon)

namespace {

std::string RemoteString(const CRemoteConfigQuenta* config, ServerData::ERemoteConfigKey key) {
    if (!config)
        return {};
    const std::optional<CRemoteConfigValue> value = config->GetValue(key);
    return value && value->StringValue ? *value->StringValue : std::string();
}

}  // namespace

OrvelEngine::CMenuBase& CMenuComingSoon::Init(OrvelEngine::CMenuManagerBase& owner) {
    closeButton->Clicked.Add(this, &CMenuComingSoon::Close);
    if (socialPageButton)
        socialPageButton->Clicked.Add(this, &CMenuComingSoon::OpenSocialPage);
    contentText.Init();
    return CMenuQuentaBase::Init(owner);
}

int CMenuComingSoon::GetMenuId() const {
    return int(EGlobalMenuId::ComingSoon);
}

void CMenuComingSoon::OnDestroy() {
    CMenuQuentaBase::OnDestroy();
    if (closeButton)
        closeButton->Clicked.Remove({this, &CMenuComingSoon::Close});
    if (socialPageButton)
        socialPageButton->Clicked.Remove({this, &CMenuComingSoon::OpenSocialPage});
}

void CMenuComingSoon::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    SetText();
}

void CMenuComingSoon::SetText() {
    contentText.SetValue(RemoteString(remoteConfig, ServerData::ERemoteConfigKey::ComingSoon));
}

void CMenuComingSoon::OpenSocialPage() {
    // The address comes from outside: the browser takes only a web address, never a file or a program.
    Platform::OpenUrl(RemoteString(remoteConfig, ServerData::ERemoteConfigKey::FacebookURL));
}

}  // namespace Brinmoor
