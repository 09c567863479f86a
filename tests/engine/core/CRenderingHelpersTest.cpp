/*
 * Drives small rendering components on a test stage: sphere culling, light baking markers, static
 * batchers, animation events, a random blend parameter and grouped particle systems. Components
 * come from Make or from an inline prefab, and are then called directly or left to RunFrames.
 * Results are read from node state, from callbacks into test objects, or from a LogCapture opened
 * just before the calls whose messages matter.
 */
#include "engine/core/rendering/CAnimEvent.h"
#include "engine/core/rendering/CAnimationPlayRandom.h"
#include "engine/core/rendering/CCullingGroupApi.h"
#include "engine/core/rendering/CLightMapSettings.h"
#include "engine/core/rendering/CParticleSystem.h"
#include "engine/core/rendering/CStaticBatcher.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {
namespace {

using testing::ElementsAre;

// A sphere of radius 1 that says its position may change. It keeps the last state it was told in
// visible, which starts as false, so a true there can only have come through OnStateChange.
class COwner : public IIHaveCullingGroup {
public:
    Vec3 Position() const override { return position; }
    float Radius() const override { return 1; }
    bool UpdatePosition() const override { return true; }
    void OnStateChange(bool isVisible) override { visible = isVisible; }

    Vec3 position{0};
    bool visible = false;
};

class CRenderingHelpersTest : public Testing::StageTest {};

TEST_F(CRenderingHelpersTest, CullingSpheresStayPackedAndFollowTheirOwners) {
    Camera& camera = Make<Camera>();
    CCullingGroupApi& culling = Make<CCullingGroupApi>();
    culling.Init(camera);
    // One owner more than there are places. The vector gets its full size at once, because growing
    // it later would move owners that are already registered by reference.
    std::vector<COwner> owners(CCullingGroupApi::MAX_SPHERES_COUNT + 1);
    for (int i = 0; i < CCullingGroupApi::MAX_SPHERES_COUNT; ++i)
        culling.RegisterCullingGroup(owners[i]);
    {
        const Testing::LogCapture log;
        culling.RegisterCullingGroup(owners.back());
        EXPECT_THAT(log.Errors(), ElementsAre("No free culling groups indexes left"));
    }
    EXPECT_EQ(culling.Count(), CCullingGroupApi::MAX_SPHERES_COUNT);
    // An owner that was refused may still be asked about, and counts as not visible.
    EXPECT_FALSE(culling.IsVisible(owners.back()));

    culling.UnregisterCullingGroup(owners[0]);
    culling.UnregisterCullingGroup(owners[0]);  // unknown by now
    // The repeated call must not lower the count again: the result is the maximum minus one, not
    // minus two.
    EXPECT_EQ(culling.Count(), CCullingGroupApi::MAX_SPHERES_COUNT - 1);
    // The place freed by owners[0] now admits the owner that was refused before.
    culling.RegisterCullingGroup(owners.back());
    EXPECT_EQ(culling.Count(), CCullingGroupApi::MAX_SPHERES_COUNT);
}

TEST_F(CRenderingHelpersTest, OwnersHearWhenTheyComeIntoViewAndLeaveIt) {
    Camera& camera = Make<Camera>();
    CCullingGroupApi& culling = Make<CCullingGroupApi>();
    culling.Init(camera);
    COwner first, moving;
    // Both stand at the same point 10 units ahead of the camera, so position alone cannot explain
    // why one of them hears and the other does not.
    first.position = moving.position = camera.Owner().Position() + camera.Owner().Forward() * 10.0f;
    culling.RegisterCullingGroup(first);
    culling.RegisterCullingGroup(moving);
    culling.UnregisterCullingGroup(first);  // the moving one takes the freed place
    RunFrames(2);
    EXPECT_TRUE(moving.visible);
    EXPECT_TRUE(culling.IsVisible(moving));
    // Ten units behind the camera with a radius of 1, so no part of the sphere reaches into view.
    moving.position = camera.Owner().Position() - camera.Owner().Forward() * 10.0f;
    RunFrames(2);
    EXPECT_FALSE(moving.visible);
    // This one stayed in front of the camera throughout. Its flag is still false because it was
    // unregistered before the first frame ran.
    EXPECT_FALSE(first.visible);
}

TEST_F(CRenderingHelpersTest, LightBakingMarkersPutObjectsInPlaceAndBack) {
    CLightMapSettings& settings = Make<CLightMapSettings>();
    Node& node = settings.Owner();
    // Three different coordinates show that state 3 replaces y alone: (4, 7, 2) becomes (4, 600,
    // 2). The node starts inactive so that activation by SetState shows as well.
    node.SetPosition({4, 7, 2});
    node.SetActive(false);
    settings.SetState(3);
    EXPECT_EQ(node.Position(), Vec3(4, 600, 2));
    EXPECT_TRUE(node.IsActiveSelf());
    settings.SetState(5);  // the first state is the one remembered
    const Testing::LogCapture log;
    // Goes back to the values from before SetState(3). Had the second SetState saved the state
    // again, the node would come back active and away from y = 7.
    settings.Revert();
    EXPECT_EQ(node.Position(), Vec3(4, 7, 2));
    EXPECT_FALSE(node.IsActiveSelf());
    // The capture stays open for the second half of the test too, so the checks look for one
    // message among others instead of comparing the whole list.
    EXPECT_THAT(log.Infos(), testing::Contains(testing::HasSubstr("CLightMapSettings reverted")));

    CLightmappDisable& hidden = Make<CLightmappDisable>();
    // With Disable, the argument works in reverse: true deactivates the object and false activates
    // it again.
    hidden.StateForLightmapping = CLightmappDisable::ELightmappState::Disable;
    hidden.SetState(true);
    EXPECT_FALSE(hidden.Owner().IsActiveSelf());
    hidden.SetState(false);
    EXPECT_TRUE(hidden.Owner().IsActiveSelf());
    EXPECT_THAT(log.Infos(), testing::Contains(testing::HasSubstr("CLightmappDisable object set to oposite state")));
}

TEST_F(CRenderingHelpersTest, ASceneStartsItsBatchersInOrderAndNamesAMissingOne) {
    CStaticBatcher& first = Make<CStaticBatcher>();
    CStaticBatcher& second = Make<CStaticBatcher>();
    Node& part = Node::Create("Part");
    first.AddObjects(std::vector{&part});
    second.AddObjects(std::vector<Node*>{});
    // ClearNulls reports whether it removed anything. It gives false while the part lives, and
    // true below once the part has been destroyed.
    EXPECT_FALSE(first.ClearNulls());
    CStaticBatcherScene& scene = Make<CStaticBatcherScene>();
    // The null sits between two real batchers, so Init meets it with work still to come. One error
    // is expected for the three entries.
    scene.staticBatchers = {&first, nullptr, &second};
    const Testing::LogCapture log;
    scene.Init();
    EXPECT_THAT(log.Errors(), ElementsAre("Na CStaticBatcherScene je null batcher"));
    part.Destroy();
    EXPECT_TRUE(first.ClearNulls());
    EXPECT_TRUE(first.objects->empty());

    CAnimEvent& events = Make<CAnimEvent>();
    int heard = 0;
    // The listener reads the id from the sender, so the component has to store the id before it
    // raises the event.
    events.actionEvent.AddListener(Unowned([&](CAnimEvent* sender) { heard = sender->CurretnEventId; }));
    events.anim_OnEvent(4);
    EXPECT_EQ(heard, 4);
}

TEST_F(CRenderingHelpersTest, AStateDrawsItsVariantWhenEnteredAndLeft) {
    auto& assets = Testing::InlineAssets::Install();
    // The machine begins in Rest with Variant at 0 and reaches Walk through the Go trigger.
    assets.Add<StateMachine>("Idle", R"({"parameters": {"Variant": 0}, "triggers": ["Go"], "layers": [
        {"states": {"Rest": {}, "Walk": {}}, "transitions": [{"from": "Rest", "to": "Walk", "when": "Go"}]}]})");
    // The list of ids holds a single value, so the random draw has a known result of 7.
    Node& node = Instantiate(assets.AddPrefab("Walker", R"({"Animator": {"machine": "Idle"},
        "CAnimationPlayRandomBlend": {"parameter": "Variant", "ids": [7], "state": "Walk", "animator": "."}})"));
    Animator& animator = node.Require<Animator>();
    RunFrames();
    // Rest is not the state named in the component, so nothing has been drawn yet.
    EXPECT_EQ(animator.GetFloat("Variant"), 0);
    animator.SetTrigger("Go");
    RunFrames(2);
    EXPECT_EQ(animator.CurrentState(), "Walk");
    EXPECT_EQ(animator.GetFloat("Variant"), 7);
}

TEST_F(CRenderingHelpersTest, AnEffectPlaysAndStopsItsActiveSystemsTogether) {
    CParticleSystem& effect = Make<CParticleSystem>();
    // Playing on awake is switched off, so a system that plays was started by the effect.
    const auto system = [](Node& node) -> ParticleSystem& {
        ParticleSystem& made = node.Add<ParticleSystem>();
        made.playOnAwake = false;
        return made;
    };
    ParticleSystem& own = system(effect.Owner());
    Node& sparks = Node::Create("Sparks", &effect.Owner());
    ParticleSystem& spark = system(sparks);
    // A grandchild of the effect, which shows that gathering goes deeper than direct children.
    ParticleSystem& ember = system(Node::Create("Ember", &sparks));
    Node& smoke = Node::Create("Smoke", &effect.Owner());
    ParticleSystem& hidden = system(smoke);
    // Deactivated before Init, because Init gathers the systems and leaves out those on inactive
    // nodes.
    smoke.SetActive(false);

    effect.Init();
    // The order is the effect's own system first, then Sparks, then its child Ember.
    EXPECT_THAT(effect.particleSystems, ElementsAre(&own, &spark, &ember));
    effect.Play();
    EXPECT_TRUE(own.IsPlaying() && spark.IsPlaying() && ember.IsPlaying());
    effect.Stop();
    // Stop is checked through emission, since particles already in the air may outlive it.
    EXPECT_FALSE(own.IsEmitting() || spark.IsEmitting() || ember.IsEmitting());

    // Each plays alone: a child that was not gathered stays as it is.
    effect.particleSystems = {&spark};
    effect.Play();
    EXPECT_TRUE(spark.IsPlaying());
    EXPECT_FALSE(ember.IsPlaying());
    EXPECT_FALSE(hidden.IsPlaying());
}

}  // namespace
}  // namespace OrvelEngine
