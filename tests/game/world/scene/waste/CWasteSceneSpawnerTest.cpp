/// A scene's waste on the managers of a level 12 player and the real server: where the spawner puts its area's
/// objects, how a collect gives a place back, and what a scene that goes hands back to the pools.
#include "game/core/ui/CGameModeManager.h"
#include "game/world/model/CPlayerDataWasteDumps.h"
#include "game/world/scene/waste/CWasteObjects.h"
#include "game/world/scene/waste/CWasteSpawner.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace Platform;

// Runs one city scene's waste from assignment to pool against a local server. The constructor
// builds the main spawner with its dump and container templates, then a scene with three markers,
// and empties the scene's area. A test raises the area's counts, and TrySpawnObjects places what
// is assigned but not yet standing. TryCollectWaste takes an object out of the area at once, while
// its return to the main spawner needs frames to run or the scene to be disposed.
class WasteSceneSpawner : public ::Testing::StageTest {
protected:
    WasteSceneSpawner() {
        client.emplace(game);
        CPlayerDataManagers& managers = client->managers;
        ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
        // Puts the component's name in place of TYPE, which occurs once in the text. The prefab is
        // returned through std::ref because a lambda's deduced return type would otherwise drop
        // the reference and copy it.
        const auto made = [&assets](std::string_view name, std::string_view type) {
            std::string text = R"({"children": {"Mesh": {}}, "TYPE": {"meshTransform": "Mesh"}})";
            text.replace(text.find("TYPE"), 4, type);
            return std::ref(assets.AddPrefab(std::string(name), text));
        };
        Node& spawnerNode = Node::Create("Waste");
        // The dump's burst outlives its collect, as the heap's does.
        Node& dump = Instantiate(assets.AddPrefab("Dump", R"({"CWasteDumpObject": {"meshTransform": "Mesh",
            "cityParticles": {"Holder": "City", "SearchEnds": ["City/Burst"]}},
            "children": {"Mesh": {}, "City": {"children": {"Burst": {"position": [0, 0.5, 0], "ParticleSystem": {
                "playOnAwake": false, "looping": false, "duration": 0.5, "startLifetime": [3, 3],
                "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 12}]}}}}}}})"),
                                 &spawnerNode);
        Node& container = Instantiate(made("Container", "CWasteContainerObject").get(), &spawnerNode);
        main = &spawnerNode.Add<CWasteSpawnerControllerMain>();
        // Templates and managers are all in place before Initialize runs.
        main->dumpTemplate = &dump.Require<CWasteDumpObject>();
        main->containerTemplate = &container.Require<CWasteContainerObject>();
        main->Construct(modes, managers.wasteContainers, managers.wasteDumps, managers.progress, managers.refreshUser,
                        nullptr, &game.Hits().ServerTime());
        main->Initialize();

        Node& city = Instantiate(assets.AddPrefab("City", R"({"CWasteSpawnerControllerSceneCity": {"gameMode": "City"},
            "children": {
                "Open": {"CWasteDumpPositionData": {"area": "CityFactories"}},
                "Kept": {"CWasteDumpPositionData": {"area": "CityFactories", "isPrimarilyForContainers": true}},
                "Other": {"CWasteDumpPositionData": {"area": "CityFactories"}}}})"));
        scene = &city.Require<CWasteSpawnerControllerSceneCity>();
        // The base class is named because the derived Construct, which takes the city, hides the
        // one that takes the main spawner.
        scene->CWasteSpawnerControllerSceneBase::Construct(*main);
        scene->Construct(managers.city);
        scene->Init();
        for (const char* name : {"Open", "Kept", "Other"})
            positions.push_back(&city.Find(name)->Require<CWasteDumpPositionData>());
        // The order given here, Open, Kept, Other, is the order in which free places are tried, so
        // an object with a choice between Open and Other gets Open.
        scene->AddPositions(positions);
        // Whatever the start gave out is forgotten: each test gives the area its own.
        scene->ClearActiveObjects();
        // Cleared after the objects have gone, so the counts end at zero whatever their removal
        // did to them.
        scene->Area()->Clear();
    }

    /// The name of the marker that each standing object stands on, dumps and containers apart.
    std::vector<std::string> Standing(bool dumps) const {
        std::vector<std::string> names;
        for (CWasteObjectBase* object : scene->GetActiveWasteObjects())
            if (object->IsContainer() != dumps)
                names.push_back(object->SpawnPositionName());
        // Sorted, so that the tests can name the markers without depending on the order of
        // spawning.
        std::ranges::sort(names);
        return names;
    }

    // Declared before the client that is built on it, so it is destroyed after the client.
    Brinmoor::Testing::CLocalGame game{"level12"};
    std::optional<Brinmoor::Testing::CLocalManagers> client;
    CGameModeManager& modes = Make<CGameModeManager>();
    CWasteSpawnerControllerMain* main = nullptr;
    CWasteSpawnerControllerSceneCity* scene = nullptr;
    std::vector<CWasteDumpPositionData*> positions;
};

TEST_F(WasteSceneSpawner, AContainerTakesTheKeptPlaceAndDumpsTheOthersOnceEach) {
    scene->Area()->ChangeContainers(1);
    scene->Area()->ChangeWasteDumps(2);
    scene->TrySpawnObjects();
    EXPECT_THAT(Standing(false), testing::ElementsAre("Kept"));
    EXPECT_THAT(Standing(true), testing::ElementsAre("Open", "Other"));
    EXPECT_EQ(scene->Area()->RemainingWasteDumpsToSpawn(), 0);
    EXPECT_EQ(scene->Area()->RemainingContainersToSpawn(), 0);
    // The objects stand at their markers, in the scene and at the city's scale.
    CWasteObjectBase& first = *scene->GetActiveWasteObject(false);
    EXPECT_EQ(first.Owner().Parent(), &scene->Owner());
    EXPECT_FLOAT_EQ(first.Owner().LocalScale().x, CWasteSpawnerControllerMain::WasteObjectScaleMultiplierCity);
    // Nothing remains to be placed, so a second call adds nothing and three objects still stand.
    scene->TrySpawnObjects();
    EXPECT_EQ(scene->GetActiveWasteObjects().size(), 3u);
}

TEST_F(WasteSceneSpawner, AContainerWithoutAKeptPlaceTakesTheFirstFreeOneAndADumpNeverTakesAKeptOne) {
    // The first container takes Kept. The second finds no other kept place and falls back to Open,
    // the first free one.
    scene->Area()->ChangeContainers(2);
    scene->TrySpawnObjects();
    EXPECT_THAT(Standing(false), testing::ElementsAre("Kept", "Open"));
    // Only Other is open to a dump now, so one of the two is placed and 2 - 1 = 1 remains.
    scene->Area()->ChangeWasteDumps(2);
    scene->TrySpawnObjects();
    EXPECT_THAT(Standing(true), testing::ElementsAre("Other"));
    EXPECT_EQ(scene->Area()->RemainingWasteDumpsToSpawn(), 1) << "the second waits for a place";

    // A dump never takes a kept place, even when it is the only one free.
    for (CWasteObjectBase* object : scene->GetActiveWasteObjects())
        if (object->SpawnPositionName() == "Kept")
            scene->TryCollectWaste(*object, client->managers.wasteDumps);
    // The collected container has left the area's count and the other one still stands on Open, so
    // the waiting dump is the only object left to place, and Kept the only free marker.
    scene->TrySpawnObjects();
    EXPECT_THAT(Standing(true), testing::ElementsAre("Other"));
}

TEST_F(WasteSceneSpawner, ACollectedDumpLeavesItsAreaAtOnceAndThePoolOnceItHasSwelledAway) {
    scene->Area()->ChangeWasteDumps(1);
    scene->TrySpawnObjects();
    // The flag picks the kind: true gives a dump, false a container.
    CWasteObjectBase& dump = *scene->GetActiveWasteObject(true);
    EXPECT_TRUE(scene->TryCollectWaste(dump, client->managers.wasteDumps));
    EXPECT_EQ(scene->Area()->WasteDumps, 0);
    EXPECT_TRUE(scene->GetActiveWasteObjects().empty());
    EXPECT_TRUE(dump.Owner().IsActive()) << "it shows its collect first";
    // The node is still active while it shows its collect, yet a second collect is refused, so one
    // dump can't be taken off the area's count twice.
    EXPECT_FALSE(scene->TryCollectWaste(dump, client->managers.wasteDumps));
    RunSeconds(1.2f);
    EXPECT_FALSE(dump.Owner().IsActive());
    EXPECT_EQ(dump.Owner().Parent(), &main->Owner());
    // Its place is free again.
    scene->Area()->ChangeWasteDumps(2);
    scene->TrySpawnObjects();
    EXPECT_THAT(Standing(true), testing::ElementsAre("Open", "Other"));
}

TEST_F(WasteSceneSpawner, ACollectedDumpsBurstPlaysOutWhereItBurstAndThenComesHome) {
    scene->Area()->ChangeWasteDumps(1);
    scene->TrySpawnObjects();
    auto& dump = dynamic_cast<CWasteDumpObject&>(*scene->GetActiveWasteObject(true));
    // The nodes are looked up before the collect because the burst moves out from under the dump
    // during it, and the path would no longer find it.
    Node& home = *dump.Owner().Find("City");
    Node& burstNode = *dump.Owner().Find("City/Burst");
    const ParticleSystem& burst = burstNode.Require<ParticleSystem>();
    const Vec3 where = burstNode.Position();
    scene->TryCollectWaste(dump, client->managers.wasteDumps);
    RunSeconds(1.2f);
    ASSERT_FALSE(dump.Owner().IsActive()) << "the dump is back in its pool";
    EXPECT_TRUE(burstNode.IsActive());
    EXPECT_EQ(burstNode.Parent(), &main->Owner());
    // The particles live 3 seconds and are all emitted at once, so at 1.2 seconds the whole burst
    // of 12 is still there.
    EXPECT_EQ(burst.ParticleCount(), 12);
    EXPECT_NEAR(glm::distance(burstNode.Position(), where), 0.f, 1e-4f) << "it plays on where it burst";
    // Brings the time since the collect to 3.7 seconds, past the particles' 3 seconds of life.
    RunSeconds(2.5f);
    EXPECT_EQ(burstNode.Parent(), &home) << "played out, it is the dump's again";
    EXPECT_FALSE(burstNode.IsActive());
    // The offset set in the prefab is back, so the next burst starts from the right place on the
    // dump.
    EXPECT_EQ(burstNode.LocalPosition(), Vec3(0, 0.5f, 0));
    EXPECT_EQ(burst.ParticleCount(), 0);

    // Taken from the pool again while its burst still plays, the dump has it back at once, its particles gone.
    scene->Area()->ChangeWasteDumps(1);
    scene->TrySpawnObjects();
    CWasteObjectBase* const again = scene->GetActiveWasteObject(true);
    ASSERT_NE(again, nullptr);
    // Looked up afresh, as the pool may have handed out a different dump from the one above.
    Node& againsBurst = *again->Owner().Find("City/Burst");
    scene->TryCollectWaste(*again, client->managers.wasteDumps);
    RunSeconds(1.2f);
    ASSERT_EQ(againsBurst.Parent(), &main->Owner());
    // Called directly, with the burst still under the main spawner, to stand for the dump being
    // taken from the pool early.
    again->Enable();
    EXPECT_EQ(againsBurst.Parent(), again->Owner().Find("City"));
    EXPECT_TRUE(againsBurst.IsActive());
    EXPECT_EQ(againsBurst.Require<ParticleSystem>().ParticleCount(), 0);
}

TEST_F(WasteSceneSpawner, AScenesEndGivesItsWasteBackAndItsAreaPlacesItAgain) {
    scene->Area()->ChangeWasteDumps(1);
    scene->Area()->ChangeContainers(1);
    scene->TrySpawnObjects();
    CWasteObjectBase& collected = *scene->GetActiveWasteObject(false);
    scene->TryCollectWaste(collected, client->managers.wasteDumps);
    // One dump is standing and one container is in the middle of its collect. No frame runs before
    // the checks, so the collect has to be ended by Dispose itself.
    scene->Dispose();
    EXPECT_TRUE(scene->GetActiveWasteObjects().empty());
    EXPECT_EQ(collected.Owner().Parent(), &main->Owner()) << "the collect under way ends at once";
    // The dump was never collected: it stays assigned but no longer stands, so 1 - 0 = 1 waits to
    // be placed. The container left the count with its collect, so none waits.
    EXPECT_EQ(scene->Area()->RemainingWasteDumpsToSpawn(), 1);
    EXPECT_EQ(scene->Area()->RemainingContainersToSpawn(), 0);
    scene->TrySpawnObjects();
    EXPECT_THAT(Standing(true), testing::SizeIs(1));
}

TEST_F(WasteSceneSpawner, ASearchStartedAtAnyMomentHasItsFullFiveSecondsLeft) {
    scene->Area()->ChangeWasteDumps(1);
    scene->TrySpawnObjects();
    auto& dump = dynamic_cast<CWasteDumpObject&>(*scene->GetActiveWasteObject(true));
    // A moment of the clock at which single precision loses a hair of the five seconds.
    const auto lossy = [] {
        const float now = Time::UnscaledNow();
        // Adding five can carry the sum into a range where floats lie further apart. Just under 16
        // they are 2^-20 apart, while near 21 they are 2^-19 apart, so some sums are rounded and
        // taking now away again gives slightly more or less than 5.
        return (now + CWasteDumpObject::SearchSeconds) - now != CWasteDumpObject::SearchSeconds;
    };
    // Stops on the first such frame. No frame runs between here and the click, so the search
    // starts at exactly that moment.
    for (int frame = 0; frame < 6000 && !lossy(); ++frame)
        RunFrames(1);
    ASSERT_TRUE(lossy()) << "no such moment in the first 100 s";
    dump.TryClickOnWasteDump();
    EXPECT_EQ(dump.RequiredTime(), CWasteDumpObject::SearchSeconds);
    // The cast cuts off the fraction, so a time left even a hair under five would show as 4.
    EXPECT_EQ(static_cast<int>(dump.RequiredTime()), 5) << "the tag shows whole seconds";
}

}  // namespace
}  // namespace Brinmoor
