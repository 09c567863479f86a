/// Loads and unloads the game's scenes and the bundles that they need. The base scene stays for the whole play; the
/// city, the world map, its continents and regions and the crate opening stay once loaded and are switched on and
/// off; the live views go again at the next load. Each load reports through a `CLoadingProgressData` that the loading
/// screen shows. `LoadConnectionScreen` is the soft restart that every "restart" of the game uses.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/resources/CResourceIds.h"
#include "platform/base/Callback.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/LiveEvents.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Platform {
class Scene;
}

namespace Brinmoor {

class CConfigContinent;
class CConfigScene;
class CLoadingProgressData;

class CSceneManager final : public Platform::Component {
public:
    using LoadingProgress = std::shared_ptr<CLoadingProgressData>;

    /// A loaded scene, its roots as they were when it loaded, and its configuration.
    class CLoadedScene {
    public:
        CLoadedScene(ESceneId sceneId, Platform::Scene& scene, std::shared_ptr<CConfigScene> config);
        void SetActive(bool state);
        EGameMode GameMode() const;
        bool IsMainScene() const;

        ESceneId SceneId;
        Platform::Ref<Platform::Scene> Scene;
        std::vector<Platform::Ref<Platform::Node>> Roots;
        std::shared_ptr<CConfigScene> Config;
    };

    /// A scene of a load's set: two name the same scene when their ids are equal.
    struct SSceneToLoad {
        ESceneId SceneId = ESceneId::None;

        bool operator==(const SSceneToLoad& other) const { return SceneId == other.SceneId; }
        std::string Name() const { return Platform::EnumName(SceneId); }
        struct Hash {
            size_t operator()(const SSceneToLoad& scene) const { return static_cast<size_t>(scene.SceneId); }
        };
    };
    using SceneSet = Platform::OrderedSet<SSceneToLoad, SSceneToLoad::Hash>;

    /// Takes the continents' configurations; by the root object's `Init`.
    void Init();

    /// The first load after connecting: the city or a continent, from the player's progress.
    void LoadBaseScene();
    LoadingProgress LoadCity(int playerLevel, std::vector<ServerData::ELiveEvent> requiredLiveEvents,
                             std::vector<ServerData::EVehicleId> vehiclesToLoad,
                             std::vector<ServerData::ECityBuildingId> buildingsToLoad);
    LoadingProgress LoadContinent(ServerData::EContinent continent, int playerLevel,
                                  std::vector<ServerData::ELiveEvent> requiredLiveEvents,
                                  std::vector<ServerData::EVehicleId> vehiclesToLoad,
                                  std::vector<ServerData::ECityBuildingId> buildingsToLoad);
    LoadingProgress LoadCrateOpening(int playerLevel, std::vector<ServerData::ELiveEvent> requiredLiveEvents,
                                     std::vector<ServerData::EVehicleId> additionalVehiclesToLoad,
                                     std::vector<ServerData::ECityBuildingId> additionalBuildingsToLoad);
    /// Throws `std::out_of_range` naming "vehicleType" for a type without a live view.
    LoadingProgress LoadVehicleLive(ServerData::ETransportType vehicleType);
    LoadingProgress LoadBuildingLive();
    std::vector<ServerData::ELiveEvent>
    GetLiveEventsNeededForPlayer(const std::vector<ServerData::EVehicleId>& allVehicles,
                                 const std::vector<ServerData::ECityBuildingId>& allBuildings,
                                 ServerData::ELiveEvent currentActiveEvent) const;

    /// The soft restart: everything goes, and the start-up runs again from the connection screen.
    void LoadConnectionScreen(bool showInactivityDialog = false);
    /// The same, for a developer: the process stops in the attached debugger once the connection screen has loaded.
    void LoadConnectionScreenAndBreak();
    /// For a developer who measures what the game holds with nothing of a run loaded: everything goes as for the soft
    /// restart, the blank scene stays alone, and the assets that nothing uses any more are dropped. Only a new start
    /// of the program brings the game back.
    void LoadMemDebug();
    /// Stops everything of the loaded scenes but the persistent one at once, ahead of the reset that drops the player
    /// data they hold: their nodes go off and their services are disposed.
    void StopRunScenes();

    bool IsSceneLoaded(ESceneId id) const;
    bool IsRegionLoaded(ServerData::ERegion region) const;
    ServerData::EContinent GetContinentOfScene(ESceneId id) const;
    /// Null, after logging, for a scene without one.
    std::shared_ptr<CConfigScene> GetSceneConfig(ESceneId id) const;
    /// Among the loaded scenes; -1 when it is not loaded.
    int GetSceneIndex(std::string_view sceneName) const;
    /// Drops the temporary cache and what nothing uses any more, then calls back.
    void UnloadAssets(Platform::Action onComplete);
    EGameMode CurrentGameMode() const { return currentGameMode; }
    /// No load and no restart is under way, and a load has finished since the last restart.
    bool IsIdle() const;

    /// Drops the listeners of the events and forgets the loaded scenes.
    void ResetObject();

    OrvelEngine::CEvent<ESceneId> OnSceneActivated;
    OrvelEngine::CEvent<ESceneId> OnSceneUnloadStart;
    OrvelEngine::CEvent<EGameMode> OnLoadingStart;
    OrvelEngine::CEvent<EGameMode, ServerData::EContinent> OnLoadingDone;
    OrvelEngine::CEvent<> OnLoadConnectionScreen;

private:
    /// The live views, which go again at every load.
    static inline const std::set<ESceneId> nonPersistentScenes{ESceneId::VehicleLiveBase,  ESceneId::VehicleLiveAir,
                                                               ESceneId::VehicleLiveRails, ESceneId::VehicleLiveRoad,
                                                               ESceneId::VehicleLiveSea,   ESceneId::BuildingLive};

    struct SSceneSet {
        SceneSet scenes;
        std::vector<int> bundles;
        EGameMode gameMode;
        ServerData::EContinent continent;
    };

    LoadingProgress StartLoad(SSceneSet set);
    Platform::Routine LoadScenes(SSceneSet set, LoadingProgress progress);
    Platform::Routine LoadBundles(std::vector<int> bundles, LoadingProgress progress);
    Platform::Routine UnloadAssetsRoutine(Platform::Action onComplete);
    Platform::Routine LetUndrawnPicturesGo();
    Platform::Routine LetIdleCopiesGo();
    /// Lets go at once what has not been drawn for a while (`Assets::LetIdleCopiesGo`, the static batches).
    static void LetIdleCopiesGoNow();
    void SoftRestart(bool showInactivityDialog, bool breakOnConnectionScreen);
    /// Everything of the run goes (a load under way, the scenes, the player data), then `afterwards` runs.
    void LeaveRun(Platform::Routine afterwards);
    Platform::Routine WaitForBlankScene(bool showInactivityDialog, bool breakOnConnectionScreen);
    Platform::Routine StayOnBlankScene();
    void SetActiveGameMode(EGameMode gameMode, ServerData::EContinent continent, bool state);
    void SetActiveScene(ESceneId id, bool state);
    /// The bundles of the regions and of what the player's content needs, once each, in order.
    std::vector<int> GetBundleIdsForRegions(const std::vector<ServerData::ERegion>& regions,
                                            const std::vector<ServerData::ELiveEvent>& requiredLiveEvents,
                                            const std::vector<ServerData::EVehicleId>* additionalVehicles,
                                            const std::vector<ServerData::ECityBuildingId>* additionalBuildings) const;
    void OnDestroy() override { ResetObject(); }

    COMPONENT(CSceneManager, Platform::Component)

    Platform::OrderedMap<ESceneId, std::shared_ptr<CLoadedScene>> loadedScenes;
    EGameMode currentGameMode{};
    bool firstLoadingLogged = false;
    std::vector<std::shared_ptr<CConfigContinent>> allContinentConfigs;
    Platform::RoutineHandle loading;
    Platform::RoutineHandle restarting;
    Platform::RoutineHandle lettingUndrawnGo;
    Platform::RoutineHandle lettingIdleGo;
    /// After a load's end, and after its first drawing, before the pictures that nothing drew let their pixels go.
    static constexpr float undrawnPicturesSeconds = 5;
    /// How often what has not been drawn for a while is looked for.
    static constexpr float idleCopiesSeconds = 5;
};

}  // namespace Brinmoor
