/*
 * Feeds pointer events to a model rotator and measures how far the model turns about y in the
 * frames that follow. A press, drags and a release make up a gesture, which either turns the model
 * or, under exclusive control, is handed to the parent scroll view. After the release the tests
 * look at momentum, at automatic rotation, and at the impulse given on enabling. A move along x
 * turns the model the opposite way, one degree per unit.
 */
#include "engine/render/CModelRotator.h"
#include "platform/scene/ComponentType.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {
namespace {

using EAxis = CModelRotator::EAxis;
using EControlAxis = CModelRotator::EControlAxis;

/// Stands for a scroll view, and counts what it is handed.
class FakeScrollView : public Component, public IDragHandler {
public:
    void OnBeginDrag(PointerEvent&) override { ++begun; }
    void OnDrag(PointerEvent&) override { ++dragged; }
    void OnEndDrag(PointerEvent&) override { ++ended; }

    int begun = 0, dragged = 0, ended = 0;

private:
    COMPONENT(FakeScrollView, Component)
};

class ModelRotatorTest : public Testing::StageTest {
protected:
    /// The model's turn about y, in degrees, from -180 to 180.
    float Yaw() const { return Wrapped(ToEuler(model.Rotation()).y); }
    // Brings a difference across the seam back to a small one: from 179 to -179 degrees is -358,
    // which becomes 2.
    static float Wrapped(float degrees) { return std::remainder(degrees, 360.f); }

    CModelRotator& Rotator(CModelRotator::SAxisRotationInfo axis, std::function<void(CModelRotator&)> setUp = {}) {
        Node& node = Node::Create("Rotator");
        // The node stays inactive until the rotator is filled in, because enabling it can already
        // act on the settings, as with OnEnableMaxImpulse.
        node.SetActive(false);
        CModelRotator& rotator = node.Add<CModelRotator>();
        rotator.objectToRotate = &model;
        rotator.fixedUpdate = false;
        rotator.controlledAxes = {axis};
        if (setUp)
            setUp(rotator);
        node.SetActive(true);
        return rotator;
    }

    static PointerEvent Moved(Vec2 delta) { return {.delta = delta}; }

    Node& model = Node::Create("Model");
};

TEST_F(ModelRotatorTest, InAScrollViewEachDragEitherTurnsOrScrolls) {
    FakeScrollView& scroll = Make<FakeScrollView>();
    CModelRotator& rotator = Rotator({.MovingAxis = EAxis::Y, .DetectionAxis = EControlAxis::X}, [&](auto& r) {
        r.parentScrollRect = &scroll;
        r.exclusiveControl = true;
    });

    PointerEvent press;
    rotator.OnPointerDown(press);
    // Mostly across the detection axis, 6 against 1, so the scroll view gets the start of the drag
    // as well as the drag itself.
    PointerEvent vertical = Moved({1, 6});
    rotator.OnDrag(vertical);
    RunFrames();
    EXPECT_EQ(scroll.begun, 1);
    EXPECT_EQ(scroll.dragged, 1);
    EXPECT_NEAR(Yaw(), 0, 1e-4f);
    // The release ends the scroll view's drag and forgets the decision, so that the next press can
    // choose turning.
    rotator.OnPointerUp(press);
    EXPECT_EQ(scroll.ended, 1);

    rotator.OnPointerDown(press);
    // At (3, 3) neither direction leads, so nothing is decided yet; at (-4, 1) x leads and the
    // gesture is settled as a turn.
    PointerEvent diagonal = Moved({3, 3}), horizontal = Moved({-4, 1});
    rotator.OnDrag(diagonal);
    RunFrames();
    EXPECT_EQ(scroll.begun, 1);
    EXPECT_NE(Yaw(), 0);  // undecided: the drag still turns
    const float afterDiagonal = Yaw();
    rotator.OnDrag(horizontal);
    RunFrames();
    EXPECT_NEAR(Wrapped(Yaw() - afterDiagonal), 4, 1e-3f);
    EXPECT_EQ(scroll.dragged, 1);
}

TEST_F(ModelRotatorTest, MomentumSlowsUntilTheAutomaticRotationTakesOverInTheDragsDirection) {
    CModelRotator& rotator = Rotator({.MovingAxis = EAxis::Y,
                                      .DetectionAxis = EControlAxis::X,
                                      .EnableAutorotation = true,
                                      .AutoRotationSpeed = 0.5f,
                                      .MaxRotationSpeed = 3},
                                     [](auto& r) { r.enableSmoothMove = true; });
    PointerEvent press;
    rotator.OnPointerDown(press);
    PointerEvent fast = Moved({-8, 0});
    rotator.OnDrag(fast);
    RunFrames();
    // The release carries a move as well, and its -8 is what the limit of 3 cuts to -3, keeping
    // the sign.
    PointerEvent release = Moved({-8, 0});
    rotator.OnPointerUp(release);
    EXPECT_EQ(rotator.GetAxisValueDelta(EControlAxis::X), -3);  // clamped to the limit

    std::vector<float> turns;
    for (int step = 0; step < 40; ++step) {
        const float before = Yaw();
        RunFrames();
        turns.push_back(Wrapped(Yaw() - before));
    }
    // The first frame turns by the full 3 degrees and the next by 0.1 less. At that pace the fall
    // to 0.5 would take 25 frames, so 40 leave room to see the steady speed.
    EXPECT_NEAR(turns[0], 3, 1e-3f);
    EXPECT_NEAR(turns[1], 2.9f, 1e-3f);
    // The automatic speed goes on at -0.5 a fixed step, which turns the model the way the drag did.
    EXPECT_NEAR(turns.back(), 0.5f * (1 / 60.f) / CModelRotator::fixedUnscaledDeltaTime, 1e-3f);
    // No turn may exceed the one before it, or the model would visibly jerk when the automatic
    // rotation takes over.
    for (size_t step = 1; step < turns.size(); ++step)
        EXPECT_LE(turns[step], turns[step - 1] + 1e-4f) << step;
}

TEST_F(ModelRotatorTest, WithoutSmoothMovementADragLeavesNoMomentum) {
    CModelRotator& rotator = Rotator({.MovingAxis = EAxis::Y, .DetectionAxis = EControlAxis::X});
    PointerEvent press;
    rotator.OnPointerDown(press);
    PointerEvent drag = Moved({-2, 0});
    rotator.OnDrag(drag);
    RunFrames();
    rotator.OnPointerUp(drag);
    // One frame passes after the release before the yaw is taken, so the five frames below measure
    // just what goes on by itself.
    RunFrames();
    const float after = Yaw();
    RunFrames(5);
    EXPECT_NEAR(Yaw(), after, 1e-4f);
}

TEST_F(ModelRotatorTest, AnImpulseOnEnableAndAModelThatCannotBeUnset) {
    CModelRotator& rotator = Rotator(
        {.MovingAxis = EAxis::Y, .DetectionAxis = EControlAxis::X, .OnEnableMaxImpulse = true, .MaxRotationSpeed = 2},
        [](auto& r) { r.enableSmoothMove = true; });
    // The impulse is already there when Rotator returns, since activating the node gave it, and it
    // equals MaxRotationSpeed.
    EXPECT_EQ(rotator.GetAxisValueDelta(EControlAxis::X), 2);
    // Null is ignored and the old model stays, so the turn below still has something to act on.
    rotator.SetObjectToRotate(nullptr);
    EXPECT_EQ(rotator.ObjectToRotate(), &model);
    RunFrames();
    EXPECT_NEAR(Yaw(), -2, 1e-3f);
    // None does not mean that nothing is reset: the movement along X is cleared by it too.
    rotator.Reset(EControlAxis::None);
    EXPECT_EQ(rotator.GetAxisValueDelta(EControlAxis::X), 0);
}

}  // namespace

DEFINE_COMPONENT(FakeScrollView)

}  // namespace OrvelEngine
