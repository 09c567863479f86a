/// A vehicle model as the views that show it large set it up: its wheels turn endlessly about the rotator's axis, or
/// by its own clip, and its effects play or stop by the types that the view asks for.
#include "game/vehicles/live/CVehicleModelController.h"

#include "game/vehicles/live/CVehicleParticlesController.h"
#include "game/vehicles/live/CVehicleWheelRotator.h"
#include "platform/motion/Clip.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/motion/Tweens.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using EAxis = CVehicleWheelRotator::EAxis;

class CVehicleModelControllerTest : public Testing::StageTest {
protected:
    CVehicleModelControllerTest() {
        controller.wheelRotator = rotator;
        controller.particlesController = particles;
        // Two wheels, so that a test can tell whether each of them is handled and not just the
        // first.
        for (const char* name : {"Wheel", "Wheel2"})
            controller.wheels.push_back(&Node::Create(name, &model));
    }

    ParticleSystem& System(const std::string& name) {
        ParticleSystem& system = Node::Create(name, &model).Add<ParticleSystem>();
        // With this off, a system plays only once something starts it, and IsPlaying then tells
        // what the controller did.
        system.playOnAwake = false;
        return system;
    }

    // Must stay first: the components below are added to this node while the members are
    // initialised, before the constructor's body wires them together.
    Node& model = Node::Create("Model");
    CVehicleModelController& controller = model.Add<CVehicleModelController>();
    CVehicleWheelRotator& rotator = model.Add<CVehicleWheelRotator>();
    CVehicleParticlesController& particles = model.Add<CVehicleParticlesController>();
};

TEST(CVehicleWheelRotator, TheTargetIsTheWheelsOwnAnglesWithTheAxisAtAFullTurn) {
    // TargetOf keeps the wheel's angles and puts 360 on the chosen axis, so {10, 20, 30} about Y
    // gives {10, 360, 30}. A value outside the enum, such as 7, gives a zero vector.
    const struct {
        EAxis axis;
        Vec3 target;
    } cases[] = {
        {EAxis::X, {360, 20, 30}}, {EAxis::Y, {10, 360, 30}}, {EAxis::Z, {10, 20, 360}}, {EAxis(7), {0, 0, 0}}};
    for (const auto& [axis, target] : cases)
        EXPECT_EQ(CVehicleWheelRotator::TargetOf({10, 20, 30}, axis), target) << int(axis);
}

TEST_F(CVehicleModelControllerTest, TheWheelsTurnAboutTheAxisOnceEveryTenthsOfASecondWithoutEnd) {
    rotator.axis = EAxis::X;
    Node& wheel = *controller.wheels[0];
    controller.Init({.canRotateWheels = true, .particleType = EParticleType::None, .useMotionBlurWheels = false});
    // The wheel stands at zero angles, so the full turn on X is the only part of the target that
    // is not 0.
    EXPECT_EQ(rotator.LastTarget(), Vec3(360, 0, 0));
    // A full turn takes 0.4 seconds, or 900 degrees a second, so each tenth adds 90 degrees. The
    // tolerance of 2 degrees allows a timing error of about two milliseconds.
    RunSeconds(0.1f);  // a quarter of the way round
    EXPECT_NEAR(glm::degrees(glm::angle(wheel.LocalRotation())), 90, 2);
    RunSeconds(0.1f);
    EXPECT_NEAR(glm::degrees(glm::angle(wheel.LocalRotation())), 180, 2);
    // Three seconds hold seven and a half turns, so a tween that ran only once would have ended
    // long before.
    RunSeconds(3);
    EXPECT_TRUE(Tweens::IsTweening(wheel)) << "it goes on turning";
    EXPECT_TRUE(Tweens::IsTweening(*controller.wheels[1]));

    // The tweens of both wheels end within the call; no frame runs before the checks.
    controller.StopWheels();
    EXPECT_FALSE(Tweens::IsTweening(wheel));
    EXPECT_FALSE(Tweens::IsTweening(*controller.wheels[1]));
}

TEST_F(CVehicleModelControllerTest, AViewThatTurnsNoWheelsLeavesThemStill) {
    // The rotator and both wheels are in place, so the flag alone keeps them still.
    controller.Init({.canRotateWheels = false, .particleType = EParticleType::None, .useMotionBlurWheels = false});
    EXPECT_FALSE(Tweens::IsTweening(*controller.wheels[0]));
}

TEST_F(CVehicleModelControllerTest, AModelThatAnimatesItsWheelsItselfPlaysItsClipAndGetsNoTweens) {
    ClipPlayer& clip = model.Add<ClipPlayer>();
    // A clip without any content will do, as the test asks only whether the player runs.
    auto turn = std::make_shared<Clip>();
    turn->loop = true;
    turn->length = 1;
    clip.clips.push_back(turn);
    // With a player set here, Init starts the clip and no tweens, although canRotateWheels is true
    // just as for a model with tweened wheels. Both at once would drive the same wheels.
    rotator.wheelAnimation = clip;
    controller.Init({.canRotateWheels = true, .particleType = EParticleType::None, .useMotionBlurWheels = false});
    EXPECT_TRUE(clip.IsPlaying());
    for (const Ref<Node>& wheel : controller.wheels)
        EXPECT_FALSE(Tweens::IsTweening(*wheel));
}

TEST_F(CVehicleModelControllerTest, BlurredWheelsShowInsteadOfThePlainOnesWhenTheViewWantsThem) {
    Node& blurred = Node::Create("WheelBlur", &model);
    controller.motionBlurWheels.push_back(&blurred);
    // EquipWheels shows one set, hides the other and returns the set now in use: the single
    // blurred wheel for true, the two plain ones for false.
    EXPECT_THAT(controller.EquipWheels(true), testing::ElementsAre(&blurred));
    EXPECT_TRUE(blurred.IsActiveSelf());
    EXPECT_FALSE(controller.wheels[0]->IsActiveSelf());
    EXPECT_EQ(controller.EquipWheels(false).size(), 2u);
    EXPECT_FALSE(blurred.IsActiveSelf());
    EXPECT_TRUE(controller.wheels[1]->IsActiveSelf());
}

TEST_F(CVehicleModelControllerTest, AnEffectPlaysOnlyWhenTheViewAsksForEveryTypeOfIt) {
    // The rows fit one rule: each flag of the entry must be among those asked for. Smoke with
    // FoamTrail stays off when only Smoke is asked for, Smoke alone plays when both are asked for,
    // and None needs nothing and so plays.
    const EParticleType both = EParticleType::Smoke | EParticleType::FoamTrail;
    const struct {
        EParticleType entry, asked;
        bool plays;
    } cases[] = {{both, both, true},
                 {both, EParticleType::Smoke, false},
                 {EParticleType::Smoke, both, true},
                 {EParticleType::FoamTrail, EParticleType::Smoke, false},
                 {EParticleType::Smoke, EParticleType::Smoke, true},
                 {EParticleType::None, EParticleType::None, true}};
    for (const auto& [entry, asked, plays] : cases) {
        ParticleSystem& system = System("Effect");
        // The inner system is not listed in the entry; it has to follow its parent.
        ParticleSystem& inner = Node::Create("Inner", &system.Owner()).Add<ParticleSystem>();
        inner.playOnAwake = false;
        // An effect that is to end up stopped is first started and given five particles, so the
        // checks see Init stop and clear it instead of finding it idle from the beginning.
        if (!plays) {
            system.Play();
            inner.Play();
            system.Emit(5);
        }
        // Assigning the whole list drops the entry of the row before, whose system has been
        // destroyed.
        particles.particles = {{.particleType = entry, .particleSystems = {system}}};
        particles.Init(asked);
        EXPECT_EQ(system.IsPlaying(), plays) << int(entry) << " asked " << int(asked);
        EXPECT_EQ(inner.IsPlaying(), plays) << "with its children";
        if (!plays)
            EXPECT_EQ(system.ParticleCount(), 0) << "a stopped effect is cleared";
        system.Owner().Destroy();
    }
}

TEST_F(CVehicleModelControllerTest, AnEntryWithoutItsSystemIsSkippedWithAWarning) {
    const Testing::LogCapture log;
    ParticleSystem& smoke = System("Smoke");
    // The null comes ahead of the valid entry, so the test shows that Init goes on past it. The
    // warning appears although FoamTrail was not asked for.
    particles.particles = {{.particleType = EParticleType::FoamTrail, .particleSystems = {nullptr}},
                           {.particleType = EParticleType::Smoke, .particleSystems = {smoke}}};
    particles.Init(EParticleType::Smoke);
    EXPECT_TRUE(smoke.IsPlaying());
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr("Model ma nastaveny particle na none.")));
}

}  // namespace
}  // namespace Brinmoor
