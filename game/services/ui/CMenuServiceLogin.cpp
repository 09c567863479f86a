/*
 * Shows which sign-in services are linked and leads the player to linking one. The settings button
 * opens the sign-in menu, whose rows pass their service to `CAccountMigration::TryMigrate`. Rows,
 * icons and the button share `IsServiceLinked` and the platform check, so they agree on what
 * counts as linked and on which services to hide. The views are set when initialised or refreshed
 * and do not follow later changes by themselves.
 */
#include "game/services/ui/CMenuServiceLogin.h"

#include "game/core/model/CAuthToken.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/services/ui/CAccountMigration.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CMenuServiceLoginRow)
DEFINE_COMPONENT(CMenuServiceLogin)
DEFINE_COMPONENT(CMenuSettingsServiceLoginIcon)
DEFINE_COMPONENT(CMenuSettingsServiceLoginButton)
DEFINE_COMPONENT(CServiceImage)

namespace {

bool IsIos() {
    return Services::Current().device.platform == DevicePlatform::Ios;
}

/// A service that the platform does not offer: the other platform's sign-in on Android, the games service on iOS.
bool IsOtherPlatformsService(ELoginService service) {
    return (service == ELoginService::AppleLogin && !IsIos()) || (service == ELoginService::GooglePlay && IsIos());
}

}  // namespace

// Whatever is not iOS, the desktop included, gets `GooglePlay`.
ELoginService PlatformLoginService() {
    return IsIos() ? ELoginService::AppleLogin : ELoginService::GooglePlay;
}

// A stored token is not enough: if the game is signed in by `DeviceId` while a `FaceBook` token is
// held, the answer is false. It is also false while there is no live service.
bool IsServiceLinked(const CServerHits& hits, ELoginService service) {
    const IAuthorizationService* live = hits.AuthService();
    return live && live->Type() == ELoginService::AuthToken && CAuthToken::LoginTokens().IsLogged(service);
}

// Reads only the first entry of the reward list, so further currencies in it are not part of the
// amount. A missing reward and an empty list both give 0.
int SaveProgressRewardAmount(ERegion region) {
    const auto* reward = CConfigStatic::Rewards().Get<CRewardConstant>(ERewardId::SaveYourProgress);
    if (!reward || reward->reward.empty())
        return 0;
    return reward->reward.front().GetCurrency(region, false).Value();
}

// --- the sign-in menu

void CMenuServiceLoginRow::Init(CPlayerDataProgressManager& progress, CAccountMigration& migration,
                                const CServerHits& hits, bool progressSaved) {
    accountMigration = &migration;
    // A hidden row returns before its button gets a listener, so it can never start an attempt.
    if (IsOtherPlatformsService(serviceId)) {
        Owner().SetActive(false);
        return;
    }
    const IAuthorizationService* live = hits.AuthService();
    // Wider than `IsServiceLinked`: a game signed in directly through this row's service counts as
    // linked too, even without the auth token.
    const bool linked = IsServiceLinked(hits, serviceId) || (live && live->Type() == serviceId);
    loggedInGraphics->SetActive(linked);
    logInGraphics->SetActive(!linked);
    // The server pays the reward for the first link only.
    const bool showReward = !linked && haveLoginReward && !progressSaved;
    if (loginRewardGraphics)
        loginRewardGraphics->SetActive(showReward);
    // The amount depends on the player's highest unlocked region, so it is worked out here rather
    // than fixed in the scene. The text is left alone while the reward is hidden.
    if (showReward && loginRewardText)
        loginRewardText->SetText(fmt::format("{}", SaveProgressRewardAmount(progress.HighestUnlockedRegion())));
    CButtonDebugger::OnClickAddListener(*loginButton, {this, &CMenuServiceLoginRow::button_Login});
    // A linked service cannot be started again from its row.
    loginButton->SetInteractable(!linked);
}

void CMenuServiceLoginRow::button_Login() {
    accountMigration->TryMigrate(serviceId);
}

void CMenuServiceLogin::Construct(CPlayerDataProgressManager& progress, CPlayerDataProfileManager& profile,
                                  CAccountMigration& migration, CServerHits& hits) {
    progressManager = &progress;
    profileManager = &profile;
    accountMigration = &migration;
    serverHits = &hits;
}

// Needs `Construct` to have run, since the managers are used unchecked. The rows are filled before
// the base initialises, and they share one answer on whether the progress is saved: once it is, no
// row shows a reward.
OrvelEngine::CMenuBase& CMenuServiceLogin::Init(OrvelEngine::CMenuManagerBase& owner) {
    for (const Ref<CMenuServiceLoginRow>& row : loginRows)
        row->Init(*progressManager, *accountMigration, *serverHits, profileManager->SaveProgressDone());
    CButtonDebugger::OnClickAddListener(*closeButton, {this, &CMenuServiceLogin::button_Close});
    return CMenuQuentaBase::Init(owner);
}

// --- the settings' button

void CMenuSettingsServiceLoginIcon::InitVisibility() {
    // Only ever hides. A service the platform does offer keeps the visibility the scene gave it.
    if (IsOtherPlatformsService(loginService))
        Owner().SetActive(false);
}

// Without `serverHits`, which `Init` sets, the icon shows as logged out.
void CMenuSettingsServiceLoginIcon::Refresh() {
    const bool linked = serverHits && IsServiceLinked(*serverHits, loginService);
    loggedInGraphics->SetActive(linked);
    loggedOutGraphics->SetActive(!linked);
}

void CMenuSettingsServiceLoginButton::Construct(CMenuManagerGlobal* menus, CPlayerDataProgressManager* progress,
                                                CPlayerDataProfileManager* profile, CServerHits* hits) {
    menuManager = menus;
    progressManager = progress;
    profileManager = profile;
    serverHits = hits;
}

// Sets up both buttons, then the icons. An icon gets `serverHits` before its `Refresh`, which
// would otherwise show it logged out. Without server hits, as in a scene with the settings alone,
// the icons are still refreshed and show that state.
void CMenuSettingsServiceLoginButton::Init() {
    CButtonDebugger::OnClickAddListener(*loginButton, {this, &CMenuSettingsServiceLoginButton::button_Login});
    CButtonDebugger::OnClickAddListener(*loggedInButton,
                                        {this, &CMenuSettingsServiceLoginButton::button_LoggedInButton});
    Refresh();
    for (const Ref<CMenuSettingsServiceLoginIcon>& icon : serviceIcons) {
        if (serverHits)
            icon->Init(*serverHits);
        icon->InitVisibility();
        icon->Refresh();
    }
}

// Updates the button's own graphics and reward, not the icons. With `FaceBook` linked but the
// platform's service not, the row still shows as logged out, so the player is led to link the
// other one.
void CMenuSettingsServiceLoginButton::Refresh() {
    // Signed in means both the social network and the platform's own service are linked.
    const bool signedIn = serverHits && IsServiceLinked(*serverHits, ELoginService::FaceBook) &&
                          IsServiceLinked(*serverHits, PlatformLoginService());
    loggedInGraphics->SetActive(signedIn);
    loggedOutGraphics->SetActive(!signedIn);
    // Tied to the saved progress and not to `signedIn`: one linked service may already have earned
    // the reward while the row still reads as logged out. With no profile manager nothing is
    // promised.
    const bool showReward = profileManager && !profileManager->SaveProgressDone();
    if (loginRewardGraphics)
        loginRewardGraphics->SetActive(showReward);
    if (showReward && loginRewardAmountText && progressManager)
        loginRewardAmountText->SetText(
            fmt::format("{}", SaveProgressRewardAmount(progressManager->HighestUnlockedRegion())));
}

void CMenuSettingsServiceLoginButton::button_Login() {
    if (menuManager)
        menuManager->OpenMenu(int(EGlobalMenuId::ServiceLogin));
}

// A signed-in player reaches the same menu, where the rows show what is linked.
void CMenuSettingsServiceLoginButton::button_LoggedInButton() {
    button_Login();
}

// --- the platform's service picture

void CServiceImage::OnStart() {
    // Without the resources the image keeps the picture it has in the scene.
    if (const CResources* resources = CResources::Instance())
        image->SetSprite(resources->ConfigIcons().GetSprite(PlatformLoginService()));
}

}  // namespace Brinmoor
