/// The story sites against the real local server: a site shows the stage that the player's contract is at, its depots
/// while the contract runs and the finished work once it is done, and a site without a contract shows only its lot.
#include "game/world/scene/sites/CStoryContractController.h"

#include "game/core/ui/CGameModeManager.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/dispatch/ui/CDispatchMenuBase.h"
#include "game/traffic/scene/CTrafficDepot.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/world/scene/places/CWorldContractsBatcher.h"
#include "game/world/scene/sites/CStoryContractCameraIntro.h"
#include "server/player/CNewPlayer.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "tests/game/core/resources/AudioRig.h"
#include "tests/game/traffic/scene/CTrafficRig.h"
#include "tests/game/world/scene/WorldSceneTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CFakeGameModes.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

// Used as the state edit that CStoryContractControllerTest hands to WorldSceneTest. It writes
// through Progress without a check, so the state must come with its progress filled in.
void TutorialDone(CTransportUserInfoDto& state) {
    state.Progress->TutorialStates.TutorialStateGlobal = ETutorialState::Done;
}

/// A site's node as the layout writes it, with the stages named after its story contract.
std::string SiteNode(std::string_view story, std::string_view name, int tasks, bool intro = false,
                     bool introGraphics = false) {
    // Task numbers start at 1, and the comma goes in front of an entry from the second on, so the
    // list has no trailing one. The stages have a file per task, while the clip is shared: for
    // Coal with two tasks the entries name Site.Coal.Task1 and Site.Coal.Task2, both with
    // Site.Coal.Anim.
    std::string entries;
    for (int task = 1; task <= tasks; ++task)
        entries += fmt::format(
            R"({}{{"taskId": {}, "levelAsset": {{"BundleId": 2000, "Object": {{"fileName": "Site.{}.Task{}"}}}},
                                   "animation": {{"BundleId": 2000, "Object": {{"fileName": "Site.{}.Anim"}}}}}})",
            task == 1 ? "" : ", ", task, name, task, name);
    // The arguments are numbered because the story and the name are used several times: 0 is the
    // story, 1 the name, 2 the task entries, 3 the intro component, 4 the intro graphics. Braces
    // are doubled in this template but single in the intro's literal, since inserted text is not
    // formatted again. Argument 3 follows a closed object and so starts with a comma; argument 4
    // stands before "tasks" and so ends with one. The children A, B and C are the nodes that the
    // intro's three positions name.
    return fmt::format(
        R"("{0}": {{"CStoryContractController": {{"region": "Region1", "contractId": "{0}",
        "baseAsset": {{"BundleId": 2000, "Object": {{"fileName": "Site.{1}.Base"}}}},
        "deposAsset": {{"BundleId": 2000, "Object": {{"fileName": "Site.{1}.Depots"}}}},
        "finalLevelAsset": {{"levelAsset": {{"BundleId": 2000, "Object": {{"fileName": "Site.{1}.Final"}}}}}},
        {4}"tasks": [{2}]}}{3}}})",
        story, name, entries,
        intro
            ? R"(, "CStoryContractCameraIntro": {"sound": "Statue", "positionData": [{"CameraPosition": "A", "CameraTransform": "A"},
                                    {"CameraPosition": "B", "CameraTransform": "B"},
                                    {"CameraPosition": "C", "CameraTransform": "C"}]},
                   "children": {"A": {"position": [0, 30, -40]}, "B": {"position": [30, 30, 0]},
                                "C": {"position": [-30, 30, 0]}})"
            : "",
        introGraphics ? fmt::format(R"("introAnimation": {{"Object": {{"fileName": "Site.{}.Intro"}}}}, )", name) : "");
}

/// The base scene's traffic with the truck depots alone, the rest of it idle: enough to take the depots that a site's
/// graphics hand over.
struct CSiteTraffic {
    // The manager can be set only in the body, because it is a component of the root node, which a
    // field initializer creates. The data, the cache and the truck depot manager are all in place
    // under that root before Construct and Initialize run.
    CSiteTraffic(CLocalContracts& client, CLocalGame& game)
        : dispatchers(client.playerData.Dispatchers()), vehicles(client.playerData.Vehicles()) {
        root.Add<CTrafficManagerData>();
        root.Add<CTrafficCache>();
        manager = &root.Add<CTrafficManager>();
        Platform::Node::Create("DepotManagerTruck", &root).Add<CTrafficDepotManagerTruck>();
        // The manager works on the client's own contracts and progress, so the depots follow the
        // same contracts as the sites. The six null arguments are services that the truck depots
        // get by without here.
        manager->Construct(dispatchers, client.contracts, client.progress, modes, vehicles, content,
                           game.Hits().ServerTime(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        manager->Initialize();
    }
    // A destructor's body runs before the fields go, so the manager is disposed while the
    // dispatchers, vehicles, modes and content that it was constructed with still exist. The nodes
    // are not destroyed here; the struct holds just references and pointers to them.
    ~CSiteTraffic() { manager->Dispose(); }

    CPlayerDataDispatchersManager dispatchers;
    CPlayerDataVehiclesManager vehicles;
    CFakeGameModes modes{EGameMode::World};
    CTrafficTestContent content;
    Platform::Node& root = Platform::Node::Create("Traffic");
    CTrafficManager* manager = nullptr;
};

// Two sites in one region: Road with a single task and no intro, Coal with two tasks and an intro.
// Finishing Road's contract brings up Coal's, so the cases that need Coal under way begin with
// Collect on Road.
class CStoryContractControllerTest : public WorldSceneTest {
protected:
    // The flags let the derived fixtures add intro graphics, traffic or sound, and all have
    // defaults because TEST_F needs a fixture that can be made without arguments. The order
    // matters: the services are bound and the prefabs registered first, and LoadRegion comes last,
    // since the sites are built from both.
    explicit CStoryContractControllerTest(bool introGraphics = false, bool withTraffic = false, bool withAudio = false)
        : WorldSceneTest({}, TutorialDone) {
        if (withAudio) {
            audio = std::make_unique<AudioRig>(Platform::Node::Create("Audio").Add<CAudioController>());
            scenes.Persistent().Services().Bind<CAudioController>(audio->audio);
        }
        // The traffic has to be bound before the region loads, so that the depots in the sites'
        // graphics find a manager to register with. Without the flag the pointer stays null and
        // nothing is bound.
        if (withTraffic) {
            traffic = std::make_unique<CSiteTraffic>(*client, game);
            scenes.Persistent().Services().Bind<CTrafficManager>(*traffic->manager);
        }
        // Both names get the same set of prefabs, which is more than Road needs: its site is
        // written with one task, so no entry of it names Site.Road.Task2.
        for (const std::string_view name : {"Road", "Coal"}) {
            for (const std::string_view stage : {"Base", "Final", "Task1", "Task2"})
                assets.AddPrefab(fmt::format("Site.{}.{}", name, stage), R"({"CStoryContractTierGraphics": {}})");
            // The clip between two tasks: short, so that the next stage follows within the test.
            assets.AddPrefab(fmt::format("Site.{}.Anim", name), R"({"CStoryContractAnimation": {}})");
            // Registered for both names in all the fixtures, but a site refers to it only when
            // SiteNode is called with introGraphics, which is how one set of prefabs serves sites
            // with and without graphics for the intro.
            assets.AddPrefab(fmt::format("Site.{}.Intro", name), R"({"CStoryContractAnimation": {}})");
            // A truck depot with one slot for the goods that arrive.
            assets.AddPrefab(fmt::format("Site.{}.Depots", name),
                             fmt::format(R"({{"CStoryContractTierGraphics": {{"objectsToBake": ["Shed"]}},
                                 "children": {{"Shed": {{"MeshRenderer": {{}}}},
                                              "Depot": {{"CTrafficDepot": {{"contractPosition": "{}", "type": "Truck",
                                                                           "materialTransforms": ["Slot"]}},
                                                        "children": {{"Slot": {{}}}}}}}}}})",
                                         name == "Road" ? "Region1_Road" : "Region1_WaterPurifier"));
        }
        // The place names must agree with the contractPosition written into the depots above:
        // Coal's depot stands at Region1_WaterPurifier, not at a place called after the coal. The
        // two sites lie 40 units apart on x.
        LoadRegion(
            ERegion::Region1,
            {{EContractPosition::Region1_Road, {-20, 0, 0}}, {EContractPosition::Region1_WaterPurifier, {20, 0, 0}}},
            SiteNode("Region1_RoadClosed", "Road", 1) + ", " +
                SiteNode("Region1_CoalForWaterPurifier", "Coal", 2, true, introGraphics));
    }

    // Inactive sites are searched too, so a site can be found whatever its node's state. A story
    // that has no site throws, which fails the case at the lookup instead of handing back a
    // reference to nothing.
    CStoryContractController& Site(EStoryContract story) {
        for (CStoryContractController* site :
             scenes.FindAll<CStoryContractController>(Platform::Search::IncludeInactive))
            if (site->ContractId() == story)
                return *site;
        throw std::logic_error("no such site");
    }
    // Sums up a site in one line that the cases compare as a whole, so a stage left on by mistake
    // shows up as well as one that is missing. Graphics that are not loaded count as not shown,
    // and the task reads 0 unless its level is loaded and switched on. The flags are the nodes'
    // own, whatever their parents' state, and for the depots the copy at rest is the one asked.
    static std::string Shown(const CStoryContractController& site) {
        const CPreloadedTask* task = site.ActiveTaskVisual();
        const CPreloadedTask* final = site.FinalTaskGraphics();
        return fmt::format(
            "base {} task {} depots {} final {}", site.BaseGraphics() && site.BaseGraphics()->IsActiveSelf(),
            task && task->PreloadedLevel() && task->PreloadedLevel()->IsActiveSelf() ? task->Task() : 0,
            site.Depots() && site.Depots()->StaticGraphics() && site.Depots()->StaticGraphics()->IsActiveSelf(),
            final && final->PreloadedLevel() && final->PreloadedLevel()->IsActiveSelf());
    }
    /// Set where the fixture has traffic.
    std::unique_ptr<CSiteTraffic> traffic;
    /// Set where the fixture has sound.
    std::unique_ptr<AudioRig> audio;

    // Completes one task of a contract that must be under way, as the contract is dereferenced at
    // once. Coal has two tasks, so one call takes it from task 1 to task 2, while Road is finished
    // by a single call. The second at the end leaves time for the clip between two stages and for
    // the next graphics to load. A failed ASSERT leaves this helper, not the case that called it.
    void Collect(EStoryContract story) {
        const std::string id = client->contracts.GetStoryContract(story)->Id();
        client->Deliver(id);
        ASSERT_TRUE(client->contracts.RequestCollectContractRewards(id));
        ASSERT_TRUE(game.Settle());
        RunSeconds(1);
    }
};

TEST_F(CStoryContractControllerTest, EachSiteShowsWhatItsContractIsAt) {
    CStoryContractController& road = Site(EStoryContract::Region1_RoadClosed);
    CStoryContractController& coal = Site(EStoryContract::Region1_CoalForWaterPurifier);
    EXPECT_EQ(Shown(road), "base false task 1 depots true final false") << "the first contract is under way";
    EXPECT_EQ(Shown(coal), "base true task 0 depots false final false") << "no contract yet: the lot, and no stage";
    EXPECT_EQ(road.StoryContractId(), client->contracts.GetStoryContract(EStoryContract::Region1_RoadClosed)->Id());
    EXPECT_EQ(coal.StoryContractId(), "");

    // This one collect moves both sites: Road has no task left and goes over to its finished work,
    // and Coal, whose contract id was empty until now, gets its contract and shows task 1.
    Collect(EStoryContract::Region1_RoadClosed);
    EXPECT_EQ(Shown(road), "base false task 0 depots false final true");
    EXPECT_EQ(Shown(coal), "base false task 1 depots false final false") << "no depots while its intro is unseen";
    EXPECT_EQ(coal.PreloadedTasks().size(), 2u) << "the current task and the next";
    ::Testing::LogCapture logs;
    ASSERT_TRUE(storyContracts->OnContractClick(coal.StoryContractId(), false, false));
    RunSeconds(1);
    // Stopping the intro counts as having seen it, which is what the depots were waiting for: the
    // line below differs from the one before the click in the depots alone.
    coal.Owner().Get<CStoryContractCameraIntro>()->StopIntro();
    RunSeconds(1);
    EXPECT_EQ(Shown(coal), "base false task 1 depots true final false");

    // One of Coal's two tasks is done, so the site moves on to the stage of task 2 and the
    // finished work stays hidden. The depots stay, because the intro has been seen and the
    // contract still runs.
    Collect(EStoryContract::Region1_CoalForWaterPurifier);
    EXPECT_EQ(Shown(coal), "base false task 2 depots true final false");
    EXPECT_EQ(coal.CurrentDisplayedTaskId(), 2);
}

TEST_F(CStoryContractControllerTest, TheFirstOpeningPlaysTheIntroThreePressesSkipItAndALaterOneGoesStraightOn) {
    Collect(EStoryContract::Region1_RoadClosed);
    CStoryContractController& coal = Site(EStoryContract::Region1_CoalForWaterPurifier);
    CStoryContractCameraIntro& intro = *coal.Owner().Get<CStoryContractCameraIntro>();
    const std::string id = coal.StoryContractId();
    ::Testing::LogCapture logs;
    ASSERT_TRUE(storyContracts->OnContractClick(id, false, false));
    RunSeconds(1);
    ASSERT_TRUE(intro.IsRunning());
    EXPECT_EQ(cameraEffects.CurrentEffect(), ECameraEffect::ZoomIn) << "at the site's first viewpoint";
    // A press is a key down and a key up with frames in between, so that the input sees separate
    // presses and not one long one. The log is checked before each press, which shows that the
    // menu has not been asked for up to the last of them.
    for (int press = 0; press < CStoryContractCameraIntro::InputSkipCount; ++press) {
        EXPECT_THAT(logs.Errors(), testing::IsEmpty()) << "the menu waits for the end";
        input.FeedKey(Platform::Key::LeftMouse, true);
        RunFrames();
        input.FeedKey(Platform::Key::LeftMouse, false);
        RunFrames();
    }
    RunSeconds(1);
    EXPECT_FALSE(intro.IsRunning());
    EXPECT_EQ(cameraEffects.CurrentEffect(), ECameraEffect::None);
    // The scene here has no menus: the request for the contract's dispatch menu is all there is to see.
    EXPECT_EQ(CDispatchMenuTargets::Of(menus).Target<std::string>(), id);
    EXPECT_THAT(logs.Errors(), testing::ElementsAre(testing::HasSubstr("no menu with id 3")));
    EXPECT_TRUE(coal.HasSeenIntro());

    // The second click finds the intro already seen. As a request for the menu leaves one error in
    // this scene, the count going from 1 to 2 shows that this click asked for it directly.
    ASSERT_TRUE(storyContracts->OnContractClick(id, false, false));
    EXPECT_FALSE(intro.IsRunning()) << "straight to the menu";
    EXPECT_EQ(logs.Errors().size(), 2u);
    ASSERT_TRUE(game.Settle());
    // The state is read back through a new connection after the server has settled, so the flag
    // checked below is the one that the server stored and not merely the client's own copy.
    const auto stored = game.Reconnect();
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(std::ranges::find(stored->Contracts->Contracts, id, &CContractItemDto::Id)->SeenContractIntro);
}

TEST_F(CStoryContractControllerTest, AModeChangeDuringTheIntroEndsItAndOwesNoOutroOnTheWayBack) {
    Collect(EStoryContract::Region1_RoadClosed);
    CStoryContractController& coal = Site(EStoryContract::Region1_CoalForWaterPurifier);
    CStoryContractCameraIntro& intro = *coal.Owner().Get<CStoryContractCameraIntro>();
    CGameModeManager& modes = Platform::Node::Create("Modes").Add<CGameModeManager>();
    // The intro was wired when the region loaded, so it is disposed before it is constructed a
    // second time with a mode manager whose event can be raised from here. Init comes after
    // Construct and ties it to its site again.
    intro.Dispose();
    intro.Construct(cameraEffects, inputController, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &modes,
                    nullptr, nullptr, nullptr);
    intro.Init(coal);
    ::Testing::LogCapture logs;
    ASSERT_TRUE(storyContracts->OnContractClick(coal.StoryContractId(), false, false));
    RunSeconds(1);
    ASSERT_TRUE(intro.IsRunning());
    // The event is raised by hand and the world's nodes stay switched on, so it is the intro's own
    // answer to the mode change that ends it here. The next case covers nodes that are switched
    // off under a running intro.
    modes.OnGameModeChange.Invoke(EGameMode::City);
    RunSeconds(1);
    EXPECT_FALSE(intro.IsRunning());
    EXPECT_FALSE(intro.IsOutroPending()) << "the contract is not finished";
    modes.OnGameModeChange.Invoke(EGameMode::World);
    RunSeconds(1);
    EXPECT_FALSE(intro.IsRunning()) << "nothing plays on the way back";
}

// Leaving the world switches its scenes off before the mode change is told, and the intro's routine ends with them.
TEST_F(CStoryContractControllerTest, ASiteSwitchedOffDuringItsIntroGivesBackTheCameraAndTheLocksAtOnce) {
    Collect(EStoryContract::Region1_RoadClosed);
    CStoryContractController& coal = Site(EStoryContract::Region1_CoalForWaterPurifier);
    CStoryContractCameraIntro& intro = *coal.Owner().Get<CStoryContractCameraIntro>();
    ASSERT_TRUE(storyContracts->OnContractClick(coal.StoryContractId(), false, false));
    RunSeconds(1);
    ASSERT_TRUE(intro.IsRunning());
    ASSERT_EQ(cameraEffects.CurrentEffect(), ECameraEffect::ZoomIn);
    ASSERT_NE(camera.Owner().Parent(), &holder) << "lent to the site's viewpoint";
    ASSERT_TRUE(modeController.CameraMovement().IsInputLocked());

    ::Testing::LogCapture logs;
    Platform::Node& world = coal.Owner().Root();
    // No frame runs between this call and the four checks after it, so the camera, the effect and
    // the input lock have to be given back within SetActive itself. A routine that tidied up on
    // its next frame would be too late, as it does not run on a node that is switched off.
    world.SetActive(false);
    EXPECT_EQ(camera.Owner().Parent(), &holder);
    EXPECT_TRUE(camera.Owner().IsActive());
    EXPECT_EQ(cameraEffects.CurrentEffect(), ECameraEffect::None);
    EXPECT_FALSE(modeController.CameraMovement().IsInputLocked());
    RunSeconds(1);
    world.SetActive(true);
    RunSeconds(1);
    EXPECT_FALSE(intro.IsRunning()) << "an intro cut short is over";
    EXPECT_EQ(camera.Owner().Parent(), &holder);
    // The capture starts after the click, and a request for the dispatch menu would log an error
    // in this scene. An empty log therefore also shows that an intro cut short does not go on to
    // open the menu.
    EXPECT_THAT(logs.Errors(), testing::IsEmpty());
}

TEST_F(CStoryContractControllerTest, OnlyTheDepotsCopyAtRestIsBatchedAndACopyOnItsWayIsDroppedWhenTheyGo) {
    CStoryContractController& road = Site(EStoryContract::Region1_RoadClosed);
    CDepoGraphics& depots = *road.Depots();
    ASSERT_TRUE(depots.StaticGraphics() && depots.AnimGraphicsWrapper());
    const auto& batched = scenes.FindAll<CWorldContractsBatcher>().at(0)->GetQuadrant({}, road.Owner().Position());
    // The batch holds single objects, such as the Shed's mesh, and not whole copies, so a copy
    // counts as batched when one of those objects is the copy's node or lies below it.
    const auto isIn = [&](const Platform::Node* copy) {
        return std::ranges::any_of(batched.Objects, [&](const auto& object) { return object->IsAtOrBelow(*copy); });
    };
    EXPECT_TRUE(isIn(depots.StaticGraphics()));
    EXPECT_FALSE(isIn(depots.AnimGraphicsWrapper())) << "the copy whose parts pop in and out moves";

    // Both copies keep the prefab's name, so counting the nodes with that name, inactive ones
    // included, gives 2 when the resting and the moving copy exist. It would give 3 if a request
    // made a copy too many.
    const auto copies = [&] {
        int count = 0;
        road.Owner().VisitTree(Platform::Search::IncludeInactive,
                               [&](Platform::Node& node) { count += node.name == "Site.Road.Depots"; });
        return count;
    };
    // The moving copy is lost, as a scene can lose it: a request in the background brings it back a frame later.
    depots.AnimGraphicsWrapper()->Destroy();
    RunFrames();
    depots.TryCreateGraphics(true);
    EXPECT_TRUE(depots.IsLoading());
    EXPECT_EQ(depots.AnimGraphicsWrapper(), nullptr);
    RunFrames(2);
    EXPECT_FALSE(depots.IsLoading());
    EXPECT_NE(depots.AnimGraphicsWrapper(), nullptr);
    EXPECT_EQ(copies(), 2);

    depots.AnimGraphicsWrapper()->Destroy();
    RunFrames();
    // The scene goes while the request is still under way. The frames that follow are the ones in
    // which the first request delivered its copy, so a count of 1 means that this late copy was
    // dropped and just the one at rest is left.
    depots.TryCreateGraphics(true);
    depots.OnSceneDestroyed();
    RunFrames(2);
    EXPECT_EQ(depots.AnimGraphicsWrapper(), nullptr) << "dropped with its scene";
    EXPECT_EQ(copies(), 1);
}

/// Two finished contracts whose rows have an outro: the chemical plant's, which pays in coins, and Zizud's gift, which
/// pays a vehicle. At level 5 the gift is held; the plant's contract is given back to the player to finish again.
class CStoryContractOutroTest : public WorldSceneTest {
protected:
    // The plant's contract is taken off the completed list and put among the held ones, so that it
    // can be finished once more. Both lists are reached without a check and must be present in the
    // loaded state. Plant is written with two stages and Gift with three, and both with the intro
    // component, which plays the outro too.
    CStoryContractOutroTest()
        : WorldSceneTest("level5", [](CTransportUserInfoDto& state) {
              std::erase(state.StoryContracts->CompletedContracts, EStoryContract::Region1_ChcemicalAccident);
              state.Contracts->Contracts.push_back(
                  LocalServer::CNewPlayer::StoryContract(EStoryContract::Region1_ChcemicalAccident, 77));
          }) {
        for (const std::string_view name : {"Plant", "Gift"}) {
            for (const std::string_view stage : {"Base", "Final", "Task1", "Task2", "Task3"})
                assets.AddPrefab(fmt::format("Site.{}.{}", name, stage), R"({"CStoryContractTierGraphics": {}})");
            assets.AddPrefab(fmt::format("Site.{}.Anim", name), R"({"CStoryContractAnimation": {}})");
            assets.AddPrefab(fmt::format("Site.{}.Depots", name), R"({"CStoryContractTierGraphics": {}})");
        }
        LoadRegion(ERegion::Region1,
                   {{EContractPosition::Region1_ChemicalPlantAccident, {-20, 0, 0}},
                    {EContractPosition::Region1_GiftFromZizudPosition, {20, 0, 0}}},
                   SiteNode("Region1_ChcemicalAccident", "Plant", 2, true) + ", " +
                       SiteNode("Region1_GiftFromZizud", "Gift", 3, true));
    }

    // Intro and outro are played by the same component, so this returns the site's
    // CStoryContractCameraIntro. It is dereferenced unasked, which holds because both sites here
    // are written with the intro set.
    CStoryContractCameraIntro& Outro(EStoryContract story) {
        for (CStoryContractController* site :
             scenes.FindAll<CStoryContractController>(Platform::Search::IncludeInactive))
            if (site->ContractId() == story)
                return *site->Owner().Get<CStoryContractCameraIntro>();
        throw std::logic_error("no such site");
    }
    /// Collects every task of the held contract; the last collect finishes it.
    void Finish(EStoryContract story) {
        // The number of rounds comes from the static config and not from the stages in the site's
        // node. The contract is looked up anew in each round, because collecting changes it, and
        // its id is copied for the two requests. Two frames are enough between rounds; the time in
        // which the outro starts is left to the caller.
        const int tasks = int(ServerData::CConfigStatic::StoryContracts().GetStoryContract(story)->Tasks.size());
        for (int task = 0; task < tasks; ++task) {
            const auto held = client->contracts.GetStoryContract(story);
            ASSERT_NE(held, nullptr) << "task " << task + 1;
            const std::string id = held->Id();
            client->Deliver(id);
            ASSERT_TRUE(client->contracts.RequestCollectContractRewards(id));
            ASSERT_TRUE(game.Settle());
            RunFrames(2);
        }
    }
};

TEST_F(CStoryContractOutroTest, AContractThatPaysAVehicleOwesItsOutroUntilTheWorldComesBackFromTheCrateOpening) {
    CGameModeManager& modes = Platform::Node::Create("Modes").Add<CGameModeManager>();
    struct SCase {
        EStoryContract story;
        bool paysVehicle;
    };
    // The plant pays coins, so its outro runs within a second of the last collect. The gift pays a
    // vehicle, so its outro is pending instead, and the block for vehicles takes it through the
    // crate opening until both cases are at the same point: an outro that is running.
    for (const SCase check : {SCase{EStoryContract::Region1_ChcemicalAccident, false},
                              SCase{EStoryContract::Region1_GiftFromZizud, true}}) {
        SCOPED_TRACE(Platform::EnumName(check.story));
        CStoryContractCameraIntro& outro = Outro(check.story);
        // The site's own wiring, with a mode manager that the test can switch.
        outro.Dispose();
        outro.Construct(cameraEffects, inputController, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &modes,
                        nullptr, nullptr, nullptr);
        outro.Init(*outro.Owner().Get<CStoryContractController>());
        ::Testing::LogCapture logs;
        Finish(check.story);
        RunSeconds(1);
        EXPECT_EQ(outro.IsRunning(), !check.paysVehicle);
        EXPECT_EQ(outro.IsOutroPending(), check.paysVehicle) << "the vehicle is shown in the crate opening first";
        if (check.paysVehicle) {
            // The crate opening comes and goes; the outro plays as the world is back, at once and forced.
            modes.OnGameModeChange.Invoke(EGameMode::CrateOpening);
            RunSeconds(1);
            EXPECT_FALSE(outro.IsRunning()) << "not over the crate opening";
            modes.OnGameModeChange.Invoke(EGameMode::World);
            RunFrames(2);
            EXPECT_TRUE(outro.IsRunning());
            EXPECT_FALSE(outro.IsOutroPending());
        }
        RunSeconds(0.5f);
        EXPECT_EQ(cameraEffects.CurrentEffect(), ECameraEffect::ZoomIn) << "at the outro's viewpoint";
        // No key is pressed and StopIntro is not called, so the outro has to end by itself within
        // these 8 seconds and leave the camera effects idle.
        RunSeconds(8);
        EXPECT_FALSE(outro.IsRunning());
        EXPECT_EQ(cameraEffects.CurrentEffect(), ECameraEffect::None);
        EXPECT_FALSE(cameraEffects.IsActive()) << "the view is clear again";

        // Going to the city and back owes nothing more: the outro has been seen.
        modes.OnGameModeChange.Invoke(EGameMode::City);
        modes.OnGameModeChange.Invoke(EGameMode::World);
        RunSeconds(1);
        EXPECT_FALSE(outro.IsRunning());
    }
}

class CStoryContractDepotsTest : public CStoryContractControllerTest {
protected:
    CStoryContractDepotsTest() : CStoryContractControllerTest(false, true) {}
};

TEST_F(CStoryContractDepotsTest, TheCopyAtRestServesTheTrafficAndItsGoodsComeBackWhenTheDepotsGo) {
    CStoryContractController& road = Site(EStoryContract::Region1_RoadClosed);
    CDepoGraphics& depots = *road.Depots();
    ASSERT_TRUE(depots.StaticGraphics() && depots.AnimGraphicsWrapper());
    // The root carries a depot manager for trucks and no other kind, which fits the depots prefab,
    // whose depot is of type Truck.
    CTrafficDepotManager& trucks = *traffic->manager->GetDepotManager(ETrafficVehicleType::Truck);
    // Both copies carry a depot; the one at rest, made first, is the place's.
    CTrafficDepot* const served = trucks.GetDepot(EContractPosition::Region1_Road);
    ASSERT_NE(served, nullptr);
    EXPECT_TRUE(served->Owner().IsAtOrBelow(*depots.StaticGraphics()));
    ASSERT_EQ(depots.AnimGraphicsWrapper()->GetAllInChildren<CTrafficDepot>(Platform::Search::IncludeInactive).size(),
              1u);

    // A truck has just unloaded there: the crate stands in the slot of the copy at rest.
    Platform::Node& pool = Platform::Node::Create("Pool");
    Platform::Node& crate = Platform::Node::Create("Crate", &pool);
    // The reference to the crate would dangle if the crate were destroyed with the copy. This
    // handle turns false in that case, so the crate can be checked before its parent is read.
    const Platform::Ref<Platform::Node> alive(crate);
    std::vector<Platform::Node*> returned;
    // The callback is what gives the goods back: it hangs the piece under the pool again and notes
    // it. The list then tells that the crate came back exactly once, which the parent alone would
    // not show.
    served->SetMaterials({&crate}, Platform::Callback<Platform::Node&>(&pool, [&](Platform::Node& piece) {
                             piece.SetParent(&pool, Platform::Keep::LocalPose);
                             returned.push_back(&piece);
                         }));
    ASSERT_TRUE(crate.IsAtOrBelow(*depots.StaticGraphics()));

    // The animated copy was finished last, but the depot of the copy at rest is released all the same: the crate goes
    // back to its pool rather than down with the copy, and the place has no depot left in the traffic.
    depots.Destroy();
    RunFrames();
    ASSERT_TRUE(alive) << "the crate went down with the copy";
    EXPECT_THAT(returned, testing::ElementsAre(&crate));
    EXPECT_EQ(crate.Parent(), &pool);
    EXPECT_EQ(trucks.GetDepot(EContractPosition::Region1_Road), nullptr);
}

/// The coal site with graphics of its own for the intro: the finished work that the camera flies round.
class CStoryContractIntroGraphicsTest : public CStoryContractControllerTest {
protected:
    CStoryContractIntroGraphicsTest() : CStoryContractControllerTest(true) {}
};

TEST_F(CStoryContractIntroGraphicsTest, TheIntrosGraphicsAreLoadedAheadAndStandOnTheLotWhileTheIntroPlays) {
    Collect(EStoryContract::Region1_RoadClosed);
    CStoryContractController& coal = Site(EStoryContract::Region1_CoalForWaterPurifier);
    // The same point without graphics for the intro reads "base false task 1": there the first
    // stage is shown right after Road is finished. With them the site holds its first stage back
    // and keeps the lot until the intro is over.
    EXPECT_EQ(Shown(coal), "base true task 0 depots false final false") << "the lot until the intro has been seen";
    const CPreloadedGraphics* graphics = coal.IntroGraphics();
    ASSERT_TRUE(graphics && graphics->Instance()) << "loaded in the background, ahead of the click";
    EXPECT_FALSE(graphics->Instance()->IsActiveSelf());

    ::Testing::LogCapture logs;
    ASSERT_TRUE(storyContracts->OnContractClick(coal.StoryContractId(), false, false));
    RunSeconds(1);
    EXPECT_TRUE(graphics->Instance()->IsActiveSelf());
    EXPECT_FALSE(coal.BaseGraphics()->IsActiveSelf()) << "in the lot's place";
    coal.Owner().Get<CStoryContractCameraIntro>()->StopIntro();
    RunSeconds(1);
    EXPECT_EQ(Shown(coal), "base false task 1 depots true final false");
    EXPECT_FALSE(graphics->Instance()->IsActiveSelf());
    // Counts the intro's copies under the site, hidden ones included. One copy means that the
    // instance loaded ahead of the click is the one that was shown, and that playing the intro
    // made no second.
    int copies = 0;
    coal.Owner().VisitTree(Platform::Search::IncludeInactive,
                           [&](Platform::Node& node) { copies += node.name == "Site.Coal.Intro"; });
    EXPECT_EQ(copies, 1);
}

/// The coal site's film with its sound, which plays along from the first viewpoint; a skip stops it with the film, and
/// the next film plays it again.
class CStoryContractFilmSoundTest : public CStoryContractControllerTest {
protected:
    CStoryContractFilmSoundTest() : CStoryContractControllerTest(false, false, true) {}
};

TEST_F(CStoryContractFilmSoundTest, TheSitesSoundPlaysAlongAndASkipStopsIt) {
    Collect(EStoryContract::Region1_RoadClosed);
    CStoryContractController& coal = Site(EStoryContract::Region1_CoalForWaterPurifier);
    CStoryContractCameraIntro& intro = *coal.Owner().Get<CStoryContractCameraIntro>();
    ::Testing::LogCapture logs;
    ASSERT_TRUE(storyContracts->OnContractClick(coal.StoryContractId(), false, false));
    // The checks fall on both sides of the cut to the first viewpoint: at 0.2 s the screen is
    // still going black and the sound must be silent, at 0.6 s the film is up and the sound plays.
    RunSeconds(0.2);
    EXPECT_FALSE(audio->Plays(EAudioSound::Statue)) << "not while the screen goes black";
    RunSeconds(0.4);
    ASSERT_TRUE(intro.IsRunning());
    EXPECT_TRUE(audio->Plays(EAudioSound::Statue));
    intro.StopIntro();
    // The skip is given half a second to reach black, where the sound stops, and a further second
    // to finish, after which the intro must no longer be running.
    RunSeconds(0.5);
    EXPECT_FALSE(audio->Plays(EAudioSound::Statue)) << "the skip stops it once black, well before its clip's end";
    RunSeconds(1);
    EXPECT_FALSE(intro.IsRunning());
}

}  // namespace
}  // namespace Brinmoor::Testing
