/*
 * Runs one account-linking attempt as a chain of asynchronous steps that share the member fields.
 * `TryMigrate` locks the input and starts `Attempt`, which signs in and stores the credentials in
 * `auth`; `AskServer` sends them and `OnInfo` picks the next step from the reply. That step is a
 * restore dialog that asks again, the profile conflict menu, or `CompleteMigration` at once. A
 * path that gives up after a good sign-in goes through `Cancel`, which signs out and unlocks.
 * `Construct` has to run first, because the steps use its pointers unchecked.
 */
#include "game/services/ui/CAccountMigration.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CAuthToken.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBaseGameErrorManager.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/scene/IDialogMenu.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/services/model/CAnalytics.h"
#include "game/services/model/CServiceBase.h"
#include "game/services/ui/CUiMenuProfileConflict.h"
#include "game/ui/hud/CMainMenu.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/base/Preferences.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CAccountMigration)
SCENE_OBJECT(Base, CAccountMigration);

namespace {

// Shown both when the sign-in itself fails and when the service yields no credentials to send to
// the server.
constexpr std::string_view loginFailed = "Dialog.ServiceLogin.LoginFailed";

}  // namespace

void CAccountMigration::Construct(CMainMenu& mainMenuHud, CMenuManagerGlobal& globalMenus,
                                  CPlayerDataCurrencyManager& currencyManager,
                                  CPlayerDataProgressManager& progressManager, CBaseGame& baseGame,
                                  COfferwallScreens& offerwall) {
    mainMenu = &mainMenuHud;
    menus = &globalMenus;
    currencies = &currencyManager;
    progress = &progressManager;
    game = &baseGame;
    offerwall.Attach(*this);
}

// A device with no stored count reads as 0, so its first finished sign-in is reported as attempt
// 1.
int CAccountMigration::LoginAttempsCount() {
    return DataFolder::Current().GetPreferences().GetInt(LoginAttempsPrefsKey, 0);
}

// Saves at once, so the count does not wait for some later write of the preferences.
void CAccountMigration::SetLoginAttempsCount(int count) {
    Preferences& preferences = DataFolder::Current().GetPreferences();
    preferences.SetInt(LoginAttempsPrefsKey, count);
    preferences.Save();
}

void CAccountMigration::TryMigrate(ELoginService service) {
    // One attempt at a time: a second would share the first's service object and credentials.
    if (locked)
        return;
    // The lock comes before the routine starts, so a second tap during the sign-in finds `locked`
    // set and returns.
    Lock();
    Start(Attempt(service));
}

// Gives the attempt its own service object, or null for `AppleLogin`. Null is therefore a normal
// answer that `Attempt`, `Credentials` and `Cancel` each handle by turning to the game's object.
// The throw is reached only by a value outside the listed services.
std::unique_ptr<IAuthorizationService> CAccountMigration::MakeService(ELoginService service) const {
    switch (service) {
    case ELoginService::DeviceId: return std::make_unique<CDeviceId>();
    case ELoginService::GooglePlay: return std::make_unique<CGooglePlay>();
    // The root object's own, which lives as long as the process; the attempt only borrows it.
    case ELoginService::AppleLogin: return nullptr;
    case ELoginService::AuthToken: return std::make_unique<CAuthToken>();
    case ELoginService::FaceBook: return std::make_unique<CFacebookLogin>();
    }
    throw std::logic_error("no such sign-in service");
}

// Signs in, counts the attempt, then hands over to the server request. `loginService` and
// `serviceObject` are set together here, and the later steps rely on them matching. The routine
// ends once the request is sent; from there the callbacks carry the attempt on, with the input
// still locked.
Routine CAccountMigration::Attempt(ELoginService service) {
    loginService = service;
    serviceObject = MakeService(service);
    IAuthorizationService& signIn = serviceObject ? *serviceObject : game->AppleAuth();
    // Held in a member because the routine suspends on the raw pointer in the next line and reads
    // the result again afterwards.
    loginResult = signIn.Login();
    co_await loginResult.get();
    // Each service answers whether its account is usable at once; none here needs to ask asynchronously.
    isValid.reset();
    isValid = signIn.IsValid();
    co_await Until([this] { return isValid.has_value(); });

    // Counted before success is known, so failures count too: with 2 stored, this attempt saves 3
    // and reports 3 to analytics whichever way it ended.
    const int attempts = LoginAttempsCount() + 1;
    SetLoginAttempsCount(attempts);
    // Both are needed: a sign-in can succeed with an account that the service then says is not
    // usable.
    const bool success = loginResult->IsSuccess() && *isValid;
    CAnalytics::ServiceLogin(service, success, attempts);
    if (!success) {
        Unlock();
        CUiSimpleTooltip::ShowMain(loginFailed);
        co_return;
    }
    // `DeviceId` and `AuthToken` get this far when their sign-in succeeds but have no credentials
    // to link, so the attempt is cancelled and shown as a failed login.
    const std::optional<CServiceAuth> credentials = Credentials();
    if (!credentials) {
        Cancel();
        CUiSimpleTooltip::ShowMain(loginFailed);
        co_return;
    }
    // Kept for the whole attempt: the info request, its repeat after a restore and the final
    // migration request send these same credentials.
    auth = *credentials;
    AskServer(false);
}

// Fills only the part that belongs to `loginService`. The casts rely on `serviceObject` having
// been made for that same service, so a new service needs its case both here and in `MakeService`.
// A missing user id, nickname or social token is sent as an empty string.
std::optional<CServiceAuth> CAccountMigration::Credentials() const {
    CServiceAuth credentials{.LoginService = loginService};
    switch (loginService) {
    case ELoginService::FaceBook: {
        const auto& social = static_cast<const CFacebookLogin&>(*serviceObject);
        credentials.FacebookData = CFacebookAuth{social.UserId().value_or(""), social.Token().value_or("")};
        return credentials;
    }
    case ELoginService::AppleLogin:
        credentials.AppleData = CAppleAuth{game->AppleAuth().UserId().value_or("")};
        return credentials;
    case ELoginService::GooglePlay: {
        const auto& games = static_cast<const CGooglePlay&>(*serviceObject);
        credentials.GoogleData = CGoogleLoginData{games.Token(), games.NickName().value_or("")};
        return credentials;
    }
    default: return std::nullopt;
    }
}

// The first request passes false. True is sent after the player agrees to restore the account, and
// the reply comes back to `OnInfo`, which then judges it afresh. On an error the attempt is
// cancelled before the error is shown.
void CAccountMigration::AskServer(bool cancelAccountDeletion) {
    game->ServerHits()
        .Hit(CHitServiceMigrationInfoRequest{.ServiceAuth = auth, .CancelAccountDeletion = cancelAccountDeletion},
             false)
        .SuccessCallback({this, &CAccountMigration::OnInfo})
        .ErrorCallback({this,
                        [this](EErrorState error) {
                            Cancel();
                            game->ErrorManager().ShowError(error);
                        }})
        .Go();
}

// The order of the checks matters: a pending deletion is settled before the levels are compared.
// With time left, the dialog opens whatever the level; with none left, level 0 links directly and
// level 1 or more opens the conflict menu.
void CAccountMigration::OnInfo(const CHitServiceMigrationInfoResponse& response) {
    lastInfo = response;
    if (response.TimeToDeleteAccount > 0) {
        // The connect's notice, with no dimming; its second button only gives the link up here, so it says so
        // rather than that it quits.
        const std::string left = OrvelEngine::SOrvelTimeSpan(response.TimeToDeleteAccount).GetTime();
        game->OpenDialog(Unowned([this, left](IDialogMenu& dialog) {
            dialog
                .InitAsTwoButtons(Action(this, [this] { AskServer(true); }), "Dialog.AccountDeletion.Content",
                                  std::array{FormatArgument(left)})
                .SetHeaderText("Dialog.AccountDeletion.Header", false)
                .SetButtonText(EDialogButton::Positive, "Dialog.AccountDeletion.PositiveButton")
                .SetButtonText(EDialogButton::Negative, "Generic.BackButton")
                .SetAction(EDialogButton::Negative, Action(this, [this] { Cancel(); }))
                .SetBgOverlayAlpha(0);
        }));
        return;
    }
    // Below level 1 there is no remote profile to choose, so the local one is kept without asking.
    // The lock stays on through to the migration request.
    if (response.ExistingPlayerLevel < 1) {
        CompleteMigration(false);
        return;
    }
    // The attempt now waits for the player rather than the server, so the overlay and the input
    // lock come off before the menu opens.
    Unlock();
    OpenProfileConflict(response);
}

// Builds the two summaries the player compares: the local one from this device's currencies and
// level, the remote one from the reply. Both are copied into the callback, which does not depend
// on `response` staying alive until the menu is there. The choice leads to `CompleteMigration`,
// backing out to `Cancel`.
void CAccountMigration::OpenProfileConflict(const CHitServiceMigrationInfoResponse& response) {
    const SProfileInfo local{
        .LoginService = ELoginService::DeviceId,
        .SoftCurency = currencies->GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local),
        .HardCurency = currencies->GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local),
        .Level = progress->Level()};
    const SProfileInfo remote{.LoginService = loginService,
                              .SoftCurency = response.ExistingPlayerSoftCurrency,
                              .HardCurency = response.ExistingPlayerHardCurrency,
                              .Level = response.ExistingPlayerLevel};
    menus->OpenMenu<CUiMenuProfileConflict>(int(EGlobalMenuId::ProfileConflict),
                                            {this,
                                             [this, local, remote](CUiMenuProfileConflict* menu) {
                                                 if (menu)
                                                     menu->SetData(local, remote,
                                                                   {this, &CAccountMigration::CompleteMigration},
                                                                   {this, [this] { Cancel(); }});
                                             }},
                                            {this, [this] { Cancel(); }});
}

void CAccountMigration::CompleteMigration(bool useRemoteData) {
    if (useRemoteData)
        migratedToNewAccountInThisSession = true;
    // Needed again after the conflict menu, for which `OnInfo` released the lock; on the direct
    // path the lock is still held.
    Lock();
    game->ServerHits()
        .Hit(CHitServiceMigrationRequest{.DeviceId = CServerHits::GetDeviceId(),
                                         .UseRemoteAccount = useRemoteData,
                                         .ServiceAuth = auth},
             false)
        .SuccessCallback({this,
                          [this](const CHitServiceMigrationResponse& response) {
                              // The tokens are stored before the connection screen loads, so that
                              // the restart can sign in with the newly linked account.
                              CAuthToken::SetAuthToken(response.Services, false);
                              Unlock();
                              game->SceneManager().LoadConnectionScreen();
                          }})
        .ErrorCallback({this, [this](EErrorState) { Cancel(); }})
        .Go();
}

// Signs out of the service as well as unlocking, so an abandoned link leaves no session open
// there. The object the attempt made is preferred; without one, the game's own is used if the
// attempt was for `AppleLogin`.
void CAccountMigration::Cancel() {
    if (serviceObject)
        serviceObject->Logout();
    else if (loginService == ELoginService::AppleLogin)
        game->AppleAuth().Logout();
    Unlock();
}

// Overlay, input lock and `locked` change together here and in `Unlock`. The overlay is optional
// in the scene; `locked` is what `TryMigrate` tests to refuse a second attempt.
void CAccountMigration::Lock() {
    if (loginOverlayGraphics)
        loginOverlayGraphics->SetActive(true);
    mainMenu->InputBlocker().AddLock(serviceMigration);
    locked = true;
}

void CAccountMigration::Unlock() {
    if (loginOverlayGraphics)
        loginOverlayGraphics->SetActive(false);
    if (mainMenu)
        mainMenu->InputBlocker().RemoveLock(serviceMigration);
    locked = false;
}

}  // namespace Brinmoor
