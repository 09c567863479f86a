/// A building object of the city on a manager with nothing else of the city: its footprint and turns, its lift while
/// held, and the loading of its models, which the test hands over itself, now or a frame later.
#include "game/city/scene/CPoolHolderCity.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/buildings/CCityBuildingBatcher.h"
#include "game/city/scene/buildings/CCityBuildingLoader.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/buildings/CCityBuildingScaffoldingManager.h"
#include "game/city/scene/buildings/CCityBuildingVariant.h"
#include "platform/render/Collider.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

#include <deque>
#include <map>
#include <set>

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::EBuildingVisual;
using ServerData::ECityBuildingId;
using ServerData::ECityBuildingVariant;

/// Models made by the test, each under a link named after it; a later frame's hand-over is the test's call.
class CTestModels final : public ICityBuildingModels {
public:
    // The name is the key that Find compares with a link's file name, so it must match the name
    // given to LinkTo. Adding a name again replaces the earlier template in the map.
    CCityBuildingVariant& Add(const std::string& name, ECityBuildingVariant variant, EBuildingVisual visual,
                              float colliderHeight = 1) {
        Node& root = Node::Create(name);
        root.SetActive(false);
        auto& model = root.Add<CCityBuildingVariant>();
        model.buildingVariant = variant;
        model.buildingVisual = visual;
        Node& body = Node::Create("Body", &root);
        body.Add<CCityBuildingCollider>();
        auto& box = body.Add<BoxCollider>();
        box.size = {1, colliderHeight, 1};
        // Centring the box at half its height puts its bottom at y = 0: a height of 3 spans 0 to
        // 3, so the collider's top equals colliderHeight.
        box.center = {0, colliderHeight / 2, 0};
        templates[name] = &model;
        return model;
    }

    // Answers within the call. The request is counted even when nothing is found.
    CCityBuildingVariant* Load(const OrvelEngine::SBundleLink& link) override {
        ++loads;
        return Find(link);
    }
    // Only queues the request. The callback waits for Deliver, so a building that asked stays in
    // its loading state until then.
    void LoadAsync(const OrvelEngine::SBundleLink& link, Callback<CCityBuildingVariant*> done) override {
        ++loads;
        pending.push_back({link, std::move(done)});
    }
    /// Hands over what was asked for, oldest first.
    void Deliver() {
        while (!pending.empty()) {
            // The entry is moved out and popped before its callback runs, because the callback may
            // ask for another model and so change the queue. Such a new request is served by the
            // same Deliver call, as the loop checks the queue again.
            auto [link, done] = std::move(pending.front());
            pending.pop_front();
            done(Find(link));
        }
    }

    // Counts requests of both kinds, found or not. Tests read it to show that a load was shared,
    // held back or not needed.
    int loads = 0;
    std::deque<std::pair<OrvelEngine::SBundleLink, Callback<CCityBuildingVariant*>>> pending;

private:
    // An unknown name gives null, which is how a test gets a missing model: it simply adds no
    // template.
    CCityBuildingVariant* Find(const OrvelEngine::SBundleLink& link) const {
        const auto found = templates.find(link.Object.FileName());
        return found == templates.end() ? nullptr : found->second;
    }

    std::map<std::string, CCityBuildingVariant*> templates;
};

// The link must give the same name back through FileName, or Find would miss the template.
OrvelEngine::SBundleLink LinkTo(const std::string& name) {
    return {1, OrvelEngine::SBundleObject::CrateFromAssetName(name)};
}

class CityBuilding : public Testing::StageTest {
protected:
    void SetUp() override {
        // Has to happen before a building's first load, so that the loader asks the test's models.
        // The test framework runs SetUp after the fixture's members are built, so both references
        // are bound here.
        manager.BuildingLoader().SetModels(&models);
        manager.UseBatcher(batcher);
    }

    /// A building object as its pool makes it, with models for variants A and B in the first visual.
    CCityBuildingBase& MakeBuilding(ECityBuildingId kind = ECityBuildingId::ClassicApartments) {
        Node& node = Node::Create("Building");
        auto& building = node.Add<CCityBuildingBase>();
        node.Add<CCityBuildingScaffoldingManager>();
        building.cityBuildingId = kind;
        // The link names join kind and variant, as in "ClassicApartmentsA". A test adds a template
        // under that name, or leaves it out to make the load fail.
        for (const ECityBuildingVariant variant : {ECityBuildingVariant::A, ECityBuildingVariant::B})
            building.buildingData.push_back(
                {variant, EBuildingVisual::Visual1, LinkTo(fmt::format("{0}{1}", kind, variant))});
        // Called once the kind and the model list are in place. A test that extends buildingData
        // afterwards calls it again.
        building.OnPoolInit();
        return building;
    }

    CTestModels models;
    CCityBuildingManager& manager = Make<CCityBuildingManager>();
    CCityBuildingBatcher& batcher = Make<CCityBuildingBatcher>();
};

TEST(CityBuildingVariantId, IsComputedIn64Bits) {
    // The id is 7 * (kind * 10000 + variant * 10 + visual). Here that is 7 * (400010000 + 20 + 3)
    // = 2800070161, above the 32-bit signed limit of 2147483647, so 32-bit arithmetic would
    // overflow.
    EXPECT_EQ(CCityBuildingLoader::GetBuildingVariantId(static_cast<ECityBuildingId>(40001), ECityBuildingVariant::B,
                                                        EBuildingVisual::Visual3),
              int64_t{2800070161});
    EXPECT_EQ(CCityBuildingLoader::GetBuildingVariantId(ECityBuildingId::ClassicApartments, ECityBuildingVariant::A,
                                                        EBuildingVisual::Visual1),
              7 * (20000 * 10000 + 10 + 1));
}

TEST_F(CityBuilding, TurnsItsFootprintAndItsOffsetWithItsRotation) {
    CCityBuildingBase& building = MakeBuilding();  // 5 by 3
    models.Add("ClassicApartmentsA", ECityBuildingVariant::A, EBuildingVisual::Visual1);
    building.Init(manager, {2, 0, 4}, ECityBuildingVariant::A, std::nullopt, {}, {}, false);
    const struct {
        int turn;
        Int2 size;
        Vec3 offset;
    } steps[] = {{0, {5, 3}, {2.5f, 0, 1.5f}},
                 {90, {3, 5}, {1.5f, 0, 2.5f}},
                 {90, {5, 3}, {2.5f, 0, 1.5f}},
                 {270, {3, 5}, {1.5f, 0, 2.5f}},
                 {270, {5, 3}, {2.5f, 0, 1.5f}}};
    int rotation = 0;
    for (const auto& step : steps) {
        // Turns add up: the steps pass through 0, 90, 180, 90 and 0 degrees. At 90 the sides swap,
        // and the offset stays half the turned size, so the target becomes {3.5, 0, 6.5} for the
        // cell {2, 0, 4}.
        building.RotateBuilding(step.turn);
        rotation = (rotation + step.turn) % 360;
        EXPECT_EQ(building.Rotation(), rotation);
        EXPECT_EQ(building.Size(), step.size) << rotation;
        EXPECT_EQ(building.GeometryOffset(), step.offset) << rotation;
        EXPECT_EQ(building.TargetPosition(), Vec3(2, 0, 4) + step.offset) << rotation;
    }
    EXPECT_EQ(building.SizeStatic(), (Int2{5, 3}));
}

TEST_F(CityBuilding, AHeldBuildingHoversOneUnitUpAndEasesDownWhenPlaced) {
    CCityBuildingBase& building = MakeBuilding();
    models.Add("ClassicApartmentsA", ECityBuildingVariant::A, EBuildingVisual::Visual1);
    building.Init(manager, {0, 0, 0}, ECityBuildingVariant::A, std::nullopt, {}, {}, false);
    const Vec3 resting{2.5f, 0, 1.5f};
    EXPECT_EQ(building.Owner().Position(), resting);

    // The change of state lifts the target at once. The object itself has not moved yet; it
    // follows in UpdateBuilding.
    building.ChangeState(ECityBuildingState::Moving);
    EXPECT_EQ(building.TargetPosition(), resting + Vec3(0, 1, 0));
    // The test drives UpdateBuilding itself, once per frame, and gives the object sixty frames to
    // reach the lifted target.
    for (int frame = 0; frame < 60; ++frame) {
        building.UpdateBuilding();
        RunFrames();
    }
    EXPECT_NEAR(building.Owner().Position().y, 1.0f, 1e-3f);

    building.ChangeState(ECityBuildingState::Static);
    bool placed = false;
    // From here the test no longer calls UpdateBuilding: the way down runs with the frames alone,
    // and the callback reports its end.
    building.OnBuildConfirm(Unowned([&] { placed = true; }));
    // After 30 frames the building is on its way down but not there, so the callback must still be
    // silent. The 40 frames that follow bring it to 70, past the end.
    RunFrames(30);
    EXPECT_FALSE(placed);
    EXPECT_LT(building.Owner().Position().y, 1.0f);
    RunFrames(40);
    EXPECT_TRUE(placed);
    EXPECT_NEAR(building.Owner().Position().y, 0.0f, 1e-3f);
}

TEST_F(CityBuilding, TwoBuildingsOfOneModelShareOneLoadAndGetItInTheirOrder) {
    models.Add("ClassicApartmentsB", ECityBuildingVariant::B, EBuildingVisual::Visual1);
    CCityBuildingBase& first = MakeBuilding();
    CCityBuildingBase& second = MakeBuilding();
    std::vector<CCityBuildingBase*> loaded;
    for (CCityBuildingBase* building : {&first, &second})
        building->Init(manager, {building == &first ? 0 : 10, 0, 0}, ECityBuildingVariant::B, std::nullopt,
                       Unowned([&loaded, building](CCityBuildingVariant* model) {
                           EXPECT_NE(model, nullptr);
                           loaded.push_back(building);
                       }),
                       {}, true);
    // The second request joined the load already running for the same link instead of starting
    // one.
    EXPECT_EQ(models.loads, 1);
    EXPECT_EQ(first.State(), ECityBuildingState::Loading);
    EXPECT_TRUE(loaded.empty());

    models.Deliver();
    // One delivery answers both buildings, in the order in which they asked.
    EXPECT_THAT(loaded, testing::ElementsAre(&first, &second));
    for (CCityBuildingBase* building : {&first, &second}) {
        // The loading state gives way to the state held before it, here None.
        EXPECT_EQ(building->State(), ECityBuildingState::None);
        ASSERT_NE(building->ActiveVariant(), nullptr);
        EXPECT_TRUE(building->ActiveVariant()->Owner().IsAtOrBelow(building->Owner()));  // each its own copy
    }
    EXPECT_NE(first.ActiveVariant(), second.ActiveVariant());
}

TEST_F(CityBuilding, AModelThatIsMissingIsLoggedOnceCountsAsLoadedAndLeavesTheLoadingState) {
    const struct {
        const char* name;
        ECityBuildingVariant variant;
        bool async;
        bool managed;
        const char* error;
    } cases[] = {
        {"nothing behind the link, now", ECityBuildingVariant::A, false, true, "found nothing behind its model"},
        {"nothing behind the link, later", ECityBuildingVariant::A, true, true, "found nothing behind its model"},
        {"no link for the variant", ECityBuildingVariant::F, true, true, "has no model for variant F"},
        {"no manager to load through", ECityBuildingVariant::A, true, false, "has no manager"},
    };
    // Each case has a log capture and a building of its own, so an error from one cannot count
    // towards the next.
    for (const auto& c : cases) {
        Testing::LogCapture log;
        CCityBuildingBase& building = MakeBuilding();  // no template behind its links
        bool called = false;
        const auto loaded = Unowned([&](CCityBuildingVariant* model) {
            EXPECT_EQ(model, nullptr);
            called = true;
        });
        // The last case skips Init, which is where a building gets its manager, and asks for the
        // variant directly.
        if (c.managed)
            building.Init(manager, {0, 0, 0}, c.variant, std::nullopt, loaded, {}, c.async);
        else
            building.LoadBuildingVariant(c.variant, EBuildingVisual::Visual1, loaded, c.async);
        // Matters only to the case whose request reached LoadAsync. In the others nothing is
        // queued, and the callback must have come without it.
        models.Deliver();
        // A failure still calls back, with null, so a caller waiting for the model is not left
        // hanging.
        EXPECT_TRUE(called) << c.name;
        EXPECT_EQ(building.State(), ECityBuildingState::None) << c.name;
        EXPECT_EQ(building.ActiveVariant(), nullptr) << c.name;
        EXPECT_EQ(building.NameTagPosition(), CCityBuildingBase::NoNameTagPosition) << c.name;
        // The matcher lists a single element, so a second error for the same failure would fail
        // the test too.
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(c.error))) << c.name;
    }
}

TEST_F(CityBuilding, APooledObjectKeepsItsModelsAndShowsThemAgainWithoutACopy) {
    models.Add("ClassicApartmentsA", ECityBuildingVariant::A, EBuildingVisual::Visual1);
    CCityBuildingBase& building = MakeBuilding();
    building.Init(manager, {0, 0, 0}, ECityBuildingVariant::A, std::nullopt, {}, {}, false);
    CCityBuildingVariant* const shown = building.ActiveVariant();
    ASSERT_NE(shown, nullptr);
    // Taken after the first Init, so the count already includes the model's copy.
    const int children = building.Owner().ChildCount();

    building.OnReturnToPool();
    EXPECT_EQ(building.ActiveVariant(), nullptr);
    EXPECT_EQ(building.State(), ECityBuildingState::None);

    building.Init(manager, {5, 0, 5}, ECityBuildingVariant::A, std::nullopt, {}, {}, false);
    // The same pointer as before: the copy stayed under the pooled object and was only shown
    // again. The child count and the load count below rule out a new copy beside it.
    EXPECT_EQ(building.ActiveVariant(), shown);
    EXPECT_EQ(building.Owner().ChildCount(), children);
    EXPECT_EQ(models.loads, 1);
}

TEST_F(CityBuilding, ALoadAskedForWhileOneRunsWaitsAndTheVariantIsKeptAcrossStages) {
    models.Add("ClassicApartmentsB", ECityBuildingVariant::B, EBuildingVisual::Visual1);
    models.Add("ClassicApartmentsB2", ECityBuildingVariant::B, EBuildingVisual::Visual2);
    CCityBuildingBase& building = MakeBuilding();
    building.buildingData.push_back({ECityBuildingVariant::B, EBuildingVisual::Visual2, LinkTo("ClassicApartmentsB2")});
    // The pool initialisation is run again because a model was added to the list after
    // MakeBuilding had already run it.
    building.OnPoolInit();
    building.Init(manager, {0, 0, 0}, ECityBuildingVariant::B, std::nullopt, {}, {}, true);
    ASSERT_EQ(building.State(), ECityBuildingState::Loading);

    // A claim while the first model still loads: the next stage waits, and comes in the same design variant.
    std::vector<EBuildingVisual> shown;
    // Passing DesignVariant keeps the look chosen at Init; only the visual changes from stage to
    // stage.
    building.LoadBuildingVariant(building.DesignVariant(), EBuildingVisual::Visual2,
                                 Unowned([&](CCityBuildingVariant* model) {
                                     ASSERT_NE(model, nullptr);
                                     shown.push_back(model->BuildingVisual());
                                     EXPECT_EQ(model->BuildingVariant(), ECityBuildingVariant::B);
                                 }),
                                 true);
    // The second request is neither sent nor dropped while the building is loading, so the count
    // stays at one.
    EXPECT_EQ(models.loads, 1);
    models.Deliver();  // the first model; the queued request starts
    EXPECT_EQ(models.loads, 2);
    models.Deliver();
    EXPECT_THAT(shown, testing::ElementsAre(EBuildingVisual::Visual2));
    EXPECT_EQ(building.State(), ECityBuildingState::None);

    // The stage already held answers at once, with no load, and goes back to the earlier state.
    building.ChangeState(ECityBuildingState::Static);
    bool again = false;
    building.LoadBuildingVariant(ECityBuildingVariant::B, EBuildingVisual::Visual1,
                                 Unowned([&](CCityBuildingVariant*) { again = true; }), true);
    // No Deliver comes before this check, so the callback ran inside the call although the request
    // was asynchronous.
    EXPECT_TRUE(again);
    EXPECT_EQ(models.loads, 2);
    EXPECT_EQ(building.State(), ECityBuildingState::Static);
    EXPECT_EQ(building.PreviousState(), ECityBuildingState::Loading);
}

TEST_F(CityBuilding, ANoneVariantIsPickedAmongTheKindsVariants) {
    models.Add("ClassicApartmentsA", ECityBuildingVariant::A, EBuildingVisual::Visual1);
    models.Add("ClassicApartmentsB", ECityBuildingVariant::B, EBuildingVisual::Visual1);
    std::set<ECityBuildingVariant> picked;
    // Forty picks make a missed variant very unlikely: with even odds, all forty agree about twice
    // in 2^40 runs.
    for (int i = 0; i < 40; ++i) {
        CCityBuildingBase& building = MakeBuilding();
        building.Init(manager, {0, 0, 0}, ECityBuildingVariant::None, std::nullopt, {}, {}, false);
        picked.insert(building.DesignVariant());
    }
    // A std::set iterates in sorted order, so A comes before B whichever was picked first.
    EXPECT_THAT(picked, testing::ElementsAre(ECityBuildingVariant::A, ECityBuildingVariant::B));

    models.Add("HauntedHouseA", ECityBuildingVariant::A, EBuildingVisual::Visual1);
    // MakeBuilding still lists links for A and B here, so only the kind's own variants can keep
    // the pick at A.
    CCityBuildingBase& single = MakeBuilding(ECityBuildingId::HauntedHouse);  // one variant only
    // The same object is set up again each time, without a return to the pool, and None must lead
    // to a new pick that is still A.
    for (int i = 0; i < 5; ++i) {
        single.Init(manager, {0, 0, 0}, ECityBuildingVariant::None, std::nullopt, {}, {}, false);
        EXPECT_EQ(single.DesignVariant(), ECityBuildingVariant::A);
    }
}

TEST_F(CityBuilding, ALowModelBendsAsOneOfOneAndAHalfUnits) {
    models.Add("ClassicApartmentsA", ECityBuildingVariant::A, EBuildingVisual::Visual1, 0.5f);
    models.Add("ClassicApartmentsB", ECityBuildingVariant::B, EBuildingVisual::Visual1, 3.0f);
    CCityBuildingBase& low = MakeBuilding();
    low.Init(manager, {0, 0, 0}, ECityBuildingVariant::A, std::nullopt, {}, {}, false);
    ASSERT_NE(low.ActiveVariant(), nullptr);
    // The collider is 0.5 high, so 1.5 is a lower limit at work. The building of 3 units further
    // down lies above the limit and keeps its height.
    EXPECT_FLOAT_EQ(low.ActiveVariant()->BuildingHeight(), 1.5f);
    EXPECT_NEAR(low.ActiveVariant()->VertexAnimationIntensity(), 0.494f, 1e-3f);
    CCityBuildingBase& high = MakeBuilding();
    high.Init(manager, {0, 0, 10}, ECityBuildingVariant::B, std::nullopt, {}, {}, false);
    EXPECT_FLOAT_EQ(high.ActiveVariant()->BuildingHeight(), 3.0f);
}

TEST_F(CityBuilding, ThePoolsHandOutBuildingsReadyAndTakeThemBackToTheCitysHolder) {
    Node& original = Node::Create("ClassicTownhouse");
    // The original is only the pattern for the pool's copies, so it stays inactive; the building
    // handed out later is active.
    original.SetActive(false);
    auto& id = original.Add<CPoolIdBuilding>();
    id.poolId = ECityBuildingId::ClassicTownhouse;
    id.poolSize = 2;
    original.Add<CCityBuildingBase>().cityBuildingId = ECityBuildingId::ClassicTownhouse;

    auto& holder = Make<CPoolHolderCity>();
    holder.pools.push_back({EPoolWrapperIdCity::CityBuildings, {}, {}});
    // The pool knows its prefab by the id component, which carries both the key for Get and the
    // number of copies.
    holder.pools.back().controller.prefabs.emplace_back(id);
    EXPECT_EQ(CPoolHolderCity::Current(), &holder);
    // Only the buildings pool was added, so the holder has no roads pool to give.
    EXPECT_EQ(holder.CityRoads(), nullptr);
    // The pool is filled over frames, so the test lets two pass before it asks for the pool.
    holder.InitPoolAsync();
    RunFrames(2);
    ASSERT_NE(holder.CityBuildings(), nullptr);

    auto* const building = holder.CityBuildings()->Get<CCityBuildingBase>(int(ECityBuildingId::ClassicTownhouse), true);
    ASSERT_NE(building, nullptr);
    EXPECT_TRUE(building->Owner().IsActive());
    EXPECT_EQ(building->SizeStatic(), (Int2{3, 3}));  // made ready as the pool made it
    // Looked up by the base type, so the code that returns an object need not know which kind of
    // pool id it carries.
    OrvelEngine::CPoolIdBase* const handle = building->Owner().Get<OrvelEngine::CPoolIdBase>();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->GetPoolController(), holder.CityBuildings());
    // The object goes back through its own handle, which knows its pool, and is switched off on
    // the way.
    handle->ReturnToPool(true);
    EXPECT_FALSE(building->Owner().IsActive());
    // Both copies are free again: one was never taken and the other has just come back.
    EXPECT_EQ(holder.CityBuildings()->Find(int(ECityBuildingId::ClassicTownhouse))->FreeCount(), 2u);
}

}  // namespace
}  // namespace Brinmoor
