/*
 * Plays clips on a small prefab, a Gate with a child named Bar, through ClipPlayer and Animator.
 * Clip tracks drive Bar's position and the Gate's glow, while clip events call anim_Ring, which
 * records their arguments in order. The fixture registers the clips and the state machine as
 * inline assets first, and MakeGate then builds a prefab around the wanted player. Tests move time
 * with Advance on the player alone or with RunSeconds on the whole stage.
 */
#include "platform/motion/Animatable.h"
#include "platform/motion/Animator.h"
#include "platform/motion/ClipPlayer.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Gate : public Component {
public:
    // Records the bell before the callback, which may stop the player or destroy the node.
    void anim_Ring(int bell) {
        rung.push_back(bell);
        afterRing();
    }
    float Glow() const { return glow; }
    void SetGlow(float value) { glow = value; }

    std::vector<int> rung;
    Action afterRing;
    // Differs from the 1 that Blink writes, so a test can tell whether the resting value came
    // back.
    float glow = 7;
    COMPONENT(Gate, Component)
};
DEFINE_COMPONENT(Gate)
DEFINE_ANIMATED_PROPERTY(Gate, "glow", &Gate::Glow, &Gate::SetGlow)
DEFINE_CLIP_EVENT(Gate, anim_Ring)

class ClipTest : public Testing::StageTest {
protected:
    ClipTest() {
        // Bar rises evenly from 0 to 10 within one second. The events are listed out of time order
        // on purpose: played forwards they ring 1, 2, 3.
        assets.Add<Clip>("Lift", R"({"tracks": {"Bar:position.y": [[0, 0, 10], [1, 10, 10]]}, "events": [
            {"time": 1, "call": "anim_Ring", "argument": 3}, {"time": 0, "call": "anim_Ring", "argument": 1},
            {"time": 0.5, "call": "anim_Ring", "argument": 2}]})");
        assets.Add<Clip>("Blink", R"({"loop": true, "length": 0.2, "tracks": {"Gate.glow": 1},
            "events": [{"time": 0.1, "call": "anim_Ring", "argument": 9}]})");
        assets.Add<Clip>("High", R"({"tracks": {"Bar:position.y": 20}})");
        // The first layer moves through Shut, Lifting and Up, the second switches between Dark and
        // Blinking. Each layer starts in its first state. Transitions without "from" apply
        // whatever the current state is.
        assets.Add<StateMachine>("Gate", R"({"parameters": {"Speed": 1, "Alarm": 0}, "triggers": ["Open"], "layers": [
            {"states": {"Shut": {}, "Lifting": {"clip": "Lift", "speedParameter": "Speed"}, "Up": {"clip": "High"}},
             "transitions": [{"from": "Shut", "to": "Lifting", "when": "Open"},
                             {"from": "Lifting", "to": "Up", "atEnd": true, "fade": 1}]},
            {"states": {"Dark": {}, "Blinking": {"clip": "Blink"}},
             "transitions": [{"to": "Blinking", "when": "Alarm"}, {"to": "Dark", "unless": "Alarm"}]}]})");
    }

    template <class T>
    T& MakeGate(std::string_view player) {
        // Doubled braces are fmt's way to write a single one. The player's text becomes one more
        // component entry beside Gate.
        const std::string json =
            fmt::format(R"({{"Gate": {{}}, {}, "children": {{"Bar": {{"position": [5, 2, 0]}}}}}})", player);
        Node& node = Instantiate(assets.AddPrefab("Gate", json));
        gate = node.Get<Gate>();
        bar = node.Find("Bar");
        return node.Require<T>();
    }

    Testing::InlineAssets& assets = Testing::InlineAssets::Install();
    Ref<Gate> gate;
    Ref<Node> bar;
};

TEST_F(ClipTest, PlaysBothWaysAndCallsEachEventOnce) {
    auto& player = MakeGate<ClipPlayer>(R"("ClipPlayer": {"clips": ["Lift"]})");
    // At 0.3 seconds y is 3, while x keeps the prefab's 5 because only y has a track. Sampling
    // rings nothing, as the list at the end shows.
    player.Sample("Lift", 0.3f);
    EXPECT_LT(glm::distance(bar->LocalPosition(), Vec3(5, 3, 0)), 1e-4f);

    player.Play();
    RunSeconds(2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.NormalizedTime(), 1);

    player.speed = -1;
    // Starts at the end of the clip and runs backwards. One step of 5 seconds passes the whole
    // clip, so the events ring 3, 2, 1, including those exactly at either end.
    player.Play("Lift", 1);
    player.Advance(5);
    EXPECT_EQ(bar->LocalPosition().y, 0);
    EXPECT_THAT(gate->rung, ElementsAre(1, 2, 3, 3, 2, 1));
}

TEST_F(ClipTest, ALoopCallsItsEventsEveryRoundUntilTheNodeIsDeactivated) {
    auto& player = MakeGate<ClipPlayer>(R"("ClipPlayer": {"clips": ["Blink"], "autoPlay": true})");
    // With a round of 0.2 seconds, events fall at 0.1, 0.3 and 0.5 within this step and at 0.7
    // within the next, which makes four. The second after deactivation adds none.
    player.Advance(0.55f);
    RunSeconds(0.2f);
    player.Owner().SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(gate->rung.size(), 4u);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipTest, AnEventMayStopOrDestroyItsPlayer) {
    auto& player = MakeGate<ClipPlayer>(R"("ClipPlayer": {"clips": ["Lift"]})");
    // The first event stops the player, so the two later ones stay silent although the same step
    // of 5 seconds covers them.
    gate->afterRing = Unowned([&] { player.Stop(); });
    player.Play();
    player.Advance(5);
    EXPECT_THAT(gate->rung, ElementsAre(1));

    gate->afterRing = Unowned([&] { player.Owner().Destroy(); });
    player.Play();
    RunSeconds(2);
    EXPECT_EQ(gate, nullptr);
}

TEST_F(ClipTest, AnAnimatorFollowsItsTriggersAndFades) {
    auto& animator = MakeGate<Animator>(R"("Animator": {"machine": "Gate"})");
    std::vector<std::string> entered;
    animator.StateEntered.Add(gate.Get(), [&](int, const std::string& state) { entered.push_back(state); });
    animator.SetFloat("Speed", 2);
    animator.SetTrigger("Open");
    // At speed 2, a quarter of a second plays half the clip, which puts y at 5.
    animator.Advance(0.25f);
    EXPECT_FLOAT_EQ(bar->LocalPosition().y, 5);

    // This step reaches the clip's end at y 10 and starts the fade of one second to Up, where y is
    // 20. Half a second later y is 15.
    animator.Advance(0.25f);
    animator.Advance(0.5f);
    EXPECT_FLOAT_EQ(bar->LocalPosition().y, 15) << "half way from the end of one clip to the next";
    EXPECT_THAT(gate->rung, ElementsAre(1, 2, 3));

    animator.Play("Shut");
    // A step of no length is enough to apply the new state. Shut has no clip, so Bar returns to
    // the prefab's position, and Open does not fire a second time.
    animator.Advance(0);
    EXPECT_EQ(bar->LocalPosition(), Vec3(5, 2, 0)) << "at rest, and the trigger is used up";
    EXPECT_THAT(entered, ElementsAre("Lifting", "Up", "Shut"));
    EXPECT_THROW(animator.Play("Sideways"), std::logic_error);
}

TEST_F(ClipTest, LayersPlaySideBySideAndDeactivationResetsThem) {
    auto& animator = MakeGate<Animator>(R"("Animator": {"machine": "Gate"})");
    // Starts layer 0 at 0.6 of the clip, past the event at 0.5, so after 0.2 seconds only Blink's
    // event has rung.
    animator.Play("Lifting", 0, 0.6f);
    animator.SetBool("Alarm", true);
    RunSeconds(0.2f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.8f, 1e-3f);
    EXPECT_EQ(gate->glow, 1);
    EXPECT_THAT(gate->rung, ElementsAre(9));

    animator.Owner().SetActive(false);
    animator.Owner().SetActive(true);
    RunFrames();
    EXPECT_EQ(animator.CurrentState(0) + animator.CurrentState(1), "ShutDark");
    EXPECT_EQ(gate->glow, 7);
}

TEST_F(ClipTest, FaultyContentIsRefused) {
    const auto check = [&](const char* json) { assets.AddPrefab("Faulty", json).Require<Animated>().CheckClips(); };
    // The first three are refused as soon as the asset is added. The last two combine valid assets
    // with a prefab that lacks the Bar or the Gate they need, which only CheckClips can notice.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { assets.Add<Clip>("X", R"({"tracks": {"Gate.shine": 1}})"); }, "'Gate.shine' cannot be animated"},
        {[&] { assets.Add<Clip>("X", R"({"length": 1, "events": [{"time": 2}]})"); }, "beyond the clip's length"},
        {[&] { assets.Add<StateMachine>("X", R"({"layers": [{"states": {"A": {}}, "transitions": [{"to": "B"}]}]})"); },
         "there is no state 'B'"},
        {[&] { check(R"({"Gate": {}, "Animator": {"machine": "Gate"}})"); }, "drives position of 'Bar'"},
        {[&] { check(R"({"ClipPlayer": {"clips": ["Lift"]}, "children": {"Bar": {}}})"); }, "calls anim_Ring"},
    };
    for (const auto& [load, problem] : cases)
        EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr(problem)));
}

}  // namespace
}  // namespace Platform
