/*
 * Runs the start-up as a chain of routines: the first makes sure that the root object exists, a
 * first start then brings up the cloud services, and the load connects, fetches fonts and opens
 * the base scene. Where the cloud services or the connection fail, or a dialog takes over, the
 * chain ends without reaching the scene. Flags kept outside the component decide what a restart
 * skips. The order matters: adverts and purchasing need the player's id and products, so they come
 * after the connection, and the language is settled only after the fonts.
 */
#include "game/core/scene/CGameStarter.h"

#include "engine/base/CPlayerPrefsX.h"
#include "engine/core/CConfigOrvel.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/model/CSettingsData.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/scene/CAttCommand.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBaseGameErrorManager.h"
#include "game/core/scene/CBundleManager.h"
#include "game/core/scene/CConfigServer.h"
#include "game/core/scene/CConnectToServer.h"
#include "game/core/scene/CConnectionScreen.h"
#include "game/core/scene/CGameSettingsTarget.h"
#include "game/core/scene/CLoadingProgressData.h"
#include "game/core/scene/CSceneManager.h"
#include "game/services/model/AnalyticsFunnels.h"
#include "game/services/model/CAdsManagerBQ.h"
#include "game/services/model/CAnalytics.h"
#include "game/services/model/CIronSourceAdsBehaviour.h"
#include "game/services/model/CServiceBase.h"
#include "game/shop/model/CPurchasingBq.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Preferences.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Time.h"
#include "platform/services/Services.h"
#include "platform/ui/EventSystem.h"

#include <fmt/format.h>

#include <cmath>

namespace Brinmoor {

using namespace Platform;
using Flow = EFirstTechnicalFlow;

namespace {

/// The ad-mediation service's keys of this build.
constexpr std::string_view adKeyAndroid = "1b2c3d4e";
constexpr std::string_view adKeyIos = "1b2c3d4e5";

using OrvelEngine::TextOrKey;

/// "3.5/12.0mb", with a point whatever the locale.
std::string Megabytes(float done, float total) {
    std::string text = fmt::format("{0:.1f}/{1:.1f}mb", done, total);
    std::ranges::replace(text, ',', '.');
    return text;
}

}  // namespace

// The component is made anew whenever its scene is reloaded, so what must outlast a soft restart
// is kept here and not in its fields.
CGameStarter::SProcessState& CGameStarter::ProcessState() {
    return Stage::Current().Get<SProcessState>();
}

void CGameStarter::OnCreate() {
    EventSystem::Current();
}

void CGameStarter::OnStart() {
    StartLoading();
    CAnalytics::SessionStart();
}

void CGameStarter::StartLoading() {
    loadingCounter = 0;
    SProcessState& state = ProcessState();
    const std::shared_ptr<CConfigServer> config = CConfigServer::Instance();
    // The flag limits the wipe to one for each process state. Without it, every soft restart and
    // every retry from the disk-space dialog would erase what the game has saved since. The wipe
    // stands before the start of the routine below, which therefore finds the preferences already
    // empty.
    if (!state.playerPrefsDeleted && config && config->deletePlayer) {
        DataFolder::Current().GetPreferences().DeleteAll();
        OrvelEngine::CPlayerPrefsX::DeleteAll();
        state.playerPrefsDeleted = true;
    }
    Start(PreprocessStart());
}

Routine CGameStarter::PreprocessStart() {
    CAnalytics::InitializeProviders();
    co_await NextFrame();
    CAnalytics::FirstTechnicalFlow(Flow::Start);
    // Comes back without a root object when the bundle failed, which is why the result is tested
    // by the loop below and not taken for granted.
    co_await CreateBaseGameIfNeeded();
    // Without the core bundle there is no root object, so neither its dialogs nor a restart: the scene says so itself
    // and tries again until the bundle can be read.
    while (CBaseGame::IsNull()) {
        if (coreBundleFailure)
            coreBundleFailure->SetActive(true);
        // Counted in real seconds, so the pause does not depend on the game's own clock.
        co_await WaitRealSeconds(coreBundleRetrySeconds);
        co_await CreateBaseGameIfNeeded();
    }
    if (coreBundleFailure)
        coreBundleFailure->SetActive(false);
    CBaseGame* const game = CBaseGame::Instance();
    game->ConnectionScreen().SetLoadingText(TextOrKey("Server.InfoText.PreparingData"));
    // The chain stops at this dialog: neither the cloud services nor the connection is started
    // from here, and going on is left to whatever the dialog leads to.
    if (game->ShowInactivityDialog()) {
        // The dialog stands over the start-up screen rather than an empty one.
        game->ConnectionScreen().SetActive(true);
        game->ErrorManager().ShowInactivityDialog();
        co_return;
    }
    CAnalytics::FirstTechnicalFlow(Flow::BgCompletedGoToLoad);
    // The first start goes through the cloud services, which start the load themselves once they
    // are up. After a soft restart the flag is already set, so the load is started directly and
    // the services are not initialised twice.
    Start(ProcessState().baseDataInited ? ProcessLoad() : FirstStartGame());
}

// Leaves an existing root object alone, so it can be called again after each failure. A failed
// attempt is told only by the instance still being null.
Routine CGameStarter::CreateBaseGameIfNeeded() {
    if (!CBaseGame::IsNull())
        co_return;
    CAnalytics::FirstTechnicalFlow(Flow::StartCreatingBg);
    // The desktop's bundle cache is ready as soon as the data folder is.
    CAnalytics::FirstTechnicalFlow(Flow::CachingReady);
    CBundleManager& bundles = CBundleManagerWrapper::Instance()->BundleManager();
    const int core = int(ServerData::EBundleId::CoreSingleton);
    // A core bundle that is already in memory needs no request, and the root object can be made
    // from it at once.
    if (bundles.IsBundleLoaded(core)) {
        CBaseGame::CreateInstance(&bundles);
        co_return;
    }
    const std::shared_ptr<CBundleManager::CBundleRequest> request = bundles.LoadBundles({core});
    CAnalytics::FirstTechnicalFlow(Flow::LoadingCoreBundleStarted);
    // The condition holds its own share of the request, so the request stays alive for as long as
    // it is polled.
    co_await While([request] { return request->IsProcessing(); });
    CAnalytics::FirstTechnicalFlow(Flow::CoreBundleUnpacking);
    if (!request->Failed())
        co_await request->UnpackBundles();
    // Waits once more because unpacking may set the request working again; only when it is idle
    // does the failure test below cover both the loading and the unpacking.
    co_await While([request] { return request->IsProcessing(); });
    CAnalytics::FirstTechnicalFlow(Flow::GoCreateBaseGame);
    // Leaving without an instance makes the caller show its failure node, pause and try again.
    if (request->Failed()) {
        OrvelEngine::CDebug::LogError(fmt::format("The core bundle could not be loaded: {}", request->Error()));
        co_return;
    }
    CBaseGame::CreateInstance(&bundles);
    CAnalytics::FirstTechnicalFlow(Flow::BaseGameCreaded);
}

Routine CGameStarter::FirstStartGame() {
    CBaseGame& game = *CBaseGame::Instance();
    const bool inited = game.Firebase().Init();
    co_await NextFrame();
    if (!inited) {
        game.ErrorManager().ShowError(std::string_view(TextOrKey("Server.Dialog.ConnectionRejected.Content")));
        co_return;
    }
    CAnalytics::FirstStart();
    // Set only after a successful initialisation. After a failure it stays false, so a later start
    // comes through here again instead of skipping the services.
    ProcessState().baseDataInited = true;
    Start(ProcessLoad());
}

Routine CGameStarter::ProcessLoad() {
    CBaseGame& game = *CBaseGame::Instance();
    const DeviceInfo& device = Services::Current().device;
    if (const auto& reporter = Services::Current().crashReporter) {
        reporter->SetCustomKey("InstallMode", "Store");
        reporter->SetCustomKey("InstallerName", device.installerName);
        // The counter is raised before it is written: the first load is reported as "1", and the
        // next one after a soft restart as "2".
        reporter->SetCustomKey("LoadsProcessed", std::to_string(++ProcessState().loadsCounter));
    }
    CAnalytics::FirstTechnicalFlow(Flow::LoadProcessStarted);
    game.ConnectionScreen().SetActive(true);

    const std::shared_ptr<CRemoteConfigFetchWait> fetch = game.Firebase().RemoteConfig->TryFetch();
    // Only the end of the fetch is awaited and its outcome is not looked at, so a failed fetch
    // does not stop the start-up here.
    co_await Until([fetch] { return fetch->IsDone(); });
    co_await NextFrame();
    co_await WaitForAttRequest();
    game.FacebookInitialize();

    // The host is passed in so that the connection can run beside this routine, which only polls
    // for its end.
    const std::shared_ptr<CConnectToServer::CServerConnection> connection =
        CConnectToServer::CServerConnection::Begin(*this);
    co_await Until([connection] { return connection->IsDone(); });
    // A restart may have dropped the player in the meantime; its own start-up goes on from there.
    if (!connection->WasSuccess() || !game.GetPlayerDataInternal())
        co_return;

    CPlayerData& player = *game.GetPlayerDataInternal();
    // Adverts are set up with the player's public id and purchasing with the player's products, so
    // neither can move above the connection.
    game.AdsManager().InitializeAdProviders(
        player.Profile().PublicUid,
        {std::make_shared<CIronSourceAdsBehaviourBQ>(std::string(adKeyAndroid), std::string(adKeyIos))});
    game.StartInAppUpdate(true, nullptr);
    game.Purchasing().Initialize(player.GetAllStoreProductIdsForPlayer());
    CAnalytics::FirstTechnicalFlow(Flow::ServerConnected);
    CAnalytics::FirstTechnicalFlow(Flow::MainShadersPrewarmed);
    game.ConnectionScreen().SetLoadingText(TextOrKey("Server.InfoText.UnpackingGameContent"));

    // With too little disk space this request is never marked as done, so this routine stays at
    // the wait below. The dialog's retry calls StartLoading, which begins a separate sequence from
    // the top.
    const std::shared_ptr<CProcessBundlesRequest> fonts =
        CProcessBundlesRequest::Begin(*this, Unowned([this] { StartLoading(); }));
    co_await Until([fonts] { return fonts->IsDone(); });
    if (!fonts->WasSuccess())
        co_return;
    CAnalytics::FirstTechnicalFlow(Flow::BundlesUnpacked);
    game.ConnectionScreen().SetLoadingText(TextOrKey("Server.InfoText.FinalizingServices"));

    // The settings' defaults choose the system language only when its font needs no bundle; once that bundle has
    // come, the very first run follows the system after all.
    CSettingsDataOther& others = game.Settings().Others;
    if (CAnalytics::IsFirstStart()) {
        const ELanguage system = SystemLanguage();
        const int bundle = CGameSettingsTarget::FontBundleOf(system);
        // The request counts as a success even when the fonts could not be loaded, hence the
        // separate test that the bundle is really there. A bundle of 0 needs no switch, because
        // the defaults were already free to choose that language.
        if (others.language != system && bundle != 0 && game.BundleManager().IsBundleLoaded(bundle))
            others.SetLanguage(system, game.SettingsTarget());
    }
    // Comes after the possible switch above, so that what is applied is the final choice of
    // language.
    others.Apply(game.SettingsTarget());
    CAnalytics::FirstTechnicalFlow(Flow::WaitForServices);

    // Social initialisation alone holds up the loop; purchasing and the remote configuration
    // appear in the log line but are not waited for.
    while (game.Facebook().IsProcessingInitialization) {
        const std::shared_ptr<OrvelEngine::CConfigOrvel> orvel = OrvelEngine::CConfigOrvel::Instance();
        if (orvel && orvel->EnableLogs)
            OrvelEngine::CDebug::LogConsole(fmt::format("{0:.2f} purchasing {1}, remote config {2}, social {3}",
                                                        Time::RealNow(), game.Purchasing().IsInitialized(),
                                                        game.RemoteConfig().LastFetchStatusDone.has_value(),
                                                        game.Facebook().IsProcessingInitialization));
        co_await NextFrame();
    }
    CAnalytics::FirstTechnicalFlow(Flow::ServicesDone);
    CAnalytics::FirstTechnicalFlow(Flow::AllDoneGoLoadScene);
    game.ConnectionScreen().SetActive(false);
    game.SceneManager().LoadBaseScene();
}

// Runs after the remote configuration has been fetched, because the command is built on it, and
// before the social service is initialised. Platforms other than iOS pass through without a wait.
Routine CGameStarter::WaitForAttRequest() {
    if (Services::Current().device.platform != DevicePlatform::Ios)
        co_return;
    // The flag is shared between the callback and the wait because the answer may come frames
    // later, when the temporary command is long gone.
    auto answered = std::make_shared<bool>(false);
    CAttCommand(*CBaseGame::Instance()->Firebase().RemoteConfig)
        .Run(Unowned([answered] { *answered = true; }), CAttCommand::EAttTestPlacement::Default);
    co_await Until([answered] { return *answered; });
}

ELanguage CGameStarter::SystemLanguage() {
    return CSettingsData::LanguageFromString(OrvelEngine::CTranslation::Instance()->SystemLanguage());
}

// Lists each font bundle once and leaves out built-in fonts. If the chosen and the system language
// both use bundle 12, the result is just 12; if both fonts are built in, it is empty, and the
// request then finishes without loading.
std::vector<ServerData::EBundleId> CGameStarter::GetBundlesToLoad() {
    std::vector<ServerData::EBundleId> bundles;
    const auto add = [&bundles](ELanguage language) {
        const auto bundle = static_cast<ServerData::EBundleId>(CGameSettingsTarget::FontBundleOf(language));
        if (int(bundle) != 0 && std::ranges::find(bundles, bundle) == bundles.end())
            bundles.push_back(bundle);
    };
    add(CBaseGame::Instance()->Settings().Others.language);
    if (CAnalytics::IsFirstStart())
        add(SystemLanguage());
    return bundles;
}

// Returns at once while the host runs the work. The routine holds its own share of the request, so
// the request lives until the work ends even if the caller lets go of it.
std::shared_ptr<CGameStarter::CProcessBundlesRequest>
CGameStarter::CProcessBundlesRequest::Begin(CGameStarter& host, Action onLowDiskSpace) {
    CAnalytics::FirstTechnicalFlow(Flow::GoLoadBundles);
    auto request = std::make_shared<CProcessBundlesRequest>();
    host.Start(Process(request, std::move(onLowDiskSpace)));
    return request;
}

Routine CGameStarter::CProcessBundlesRequest::Process(std::shared_ptr<CProcessBundlesRequest> self,
                                                      Action onLowDiskSpace) {
    self->progress = std::make_shared<CLoadingProgressData>();
    const std::vector<ServerData::EBundleId> required = GetBundlesToLoad();
    const std::shared_ptr<OrvelEngine::CConfigOrvel> orvel = OrvelEngine::CConfigOrvel::Instance();
    // Nothing to load, or bundles switched off, is a success: the request finishes before any disk
    // check or progress display.
    if (required.empty() || !orvel || !orvel->UseBundles) {
        self->Finish();
        co_return;
    }
    CBaseGame& game = *CBaseGame::Instance();
    const std::vector<int> ids = CBundleManager::GetBundleIds(required);
    const float megabytes = game.BundleManager().GetBundleSizeExceptLoadedInMb(ids);
    if (!game.CheckDiskSpace(static_cast<int>(std::floor(megabytes)), std::move(onLowDiskSpace)))
        co_return;  // the dialog's retry starts everything anew
    // Allows one repeat. A failure in the download or in the unpacking moves on to the second
    // attempt with a new request, and the success flags are cleared so that nothing of the first
    // attempt remains in them.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::shared_ptr<CBundleManager::CBundleRequest> request = game.BundleManager().LoadBundles(ids);
        self->progress->BundleLoadProgress = request;
        self->progress->BundleDownloadSuccess = false;
        self->progress->BundleUnpackSuccess = false;
        game.ConnectionScreen().SetActiveDownloadProgress(true);
        while (request->IsProcessing()) {
            const float size = request->SizeToDownloadInMb();
            const float share = request->DownloadProgress();
            // The text is worked out from the share: 0.25 of 12 megabytes reads "3.0/12.0mb", and
            // the bar gets 0.25.
            game.ConnectionScreen().SetDownloadProgress(Megabytes(share * size, size), share);
            co_await EndOfFrame();
        }
        if (request->Failed())
            continue;
        self->progress->BundleDownloadSuccess = true;
        game.ConnectionScreen().SetActiveDownloadProgress(false);
        co_await request->UnpackBundles();
        // Tested a second time because unpacking can fail after a good download; the next attempt
        // then starts again from a new request.
        if (request->Failed())
            continue;
        self->progress->BundleUnpackSuccess = true;
        co_await EndOfFrame();
        break;
    }
    // Without them the game goes on in a language whose font is at hand.
    self->Finish();
}

// Reached after a full load, when nothing was needed, and also after two failed attempts. Success
// therefore means that the start-up may go on, not that the fonts are loaded. Both flags change
// together, so a waiter that sees the end also sees the success.
void CGameStarter::CProcessBundlesRequest::Finish() {
    wasSuccess = true;
    isDone = true;
}

DEFINE_COMPONENT(CGameStarter)

}  // namespace Brinmoor
