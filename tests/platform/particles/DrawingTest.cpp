#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/particles/UiParticles.h"
#include "platform/render/Camera.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/render/RenderTest.h"

namespace Platform {
namespace {

using Testing::IsColor;

/// A system that makes still particles only when told to.
void Quiet(ParticleSystem& system) {
    system.Stop(StopBehavior::StopEmittingAndClear);
    system.randomSeed = 3;
    system.startSpeed = RandomRange::Constant(0);
    system.startLifetime = RandomRange::Constant(100);
    system.shape.shape = EmitterShape::Point;
    system.emission.rateOverTime = 0;
}

/// A round puff that fades towards its rim.
std::shared_ptr<Sprite> Puff() {
    Pixels pixels({32, 32});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const float distance = glm::length(Vec2(static_cast<float>(x), static_cast<float>(y)) + 0.5f - 16.f) / 16;
            const float edge = std::clamp(1 - distance, 0.f, 1.f);
            pixels.Set({x, y}, Color::white.WithAlpha(edge * edge * (3 - 2 * edge)));
        }
    return std::make_shared<Sprite>(std::make_shared<Texture>(std::move(pixels)));
}

class WorldDrawingTest : public Testing::RenderTest {
protected:
    explicit WorldDrawingTest(Int2 size = {64, 64}) : RenderTest(size) {
        camera.fieldOfView = 90;
        camera.background = red;
    }

    ParticleSystem& System(Vec3 position) {
        auto& system = Make<ParticleSystem>();
        Quiet(system);
        system.Owner().SetPosition(position);
        return system;
    }

    Color SeenAt(Vec3 point) { return Shot().At(Int2(Vec2(camera.WorldToScreen(point)))); }

    Camera& camera = Make<Camera>();
};

TEST_F(WorldDrawingTest, ParticlesBlendAsTold) {
    ParticleSystem& system = System({0, 0, 10});
    system.startSize = RandomRange::Constant(4);
    system.startColor = RandomColor::Constant(green.WithAlpha(0.5f));
    system.Emit(1);
    EXPECT_THAT(SeenAt({0, 0, 10}), IsColor({0.5f, 0.5f, 0}));
    EXPECT_THAT(SeenAt({3, 0, 10}), IsColor(red)) << "the quad is as large as its size";
    system.blend = Blend::Additive;
    EXPECT_THAT(SeenAt({0, 0, 10}), IsColor({1, 0.5f, 0}));
}

TEST_F(WorldDrawingTest, ASystemIsOneCallFacingTheCameraAndCulledOutOfView) {
    ParticleSystem& system = System({0, 0, 10});
    system.shape = {.shape = EmitterShape::Sphere, .radius = 3};
    system.startSize = RandomRange::Constant(0.5f);
    system.Emit(200);
    const int without = [&] {
        system.SetEnabled(false);
        const int calls = rendering.DrawFrame().drawCalls;
        system.SetEnabled(true);
        system.Emit(200);
        return calls;
    }();
    EXPECT_EQ(rendering.DrawFrame().drawCalls, without + 1);

    // From the side the quads still face the camera.
    system.Clear();
    system.startSize = RandomRange::Constant(4);
    system.startColor = RandomColor::Constant(green);
    system.Emit(1);
    camera.Owner().SetPosition({10, 0, 10});
    camera.Owner().LookAt({0, 0, 10});
    EXPECT_THAT(SeenAt({0, 0, 10}), IsColor(green));

    camera.Owner().LookAt({20, 0, 10});
    EXPECT_EQ(rendering.DrawFrame().drawCalls, without);
}

TEST_F(WorldDrawingTest, BatchedSystemsThatShareTheirLooksAreOneCallDrawnFarToNear) {
    // The near one joins first, so that only the batch's own sorting can put it over the far one.
    ParticleSystem& nearer = System({0, 0, 10});
    ParticleSystem& farther = System({0.5f, 0, 14});
    ParticleSystem& apart = System({-2, 0, 10});
    ParticleSystem& behind = System({0, 0, -10});
    for (ParticleSystem* system : {&nearer, &farther, &apart, &behind}) {
        system->batched = true;
        system->startSize = RandomRange::Constant(1);
        system->SetEnabled(false);
        system->SetEnabled(true);
    }
    nearer.startColor = RandomColor::Constant(green);
    farther.startColor = RandomColor::Constant(blue);
    farther.startSize = RandomRange::Constant(4);
    apart.blend = Blend::Additive;
    for (ParticleSystem* system : {&nearer, &farther, &apart, &behind})
        system->Emit(3);
    const DrawStats without = [&] {
        for (ParticleSystem* system : {&nearer, &farther, &apart, &behind})
            system->SetEnabled(false);
        const DrawStats none = rendering.DrawFrame();
        for (ParticleSystem* system : {&nearer, &farther, &apart, &behind}) {
            system->SetEnabled(true);
            system->Emit(3);
        }
        return none;
    }();
    const int calls = without.drawCalls;

    // The first two share a call; the additive one, though batched, needs its own; the one behind is culled.
    const DrawStats drawn = rendering.DrawFrame();
    EXPECT_EQ(drawn.drawCalls, calls + 2);
    EXPECT_EQ(drawn.triangles - without.triangles, 3 * 3 * 2);
    EXPECT_THAT(SeenAt({0, 0, 10}), IsColor(green)) << "the nearer system is drawn over the farther one";
    EXPECT_THAT(SeenAt({1.5f, 0, 14}), IsColor(blue));

    // One whose looks change leaves the batch's call and is drawn by itself, until it joins again.
    nearer.blend = Blend::Additive;
    EXPECT_EQ(rendering.DrawFrame().drawCalls, calls + 3);
    nearer.blend.reset();
    EXPECT_EQ(rendering.DrawFrame().drawCalls, calls + 2);
    farther.SetEnabled(false);
    EXPECT_EQ(rendering.DrawFrame().drawCalls, calls + 2);
    EXPECT_THAT(SeenAt({1.5f, 0, 14}), IsColor(red));
    nearer.SetEnabled(false);
    EXPECT_EQ(rendering.DrawFrame().drawCalls, calls + 1) << "a batch with nothing in view draws nothing";
}

TEST_F(WorldDrawingTest, ATrailIsLeftBehindAndFades) {
    auto& trail = Make<TrailRenderer>();
    trail.Owner().SetPosition({-4, 0, 10});
    trail.time = 1;
    trail.widthMultiplier = 1;
    trail.minVertexDistance = 0.5f;
    trail.colorGradient = Gradient({{0, green}, {1, green}});
    trail.Clear();
    for (int frame = 1; frame <= 8; ++frame) {
        trail.Owner().SetPosition({-4 + static_cast<float>(frame), 0, 10});
        RunFrames();
    }
    EXPECT_EQ(trail.Points().size(), 9u);
    EXPECT_THAT(SeenAt({-2.5f, 0, 10}), IsColor(green));
    EXPECT_THAT(SeenAt({-2.5f, 1, 10}), IsColor(red)) << "it is as wide as it is told";

    trail.emitting = false;
    RunSeconds(1.1f);
    EXPECT_TRUE(trail.Points().empty());
    EXPECT_THAT(SeenAt({-2.5f, 0, 10}), IsColor(red));
}

class SmokeTest : public WorldDrawingTest {
protected:
    SmokeTest() : WorldDrawingTest({480, 320}) {}
};

TEST_F(SmokeTest, SmokeRisesGrowsAndFades) {
    camera.background = Color::Parse("#9CC8E8").value();
    camera.fieldOfView = 50;
    camera.Owner().SetPosition({0, 2.5f, -4});
    ParticleSystem& smoke = System({0, 0, 4});
    smoke.sprite = Puff();
    smoke.space = SimulationSpace::World;
    smoke.startLifetime = {3, 4};
    smoke.startSpeed = {1.4f, 2};
    smoke.startSize = {0.8f, 1.1f};
    smoke.startRotation = {0, 360};
    smoke.rotationSpeed = {-20, 20};
    smoke.startColor = RandomColor::Between(Color::Parse("#F4F2EE").value(), Color::Parse("#C9C6C0").value());
    smoke.shape = {.shape = EmitterShape::Cone, .radius = 0.15f, .angle = 10};
    smoke.Owner().SetEuler({-90, 0, 0});
    smoke.gravity = {0.5f, 0, 0};
    smoke.drag = 0.35f;
    smoke.emission.rateOverTime = 16;
    smoke.colorOverLifetime = Gradient({{0, Color::white.WithAlpha(0)},
                                        {0.08f, Color::white.WithAlpha(0.95f)},
                                        {0.6f, Color::white.WithAlpha(0.6f)},
                                        {1, Color::white.WithAlpha(0)}});
    smoke.sizeOverLifetime = Curve::Linear(0, 0.5f, 1, 2.6f);
    smoke.duration = 3;
    smoke.Play();
    smoke.Simulate(4);

    const Pixels shot = Shot();
    const Color sky = camera.background;
    const Color above = shot.At(Int2(Vec2(camera.WorldToScreen({0.4f, 2, 4}))));
    EXPECT_GT(above.r, sky.r + 0.1f) << "the column of smoke is lighter than the sky";
    EXPECT_THAT(shot.At(Int2(Vec2(camera.WorldToScreen({-4, 3, 4})))), IsColor(sky));
}

class UiParticlesTest : public Testing::UiTest {};

TEST_F(UiParticlesTest, ParticlesInACanvasSitInSiblingOrder) {
    Solid("Under", red, Anchor::Center, {0, 0}, {600, 600});
    RectTransform& place = Box("Sparks", Anchor::Center, {0, 0}, {10, 10});
    auto& system = place.Owner().Add<ParticleSystem>();
    auto& graphic = place.Owner().Add<UiParticles>();
    Quiet(system);
    system.startSize = RandomRange::Constant(400);
    system.startColor = RandomColor::Constant(green);
    system.Emit(1);
    Solid("Over", blue, Anchor::Center, {150, 0}, {300, 600});
    RunFrames();

    const Pixels shot = Shot();
    EXPECT_THAT(PixelAt(shot, OnScreen(place.Owner(), {-100, 0})), IsColor(green));
    EXPECT_THAT(PixelAt(shot, OnScreen(place.Owner(), {100, 0})), IsColor(blue));
    EXPECT_THAT(PixelAt(shot, OnScreen(place.Owner(), {-250, 0})), IsColor(red));

    // When the last one goes, the canvas forgets it.
    graphic.Stop();
    system.Particles()[0].remainingLifetime = 0;
    RunFrames();
    EXPECT_THAT(PixelAt(Shot(), OnScreen(place.Owner(), {-100, 0})), IsColor(red));
    EXPECT_TRUE(system.IsStopped());
}

TEST_F(UiParticlesTest, ConfettiFallsAndSpins) {
    Solid("Backdrop", Color::Parse("#F6F1E7").value(), Anchor::Center, {0, 0}, {1920, 1080});
    RectTransform& place = Box("Confetti", Anchor::Top, {0, 40}, {10, 10});
    auto& confetti = place.Owner().Add<ParticleSystem>();
    place.Owner().Add<UiParticles>();
    Quiet(confetti);
    confetti.shape = {.shape = EmitterShape::Edge, .radius = 900};
    confetti.startSpeed = {-150, 150};
    confetti.startLifetime = {3, 4};
    confetti.startSize = {18, 30};
    confetti.startRotation = {0, 360};
    confetti.rotationSpeed = {-360, 360};
    confetti.startColor.oneOf = {Color::Parse("#F2A72E").value(), Color::Parse("#3A8DE0").value(),
                                 Color::Parse("#4CAF62").value(), Color::Parse("#D2493F").value(),
                                 Color::Parse("#9B59D0").value()};
    confetti.gravity = {0, -700, 0};
    confetti.drag = 1.2f;
    confetti.emission.bursts = {{.count = 60}, {0.3f, 40, 3, 0.3f}};
    confetti.Play();
    confetti.Simulate(1.5f);
    RunFrames();

    const Pixels shot = Shot();
    int coloured = 0;
    for (int y = 0; y < shot.size.y; y += 8)
        for (int x = 0; x < shot.size.x; x += 8)
            coloured += shot.At({x, y}).b > 0.6f || shot.At({x, y}).b < 0.5f;
    EXPECT_GT(coloured, 60) << "pieces are strewn over the screen";
}

}  // namespace
}  // namespace Platform
