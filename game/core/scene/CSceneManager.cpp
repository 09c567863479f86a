/*
 * Decides which scenes and asset bundles each game mode needs, loads them, and takes the game back
 * to the connection screen when a run ends. The Load methods gather a scene list and a bundle list
 * and hand both to StartLoad, which runs LoadScenes as a routine and returns a progress object
 * that the routine fills in as it goes. LoadScenes switches the old mode off, fetches bundles,
 * unloads the non-persistent scenes, loads what is lacking and then switches the new mode on. The
 * restarts go through LeaveRun, which stops a load under way before it resets the game. The
 * loading and restarting handles are shared state: IsIdle and the memory clean-up routines read
 * them to tell whether the manager is busy.
 */
#include "game/core/scene/CSceneManager.h"

#include "engine/core/bundles/CBundleManagerBase.h"
#include "game/city/model/CPlayerDataCity.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/resources/CResources.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/scene/CLoadingProgressData.h"
#include "game/core/scene/CUiLoadingScreen.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/services/model/CAnalytics.h"
#include "game/vehicles/model/CPlayerDataVehicles.h"
#include "platform/assets/Assets.h"
#include "platform/base/Debugger.h"
#include "platform/base/Heap.h"
#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Rendering.h"
#include "platform/render/ShownNoMore.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Time.h"
#include "platform/services/Services.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticContinent.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <cmath>

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStatic;
using ServerData::EContinent;
using ServerData::ERegion;

namespace {

constexpr std::string_view blankSceneName = "_Blank";

/// Once each, in the order of first appearance.
template <class T>
void AddOnce(std::vector<T>& list, T value) {
    // The search is linear and keeps the order of arrival: adding 5, 3 and 5 again leaves 5, 3.
    // Bundle lists rely on this, since several regions, vehicles and offers may name the same
    // bundle.
    if (std::ranges::find(list, value) == list.end())
        list.push_back(value);
}

}  // namespace

// The loaded scene

CSceneManager::CLoadedScene::CLoadedScene(ESceneId sceneId, Platform::Scene& scene,
                                          std::shared_ptr<CConfigScene> config)
    : SceneId(sceneId), Scene(scene), Config(std::move(config)) {
    // The roots are recorded at construction, which LoadScenes does two frames after the load
    // operation is done. A root node made after that is not in this list, so SetActive does not
    // switch it.
    for (const std::unique_ptr<Node>& root : scene.Roots())
        Roots.emplace_back(root.get());
}

// Switches the recorded roots, passing over those that are gone and those already in the wanted
// state. Switching a scene off leaves it loaded, so a persistent scene can be switched on again
// later without another load.
void CSceneManager::CLoadedScene::SetActive(bool state) {
    for (const Ref<Node>& root : Roots)
        if (root && root->IsActiveSelf() != state)
            root->SetActive(state);
    // Only a scene whose config marks it as a root scene becomes the stage's active one, and only
    // when it goes on. Switching a scene off does not choose another active scene; that waits for
    // the next main scene to go on.
    if (state && IsMainScene() && Scene)
        Stage::Current().Get<Scenes>().SetActive(*Scene);
}

// A scene without a config counts as belonging to no mode, so SetActiveGameMode for a real mode
// passes it over.
EGameMode CSceneManager::CLoadedScene::GameMode() const {
    return Config ? Config->GameMode() : EGameMode::None;
}

bool CSceneManager::CLoadedScene::IsMainScene() const {
    return Config && Config->IsRootScene();
}

// The manager

void CSceneManager::Init() {
    // GetContinentOfScene searches this list. While it is empty each scene counts as belonging to
    // no continent, and SetActiveGameMode would then switch on the scenes of other continents too,
    // so this has to run before the first load.
    allContinentConfigs = CBaseGame::Instance()->Resources().Continents().GetAllConfigs();
}

// Three things must hold: no load running, no restart running, and a mode chosen. The last one
// covers the time after ResetObject, when both routines may be done although no mode has been
// loaded yet.
bool CSceneManager::IsIdle() const {
    return loading.IsDone() && restarting.IsDone() && currentGameMode != EGameMode::None;
}

// The choice of scenes is made in the callback of the loading screen, not at the call, so the
// player data is looked up afresh there. Whichever load is chosen, its progress object goes to the
// loading screen through SetData.
void CSceneManager::LoadBaseScene() {
    CBaseGame& game = *CBaseGame::Instance();
    game.LoadingScreen().ShowLoadingScreen(Unowned([this] {
        CBaseGame& shown = *CBaseGame::Instance();
        if (!shown.GetPlayerDataInternal())
            return;  // a restart came in between
        const CPlayerData& player = *shown.GetPlayerDataInternal();
        std::vector<ServerData::EVehicleId> vehicles = player.Vehicles().GetAllVehicleIds();
        std::vector<ServerData::ECityBuildingId> buildings = player.City().GetAllBuildingIds();
        // The events are worked out from what the player owns and the active event, before the
        // offers and the queued reward join the lists. Those later entries therefore bring their
        // override bundles but no event of their own.
        const std::vector<ServerData::ELiveEvent> liveEvents =
            GetLiveEventsNeededForPlayer(vehicles, buildings, player.LiveEvents().ActiveLiveEvent.LocalValue);

        // What the offers on sale show comes along, from the last set to the first.
        if (const auto& offers = player.OriginalUserInfo().DynamicOffers)
            for (auto set = offers->OffersSets.rbegin(); set != offers->OffersSets.rend(); ++set)
                for (const ServerData::CPlayerDataDynamicOfferDto& offer : set->Offers) {
                    // Duplicates may enter these lists, for instance when an offer shows a vehicle
                    // the player owns. That does no harm, as GetBundleIdsForRegions puts each
                    // bundle in its result once.
                    vehicles.insert(vehicles.end(), offer.Vehicles.begin(), offer.Vehicles.end());
                    buildings.insert(buildings.end(), offer.Buildings.begin(), offer.Buildings.end());
                }
        if (const auto& queued = player.QueuedRewards().QueuedReward;
            queued && queued->Vehicle != ServerData::EVehicleId::None)
            vehicles.push_back(queued->Vehicle);

        // A region unlocked but not seen yet greets the player on its continent, and so does the tutorial's world
        // map up to its way into the city; past that the game opens in the city, or for a developer on the map.
        const int level = player.Progress().Level.LocalValue;
        // The unseen region is tested first and so wins over the tutorial and the debug setting.
        // If the last seen region differs from the highest unlocked one, the continent of the
        // highest is loaded; if they are equal, the tutorial state and then the debug mode decide.
        const ERegion highest = player.Progress().HighestUnlockedRegion.LocalValue;
        const ERegion lastSeen = player.Progress().LastRegionSeen.LocalValue;
        const std::shared_ptr<CConfigDebug> debug = CConfigDebug::Instance();
        if (lastSeen != highest)
            shown.LoadingScreen().SetData(LoadContinent(ServerData::CConfigStaticContinent::GetContinent(highest),
                                                        level, liveEvents, vehicles, buildings));
        else if (player.Progress().TutorialState <= ServerData::ETutorialState::GoToCity ||
                 (debug && debug->StartupGameMode == EGameMode::World))
            shown.LoadingScreen().SetData(
                LoadContinent(EContinent::Continent1_America, level, liveEvents, vehicles, buildings));
        else
            shown.LoadingScreen().SetData(LoadCity(level, liveEvents, vehicles, buildings));
    }));
}

// The city needs the bundles of the regions open at the player's level, but of scenes just the
// base and the city. With EContinent::None as the target, a city scene that belongs to a continent
// would stay off.
CSceneManager::LoadingProgress CSceneManager::LoadCity(int playerLevel,
                                                       std::vector<ServerData::ELiveEvent> requiredLiveEvents,
                                                       std::vector<ServerData::EVehicleId> vehiclesToLoad,
                                                       std::vector<ServerData::ECityBuildingId> buildingsToLoad) {
    std::vector<int> bundles = CBundleManager::BaseBundles();
    bundles.push_back(int(EBundleId::Scene_City));
    for (const int id : GetBundleIdsForRegions(CConfigStatic::Regions().GetPlayerAvailableRegions(playerLevel),
                                               requiredLiveEvents, &vehiclesToLoad, &buildingsToLoad))
        AddOnce(bundles, id);
    return StartLoad({{{ESceneId::Base}, {ESceneId::City}}, std::move(bundles), EGameMode::City, EContinent::None});
}

// Loads the base, the world, the continent's own base scene and one scene per open region that
// lies on this continent. Regions open to the player elsewhere are left out, both from the bundles
// and from the scenes. Without a config for the continent the load still runs, with the base and
// world scenes alone.
CSceneManager::LoadingProgress CSceneManager::LoadContinent(EContinent continent, int playerLevel,
                                                            std::vector<ServerData::ELiveEvent> requiredLiveEvents,
                                                            std::vector<ServerData::EVehicleId> vehiclesToLoad,
                                                            std::vector<ServerData::ECityBuildingId> buildingsToLoad) {
    const std::shared_ptr<CConfigContinent> config =
        CBaseGame::Instance()->Resources().Continents().GetConfig(continent);
    std::vector<int> bundles = CBundleManager::BaseBundles();
    bundles.push_back(int(EBundleId::Scene_World));
    SceneSet scenes{{ESceneId::Base}, {ESceneId::World}};
    std::vector<ERegion> regions;
    if (config) {
        if (config->BaseScene()) {
            if (config->BaseScene()->SceneBundle() != EBundleId::None)
                AddOnce(bundles, int(config->BaseScene()->SceneBundle()));
            scenes.Add({config->BaseScene()->Id()});
        }
        for (const ERegion region : CConfigStatic::Regions().GetPlayerAvailableRegions(playerLevel))
            if (config->HaveRegion(region))
                regions.push_back(region);
    }
    for (const int id : GetBundleIdsForRegions(regions, requiredLiveEvents, &vehiclesToLoad, &buildingsToLoad))
        AddOnce(bundles, id);
    // Region scenes go in last, and LoadScenes loads in list order, so the base, the world and the
    // continent's base scene are there before them. A region without a config adds no scene.
    for (const ERegion region : regions)
        if (const auto regionConfig = CBaseGame::Instance()->Resources().Regions().GetConfig(region))
            scenes.Add({regionConfig->SceneId()});
    return StartLoad({std::move(scenes), std::move(bundles), EGameMode::World, continent});
}

// Takes the same region bundles as LoadCity, with the crate scene and its bundle in place of the
// city's. The extra vehicles and buildings are the ones whose override bundles must be present as
// well.
CSceneManager::LoadingProgress
CSceneManager::LoadCrateOpening(int playerLevel, std::vector<ServerData::ELiveEvent> requiredLiveEvents,
                                std::vector<ServerData::EVehicleId> additionalVehiclesToLoad,
                                std::vector<ServerData::ECityBuildingId> additionalBuildingsToLoad) {
    std::vector<int> bundles = CBundleManager::BaseBundles();
    bundles.push_back(int(EBundleId::Scene_CrateOpening));
    for (const int id :
         GetBundleIdsForRegions(CConfigStatic::Regions().GetPlayerAvailableRegions(playerLevel), requiredLiveEvents,
                                &additionalVehiclesToLoad, &additionalBuildingsToLoad))
        AddOnce(bundles, id);
    return StartLoad(
        {{{ESceneId::Base}, {ESceneId::CrateOpening}}, std::move(bundles), EGameMode::CrateOpening, EContinent::None});
}

// Loads the common live base and the one scene that fits the transport type. Another type throws
// before StartLoad is reached, so a load already under way is not stopped by it.
CSceneManager::LoadingProgress CSceneManager::LoadVehicleLive(ServerData::ETransportType vehicleType) {
    ESceneId scene = ESceneId::None;
    switch (vehicleType) {
    case ServerData::ETransportType::Sea: scene = ESceneId::VehicleLiveSea; break;
    case ServerData::ETransportType::Air: scene = ESceneId::VehicleLiveAir; break;
    case ServerData::ETransportType::Rail: scene = ESceneId::VehicleLiveRails; break;
    case ServerData::ETransportType::Road: scene = ESceneId::VehicleLiveRoad; break;
    default: throw std::out_of_range("vehicleType");
    }
    std::vector<int> bundles = CBundleManager::BaseBundles();
    bundles.push_back(int(EBundleId::Scene_VehicleLive));
    // The transport scene may have a bundle of its own beside the shared one. A missing config is
    // let through here and makes the load fail later, in LoadScenes, where no operation can be
    // started for it.
    if (const std::shared_ptr<CConfigScene> config = GetSceneConfig(scene);
        config && config->SceneBundle() != EBundleId::None)
        AddOnce(bundles, int(config->SceneBundle()));
    return StartLoad(
        {{{ESceneId::VehicleLiveBase}, {scene}}, std::move(bundles), EGameMode::VehicleLive, EContinent::None});
}

CSceneManager::LoadingProgress CSceneManager::LoadBuildingLive() {
    std::vector<int> bundles = CBundleManager::BaseBundles();
    // The building view has its own scene and mode but draws on the same bundle as the vehicle
    // view.
    bundles.push_back(int(EBundleId::Scene_VehicleLive));
    return StartLoad({{{ESceneId::BuildingLive}}, std::move(bundles), EGameMode::BuildingLive, EContinent::None});
}

// Collects the events behind the given vehicles and buildings, so that something won in a past
// event still has its event's bundle, and adds the running event last. Ids without a config and
// entries with no event are passed over.
std::vector<ServerData::ELiveEvent>
CSceneManager::GetLiveEventsNeededForPlayer(const std::vector<ServerData::EVehicleId>& allVehicles,
                                            const std::vector<ServerData::ECityBuildingId>& allBuildings,
                                            ServerData::ELiveEvent currentActiveEvent) const {
    std::vector<ServerData::ELiveEvent> needed;
    for (const ServerData::EVehicleId vehicle : allVehicles)
        if (const auto* config = CConfigStatic::Vehicles().GetVehicle(vehicle);
            config && config->LiveEvent != ServerData::ELiveEvent::None)
            AddOnce(needed, config->LiveEvent);
    for (const ServerData::ECityBuildingId building : allBuildings)
        if (const auto* config = CConfigStatic::CityBuildings().GetBuilding(building);
            config && config->LiveEvent != ServerData::ELiveEvent::None)
            AddOnce(needed, config->LiveEvent);
    if (currentActiveEvent != ServerData::ELiveEvent::None)
        AddOnce(needed, currentActiveEvent);
    return needed;
}

// Gathers bundle ids without duplicates, in order: regions, events, vehicles, buildings. The
// lambda drops EBundleId::None, so a config without a bundle needs no test of its own. Either of
// the last two lists may be null, which means there is nothing extra to add.
std::vector<int>
CSceneManager::GetBundleIdsForRegions(const std::vector<ERegion>& regions,
                                      const std::vector<ServerData::ELiveEvent>& requiredLiveEvents,
                                      const std::vector<ServerData::EVehicleId>* additionalVehicles,
                                      const std::vector<ServerData::ECityBuildingId>* additionalBuildings) const {
    std::vector<int> ids;
    const auto add = [&ids](EBundleId id) {
        if (id != EBundleId::None)
            AddOnce(ids, int(id));
    };
    const CResources& resources = CBaseGame::Instance()->Resources();
    for (const ERegion region : regions) {
        const std::shared_ptr<CConfigRegion> config = resources.Regions().GetConfig(region);
        if (!config)
            continue;
        add(config->CoreBundle());
        for (const EBundleId required : config->RequiredBundles())
            add(required);
        if (const std::shared_ptr<CConfigScene> scene = GetSceneConfig(config->SceneId()))
            add(scene->SceneBundle());
        // The extended fonts come in as soon as one region from Region2 upwards is in the list.
        // Two such regions still give one entry.
        if (CConfigStatic::Regions().IsRegionBiggerOrEqual(region, ERegion::Region2))
            add(EBundleId::ExtendedFonts);
    }
    for (const ServerData::ELiveEvent event : requiredLiveEvents)
        if (const auto* config = CConfigStatic::LiveEvents().GetEventConfig(event))
            add(config->Bundle);
    if (additionalVehicles)
        for (const ServerData::EVehicleId vehicle : *additionalVehicles)
            if (const auto* config = CConfigStatic::Vehicles().GetVehicle(vehicle))
                add(config->OverrideBundle);
    if (additionalBuildings)
        for (const ServerData::ECityBuildingId building : *additionalBuildings)
            if (const auto* config = CConfigStatic::CityBuildings().GetBuilding(building))
                add(config->OverrideBundle);
    return ids;
}

// One load runs at a time: a new one stops the one before, whose progress object then gets no
// further updates from its routine. The caller shares the returned object with the routine and can
// watch it while the load runs.
CSceneManager::LoadingProgress CSceneManager::StartLoad(SSceneSet set) {
    loading.Stop();
    auto progress = std::make_shared<CLoadingProgressData>();
    loading = Start(LoadScenes(std::move(set), progress));
    return progress;
}

// The body of every load. On failure it sets LoadProcessFailed and returns without invoking
// OnLoadingDone; a listener that acted on OnLoadingStart must therefore not count on a matching
// end.
Routine CSceneManager::LoadScenes(SSceneSet set, LoadingProgress progress) {
    std::string names;
    for (const SSceneToLoad& scene : set.scenes)
        names += (names.empty() ? "" : ",") + scene.Name();
    if (const auto& reporter = Services::Current().crashReporter)
        reporter->Breadcrumb("Load scenes - " + names);
    const float startTime = Time::RealNow();
    // With state false the continent plays no part: each loaded scene of the old mode goes off.
    // This must come before currentGameMode is overwritten, since the old value picks the scenes.
    SetActiveGameMode(currentGameMode, EContinent::None, false);
    currentGameMode = set.gameMode;
    OnLoadingStart.Invoke(set.gameMode);

    co_await LoadBundles(set.bundles, progress);
    const float bundlesDone = Time::RealNow();
    if (!progress->BundleUnpackSuccess) {
        // The loading screen shows the failure; nothing more happens, and no one is told that loading is done.
        progress->LoadProcessFailed = true;
        loading = {};
        co_return;
    }

    Scenes& scenes = Stage::Current().Get<Scenes>();
    std::vector<ESceneId> toUnload;
    // The ids are copied out first, because the unloading below waits over several frames and
    // tells listeners, and the entries are removed from loadedScenes only after the last unload.
    // Walking the container itself through all that would not be sound.
    for (const auto& [id, scene] : loadedScenes)
        if (nonPersistentScenes.contains(id))
            toUnload.push_back(id);
    // The list comes into being only once the bundles are ready, so its absence tells a reader
    // that scenes have not begun. Unloads and loads share it and entries are added one by one: one
    // unload and three scenes make four entries, but only at the end.
    progress->SceneLoadOperations.emplace();
    for (const ESceneId id : toUnload) {
        auto entry = std::make_shared<CSceneLoadProgress>();
        progress->SceneLoadOperations->push_back(entry);
        OnSceneUnloadStart.Invoke(id);
        // The shared pointer is copied, so the loaded scene's record stays alive through the waits
        // even if the container changes meanwhile.
        const std::shared_ptr<CLoadedScene> loaded = *loadedScenes.Find(id);
        entry->LoadOperation = scenes.Unload(loaded->Scene ? loaded->Scene->Name() : "");
        co_await Until([entry] { return entry->LoadOperation->IsDone(); });
        entry->IsDone = true;
    }
    for (const ESceneId id : toUnload)
        loadedScenes.Remove(id);

    for (const auto& [id] : set.scenes) {
        auto entry = std::make_shared<CSceneLoadProgress>();
        progress->SceneLoadOperations->push_back(entry);
        // A scene that outlived the unloading above is kept and counts as done at once. A
        // non-persistent scene never gets here as loaded, so it is read anew even when the old
        // mode used it too.
        if (loadedScenes.Contains(id)) {
            entry->IsDone = true;
            continue;
        }
        const float sceneStart = Time::RealNow();
        const std::shared_ptr<CConfigScene> config = GetSceneConfig(id);
        std::shared_ptr<SceneOperation> operation;
        try {
            if (config) {
                Assets::Current().OpenForScene(config->SceneName());
                operation = scenes.Load(config->SceneName(), ToLoadMode(config->LoadSceneMode()));
            }
        } catch (...) {
            Log::Error("The scene {} could not be loaded: {}", id, Log::CurrentExceptionText());
        }
        // Covers both a missing config and an exception from opening or loading. The break leads
        // to the common failure exit below the loop; scenes loaded before it stay in loadedScenes.
        if (!operation) {
            progress->LoadProcessFailed = true;
            break;
        }
        entry->LoadOperation = operation;
        co_await Until([operation] { return operation->IsDone(); });
        if (!operation->GetScene()) {
            // A failed load stops here: the loading screen shows it, and no one is told that loading is done.
            progress->LoadProcessFailed = true;
            loading = {};
            co_return;
        }
        // The two frames are counted in the logged scene time and pass before the scene's roots
        // are recorded.
        co_await EndOfFrame();
        co_await EndOfFrame();
        CAnalytics::LogSceneLoadingTime(Time::RealNow() - sceneStart, id);
        loadedScenes.Add(id, std::make_shared<CLoadedScene>(id, *operation->GetScene(), config));
        entry->IsDone = true;
    }
    if (progress->LoadProcessFailed) {
        loading = {};
        co_return;
    }
    // The new mode goes on only after its last scene is loaded, so scenes of a half-finished load
    // are not switched on by it.
    SetActiveGameMode(set.gameMode, set.continent, true);
    // SetActiveGameMode switches on just the base of the vehicle view, since scenes for other
    // transport types may still be loaded from before. The set then names the one to show: after a
    // ship, a load for a lorry puts on the base and the road scene, not the sea scene.
    if (set.gameMode == EGameMode::VehicleLive)
        for (const SSceneToLoad& scene : set.scenes)
            SetActiveScene(scene.SceneId, true);
    co_await EndOfFrame();

    co_await EndOfFrame();
    // The load's static batches are made and hold their members' vertices, so the members' own copies go before the
    // new mode's first drawing; the trim below gives their room back.
    LetBatchMembersVerticesGo();
    UnloadAssets(nullptr);
    // The last drawing showed the mode before, or the loading screen.
    LastDrawingShownNoMore();
    // Loads that come within a few seconds of each other (a crate's wheel and back, then the city) would each start
    // the wait below again, so that nothing idle went between them: what is idle also goes once the new mode has
    // drawn, and not before, so that what it shows again is drawn rather than read again.
    AtTheNextDrawingsEnd(&LetIdleCopiesGoNow);
    // The clean-up routines of the previous load are stopped before new ones start, so at most one
    // of each runs and its wait counts from this load.
    lettingUndrawnGo.Stop();
    lettingUndrawnGo = Start(LetUndrawnPicturesGo());
    lettingIdleGo.Stop();
    lettingIdleGo = Start(LetIdleCopiesGo());
    OnLoadingDone.Invoke(set.gameMode, set.continent);
    co_await EndOfFrame();
    progress->OnLoadingDoneFired = true;
    co_await EndOfFrame();

    // The first figure is the scene part, the second the bundle part. With a start at 10 s,
    // bundles done at 14 s and now 20 s, they are 6 and 4.
    CAnalytics::LogLoadingTime(Time::RealNow() - bundlesDone, bundlesDone - startTime, names);
    // Logged once per life of this object: ResetObject leaves the flag alone, so the first load
    // after a restart is not logged as a complete start again.
    if (!firstLoadingLogged) {
        CAnalytics::LogCompleteLoadingTime(Time::RealNow(), names);
        firstLoadingLogged = true;
    }
    loading = {};
}

// Downloads and then unpacks, with two attempts at most, and reports through the progress flags
// rather than by a return value. LoadScenes goes on only if BundleUnpackSuccess is set.
Routine CSceneManager::LoadBundles(std::vector<int> bundles, LoadingProgress progress) {
    CBaseGame& game = *CBaseGame::Instance();
    CBundleManager& manager = game.BundleManager();
    const float megabytes = manager.GetBundleSizeExceptLoadedInMb(bundles);
    // The size is rounded down to whole megabytes, so 12.7 asks for 12, and bundles already loaded
    // are not counted. When the check fails, FailureDialogShown tells that a dialog is up already,
    // and BundleUnpackSuccess is not set, which ends the load.
    if (!game.CheckDiskSpace(static_cast<int>(std::floor(megabytes)),
                             Unowned([] { CBaseGame::Instance()->SceneManager().LoadConnectionScreen(); }))) {
        progress->FailureDialogShown = true;
        co_return;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::shared_ptr<CBundleManager::CBundleRequest> request = manager.LoadBundles(bundles);
        progress->BundleLoadProgress = request;
        // Both flags start afresh with each attempt, so they describe the latest one. After a
        // second failed unpacking they read true and false, after a second failed download false
        // and false.
        progress->BundleDownloadSuccess = false;
        progress->BundleUnpackSuccess = false;
        while (request->IsProcessing())
            co_await EndOfFrame();
        if (request->Failed())
            continue;
        progress->BundleDownloadSuccess = true;
        request->UnpackBundlesNonBlocking();
        while (request->IsProcessing())
            co_await EndOfFrame();
        if (request->Failed()) {
            // A request that failed to unpack is aborted before the next attempt asks the manager
            // for the same bundles again.
            request->Abort();
            continue;
        }
        progress->BundleUnpackSuccess = true;
        co_await EndOfFrame();
        co_await EndOfFrame();
        co_return;
    }
    co_await EndOfFrame();
}

// Switches the loaded scenes of one mode. For a continent, its own scenes and those tied to no
// continent go on, while scenes of other continents are put off. Scenes of other modes are not
// touched.
void CSceneManager::SetActiveGameMode(EGameMode gameMode, EContinent continent, bool state) {
    std::vector<ESceneId> ids;
    for (const auto& [id, scene] : loadedScenes)
        if (scene->GameMode() == gameMode)
            ids.push_back(id);
    // The ids are a copy, since SetActiveScene invokes listeners. A scene that has gone in the
    // meantime is not found there and is passed over.
    for (const ESceneId id : ids) {
        const EContinent sceneContinent = GetContinentOfScene(id);
        const bool on = state && (sceneContinent == EContinent::None || sceneContinent == continent) &&
                        (gameMode != EGameMode::VehicleLive || id == ESceneId::VehicleLiveBase);
        SetActiveScene(id, on);
    }
}

void CSceneManager::SetActiveScene(ESceneId id, bool state) {
    if (const std::shared_ptr<CLoadedScene>* scene = loadedScenes.Find(id)) {
        (*scene)->SetActive(state);
        if (state)
            OnSceneActivated.Invoke(id);
    }
    // Every switch reports the display's brightness; a device that does not tell it has nothing to report.
    if (const std::optional<float> brightness = Services::Current().device.screenBrightness)
        CAnalytics::LogDisplayBrightness(*brightness);
}

void CSceneManager::LoadConnectionScreen(bool showInactivityDialog) {
    SoftRestart(showInactivityDialog, false);
}

void CSceneManager::LoadConnectionScreenAndBreak() {
    SoftRestart(false, true);
}

// Both ways to the connection screen end here and differ only in the two flags, which are carried
// along to WaitForBlankScene.
void CSceneManager::SoftRestart(bool showInactivityDialog, bool breakOnConnectionScreen) {
    LeaveRun(WaitForBlankScene(showInactivityDialog, breakOnConnectionScreen));
}

void CSceneManager::LoadMemDebug() {
    LeaveRun(StayOnBlankScene());
}

// The order matters: the load is stopped first so that it cannot add scenes to a run that is
// ending, listeners hear of it while the run's scenes and data are still there, and only then do
// the scenes go off and the game reset. A restart already under way is replaced by the new one.
void CSceneManager::LeaveRun(Routine afterwards) {
    loading.Stop();
    loading = {};
    OnLoadConnectionScreen.Invoke();
    StopRunScenes();
    CBaseGame::Instance()->ResetObject();
    restarting.Stop();
    restarting = Start(std::move(afterwards));
}

Routine CSceneManager::StayOnBlankScene() {
    Assets::Current().OpenForScene(blankSceneName);
    const std::shared_ptr<SceneOperation> blank =
        Stage::Current().Get<Scenes>().Load(std::string(blankSceneName), LoadMode::Single);
    co_await Until([blank] { return blank->IsDone(); });
    CBaseGame::Instance()->ResetObject();
    UnloadAssets(nullptr);
    restarting = {};
}

void CSceneManager::StopRunScenes() {
    // The blank scene replaces the run's scenes only some frames from now, and the reset drops the player data now:
    // until then nothing of theirs may run. Their nodes go off, and their services are disposed while what they hold
    // is still there; the unload later disposes nothing twice.
    const Scenes& scenes = Stage::Current().Get<Scenes>();
    for (const std::unique_ptr<Scene>& scene : scenes.All()) {
        // The persistent scene is spared, as it has to outlast the run.
        if (scene.get() == &scenes.Persistent())
            continue;
        scene->SetRootsActive(false);
        scene->Services().Dispose();
    }
}

// Waits for the blank scene, resets the game a second time now that the old scenes have been
// replaced, and asks for the connection scene.
Routine CSceneManager::WaitForBlankScene(bool showInactivityDialog, bool breakOnConnectionScreen) {
    Scenes& scenes = Stage::Current().Get<Scenes>();
    Assets::Current().OpenForScene(blankSceneName);
    const std::shared_ptr<SceneOperation> blank = scenes.Load(std::string(blankSceneName), LoadMode::Single);
    co_await Until([blank] { return blank->IsDone(); });
    CBaseGame& game = *CBaseGame::Instance();
    game.ResetObject();
    // Set after the reset, so that the reset cannot undo it before the connection screen reads it.
    game.SetShowInactivityDialog(showInactivityDialog);
    Assets::Current().OpenForScene(connectionSceneName);
    const std::shared_ptr<SceneOperation> connection = scenes.Load(std::string(connectionSceneName), LoadMode::Single);
    // Without the break nothing waits for the connection scene, and the restart counts as over
    // once its load is requested.
    if (breakOnConnectionScreen) {
        co_await Until([connection] { return connection->IsDone(); });
        Debugger::Break();
    }
    restarting = {};
}

bool CSceneManager::IsSceneLoaded(ESceneId id) const {
    return loadedScenes.Contains(id);
}

bool CSceneManager::IsRegionLoaded(ERegion region) const {
    const auto config = CBaseGame::Instance()->Resources().Regions().GetConfig(region, false);
    return config && IsSceneLoaded(config->SceneId());
}

// A scene belongs to a continent as its base scene or as the scene of one of its regions. None
// means it is tied to no continent, which SetActiveGameMode takes as fitting them all.
EContinent CSceneManager::GetContinentOfScene(ESceneId id) const {
    for (const std::shared_ptr<CConfigContinent>& continent : allContinentConfigs) {
        if (continent->BaseScene() && continent->BaseScene()->Id() == id)
            return continent->Id();
        for (const std::shared_ptr<CConfigRegion>& region : continent->Regions())
            if (region && region->SceneId() == id)
                return continent->Id();
    }
    return EContinent::None;
}

std::shared_ptr<CConfigScene> CSceneManager::GetSceneConfig(ESceneId id) const {
    return CBaseGame::Instance()->Resources().Scenes().GetConfig(id);
}

// Gives the position of the first scene with this name in the stage's list, or -1 if there is
// none. The position holds only until scenes are loaded or unloaded.
int CSceneManager::GetSceneIndex(std::string_view sceneName) const {
    const auto& all = Stage::Current().Get<Scenes>().All();
    for (size_t index = 0; index < all.size(); ++index)
        if (all[index]->Name() == sceneName)
            return static_cast<int>(index);
    return -1;
}

// The routine's handle is not kept, so a later load does not stop it. The callback may be null and
// otherwise runs one frame after the unloading.
void CSceneManager::UnloadAssets(Action onComplete) {
    Start(UnloadAssetsRoutine(std::move(onComplete)));
}

Routine CSceneManager::UnloadAssetsRoutine(Action onComplete) {
    CBaseGame::Instance()->BundleManager().ClearCache(OrvelEngine::EBundleCacheType::TemporaryCache);
    Assets::Current().UnloadUnused();
    // What the load used and has let go lies scattered through the heap, and stays resident there unless given back.
    ReturnFreedMemory();
    co_await NextFrame();
    if (onComplete)
        onComplete();
}

Routine CSceneManager::LetUndrawnPicturesGo() {
    // A load reads the pictures of every menu that the scenes make, though most are not opened for a while: what the
    // view has not drawn a few seconds after the load goes, and is read again when a menu first shows it. So do the
    // vertices of the content meshes that the GPU has, or that only a static batch draws, until something reads them.
    Rendering* const rendering = Stage::Current().Find<Rendering>();
    if (!rendering)
        co_return;
    const int64_t drawnAtLoad = rendering->DrawnFrames();
    co_await WaitRealSeconds(undrawnPicturesSeconds);
    // Time alone is not enough, as the game may draw nothing while it waits. If 500 frames were
    // drawn at the load's end, this goes on only at 501 or more, so that the new mode has had a
    // chance to show what it uses.
    co_await Until([rendering, drawnAtLoad] { return rendering->DrawnFrames() > drawnAtLoad; });
    if (!loading.IsDone() || !restarting.IsDone())
        co_return;  // a new load is under way, and lets go itself when it is done
    const size_t bytes = Assets::Current().LetUnusedBytesGo();
    ReturnFreedMemory();
    Log::Info("Pictures that nothing drew and meshes that nothing read since the load let their bytes go: {:.1f} MB",
              static_cast<double>(bytes) / (1 << 20));
}

Routine CSceneManager::LetIdleCopiesGo() {
    // What nothing has drawn for a while leaves the GPU, which on a software renderer is the game's own memory: the
    // other mode's meshes, static batches and compiled shaders, the pages of pictures that only a closed menu shows.
    // It is read from its bundle, a batch made again from its members, a shader compiled again, when next drawn. This
    // starts with the load's end, not its first drawing, so that the mode before goes even while nothing is drawn.
    while (true) {
        co_await WaitRealSeconds(idleCopiesSeconds);
        // The loop has no other end: a new load or a restart finishes it, and the next completed
        // load starts it again.
        if (!loading.IsDone() || !restarting.IsDone())
            co_return;
        LetIdleCopiesGoNow();
    }
}

void CSceneManager::LetIdleCopiesGoNow() {
    // The sum makes both calls run; joined with a logical or, the second would be skipped whenever
    // the first let something go. The heap is trimmed only if at least one of them freed
    // something.
    if (Assets::Current().LetIdleCopiesGo() + LetIdleBatchCopiesGo() > 0)
        ReturnFreedMemory();
}

// Drops the listeners along with the scene records, so whoever needs these events in the next run
// must subscribe again.
void CSceneManager::ResetObject() {
    OnSceneActivated.RemoveAllListeners();
    OnSceneUnloadStart.RemoveAllListeners();
    OnLoadingStart.RemoveAllListeners();
    OnLoadingDone.RemoveAllListeners();
    OnLoadConnectionScreen.RemoveAllListeners();
    loadedScenes.Clear();
    // No mode is on until the next run's first load: the game is not idle in between, while it connects.
    currentGameMode = EGameMode::None;
}

DEFINE_COMPONENT(CSceneManager)

}  // namespace Brinmoor
