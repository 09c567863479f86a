/*
 * Builds and holds the long-lived services of the game and passes the application's events on to
 * them. The constructor makes the parts that need no scene; `Init` then makes the rest in order of
 * dependency, handing earlier objects to later ones by reference or pointer. After that `OnUpdate`
 * drives the server, sprite and ads work, `InitPlayer` brings in the player data, and
 * `ResetObject` drops it again while the services stay. Small adapter classes let the ads, the
 * purchases and the log reach the game's screens and the crash reporter through narrow interfaces.
 */
#include "game/core/scene/CBaseGame.h"

#include "engine/base/CDebug.h"
#include "engine/core/CConfigVersion.h"
#include "engine/core/CRunOnMainThread.h"
#include "engine/render/CRenderQuality.h"
#include "engine/render/CScreen.h"
#include "engine/ui/CMenuManagerBase.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CAuthToken.h"
#include "game/core/model/CMiscLocalSave.h"
#include "game/core/model/CNotificationsBQ.h"
#include "game/core/model/CPersistentSpriteCache.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/model/CServerHits.h"
#include "game/core/model/CSettingsData.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/root/CPlayerDataProperties.h"
#include "game/core/scene/BasicMenus.h"
#include "game/core/scene/CAttCommand.h"
#include "game/core/scene/CBaseGameErrorManager.h"
#include "game/core/scene/CBundleManager.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/scene/CConfigServer.h"
#include "game/core/scene/CConnectionScreen.h"
#include "game/core/scene/CDebugConsole.h"
#include "game/core/scene/CExitAppBehaviour.h"
#include "game/core/scene/CGameInfo.h"
#include "game/core/scene/CGameSettingsTarget.h"
#include "game/core/scene/CInAppUpdate.h"
#include "game/core/scene/CNewUpdateMenu.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/scene/CUiLoadingScreen.h"
#include "game/core/scene/CWaitingScreen.h"
#include "game/core/scene/IDialogMenu.h"
#include "game/services/model/AnalyticsFunnels.h"
#include "game/services/model/CAdsManagerBQ.h"
#include "game/services/model/CAnalytics.h"
#include "game/services/model/CAppsFlyerBase.h"
#include "game/services/model/CFirebase.h"
#include "game/services/model/CNotifications.h"
#include "game/services/model/CServiceBase.h"
#include "game/shop/model/CPurchasingBq.h"
#include "platform/assets/Assets.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/render/Sprite.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"
#include "platform/services/Services.h"

#include <filesystem>

namespace Brinmoor {

using namespace Platform;
using Flow = EFirstTechnicalFlow;

namespace {

/// The reminders' accent colour.
constexpr Color notificationColor{0.97f, 0.3f, 0.19f, 1};
constexpr int tweenCapacity = 500;
constexpr int sequenceCapacity = 312;
/// How long the attribution waits for the tracking consent's answer, in seconds.
constexpr int attributionConsentWait = 60;

}  // namespace

/// What the ads manager needs of the root object.
class CAdsPeers final : public IAdsManagerPeers {
public:
    // The game is held by plain pointer: it owns this object through `adsPeers`, so the pointer
    // stays good as long as the game does.
    explicit CAdsPeers(CBaseGame& game) : game(&game) {}

    // The command is a temporary, which is fine even while a prompt is open, because its callbacks
    // capture `onComplete` and not the command. The consent is asked here when the remote
    // placement is 1, `BeforeFirstAd`; a missing value counts as 0, `Default`, and then
    // `onComplete` runs before this call returns.
    void RunBeforeFirstAd(Action onComplete) override {
        CAttCommand(game->RemoteConfig()).Run(std::move(onComplete), CAttCommand::EAttTestPlacement::BeforeFirstAd);
    }
    void ShowLocalizedTooltip(std::string_view key) override { CUiSimpleTooltip::ShowMain(key); }
    // Without an audio controller, which `Init` looks up, the request is dropped and not
    // remembered for later.
    void MuteAllAudio(bool mute) override {
        if (game->audioController)
            game->audioController->MuteAll(mute);
    }

private:
    CBaseGame* game;
};

namespace {

/// The platform's crash reporter as the log's forwarding knows it.
class CCrashReports final : public OrvelEngine::ICrashReporter {
public:
    explicit CCrashReports(std::shared_ptr<Platform::CrashReporter> reporter) : reporter(std::move(reporter)) {}
    // Just the text of `what()` is passed on, so the exception's type is lost unless the text
    // names it.
    void LogException(const std::exception& exception) override { reporter->Report(exception.what()); }

private:
    // Shared ownership keeps the reporter alive for as long as the log holds this adapter.
    std::shared_ptr<Platform::CrashReporter> reporter;
};

}  // namespace

/// What a purchase shows: the waiting screen over the game while the store and the server have it, under the store's
/// own sheet; and its tooltips.
class CBaseGame::CPurchasingScreens final : public IPurchasingScreens {
public:
    explicit CPurchasingScreens(Ref<CWaitingScreen> waiting) : waitingScreen(std::move(waiting)) {}
    void ShowOverlay() override {
        if (waitingScreen)
            waitingScreen->Show();
    }
    void HideOverlay() override {
        if (waitingScreen)
            waitingScreen->Hide();
    }
    void ShowTooltip(std::string_view key) override { CUiSimpleTooltip::ShowMain(key); }
    void ShowFailedTooltip() override { CUiSimpleTooltip::ShowMain("Shop.InitializationFailed.Tooltip"); }

private:
    // The same screen that `Init` gives to the server client, so purchases and server calls show
    // and hide one object, and `ResetObject` hides it for both.
    Ref<CWaitingScreen> waitingScreen;
};

// `firebase` takes `*remoteConfig`, so `remoteConfig` has to be declared before it in the class:
// members are initialised in the order of their declaration, not of this list. `errorManager`
// receives the game while it is still under construction, so its constructor cannot rely on
// members that come later.
CBaseGame::CBaseGame()
    : facebook(std::make_unique<CFacebook>()),
      appsFlyer(std::make_unique<CAppsFlyerBQ>()),
      appleAuth(std::make_unique<CAppleLogin>()),
      errorManager(std::make_unique<CBaseGameErrorManager>(*this)),
      remoteConfig(std::make_unique<CRemoteConfigQuenta>()),
      firebase(std::make_unique<CFirebaseQuenta>(*remoteConfig)) {}

// Defined here because `CPurchasingScreens` is complete in this file; a `unique_ptr` needs the
// complete type to delete its object.
CBaseGame::~CBaseGame() = default;

// The manager belongs to the `CBundleManagerWrapper` singleton, not to this object, so the wrapper
// has to exist before `Init` binds the resource links to it.
CBundleManager& CBaseGame::BundleManager() const {
    return CBundleManagerWrapper::Instance()->BundleManager();
}

// Valid once `Init` has made the database; before that there is nothing to refer to.
OrvelEngine::IRealtimeDatabase& CBaseGame::RealtimeDatabase() const {
    return *realtimeDatabase;
}

// The order of the stages matters, since most objects are built from earlier ones. The analytics
// marks sit between the stages, so the last mark sent tells how far a start got.
void CBaseGame::Init() {
    OrvelEngine::CDebug::Init(std::make_shared<OrvelEngine::CBqVaunaLogger>());
    // Warnings and errors reach the crash reporter too, except in a build against the development server.
    const std::shared_ptr<CConfigServer> server = CConfigServer::Instance();
    // A missing server configuration counts as not being the development server, so forwarding is
    // on in that case. Without a crash reporter `crashReportLogs` stays unset.
    if (const auto& reporter = Services::Current().crashReporter;
        reporter && (!server || server->serverType != OrvelEngine::EServerType::Develop))
        crashReportLogs = OrvelEngine::CBqVaunaLogger::EnableCrashReportLogs(std::make_shared<CCrashReports>(reporter));
    // Every device gets the same renderer, so there is no graphics tier to choose; the crash reports' metadata is
    // kept by `CCloudDiagnostics` itself and needs no object made here.
    CAnalytics::FirstTechnicalFlow(Flow::BgInitStart);
    OrvelEngine::CScreen::Init();

    // All three components must sit on the same owner as the game: they are used further down
    // without a null check.
    resources = Owner().Get<CResources>();
    sceneManager = Owner().Get<CSceneManager>();
    audioController = Owner().Get<CAudioController>();
    CAnalytics::FirstTechnicalFlow(Flow::ComponentsCached);

    // The presentation assets load their linked pictures through this game's bundles from here on.
    CResourceLinks::Bind(&BundleManager(), placeholderImage);
    resources->Init();
    CAnalytics::FirstTechnicalFlow(Flow::ResourcesInited);

    // Made before the settings, which take it by reference. The downsample callback below reads it
    // too, so it has to live for as long as that callback is set.
    settingsTarget = std::make_unique<CGameSettingsTarget>();
    settings = std::make_unique<CSettingsData>(*settingsTarget, this);
    miscLocalSave = std::make_unique<CMiscLocalSave>();
    CAnalytics::FirstTechnicalFlow(Flow::GoInitSettings);
    // The deletion stands between the making of the two saves and their `Init` calls, so that both
    // are initialised after the old data is gone.
    if (const std::shared_ptr<CConfigServer> server = CConfigServer::Instance(); server && server->deletePlayer) {
        // A build that starts as a new player forgets this device's settings and moments as well.
        settings->DeleteSave();
        miscLocalSave->Delete();
    }
    settings->Init();
    // The 3D view is drawn at the size that the video settings give for the screen of the moment.
    OrvelEngine::CRenderQuality::Current().SetScreenDownsample(
        [this] { return settings->Video.ScreenDownsample(*settingsTarget); });
    // Subscribes to the loading screen's start event; `ResetObject` has to repeat this, because
    // the screen's own reset drops its listeners.
    miscLocalSave->Init(loadingScreen->OnLoadingStart);
    CAnalytics::FirstTechnicalFlow(Flow::SettingsInited);

    // The controller gets pointers to the loading screen's two events, not copies, so the screen
    // must outlive its use of them.
    audioController->Attach(resources->AudioClips(), {.loadingStart = &loadingScreen->OnLoadingStart,
                                                      .loadingDone = &loadingScreen->OnLoadingDone});
    audioController->Init();
    CAnalytics::FirstTechnicalFlow(Flow::AudioInited);

    // The tooltip is optional, unlike the screens below, which are used unchecked. `MakeMain`
    // makes it the one that `ShowMain` addresses, which the ads and purchase adapters call.
    if (simpleTooltip) {
        simpleTooltip->Init();
        simpleTooltip->MakeMain();
    }
    waitingScreen->Init();
    connectionScreen->Init();
    loadingScreen->Initialize();
    inAppUpdate->Init();
    CAnalytics::FirstTechnicalFlow(Flow::UiElementsInited);

    menuManagerBasic->Init();
    CAnalytics::FirstTechnicalFlow(Flow::MenuManagerInited);

    // The game passes itself in for three roles, which `GetServerStatus`, `ValidatePlayer` and
    // `RefreshServiceName` serve. The waiting screen and the error manager go in as raw pointers,
    // so both must stay alive while the server client uses them.
    serverHits = std::make_unique<CServerHits>(SServerClientBindings{.waitingScreen = waitingScreen.Get(),
                                                                     .dialogs = errorManager.get(),
                                                                     .serverStatus = this,
                                                                     .validator = this,
                                                                     .serviceLabel = this});
    // `GetServerStatus` dereferences this, so the server client must not ask for the status before
    // this line has run.
    realtimeDatabase = std::make_unique<CFirebaseRealtimeDatabase>();
    // Once per installation, before the first connect, which tells the server the country.
    CGeoLocationHandler::TryRefresh();
    // The ads manager takes the peers by reference, so they are made first and must not be
    // replaced while it lives.
    adsPeers = std::make_unique<CAdsPeers>(*this);
    adsManager = std::make_unique<CAdsManagerBQ>(*adsPeers);
    adsManager->Initialize();
    gameInfo->Init();
    sceneManager->Init();
    RefreshUserId();
    if (const std::shared_ptr<CConfigDebug> debug = CConfigDebug::Instance();
        debug && debug->EnableDebugConsole && debugConsoleTemplate)
        Instantiate(*debugConsoleTemplate, &Owner());

    notificationProviders = std::make_unique<CNotifications>(std::vector<std::shared_ptr<CNotificationProvider>>{
        std::make_shared<CNotificationProviderVauna>(notificationColor)});
    // Depends on three earlier stages: the providers, the settings' notification choices and the
    // server time of `serverHits`. Moving it above any of them would dereference a null pointer.
    notifications =
        std::make_unique<CNotificationsBQ>(*notificationProviders, settings->Notifications, serverHits->ServerTime(),
                                           [](std::string_view key) { return OrvelEngine::TextOrKey(key); });
    notifications->Listen(*serverHits);
    // Both capacities go into one reservation: 500 + 312 = 812.
    Tweens::Reserve(tweenCapacity + sequenceCapacity);
    notifications->SetSaviorNotification();

    // The cache comes before the downloader, whose `Init` takes it by reference.
    // `HandleImagesForDynamicOffers` uses both unchecked, so player data may arrive only after
    // this point.
    persistentSpriteCache = std::make_unique<CPersistentSpriteCache>();
    spriteDownloader = std::make_unique<CSpriteDownloader>();
    spriteDownloader->Init(*persistentSpriteCache);
    purchasing = std::make_unique<CPurchasingBq>();
    purchasingScreens = std::make_unique<CPurchasingScreens>(waitingScreen);
    const std::shared_ptr<OrvelEngine::CConfigVersion> version = OrvelEngine::CConfigVersion::Instance();
    // When there is no version configuration, the provider is given an empty version text and
    // purchases are set up all the same.
    purchaseDataProvider =
        std::make_unique<CAppsflyerPurchaseDataProvider>(*appsFlyer, version ? version->version : "");
    // Without them a payment would wait for a server that it never reaches.
    purchasing->Construct({.hits = *serverHits,
                           .screens = *purchasingScreens,
                           .dialogs = errorManager.get(),
                           .purchaseDataProvider = purchaseDataProvider.get(),
                           .attribution = appsFlyer.get()});
    CAnalytics::FirstTechnicalFlow(Flow::BgDone);
}

// The checks cover frames that come before `Init` has made these objects; such frames do nothing.
void CBaseGame::OnUpdate() {
    if (serverHits)
        serverHits->Update();
    if (spriteDownloader)
        spriteDownloader->Update();
    if (adsManager)
        adsManager->Update();
}

// `userInfo` must not be null. It is called after `Init`, and again for a new run after
// `ResetObject`. The new player data is fully built before any older one is destroyed. As this is
// the complete set of offers, cached pictures that none of them names may be cleared.
void CBaseGame::InitPlayer(std::shared_ptr<ServerData::CTransportUserInfoDto> userInfo) {
    playerData = std::make_unique<CPlayerData>(userInfo);
    if (userInfo->DynamicOffers)
        HandleImagesForDynamicOffers(&userInfo->DynamicOffers->OffersSets, true);
}

// The id is stored first, because `RefreshUserId` reads it back from there instead of taking it as
// an argument.
void CBaseGame::InitAfterPlayerData(const std::string& playerId) {
    CUserId::SetLastKnownUserId(playerId);
    RefreshUserId();
}

// Runs in `Init` with the id remembered from before, and again once the player is known, so crash
// reports can carry an id ahead of the login. `gameInfo->Init()` is therefore called repeatedly
// and has to bear that.
void CBaseGame::RefreshUserId() {
    gameInfo->Init();
    const std::string userId = CUserId::LastKnownUserId();
    firebase->Crashlytics.SetUserId(userId);
    CCloudDiagnostics::SetUserMetadata(EUserCloudMetadata::PlayerUid, userId);
}

void CBaseGame::RefreshServiceName() {
    gameInfo->Repaint();
}

// A null `sets` returns before the clearing step, so the cache is left alone even with
// `clearEverythingElse`. Offers without a custom picture are skipped.
void CBaseGame::HandleImagesForDynamicOffers(const std::vector<ServerData::CPlayerDataDynamicOffersSetDto>* sets,
                                             bool clearEverythingElse) {
    if (!sets)
        return;
    std::vector<std::string> kept;
    for (const ServerData::CPlayerDataDynamicOffersSetDto& set : *sets)
        for (const ServerData::CPlayerDataDynamicOfferDto& offer : set.Offers) {
            if (offer.CustomImageUrl.empty())
                continue;
            // Only a plain file name inside the cache folder is kept, whatever the server's text says.
            if (const std::optional<std::string> name = CPersistentSpriteCache::NameOf(offer.CustomImageUrl))
                kept.push_back(*name);
            spriteDownloader->LoadTexture(offer.CustomImageUrl, offer.AnalyticsId);
        }
    // Done after the loops, when the names from all sets are gathered; clearing inside them would
    // drop pictures that a later set still needs.
    if (clearEverythingElse)
        persistentSpriteCache->ClearAllExpectFiles(kept);
}

// On devices other than Android the answer is false and comes before this call returns, so the
// caller must be ready for its callback at once. On Android the callback goes to the updater,
// together with two that report the start and the completion to analytics.
void CBaseGame::StartInAppUpdate(bool flexible, Callback<bool> onComplete) {
    if (Services::Current().device.platform != DevicePlatform::Android) {
        if (onComplete)
            onComplete(false);
        return;
    }
    if (flexible)
        inAppUpdate->StartFlexibleUpdate(std::move(onComplete), Unowned([] { CAnalytics::FlexibleInAppUpdateStart(); }),
                                         Unowned([] { CAnalytics::FlexibleInAppUpdateComplete(); }));
    else
        inAppUpdate->ForceDownloadNewVersion(std::move(onComplete),
                                             Unowned([] { CAnalytics::ImmediateInAppUpdateStart(); }),
                                             Unowned([] { CAnalytics::ImmediateInAppUpdateComplete(); }));
}

// True means enough space, and `onRetry` is then dropped without being called. Otherwise the
// dialog gets it, and the caller should stop and wait for the retry.
bool CBaseGame::CheckDiskSpace(int requiredSizeInMb, Action onRetry) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(DataFolder::Current().Path(), error);
    // Whole megabytes, rounded down. If the space cannot be read it counts as 0, so any positive
    // requirement fails and leads to the dialog.
    const auto free = error ? int64_t{0} : static_cast<int64_t>(space.available / (1024 * 1024));
    // With 300 MB free and 500 required the difference is -200: the dialog is told that 200 MB are
    // missing. Exactly 500 free gives 0 and passes.
    if (free - requiredSizeInMb >= 0)
        return true;
    errorManager->ShowLowDiskSpaceDialog(static_cast<int>(std::abs(free - requiredSizeInMb)), std::move(onRetry));
    return false;
}

void CBaseGame::OpenDialog(Callback<IDialogMenu&> onOpenStart) {
    menuManagerBasic->OpenMenu<OrvelEngine::CMenuBase>(
        BasicMenus::dialog, Unowned([onOpenStart = std::move(onOpenStart)](OrvelEngine::CMenuBase* menu) {
            // The cast also gives null for a null menu, so a menu that was not made and one of the
            // wrong type both end in the log line, and `onOpenStart` does not run.
            if (auto* const dialog = dynamic_cast<IDialogMenu*>(menu))
                onOpenStart(*dialog);
            else
                OrvelEngine::CDebug::LogError("The basic dialog is no dialog menu");
        }));
}

void CBaseGame::OpenNewUpdateMenu(int64_t serverStartTime, int64_t serverCurrentTime) {
    // Both times are captured by value, so the callback does not depend on this call still being
    // active.
    menuManagerBasic->OpenMenu<CNewUpdateMenu>(BasicMenus::newUpdate,
                                               Unowned([serverStartTime, serverCurrentTime](CNewUpdateMenu* menu) {
                                                   if (menu)
                                                       menu->SetUpdateStatusText(serverStartTime, serverCurrentTime);
                                               }),
                                               nullptr, true);
}

void CBaseGame::FacebookInitialize() {
    facebook->Init();
}

void CBaseGame::TryInitAppsflyer(const std::string& customerId) {
    // The desktop's attribution needs none of the release's account keys; it only learns who the player is.
    appsFlyer->Init(runOnMainThread->Queue(), {}, {}, {}, customerId, attributionConsentWait);
}

// Needs the providers from `Init`. Once permission is there, no routine is started and the
// notification set in `Init` stands.
void CBaseGame::TryPermitNotifications() {
    if (!notificationProviders->NotificationsPermitted())
        Start(AskNotificationPermission());
}

// Sets the notification again, since the first attempt in `Init` came before the permission. It
// waits a single frame, not for the player's answer. A `ResetObject` in that frame stops the
// routine, and the second attempt is then skipped.
Routine CBaseGame::AskNotificationPermission() {
    notificationProviders->RequestPermission();
    co_await NextFrame();
    notifications->SetSaviorNotification();
}

void CBaseGame::GetServerStatus(Callback<OrvelEngine::COrvelServer::EServerStatusResponse> onResponse) {
    OrvelEngine::COrvelServer::GetServerStatus(std::move(onResponse), *this, *realtimeDatabase);
}

// The result is ignored: a disagreement shows up as error lines in the log, and play goes on.
// After `ResetObject` there is no player data, and the check is skipped.
void CBaseGame::ValidatePlayer() {
    if (playerData)
        CPlayerDataProperties::ValidateObject(*playerData, false, true);
}

// Ends a run without undoing `Init`: the services stay, and the player data goes until
// `InitPlayer` makes it anew. The loading screen has to be reset before the two calls that listen
// to it again, or the new subscriptions would be dropped with the old.
void CBaseGame::ResetObject() {
    sceneManager->ResetObject();
    purchasing->ResetObject();
    loadingScreen->ResetObject();
    // The reset drops every listener of the loading screen, also those of the services that outlive the run.
    miscLocalSave->Listen(loadingScreen->OnLoadingStart);
    audioController->ListenToLoadingScreen();
    // There may be no server client at this moment, for which there is nothing to reset.
    if (CServerClient* client = serverHits->ServerClient())
        client->Reset();
    if (simpleTooltip)
        simpleTooltip->Kill();
    audioController->ResetAudio();
    playerData.reset();
    waitingScreen->HideInstant();
    // Near the end, so that routines and tweens started by the steps above are stopped too.
    StopAllRoutines();
    Tweens::KillAll();
}

// Returns without doing anything when the game object is gone. The running scenes are stopped
// before the reset takes the player data away. `serverHits` may hear of the quit twice, here and
// through `OnApplicationQuit`.
void CBaseGame::ExitApp() {
    if (IsNull())
        return;
    CBaseGame& game = *Instance();
    // What the player did last goes to the server before the reset drops the queue.
    game.serverHits->OnApplicationQuit();
    game.SceneManager().StopRunScenes();
    game.ResetObject();
    CExitAppBehaviour::ExitApp();
}

void CBaseGame::OnApplicationFocus(bool focused) {
    if (notificationProviders)
        notificationProviders->OnFocusChanged(focused);
    if (const auto& reporter = Services::Current().crashReporter)
        reporter->Breadcrumb(fmt::format("OnApplicationFocus {}", focused ? "True" : "False"));
}

// Can arrive before `Init` has finished, hence the null checks; a pause that comes that early is
// not made up for later.
void CBaseGame::OnApplicationPause(bool paused) {
    if (serverHits)
        serverHits->OnApplicationPause(paused);
    // The ads manager is no component of its own, so it hears of the pause from its holder.
    if (adsManager)
        adsManager->OnApplicationPause(paused);
    if (const auto& reporter = Services::Current().crashReporter)
        reporter->Breadcrumb(fmt::format("OnApplicationPause {}", paused ? "True" : "False"));
}

void CBaseGame::OnApplicationQuit() {
    CSingleton::OnApplicationQuit();
    if (const auto& reporter = Services::Current().crashReporter)
        reporter->Breadcrumb("OnApplicationQuit");
    CAnalytics::LogApplicationQuit();
    if (serverHits)
        serverHits->OnApplicationQuit();
    if (adsManager)
        adsManager->OnApplicationQuit();
}

// Takes back the hooks that `Init` left in objects outside the game. Each null check tells whether
// `Init` got far enough to have set up the part in question.
void CBaseGame::OnDestroy() {
    CSingleton::OnDestroy();
    if (resources)
        CResourceLinks::Bind(nullptr, nullptr);
    if (miscLocalSave)
        miscLocalSave->Dispose();
    if (settings) {
        // The callback captures this game and reads its settings, so it is removed before the
        // settings are disposed of; left in place, it would call into a destroyed object.
        OrvelEngine::CRenderQuality::Current().SetScreenDownsample(nullptr);
        settings->Dispose();
    }
}

DEFINE_COMPONENT(CBaseGame)

}  // namespace Brinmoor
