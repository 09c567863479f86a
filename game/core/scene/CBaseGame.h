/// The root service object of the whole process: made once, at the first start-up, from the core bundle's template,
/// it survives scene loads and soft restarts and holds every service that outlives a scene: the server facade, the
/// error dialogs, the scene manager, resources, audio, settings and local saves, notifications, purchasing, adverts,
/// attribution, the shared screens and the current player data. Everything is reached from here, so this header only
/// names what it holds.
///
///     CBaseGame& game = *CBaseGame::Instance();
///     game.SceneManager().LoadConnectionScreen();
#pragma once

#include "engine/core/CSingleton.h"
#include "game/core/model/CSettingsData.h"
#include "game/core/model/IDynamicOfferImages.h"
#include "game/core/model/IServerClientScreens.h"
#include "game/core/overlays/CScreenshotMode.h"
#include "platform/base/Callback.h"
#include "serverdata/config/ids/Bundles.h"

namespace Platform {
class Sprite;
}

#include <memory>
#include <string>
#include <vector>

namespace Platform::Log {
class Listener;
}

namespace OrvelEngine {
class CMenuManagerBase;
class CRunOnMainThread;
class IRealtimeDatabase;
}  // namespace OrvelEngine

namespace ServerData {
struct CTransportUserInfoDto;
struct CPlayerDataDynamicOffersSetDto;
}  // namespace ServerData

namespace Brinmoor {

class CAdsManagerBQ;
class CAdsPeers;
class CAppleLogin;
class CAppsFlyerBQ;
class CAppsflyerPurchaseDataProvider;
class CAudioController;
class CBaseGameErrorManager;
class CBundleManager;
class CConnectionScreen;
class CDebugConsole;
class CFacebook;
class CFirebaseQuenta;
class CGameInfo;
class CInAppUpdate;
class CMiscLocalSave;
class CNotifications;
class CFirebaseRealtimeDatabase;
class ISettingsTarget;
class CNotificationsBQ;
class CPersistentSpriteCache;
class CPlayerData;
class CPurchasingBq;
class CRemoteConfigQuenta;
class CResources;
class CSceneManager;
class CServerHits;
class CSettingsData;
class CSpriteDownloader;
class CUiLoadingScreen;
class CUiSimpleTooltip;
class CWaitingScreen;
class IDialogMenu;

class CBaseGame final : public OrvelEngine::CSingleton<CBaseGame>,
                        public IDiskSpace,
                        public IServerStatusSource,
                        public IPlayerValidator,
                        public IServiceNameLabel,
                        public IDynamicOfferImages {
public:
    /// The template lies in the core bundle and keeps its node across loads.
    static constexpr OrvelEngine::CSingletonAttribute singletonAttribute{
        "BaseGame", true, int(ServerData::EBundleId::CoreSingleton), "BaseGame"};

    CBaseGame();
    ~CBaseGame() override;

    // The services. Each lives as long as this object, except where it says otherwise.
    CServerHits& ServerHits() const { return *serverHits; }
    CBaseGameErrorManager& ErrorManager() const { return *errorManager; }
    CSceneManager& SceneManager() const { return *sceneManager; }
    CResources& Resources() const { return *resources; }
    CAudioController& AudioController() const { return *audioController; }
    CBundleManager& BundleManager() const;
    CSettingsData& Settings() const { return *settings; }
    /// Where the settings take effect.
    ISettingsTarget& SettingsTarget() const { return *settingsTarget; }
    CMiscLocalSave& MiscLocalSave() const { return *miscLocalSave; }
    CNotificationsBQ& Notifications() const { return *notifications; }
    CPersistentSpriteCache& PersistentSpriteCache() const { return *persistentSpriteCache; }
    CFirebaseQuenta& Firebase() const { return *firebase; }
    CFacebook& Facebook() const { return *facebook; }
    /// The install's attribution; it sends nothing before `TryInitAppsflyer`.
    CAppsFlyerBQ& AppsFlyer() const { return *appsFlyer; }
    /// The other mobile platform's sign-in, which this build never signs in with.
    CAppleLogin& AppleAuth() const { return *appleAuth; }
    /// Where the services' callbacks from other threads reach the main thread.
    OrvelEngine::CRunOnMainThread& RunOnMainThread() const { return *runOnMainThread; }
    CPurchasingBq& Purchasing() const { return *purchasing; }
    CAdsManagerBQ& AdsManager() const { return *adsManager; }
    CInAppUpdate& InAppUpdate() const { return *inAppUpdate; }
    /// Where server discovery reads the server's address.
    OrvelEngine::IRealtimeDatabase& RealtimeDatabase() const;
    CWaitingScreen& WaitingScreen() const { return *waitingScreen; }
    CUiLoadingScreen& LoadingScreen() const { return *loadingScreen; }
    CConnectionScreen& ConnectionScreen() const { return *connectionScreen; }
    CGameInfo& GameInfo() const { return *gameInfo; }
    CScreenshotModeController& ScreenshotModeController() { return screenshotModeController; }
    /// Null until the start-up has made it; features show it through `CUiSimpleTooltip::ShowMain`.
    CUiSimpleTooltip* SimpleTooltip() const { return simpleTooltip.Get(); }
    const CRemoteConfigQuenta& RemoteConfig() const { return *remoteConfig; }
    CRemoteConfigQuenta& RemoteConfig() { return *remoteConfig; }
    OrvelEngine::CMenuManagerBase& BasicMenuManager() const { return *menuManagerBasic; }
    const std::shared_ptr<Platform::Sprite>& PlaceholderImage() const { return placeholderImage; }

    /// Builds the player data from the connect answer's snapshot.
    void InitPlayer(std::shared_ptr<ServerData::CTransportUserInfoDto> userInfo);
    /// Null until the connect answer, and again after a soft restart.
    CPlayerData* GetPlayerDataInternal() const { return playerData.get(); }
    void InitAfterPlayerData(const std::string& playerId);
    void RefreshUserId();
    void RefreshServiceName() override;
    void HandleImagesForDynamicOffers(const std::vector<ServerData::CPlayerDataDynamicOffersSetDto>* sets,
                                      bool clearEverythingElse) override;

    /// Reports false to `onComplete` at once where the store has no in-app update.
    void StartInAppUpdate(bool flexible, Platform::Callback<bool> onComplete);
    /// False, with the low-disk-space dialog open and `onRetry` as its button, when the space is short.
    bool CheckDiskSpace(int requiredSizeInMb, Platform::Action onRetry) override;
    /// The menu that asks for the new version, for a version that the server no longer takes.
    void OpenNewUpdateMenu(int64_t serverStartTime, int64_t serverCurrentTime);
    /// Opens the basic dialog; `onOpenStart` fills it in as it starts to open.
    void OpenDialog(Platform::Callback<IDialogMenu&> onOpenStart);
    void FacebookInitialize();
    /// Starts the attribution with the player's public id, once per process; the connect answer calls it.
    void TryInitAppsflyer(const std::string& customerId);
    void TryPermitNotifications();

    bool ShowInactivityDialog() const { return showInactivityDialog; }
    void SetShowInactivityDialog(bool state) { showInactivityDialog = state; }

    /// The soft restart's clean-up: what belongs to one run goes, the services stay.
    void ResetObject();
    /// Cleans up and ends the application.
    static void ExitApp();

protected:
    void Init() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    friend class CAdsPeers;

    void GetServerStatus(Platform::Callback<OrvelEngine::COrvelServer::EServerStatusResponse> onResponse) override;
    void ValidatePlayer() override;
    void OnUpdate() override;
    Platform::Routine AskNotificationPermission();

    Platform::Ref<CInAppUpdate> inAppUpdate;
    Platform::Ref<CGameInfo> gameInfo;
    Platform::Ref<CWaitingScreen> waitingScreen;
    Platform::Ref<CUiLoadingScreen> loadingScreen;
    Platform::Ref<CConnectionScreen> connectionScreen;
    Platform::Ref<OrvelEngine::CMenuManagerBase> menuManagerBasic;
    Platform::Ref<OrvelEngine::CRunOnMainThread> runOnMainThread;
    std::shared_ptr<Platform::Sprite> placeholderImage;
    Platform::OptionalRef<CUiSimpleTooltip> simpleTooltip;
    /// The log viewer, made under this object when the debug switch asks for it.
    Platform::OptionalRef<CDebugConsole> debugConsoleTemplate;
    COMPONENT(CBaseGame, OrvelEngine::CSingleton<CBaseGame>, inAppUpdate, gameInfo, waitingScreen, loadingScreen,
              connectionScreen, menuManagerBasic, runOnMainThread, placeholderImage, simpleTooltip,
              debugConsoleTemplate)

    // Further components of the same node, looked up in `Init`.
    Platform::Ref<CResources> resources;
    Platform::Ref<CSceneManager> sceneManager;
    Platform::Ref<CAudioController> audioController;

    CScreenshotModeController screenshotModeController;
    std::unique_ptr<Platform::Log::Listener> crashReportLogs;
    std::unique_ptr<CFacebook> facebook;
    std::unique_ptr<CAppsFlyerBQ> appsFlyer;
    std::unique_ptr<CAppleLogin> appleAuth;
    std::unique_ptr<CAppsflyerPurchaseDataProvider> purchaseDataProvider;
    std::unique_ptr<CBaseGameErrorManager> errorManager;
    std::unique_ptr<CRemoteConfigQuenta> remoteConfig;
    std::unique_ptr<CFirebaseQuenta> firebase;
    std::unique_ptr<CServerHits> serverHits;
    std::unique_ptr<ISettingsTarget> settingsTarget;
    std::unique_ptr<CSettingsData> settings;
    std::unique_ptr<CMiscLocalSave> miscLocalSave;
    std::unique_ptr<CNotifications> notificationProviders;
    std::unique_ptr<CNotificationsBQ> notifications;
    std::unique_ptr<CFirebaseRealtimeDatabase> realtimeDatabase;
    std::unique_ptr<CPersistentSpriteCache> persistentSpriteCache;
    std::unique_ptr<CSpriteDownloader> spriteDownloader;
    class CPurchasingScreens;
    std::unique_ptr<CPurchasingScreens> purchasingScreens;
    std::unique_ptr<CPurchasingBq> purchasing;
    std::unique_ptr<CAdsPeers> adsPeers;
    std::unique_ptr<CAdsManagerBQ> adsManager;
    std::unique_ptr<CPlayerData> playerData;
    bool showInactivityDialog = false;
};

}  // namespace Brinmoor
