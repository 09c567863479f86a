/*
 * Shows a text read from the remote configuration and links to a social page. Construct must come
 * before the first opening, because the configuration is read without a null check.
 */
#include "game/ui/overlays/CMenuComingSoon.h"

#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/ui/CMenuIds.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/scene/ComponentType.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

DEFINE_COMPONENT(CMenuComingSoon)

OrvelEngine::CMenuBase& CMenuComingSoon::Init(OrvelEngine::CMenuManagerBase& owner) {
    CButtonDebugger::OnClickAddListener(*closeButton, {this, &CMenuComingSoon::Close});
    // Optional in the layout; the close button is not, and is used unchecked.
    if (socialPageButton)
        CButtonDebugger::OnClickAddListener(*socialPageButton, {this, &CMenuComingSoon::OpenSocialPage});
    contentText.Init();
    return CMenuQuentaBase::Init(owner);
}

int CMenuComingSoon::GetMenuId() const {
    return int(EGlobalMenuId::ComingSoon);
}

void CMenuComingSoon::OnDestroy() {
    CMenuQuentaBase::OnDestroy();
    // The references are tested because teardown may find a button already gone.
    if (closeButton)
        CButtonDebugger::OnClickRemoveListener(*closeButton, {this, &CMenuComingSoon::Close});
    if (socialPageButton)
        CButtonDebugger::OnClickRemoveListener(*socialPageButton, {this, &CMenuComingSoon::OpenSocialPage});
}

void CMenuComingSoon::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    // Read at each opening rather than in Init, so a configuration that changed meanwhile shows
    // the next time the menu opens.
    SetText();
}

void CMenuComingSoon::SetText() {
    contentText.SetValue(remoteConfig->GetString(ServerData::ERemoteConfigKey::ComingSoon));
}

void CMenuComingSoon::OpenSocialPage() {
    // The address comes from outside: the browser takes only a web address, never a file or a program.
    Platform::OpenUrl(remoteConfig->GetString(ServerData::ERemoteConfigKey::FacebookURL));
}

}  // namespace Brinmoor
