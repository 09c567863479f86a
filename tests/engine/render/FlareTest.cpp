/*
 * Checks where a lens flare shows, how it scales and fades, and what it does with an unknown
 * sprite. The fixture is itself the flare's provider, so moving `sun` moves the flare. Scale and
 * fade are brought up to date as frames go by, so the tests place the sun, run frames and then
 * read the values or take a shot.
 */
#include "engine/render/CPostProcessFlare.h"
#include "platform/render/Collider.h"
#include "tests/engine/render/PostProcessTest.h"
#include "tests/support/LogCapture.h"

namespace OrvelEngine {
namespace {

using Testing::IsColor;

using SElement = CPostProcessFlareSetup::SElement;

/// A round sprite that fades out towards its rim.
std::shared_ptr<Texture> Dot() {
    Pixels dot(Int2(32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // 15.5 is the middle of pixels 0 to 31. Pixel (16, 16) is about 0.71 away and gets a
            // fade of 0.96, while the corner at 21.9 would fall below 0 and is clamped. Squaring
            // softens the rim.
            const float fade = std::clamp(1 - glm::length(Vec2(x, y) - 15.5f) / 16, 0.f, 1.f);
            dot.Set({x, y}, Color::white.WithAlpha(fade * fade));
        }
    return std::make_shared<Texture>(dot);
}

class FlareTest : public Testing::PostProcessTest, public IPostProcessFlareProvider {
protected:
    FlareTest() {
        atlas->texture = Dot();
        atlas->elements = {{.Coordinates = {{0, 0}, {1, 1}}, .Index = 0}};
        // At a sixtieth of a second a frame, 60 / 60 covers the whole fade in one frame, so tests
        // that are not about fading need few frames.
        setup->fadeUpdateSpeed = 60;
        setup->elements = {
            {.Scale = Vec2(14), .Tint = {1, 0.85f, 0.5f}},
            // Near the camera, where the distortion takes them across the middle.
            {.Scale = Vec2(0.15f),
             .Tint = {0.3f, 0.6f, 1, 0.7f},
             .Distance = 0.99f,
             .Type = EPostProcessFlareType::AlphaBlended},
            {.Scale = Vec2(0.08f), .Tint = {0.4f, 0.6f, 1}, .SphericalRotation = true, .Distance = 0.997f},
        };
        flare->atlas = atlas;
        flare->setup = setup;
        flare->SetProvider(*this);
    }

    Vec3 GetSunPosition() override { return sun; }
    Platform::Camera* GetRenderingCamera() override { return &camera; }

    /// Frames a sixtieth of a second apart, the flare fading as it goes.
    void Frames(int count) {
        // Both calls are needed each time: `RunFrames` moves the time on and `DrawFrame` renders
        // the flare.
        for (int frame = 0; frame < count; ++frame) {
            RunFrames();
            rendering.DrawFrame();
        }
    }

    /// A sun that many shares of the view from its middle, far ahead.
    void PlaceSun(Vec2 fromCentre) { sun = camera.ViewportToWorld({Vec2(0.5f) + fromCentre, 100}); }

    Vec3 sun{30, 20, 100};
    std::shared_ptr<CPostProcessFlareAtlas> atlas = std::make_shared<CPostProcessFlareAtlas>();
    std::shared_ptr<CPostProcessFlareSetup> setup = std::make_shared<CPostProcessFlareSetup>();
    std::shared_ptr<CPostProcessFlare> flare = std::make_shared<CPostProcessFlare>();
};

TEST_F(FlareTest, TheFlareShinesAtTheSunAndItsGhostsAcrossTheMiddle) {
    Use({flare});
    flare->isEnabled = false;
    const Pixels plain = ShotWith("Off");
    flare->isEnabled = true;
    Frames(3);
    const Pixels shining = ShotWith("On");

    // The sun's place on the screen depends on the camera, so it is worked out and not written as
    // a fixed pixel.
    const Int2 atSun = Vec2(camera.WorldToScreen(sun));
    EXPECT_THAT(plain.At(atSun), IsColor(Color::black));
    EXPECT_GT(shining.At(atSun).r, 0.5f);
    EXPECT_GT(shining.At(atSun).r, shining.At(atSun).b);
    EXPECT_THAT(shining.At({2, 2}), IsColor(Color::black));
    int lit = 0;  // the ghosts lie on the far side of the middle
    // The sun stands to the upper right of the middle at (48, 48), so its ghosts are looked for in
    // the opposite quarter.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            lit += shining.At({x, y}).b > 0.1f;
    EXPECT_GT(lit, 0);
}

TEST_F(FlareTest, TheScaleGrowsTowardsTheEdgesAndTheFlareFadesBeyondThem) {
    setup->edgeScaleMultiplier = 2;
    Use({flare});
    PlaceSun({0, 0});
    Frames(1);
    EXPECT_NEAR(flare->TargetScale(), 1 + 2.f / 9, 1e-4f);
    // This puts the sun at 0.5 + 0.5 = 1 across the view, right on its edge. The scale gains the
    // full multiplier, 1 + 2 = 3, and the flare is not faded yet.
    PlaceSun({0.5f, 0.2f});
    Frames(1);
    EXPECT_NEAR(flare->TargetScale(), 3, 1e-4f);
    EXPECT_NEAR(flare->CurrentAlpha(), 1, 1e-4f);

    // Slowed down so that a single step can be measured: one frame takes off 5 / 60, leaving about
    // 0.917.
    setup->fadeUpdateSpeed = 5;
    PlaceSun({0.95f, 0});
    Frames(1);
    EXPECT_NEAR(flare->CurrentAlpha(), 1 - 5.f / 60, 1e-3f);
    Frames(60);
    EXPECT_LT(flare->CurrentAlpha(), 0.01f);
}

TEST_F(FlareTest, WhatHidesTheSunFadesTheFlareOnlyWithACollisionMask) {
    auto& wall = Make<BoxCollider>();
    wall.size = Vec3(20, 20, 1);
    // Half the sun's position puts the wall on the line from the origin to the sun.
    wall.Owner().SetPosition(sun * 0.5f);
    wall.Owner().layer = 3;
    Use({flare});
    Frames(4);
    EXPECT_NEAR(flare->CurrentAlpha(), 1, 1e-4f);

    // Bit 3 stands for layer 3, the wall's own. Until now the same wall hid nothing, because the
    // mask did not name its layer.
    setup->collisionMask = 1 << 3;
    Frames(4);
    EXPECT_LT(flare->CurrentAlpha(), 0.01f);
    EXPECT_THAT(ShotWith("").At(Vec2(camera.WorldToScreen(sun))), IsColor(Color::black));
}

TEST_F(FlareTest, AnUnknownSpriteIsAnErrorAndShowsNothing) {
    const Testing::LogCapture log;
    // The atlas holds just index 0, so 4 finds nothing. Exactly one error is expected, and the
    // coordinates come back empty.
    setup->elements[0].Index = 4;
    Use({flare});
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre(testing::HasSubstr("Flare Error - Unknown atlas sprite with index 4")));
    EXPECT_TRUE(atlas->GetCoordinates(4).IsEmpty());
}

}  // namespace
}  // namespace OrvelEngine
