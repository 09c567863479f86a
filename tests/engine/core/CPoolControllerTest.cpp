/*
 * Checks the object pools: a controller that keeps one pool of copies for each template id, a
 * component that gives its object back after a delay, and a holder that fills several controllers
 * from the templates in loaded bundles. A test component counts the calls from its pool, which
 * shows when a copy was made, taken and given back. The id component of a template leads to a
 * controller through a static pointer, so the fixtures set that pointer before a test fills its
 * pools.
 */
#include "engine/core/CConfigOrvel.h"
#include "engine/core/CPoolHolder.h"
#include "engine/core/CTimer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"
#include "tests/engine/core/BundleFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {

// The templates use these numbers as their ids, and a pool's parent node is named after the
// matching entry, Road for 1.
ENUM(ETestPool, None = 0, Road = 1, Cloud = 5);

class CTestPoolId : public CPoolIdBase {
public:
    int GetId() const override { return id; }
    CPoolControllerBase* GetPoolController() const override { return controller; }
    // Without the enum the parent node is named by the bare number, such as "5".
    const EnumInfo* GetEnumType() const override { return named ? &DescribeEnum(ETestPool{}) : nullptr; }

    int id = 0;
    bool named = true;
    /// The one of the running test; a copy has only the listed fields of its template.
    static inline CPoolControllerBase* controller = nullptr;
    COMPONENT(CTestPoolId, CPoolIdBase, id, named)
};

/// Counts what its pool tells it.
class CTestPoolable : public Component, public IPoolable {
public:
    void OnPoolInit() override { ++inits; }
    void OnReturnToPool() override { ++returns; }
    void OnGetFromPool() override { ++takes; }

    int inits = 0, returns = 0, takes = 0;
    COMPONENT(CTestPoolable, Component)
};

DEFINE_COMPONENT(CTestPoolId)
DEFINE_COMPONENT(CTestPoolable)

namespace {

class CPoolControllerTest : public Testing::StageTest {
protected:
    CPoolControllerTest() {
        assets.Add<DataAsset>("Configs/ConfigOrvel", R"({"type": "CConfigOrvel", "EnableLogs": true})");
        // The parent nodes of the pools are put under this node.
        controller.poolHolder = &Node::Create("Pools");
        // The pointer is static and outlives a test, so each test has to set it anew or it would
        // point to the controller of the test before.
        CTestPoolId::controller = &controller;
    }

    CTestPoolId& Template(int id, int size) {
        // The list of unique pointers owns the node, so the returned reference holds until the
        // fixture ends.
        Node& node = *new Node("Template");
        templates.emplace_back(&node);
        CTestPoolId& pool = node.Add<CTestPoolId>();
        node.Add<CTestPoolable>();
        pool.id = id;
        pool.poolSize = size;
        return pool;
    }

    Testing::InlineAssets& assets = Testing::InlineAssets::Install();
    CPoolControllerBase controller;
    std::vector<std::unique_ptr<Node>> templates;
};

TEST_F(CPoolControllerTest, APoolHandsOutTheOldestAndGrowsByOne) {
    CPoolIdBase* const road = &Template(1, 2);
    controller.Init(std::span(&road, 1), false);
    CResourcesPool& pool = *controller.Find(1);
    EXPECT_EQ(pool.ParentObject()->name, "Road");
    EXPECT_EQ(pool.ParentObject()->Parent(), controller.poolHolder.Get());

    const Testing::LogCapture log;
    // The pool starts with two copies, so the third call finds none left, makes one more and
    // warns. The second argument says whether the copy is switched on, and the third copy
    // therefore stays inactive.
    CTestPoolable* const first = controller.Get<CTestPoolable>(1, true);
    CTestPoolable* const second = controller.Get<CTestPoolable>(1, true);
    CTestPoolable* const third = controller.Get<CTestPoolable>(1, false);
    EXPECT_EQ(pool.Count(), 3u);
    EXPECT_THAT(log.Warnings(), testing::ElementsAre("Pool size was increased for Template"));
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(first->takes, 1);
    EXPECT_TRUE(first->Owner().IsActive());
    EXPECT_FALSE(third->Owner().IsActiveSelf());
    EXPECT_NE(first, second);

    controller.Return(first->Owner(), true);
    controller.Return(first->Owner(), true);  // free already
    // The second return must change nothing. A copy that was listed as free twice could go to two
    // takers at once.
    EXPECT_EQ(first->returns, 1);
    EXPECT_EQ(pool.FreeCount(), 1u);
    EXPECT_FALSE(first->Owner().IsActiveSelf());
    // It is the only free copy, so the same object comes back and none is made.
    EXPECT_EQ(controller.Get<CTestPoolable>(1, true), first);

    // An id without a pool gives null and one logged error.
    EXPECT_EQ(controller.Get<CTestPoolable>(9, true), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(CPoolControllerTest, InitialisingAgainTrimsAndDropsPools) {
    CTestPoolId& road = Template(1, 2);
    CTestPoolId& cloud = Template(5, 1);
    cloud.named = false;
    road.canReinit = true;
    const std::vector<CTestPoolId*> both{&road, &cloud};
    controller.Init(std::vector<CPoolIdBase*>(both.begin(), both.end()), false);
    EXPECT_EQ(controller.Find(5)->ParentObject()->name, "5");
    // Four copies are taken from a pool of two, so it grows to four.
    for (int i = 0; i < 4; ++i)
        controller.Get<CTestPoolable>(1, true);
    EXPECT_EQ(controller.Find(1)->Count(), 4u);

    Node* const cloudParent = controller.Find(5)->ParentObject();
    CPoolIdBase* const roadOnly = &road;
    // Cloud isn't in the new list, so its pool goes together with the parent node. Road allows a
    // new start and is cut from four copies to its size of two, both free, although all four had
    // been handed out.
    controller.Init(std::span(&roadOnly, 1), true);
    EXPECT_EQ(controller.Find(5), nullptr);
    EXPECT_TRUE(cloudParent->IsDestroyed());
    EXPECT_EQ(controller.Find(1)->Count(), 2u);
    EXPECT_EQ(controller.Find(1)->FreeCount(), 2u);

    road.canReinit = false;
    // Two copies come from the stock and the third is made new. Since the pool no longer allows a
    // new start, ReInit leaves all three as they are.
    controller.Get<CTestPoolable>(1, true);
    controller.Get<CTestPoolable>(1, true);
    controller.Get<CTestPoolable>(1, true);
    controller.ReInit();
    EXPECT_EQ(controller.Find(1)->Count(), 3u);
    EXPECT_EQ(controller.Find(1)->FreeCount(), 0u);  // not even the handed-out copies come back
}

TEST_F(CPoolControllerTest, AnObjectCanGiveItselfBackAfterADelay) {
    CTestPoolId& cloud = Template(5, 1);
    // Added to the template before Init, so that the copies made from it have a timer too.
    cloud.Owner().Add<CReturnToPoolAfterTime>();
    CPoolIdBase* const original = &cloud;
    controller.Init(std::span(&original, 1), false);
    CTestPoolable* const taken = controller.Get<CTestPoolable>(5, true);
    // The delay is 3 s unless it is set: after 2.9 s the copy is still out, and 0.2 s later it is
    // back.
    RunSeconds(2.9f);
    EXPECT_EQ(controller.Find(5)->FreeCount(), 0u);
    RunSeconds(0.2f);
    EXPECT_EQ(controller.Find(5)->FreeCount(), 1u);
    EXPECT_EQ(taken->returns, 1);
}

TEST_F(CPoolControllerTest, TheDelayOfAnEffectIsItsLongestParticleSystem) {
    Node& effect = Node::Create("Sparks");
    CReturnToPoolAfterTime& timer = effect.Add<CReturnToPoolAfterTime>();
    timer.RefreshDuration();
    EXPECT_EQ(timer.destroyDelay, 3);  // nothing to measure

    effect.Add<ParticleSystem>().duration = 1.5f;
    Node& smoke = Node::Create("Smoke", &effect);
    smoke.Add<ParticleSystem>().duration = 4;
    smoke.SetActive(false);
    timer.RefreshDuration();
    EXPECT_EQ(timer.destroyDelay, 4);  // an inactive child counts

    // Longer than both systems, which last 1.5 s and now 0.5 s, so a delay that was merely raised
    // to the longest would stay at 10.
    timer.destroyDelay = 10;
    smoke.Get<ParticleSystem>()->duration = 0.5f;
    timer.RefreshDuration();
    EXPECT_EQ(timer.destroyDelay, 1.5f);  // measured afresh, not kept when longer
}

/// The city's pools, filled from the templates of two bundles.
class CPoolHolderTest : public BundleFixture, public IBundleManagerSource {
protected:
    void SetUp() override {
        models["roads"] = R"({"CTestPoolId": {"id": 1}})";
        models["clouds"] = R"({"CTestPoolId": {"id": 5}})";
        // The models are set before this call, which builds the bundles, and the bundles are
        // loaded before the holder looks for templates in them.
        MakeBundles({{"roads", 30, {}}, {"clouds", 31, {}}});
        LoadAndUnpack({30, 31});
        // The fixture is itself the source from which the holder gets its bundle manager.
        holder.Construct(*this);
        holder.pools.resize(2);
        holder.pools[0].id = ETestPool::Road;
        // Road draws on both bundles and Cloud on the second alone. The clouds model is thus
        // linked twice, and the links add up to three.
        holder.pools[0].bundleLinks = {{30, {"roads.model"}}, {31, {"clouds.model"}}};
        holder.pools[1].id = ETestPool::Cloud;
        holder.pools[1].bundleLinks = {{31, {"clouds.model"}}};
        for (auto& wrapper : holder.pools)
            wrapper.controller.poolHolder = &Node::Create("Pools");
        CTestPoolId::controller = &holder.pools[0].controller;
    }

    CBundleManagerBase& BundleManager() override { return *manager; }

    CPoolHolder<ETestPool> holder;
};

TEST_F(CPoolHolderTest, FillsEachPoolWithTheTemplatesOfTheChosenBundles) {
    // Both bundles are loaded, but only templates from bundle 30 are let in, so id 1 gets a pool
    // and id 5 doesn't.
    holder.InitPool(std::vector{30});
    // The reference is used across the later fills, so the holder has to refill its controllers in
    // place and not replace them.
    CPoolControllerBase& roads = *holder.GetPoolController(ETestPool::Road);
    EXPECT_NE(roads.Find(1), nullptr);
    EXPECT_EQ(roads.Find(5), nullptr);
    EXPECT_EQ(holder.GetPoolController(ETestPool::None), nullptr);
    EXPECT_EQ(holder.GetBundleLinks().size(), 3u);

    holder.InitPool(std::vector{30, 31});
    EXPECT_NE(roads.Find(5), nullptr);
    EXPECT_NE(holder.GetPoolController(ETestPool::Cloud)->Find(5), nullptr);

    holder.InitPool(std::vector<int>{});  // bundles are in use, so no template is allowed
    EXPECT_EQ(roads.Find(1), nullptr);

    bool done = false;
    // The routine needs a component to run on and frames to move on. The fill before it left road
    // without templates from bundle 31, so finding id 5 afterwards shows that this one did the
    // work.
    Make<CTimer>().Start(holder.InitPoolAsync({31}, Unowned([&] { done = true; })));
    RunFrames(3);
    EXPECT_TRUE(done);
    EXPECT_NE(roads.Find(5), nullptr);
}

}  // namespace
}  // namespace OrvelEngine
