/*
 * Checks how the mode manager goes from one game mode to another, with a fake scene loader and a
 * fake loading screen. LoadGameMode asks for a scene, and the switch itself follows when the
 * loader reports the end of the load, which FinishLoad does here by hand. Controllers register
 * with the manager when they are initialised. Test controllers write the calls they get to one
 * shared log, so the order across several of them can be compared. Later tests put the vehicle,
 * crate opening and city controllers in their place, with spies for the sound, the HUD and the
 * go-to requests.
 */
#include "game/core/ui/CGameModeManager.h"

#include "engine/core/CAsyncAsset.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CServerTime.h"
#include "game/core/model/CSettingsData.h"
#include "game/core/ui/CGameModeControllerBase.h"
#include "game/core/ui/CGameModeControllerBuildingLive.h"
#include "game/core/ui/CGameModeControllerCity.h"
#include "game/core/ui/CGameModeControllerVehicleLive.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/IMainMenuButtons.h"
#include "platform/render/Camera.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "tests/game/core/resources/AudioRig.h"
#include "tests/game/core/ui/FakeScenes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::EContinent;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what the manager asks of it.
class CTestModeController final : public CGameModeControllerBase {
public:
    EGameMode GameMode() const override { return mode; }
    // The log names the controller's own mode first and the new one last: "City Changed World" is
    // the city's controller hearing of the world.
    void OnGameModeChanged(EGameMode changed) override { Note(fmt::format("Changed {}", changed)); }
    void OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) override {
        // The base is called as well, since the tests read IsActive, which nothing in this class
        // sets.
        CGameModeControllerBase::OnGameModeEnabled(data);
        // Kept even when null: a mode such as the city is entered without data.
        entered.push_back(data);
        Note("Enabled");
    }
    void OnGameModeEnabledLate(const std::shared_ptr<CGameModeDataBase>&) override { Note("EnabledLate"); }
    void OnGameModeDisabled() override {
        CGameModeControllerBase::OnGameModeDisabled();
        Note("Disabled");
    }
    void OnGameModeDisabledLate() override { Note("DisabledLate"); }
    void OnSignalReceived(const IGameModeSignal&) override { Note("Signal"); }

    EGameMode mode = EGameMode::City;
    // Not owned, and null until LoadScene sets it. Note writes through it unasked, so it must be
    // set before the manager can call the controller.
    std::vector<std::string>* log = nullptr;
    std::vector<std::shared_ptr<CGameModeDataBase>> entered;

private:
    void Note(std::string_view step) { log->push_back(fmt::format("{} {}", mode, step)); }

    COMPONENT(CTestModeController, CGameModeControllerBase)
};

DEFINE_COMPONENT(CTestModeController)

class CGameModeManagerTest : public ::Testing::StageTest {
protected:
    // The bindings come before InjectMembers, which hands them to the manager, and Initialize
    // follows once it has them. Each test thus starts with a working manager that is in no mode
    // yet.
    CGameModeManagerTest() {
        services.Bind<CPlayerDataProgressManager>(client.managers.progress);
        services.Bind<CPlayerDataVehiclesManager>(client.managers.vehicles);
        services.Bind<CPlayerDataCityManager>(client.managers.city);
        services.Bind<CPlayerDataLiveEventsManager>(client.managers.liveEvents);
        services.Bind<OrvelEngine::CAssetsPool>(assets);
        services.Bind<ISceneLoader>(scenes);
        services.Bind<ILoadingScreen>(loadingScreen);
        services.Add(modes);
        services.InjectMembers();
        services.Initialize();
        modes.OnGameModeChange.AddListener(&modes, [this](EGameMode mode) { changes.push_back(mode); });
    }

    /// A scene of the mode loads: its controller registers, as its container initialises it.
    CTestModeController& LoadScene(EGameMode mode) {
        CTestModeController& controller = Make<CTestModeController>();
        // The mode and the log are set before Initialize, which registers the controller under its
        // mode. A second controller of the same mode makes Initialize throw std::invalid_argument.
        controller.mode = mode;
        controller.log = &log;
        controller.Construct(modes, scenes, nullptr);
        controller.Initialize();
        return controller;
    }
    /// The scene manager reports the end of a load, and the loading screen goes.
    void FinishLoad(EGameMode mode, EContinent continent = EContinent::None) {
        // The manager changes the mode on this event, while the loading screen is still up. A test
        // finishes one switch this way before it asks for the next, as a request during a switch
        // is dropped.
        scenes.OnLoadingDone().Invoke(mode, continent);
        loadingScreen.FinishLoading();
    }
    // Enters the mode and then forgets what was written on the way, so a test sees only the calls
    // that it causes itself.
    void StartIn(EGameMode mode, EContinent continent = EContinent::None) {
        LoadScene(mode);
        FinishLoad(mode, continent);
        log.clear();
        changes.clear();
    }

    Brinmoor::Testing::CLocalGame game;
    // Built on the game, so it is declared after it; the constructor's body then uses both these
    // managers and the fakes below.
    Brinmoor::Testing::CLocalManagers client{game};
    OrvelEngine::CAssetsPool assets;
    Brinmoor::Testing::CFakeSceneLoader scenes;
    Brinmoor::Testing::CFakeLoadingScreen loadingScreen;
    Container services;
    CGameModeManager& modes = Make<CGameModeManager>();
    std::vector<std::string> log;
    std::vector<EGameMode> changes;
};

TEST_F(CGameModeManagerTest, TheFirstLoadEntersTheLoadedModeWithItsDefaultData) {
    CTestModeController& world = LoadScene(EGameMode::World);
    // Registering a controller does not enter its mode; that waits for the end of the load.
    EXPECT_EQ(modes.ActiveGameMode(), EGameMode::None);
    FinishLoad(EGameMode::World, EContinent::Continent2_Europe);

    EXPECT_EQ(modes.ActiveGameMode(), EGameMode::World);
    ASSERT_EQ(world.entered.size(), 1u);
    // Nobody asked for this mode with data of its own, so the manager made the data itself, from
    // the continent that the loader reported.
    const auto* data = dynamic_cast<const CGameModeDataWorld*>(world.entered[0].get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Continent(), EContinent::Continent2_Europe);
    EXPECT_TRUE(data->ShouldOpenMaterialMenu());
    EXPECT_THAT(log, ElementsAre("World Enabled", "World EnabledLate", "World Changed World"));
    EXPECT_THAT(changes, ElementsAre(EGameMode::World));
    EXPECT_TRUE(world.IsActive);
}

TEST_F(CGameModeManagerTest, SwitchingBetweenTwoLoadedScenesDisablesOneAndEnablesTheOther) {
    CTestModeController& city = LoadScene(EGameMode::City);
    FinishLoad(EGameMode::City);
    // The city has no default data: its controller is enabled with null.
    EXPECT_EQ(city.entered.at(0), nullptr);
    // Registered while the city is active, so both controllers are there before the switch begins.
    CTestModeController& world = LoadScene(EGameMode::World);
    log.clear();
    changes.clear();

    modes.LoadGameMode(EGameMode::World, nullptr);
    // Null data leads to the first continent. The fake loader notes each load as the scene's name
    // and the player's level.
    EXPECT_THAT(scenes.loads, ElementsAre(fmt::format("Continent1_America {}", client.managers.progress.Level())));
    FinishLoad(EGameMode::World, EContinent::Continent1_America);

    // The old mode is left completely, its late call included, before the new one is entered. Only
    // then do all the registered controllers hear of the change, the one that left among them.
    EXPECT_THAT(log, ElementsAre("City Disabled", "City DisabledLate", "World Enabled", "World EnabledLate",
                                 "City Changed World", "World Changed World"));
    EXPECT_EQ(modes.LastGameMode(), EGameMode::City);
    EXPECT_THAT(changes, ElementsAre(EGameMode::World));
    EXPECT_FALSE(city.IsActive);
    EXPECT_TRUE(world.IsActive);
    EXPECT_EQ(modes.TryGetGameModeController<CTestModeController>(EGameMode::City), &city);
}

TEST_F(CGameModeManagerTest, AControllerWhoseSceneUnloadsIsDisabledOnceByItsRelease) {
    StartIn(EGameMode::World, EContinent::Continent1_America);
    auto data = std::make_shared<CGameModeDataVehicleLive>();
    data->SetVehicleId(ServerData::EVehicleId(client.managers.vehicles.GetAllVehicleIds().at(0)),
                       ESceneId::VehicleLiveRoad);
    modes.LoadGameMode(EGameMode::VehicleLive, data);
    // The scene's controller registers between the request and the end of the load, as it does
    // when a scene really loads.
    LoadScene(EGameMode::VehicleLive);
    FinishLoad(EGameMode::VehicleLive);
    log.clear();

    modes.LoadGameMode(EGameMode::City, nullptr);
    // The vehicle's scene goes while the switch to the city is under way. This releases its
    // controller, which is disabled at once and can no longer be found.
    scenes.OnSceneUnloadStart().Invoke(ESceneId::VehicleLiveBase);
    EXPECT_EQ(modes.TryGetGameModeController<CTestModeController>(EGameMode::VehicleLive), nullptr);
    LoadScene(EGameMode::City);
    FinishLoad(EGameMode::City);

    // Just one pair of calls for the vehicle: the end of the load finds no controller to disable
    // again. The world's scene is still loaded, so its controller hears of the change too.
    EXPECT_THAT(log, ElementsAre("VehicleLive Disabled", "VehicleLive DisabledLate", "City Enabled", "City EnabledLate",
                                 "World Changed City", "City Changed City"));
}

TEST_F(CGameModeManagerTest, GoingBackFindsThePreviousModeWithOnlyItsContinent) {
    StartIn(EGameMode::World, EContinent::Continent1_America);
    auto world = std::make_shared<CGameModeDataWorld>();
    // Set so that the test can show that going back does not bring the region with it.
    world->SetRegion(ServerData::ERegion::Region1);
    modes.LoadGameMode(EGameMode::World, world);
    FinishLoad(EGameMode::World, EContinent::Continent1_America);
    modes.LoadGameMode(EGameMode::BuildingLive,
                       std::make_shared<CGameModeDataBuildingLive>(ServerData::ECityBuildingId::CityHall));
    FinishLoad(EGameMode::BuildingLive);
    scenes.loads.clear();

    modes.LoadPreviousGameMode(nullptr);
    EXPECT_THAT(scenes.loads, ElementsAre(fmt::format("Continent1_America {}", client.managers.progress.Level())));
    // The request is read while the load is still pending, since no FinishLoad follows.
    const auto* request = modes.LoadingRequestData();
    ASSERT_NE(request, nullptr);
    const auto* back = dynamic_cast<const CGameModeDataWorld*>(request->GameModeData.get());
    ASSERT_NE(back, nullptr);
    // The way back gets new data and not the object that the world was entered with: the continent
    // is carried over, while the region is None again.
    EXPECT_NE(back, world.get());
    EXPECT_EQ(back->Continent(), EContinent::Continent1_America);
    EXPECT_EQ(back->Region(), ServerData::ERegion::None);
    EXPECT_TRUE(back->ShouldOpenMaterialMenu());
}

TEST_F(CGameModeManagerTest, GoingBackWithNoPreviousModeLoadsTheCity) {
    StartIn(EGameMode::World, EContinent::Continent1_America);
    scenes.loads.clear();
    // Only one mode was entered, so the last one is None, and the city stands in for it.
    modes.LoadPreviousGameMode(nullptr);
    EXPECT_THAT(scenes.loads, ElementsAre(fmt::format("City {}", client.managers.progress.Level())));
}

TEST_F(CGameModeManagerTest, TheWorldWithoutAContinentShowsTheFirst) {
    StartIn(EGameMode::City);
    std::shared_ptr<CGameModeDataWorld> none = std::make_shared<CGameModeDataWorld>();
    // Must be set to None by hand, as new world data already names the first continent.
    none->SetContinent(EContinent::None);
    for (const std::shared_ptr<CGameModeDataBase>& data :
         std::vector<std::shared_ptr<CGameModeDataBase>>{nullptr, none}) {
        scenes.loads.clear();
        modes.LoadGameMode(EGameMode::World, data);
        EXPECT_THAT(scenes.loads, ElementsAre(fmt::format("Continent1_America {}", client.managers.progress.Level())));
        // Ends the switch; otherwise the second round's request would be dropped as one during
        // another.
        FinishLoad(EGameMode::World, EContinent::Continent1_America);
    }
}

TEST_F(CGameModeManagerTest, ASwitchDuringAnotherIsDroppedAndBadRequestsLoadNothing) {
    StartIn(EGameMode::City);
    modes.LoadGameMode(EGameMode::World, nullptr);
    // Dropped without an error: the one load that was noted is the world's.
    modes.LoadGameMode(EGameMode::CrateOpening, nullptr);
    EXPECT_EQ(scenes.loads.size(), 1u);
    FinishLoad(EGameMode::World, EContinent::Continent1_America);
    scenes.loads.clear();

    // All is no mode that could be loaded.
    EXPECT_THROW(modes.LoadGameMode(EGameMode::All, nullptr), std::out_of_range);
    // No FinishLoad follows a request that failed, so the fake screen is freed by hand before the
    // next one.
    loadingScreen.busy = false;
    EXPECT_THROW(modes.LoadGameMode(EGameMode::VehicleLive, std::make_shared<CGameModeDataCity>()), std::bad_cast);
    loadingScreen.busy = false;
    // The vehicle's view cannot do without data: none at all is an invalid argument, while data of
    // another mode, as above, is a bad cast.
    EXPECT_THROW(modes.LoadGameMode(EGameMode::VehicleLive, nullptr), std::invalid_argument);
    EXPECT_THAT(scenes.loads, IsEmpty());
}

TEST_F(CGameModeManagerTest, SignalsReachOnlyTheActiveModesController) {
    const CGameModeSignalRewardsQueueEmptyCommand signal;
    StartIn(EGameMode::CrateOpening);
    modes.InvokeSignal(signal);
    EXPECT_THAT(log, ElementsAre("CrateOpening Signal"));

    // The mode stays but its controller is released, and a signal then reaches nobody and does not
    // throw. The log is cleared after it because the release itself writes to it.
    scenes.OnSceneUnloadStart().Invoke(ESceneId::CrateOpening);
    log.clear();
    modes.InvokeSignal(signal);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(CGameModeManagerTest, TheConnectionScreenEmptiesTheRegistryAndKeepsTheMode) {
    StartIn(EGameMode::City);
    LoadScene(EGameMode::World);
    // The city's controller is still registered, and the registry takes one for a mode.
    EXPECT_THROW(LoadScene(EGameMode::City), std::invalid_argument);
    log.clear();

    scenes.OnLoadConnectionScreen().Invoke();
    // The world was never entered, yet it is disabled as well: emptying the registry releases
    // every controller in it, active or not, in the order in which they registered.
    EXPECT_THAT(log, ElementsAre("City Disabled", "City DisabledLate", "World Disabled", "World DisabledLate"));
    EXPECT_EQ(modes.ActiveGameModeController(), nullptr);
    EXPECT_EQ(modes.TryGetGameModeController<CTestModeController>(EGameMode::World), nullptr);
    // The mode remains although no controller stands for it any more.
    EXPECT_EQ(modes.ActiveGameMode(), EGameMode::City);
}

TEST_F(CGameModeManagerTest, DisposingTwiceIsHarmless) {
    StartIn(EGameMode::City);
    modes.Dispose();
    modes.Dispose();
    EXPECT_EQ(modes.ActiveGameMode(), EGameMode::None);
    // The first call moves the city to the last mode. The second must not put None over it.
    EXPECT_EQ(modes.LastGameMode(), EGameMode::City);
    // A disposed manager no longer listens: the end of a load changes no mode and tells no one.
    scenes.OnLoadingDone().Invoke(EGameMode::City, EContinent::None);
    EXPECT_THAT(changes, IsEmpty());
}

/// A vehicle's live scene, which writes down what it is asked to show.
struct CTestLiveScene final : IVehicleLiveSceneController {
    explicit CTestLiveScene(ESceneId scene) : sceneId(scene) {}
    ESceneId SceneId() const override { return sceneId; }
    void OnSceneActivated(const CSceneData& sceneData) override {
        log.push_back(fmt::format("Show {}", sceneData.VehicleStaticData.VehicleId));
    }
    void OnSceneDeactivated() override { log.emplace_back("Hide"); }

    ESceneId sceneId;
    std::vector<std::string> log;
};

TEST_F(CGameModeManagerTest, TheVehicleLiveViewShowsTheRegisteredSceneAndHidesOnlyWhatItShowed) {
    StartIn(EGameMode::City);
    CGameModeControllerVehicleLive& live = Make<CGameModeControllerVehicleLive>();
    live.Construct(nullptr, nullptr);
    // The controller's own Construct hides the base's of the same name, so the base's is reached
    // through a cast.
    static_cast<CGameModeControllerBase&>(live).Construct(modes, scenes, nullptr);
    live.Initialize();
    CTestLiveScene road(ESceneId::VehicleLiveRoad);
    live.RegisterVehicleLiveSceneController(road);
    CTestLiveScene again(ESceneId::VehicleLiveRoad);
    // One scene id takes one controller; the second is refused and the first stays registered.
    EXPECT_THROW(live.RegisterVehicleLiveSceneController(again), std::invalid_argument);
    const ServerData::EVehicleId vehicle = client.managers.vehicles.GetAllVehicleIds().at(0);

    // A scene that nothing registered shows nothing, and leaving it hides nothing.
    auto sea = std::make_shared<CGameModeDataVehicleLive>();
    sea->SetVehicleId(vehicle, ESceneId::VehicleLiveSea);
    modes.LoadGameMode(EGameMode::VehicleLive, sea);
    FinishLoad(EGameMode::VehicleLive);
    // The mode is entered all the same, though there is no scene to show.
    EXPECT_TRUE(live.IsActive);
    modes.LoadGameMode(EGameMode::City, nullptr);
    FinishLoad(EGameMode::City);
    EXPECT_THAT(road.log, IsEmpty());

    auto onRoad = std::make_shared<CGameModeDataVehicleLive>();
    onRoad->SetVehicleId(vehicle, ESceneId::VehicleLiveRoad);
    modes.LoadGameMode(EGameMode::VehicleLive, onRoad);
    FinishLoad(EGameMode::VehicleLive);
    EXPECT_EQ(live.ActiveVehicle()->VehicleId, vehicle);
    // Its scene unloads on the way back: the release disables it, and the switch does not again.
    modes.LoadGameMode(EGameMode::City, nullptr);
    scenes.OnSceneUnloadStart().Invoke(ESceneId::VehicleLiveBase);
    // Disabled once more by hand after the release. The log below must still hold a single "Hide".
    live.OnGameModeDisabled();
    FinishLoad(EGameMode::City);
    EXPECT_THAT(road.log, ElementsAre(fmt::format("Show {}", vehicle), "Hide"));
}

TEST_F(CGameModeManagerTest, TheVehicleLiveViewWithoutDataStaysBlank) {
    ::Testing::LogCapture logs;
    CGameModeControllerVehicleLive& live = Make<CGameModeControllerVehicleLive>();
    // Missing data is logged as an error and does not throw, and the disabling that follows has
    // nothing to hide.
    live.OnGameModeEnabled(nullptr);
    live.OnGameModeDisabled();
    EXPECT_THAT(logs.Errors(), ElementsAre(testing::HasSubstr("Missing data for Vehicle Live")));
}

/// An audio controller that tells how many loops play.
class CAudioSpy final : public CAudioController {
public:
    // The base's table of loops is open to derived classes only, hence a spy that inherits.
    size_t Loops() const { return LoopSoundsDb.size(); }
    COMPONENT(CAudioSpy, CAudioController)
};

DEFINE_COMPONENT(CAudioSpy)

/// The HUD's groups, as the modes slide them out and back.
struct CHudButtonsSpy final : IMainMenuButtons {
    // True slides the groups out and false brings them back. The callback is not called, so
    // nothing may wait for it here.
    void HideAllButtonsAnim(bool state, Platform::Action) override { hidden.push_back(state); }
    std::vector<bool> hidden;
};

TEST_F(CGameModeManagerTest, TheModesStartTheMusicTheMutedOpeningHasItsAmbienceAndTheLiveViewSilencesAll) {
    CAudioSpy& audio = Make<CAudioSpy>();
    Testing::AudioRig rig(audio);
    CServerTime serverTime;
    CAudioBackgroundMusic music(audio, client.managers.liveEvents, serverTime);
    CSettingsDataAudio settings;
    CGameModeControllerCrateOpening& opening = Make<CGameModeControllerCrateOpening>();
    CHudButtonsSpy hud;
    opening.Construct(nullptr, &audio, &settings, &hud);
    static_cast<CGameModeControllerBase&>(opening).Construct(modes, scenes, &music);
    CGameModeControllerVehicleLive& live = Make<CGameModeControllerVehicleLive>();
    live.Construct(nullptr, &audio);
    static_cast<CGameModeControllerBase&>(live).Construct(modes, scenes, &music);

    // With the music on, the opening plays the music and no ambience.
    opening.OnGameModeEnabled(nullptr);
    EXPECT_TRUE(audio.IsMusicPlaying(EAudioSound::MainMusic));
    // One loop, the music's. It plays on when the opening is left, so the counts below start from
    // one.
    EXPECT_EQ(audio.Loops(), 1u);
    opening.OnGameModeDisabled();
    EXPECT_THAT(hud.hidden, ElementsAre(true, false)) << "the HUD's buttons slide out over the opening and back";

    // Low enough for the opening to take the music as muted, though it is not zero. The ambience
    // then plays beside the music's loop, which makes two, and leaving the opening stops only the
    // ambience.
    settings.volumeMusic = 0.02f;
    opening.OnGameModeEnabled(nullptr);
    EXPECT_EQ(audio.Loops(), 2u);
    opening.OnGameModeDisabled();
    EXPECT_EQ(audio.Loops(), 1u);

    // The live view stops everything and starts no music; the loop that it stopped is not stopped again later.
    opening.OnGameModeEnabled(nullptr);
    auto data = std::make_shared<CGameModeDataVehicleLive>();
    data->SetVehicleId(client.managers.vehicles.GetAllVehicleIds().at(0), ESceneId::VehicleLiveRoad);
    live.OnGameModeEnabled(data);
    EXPECT_FALSE(audio.IsMusicPlaying(EAudioSound::MainMusic));
    EXPECT_EQ(audio.Loops(), 0u);
    // A loop that does not belong to the opening. It must survive the disabling below, which would
    // otherwise leave 0 loops.
    audio.PlayClip(EAudioSound::CityLoop, true);
    opening.OnGameModeDisabled();
    EXPECT_EQ(audio.Loops(), 1u);
    audio.Owner().Destroy();  // before the loading screen's events that it listens to
}

TEST_F(CGameModeManagerTest, TheCityKeepsItsCameraPlaceAcrossATripAndPlaysItsBustleWhileShown) {
    // The base scene's rig and the city's area and movement, wired as the installers wire them.
    Node& rig = Node::Create("Rig");
    Node& secondary = Node::Create("Secondary", &rig);
    Node& holder = Node::Create("Holder", &secondary);
    CCameraController& camera = rig.Add<CCameraController>();
    camera.gameCamera = Node::Create("Camera", &holder).Add<Camera>();
    camera.rootTransform = rig;
    camera.rootSecondary = secondary;
    camera.holderTransform = holder;
    Node& area = Node::Create("Movement");
    CMovement& movement = area.Add<CMovement>();
    CMovementContinentData& areaData = area.Add<CMovementContinentData>();
    // In x and z the area reaches well beyond the two places used below, (20, -10) and (-30, 30),
    // so the bounds do not shift either of them.
    areaData.movementBounds = {.center = {0, 36, 0}, .size = {100, 48, 100}};
    CAudioSpy& audio = Make<CAudioSpy>();
    Testing::AudioRig sound(audio);
    Container city(&services);
    city.Bind<ILoadingScreenState>(loadingScreen);
    city.Bind<CAudioController>(audio);
    city.Bind<CPlayerDataFactoriesManager>(client.managers.factories);
    Node& menus = Node::Create("Menus");
    menus.SetActive(false);  // the city's menus need the global ones, which play no part here
    city.Bind<CMenuManagerCity>(menus.Add<CMenuManagerCity>());
    struct CGoToSpy final : IGoToActions {
        void DoAction(std::shared_ptr<const IGoToData> request) override { requests.push_back(std::move(request)); }
        bool HasHandler(const IGoToData&) const override { return true; }
        std::vector<std::shared_ptr<const IGoToData>> requests;
    } goTo;
    city.Bind<IGoToActions>(goTo);
    city.Add(rig.Add<CInputController>());
    city.Add(camera);
    city.Add(areaData);
    city.Add(movement);
    CGameModeControllerCity& controller = city.Add(Make<CGameModeControllerCity>());
    city.InjectMembers();
    // Initialised one by one and not through the container: the controller is not registered with
    // the manager here, and the test calls its methods itself, in the manager's order.
    areaData.Initialize();
    movement.Initialize();

    controller.OnGameModeEnabled(nullptr);
    controller.OnGameModeEnabledLate(nullptr);
    EXPECT_TRUE(movement.IsMovementEnabled());
    EXPECT_EQ(audio.Loops(), 1u);
    // Heard where the camera looks.
    EXPECT_NE(rig.Find(fmt::format("Rig:{}", int(EAudioSound::CityLoop))), nullptr);
    const Vec3 place{20, 0, -10};
    movement.SetCameraWorldPosition(place);
    RunFrames(2);
    // Leaving the city stops its loop and keeps the camera's place for the next visit.
    controller.OnGameModeDisabled();
    EXPECT_EQ(audio.Loops(), 0u);

    // Another mode moves the camera; the release may disable the city again, which keeps the city's place.
    movement.SetCameraWorldPosition({-30, 0, 30});
    RunFrames(2);
    // Now the camera is at (-30, 30). Were the place kept again on this second call, the city
    // would come back there and not at (20, -10).
    controller.OnGameModeDisabled();
    controller.OnGameModeEnabled(nullptr);
    RunFrames(2);
    // The height is left out: only the place on the ground is kept to.
    EXPECT_NEAR(movement.TargetPosition().x, place.x, 0.01f);
    EXPECT_NEAR(movement.TargetPosition().z, place.z, 0.01f);
    EXPECT_EQ(audio.Loops(), 1u);
    controller.OnGameModeDisabled();

    // A go-to request that switched to the city comes back to the go-to controller once the loading is done.
    const auto request = std::make_shared<CGoToLeague>();
    auto data = std::make_shared<CGameModeDataCity>();
    data->SetGoToData(request);
    // The mode is entered while the loading screen is still up, so the request must be held back
    // until FinishLoading.
    loadingScreen.busy = true;
    controller.OnGameModeEnabled(data);
    EXPECT_TRUE(goTo.requests.empty());
    loadingScreen.FinishLoading();
    ASSERT_EQ(goTo.requests.size(), 1u);
    // The very object that was put into the data, not a copy.
    EXPECT_EQ(goTo.requests[0], request);
    controller.OnGameModeDisabled();
    // The container goes while the audio controller that it refers to still lives.
    city.Dispose();
    audio.Owner().Destroy();  // before the loading screen's events that it listens to
}

TEST(CGameModeDataTest, ContractsAndMaterialsReplaceTheMaterialMenuAndRegionsDoNot) {
    CGameModeDataWorld data;
    data.SetRegion(ServerData::ERegion::Region1);
    EXPECT_TRUE(data.ShouldOpenMaterialMenu());
    // New data names the first continent by itself; setting the region did not bring it.
    EXPECT_EQ(data.Continent(), EContinent::Continent1_America);
    data.SetContinent(EContinent::Continent2_Europe);
    EXPECT_TRUE(data.ShouldOpenMaterialMenu());
    // A material to show takes the place of the material menu, so the menu is no longer to be
    // opened.
    data.SetMaterial(ServerData::EMaterialId::Wood);
    EXPECT_FALSE(data.ShouldOpenMaterialMenu());
    // These modes have no default data, so null is a proper answer; the world gets an object of
    // its own.
    EXPECT_EQ(CGameModeDataBase::GetNew(EGameMode::CrateOpening), nullptr);
    EXPECT_EQ(CGameModeDataBase::GetNew(EGameMode::BuildingLive), nullptr);
    EXPECT_NE(dynamic_cast<CGameModeDataWorld*>(CGameModeDataBase::GetNew(EGameMode::World).get()), nullptr);
}

}  // namespace
}  // namespace Brinmoor
