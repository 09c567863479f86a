/*
 * Renders a reflective floor with a red card above it and a green one below, and compares pixels
 * with the colours a mirror should give. The reflection is drawn from a callback that runs before
 * the camera renders, so its texture is ready when the floor is drawn. It has to be switched on
 * with SetActivePlanarReflection, and its size, or whether it is drawn at all, depends on the
 * render quality. The tests also follow the mirror camera's position and the release of texture
 * and camera.
 */
#include "engine/render/CPlanarReflections.h"
#include "platform/render/Graphics.h"
#include "platform/render/Mesh.h"
#include "tests/engine/render/PostProcessTest.h"

namespace OrvelEngine {
namespace {

using Testing::IsColor;

class PlanarReflectionsTest : public Testing::PostProcessTest {
protected:
    PlanarReflectionsTest() {
        camera.Owner().SetPosition({0, 2, -6});
        camera.Owner().SetRotation(LookRotation(glm::normalize(Vec3(0, -0.25f, 1))));
        Floor();
        Card(red, {0, 1.5f, 4}, 2);
        Card(green, {4, -1.5f, 4}, 2);  // under the floor: never in the mirror
        reflections.Init();
        // Ties the reflection to the camera's own rendering: the tests just draw frames and never
        // call it themselves.
        camera.BeforeRender.Add(&reflections, [this] { reflections.ExecuteBeforeCameraRender(camera); });
    }

    void Floor() {
        MeshData data;
        data.AddQuad({-20, 0, -2}, {-20, 0, 30}, {20, 0, 30}, {20, 0, -2}, Color::white);
        auto& floor = Make<MeshRenderer>();
        floor.mesh = std::make_shared<Mesh>(data);
        floor.material = std::make_shared<Material>(Shader::Require("reflective"));
        floor.material->SetColor("_Color", water);
        floor.material->SetFloat("_Reflectivity", reflectivity);
    }

    /// Where the floor shows the mirror image of a point above it.
    Int2 MirrorOf(Vec3 point) const { return Vec2(camera.WorldToScreen({point.x, -point.y, point.z})); }

    // The expected pixels are computed from these two: where the mirror is black, 40 percent of
    // the water remains, which is (0.04, 0.08, 0.16).
    static constexpr Color water{0.1f, 0.2f, 0.4f};
    static constexpr float reflectivity = 0.6f;
    CPlanarReflections& reflections = camera.Owner().Add<CPlanarReflections>();
};

TEST_F(PlanarReflectionsTest, TheFloorMirrorsWhatStandsOnIt) {
    // Taken before the reflection is switched on: the floor shows its plain colour, and no
    // reflection camera has been made yet.
    const Pixels plain = ShotWith("Off");
    EXPECT_THAT(plain.At(MirrorOf({0, 1.5f, 4})), IsColor(water));
    EXPECT_EQ(reflections.ReflectionCamera(), nullptr);

    reflections.SetActivePlanarReflection(true);
    EXPECT_TRUE(Graphics::Globals().HasKeyword("_PLANAR_REFLECTIONS"));
    const Pixels mirrored = ShotWith("On");
    const Color expected = Mix(water, red, reflectivity);
    EXPECT_THAT(mirrored.At(MirrorOf({0, 1.5f, 4})), IsColor(expected, 0.04f));
    EXPECT_THAT(mirrored.At(MirrorOf({0, 1, 4})), IsColor(expected, 0.04f));
    // No card stands at x = -4, so the floor mixes its colour with the mirror's black background.
    EXPECT_THAT(mirrored.At(MirrorOf({-4, 1.5f, 4})), IsColor(Mix(water, Color::black, reflectivity), 0.04f));
    EXPECT_THAT(mirrored.At(Vec2(camera.WorldToScreen({0, 1.5f, 4}))), IsColor(red));
}

TEST_F(PlanarReflectionsTest, WhatLiesUnderThePlaneIsCutFromTheMirror) {
    reflections.SetActivePlanarReflection(true);
    rendering.DrawFrame();
    const Pixels mirror = reflections.ReflectionTexture()->Read();
    EXPECT_EQ(mirror.size, CRenderQuality::Current().RawScreenSize() / 2);
    // The mirror is smaller than the screen, so the place comes from the 0 to 1 viewport position
    // times the mirror's size. The view is the main camera's: a card at height 1.5 is found at
    // -1.5.
    const auto seen = [&](Vec3 point) { return mirror.At(Vec2(camera.WorldToViewport(point)) * Vec2(mirror.size)); };
    EXPECT_THAT(seen({0, -1.5f, 4}), IsColor(red));
    // The green card at -1.5 would be mirrored to 1.5. Black there shows that it was cut away, and
    // not just hidden behind the floor.
    EXPECT_THAT(seen({4, 1.5f, 4}), IsColor(Color::black));
}

TEST_F(PlanarReflectionsTest, TheMirrorCameraStandsAsFarBelowThePlaneAsTheCameraAbove) {
    camera.Owner().SetPosition({1, 5, -6});
    Node& podium = Node::Create("Podium");
    // The plane is now at height 1. The camera at 5 is 4 above it, so the mirror camera belongs at
    // 1 - 4 = -3, with x unchanged.
    podium.SetPosition({0, 1, 0});
    reflections.SetReflectionPoint(&podium);
    reflections.SetActivePlanarReflection(true);
    rendering.DrawFrame();
    ASSERT_NE(reflections.ReflectionCamera(), nullptr);
    const Vec3 mirror = reflections.ReflectionCamera()->Owner().Position();
    EXPECT_NEAR(mirror.x, 1, 1e-5f);
    EXPECT_NEAR(mirror.y, -3, 1e-5f);
    // The reflection camera yields its picture although its component stays disabled.
    EXPECT_FALSE(reflections.ReflectionCamera()->IsEnabled());
}

TEST_F(PlanarReflectionsTest, BelowHighQualityTheReflectionStaysOffAndCostsNothing) {
    CRenderQuality::Current().SetQuality(EQualitySettings::Medium);
    // Counted after the quality is set, so that both frames are drawn at Medium and the reflection
    // is the one thing that could add calls.
    const int plainCalls = rendering.DrawFrame().drawCalls;
    reflections.SetActivePlanarReflection(true);
    EXPECT_FALSE(Graphics::Globals().HasKeyword("_PLANAR_REFLECTIONS"));
    EXPECT_EQ(rendering.DrawFrame().drawCalls, plainCalls);
    EXPECT_EQ(reflections.ReflectionTexture(), nullptr);
    EXPECT_EQ(TakenTextures(), 0);
}

TEST_F(PlanarReflectionsTest, TheTextureKeepsItsSizeUntilCleanedUp) {
    CRenderQuality::Current().SetQuality(EQualitySettings::VeryHigh);
    // Switching off, Init and switching on again bring in the new quality, which gives a texture
    // of the full screen size.
    reflections.SetActivePlanarReflection(false);
    reflections.Init();
    reflections.SetActivePlanarReflection(true);
    rendering.DrawFrame();
    const Int2 full = CRenderQuality::Current().RawScreenSize();
    EXPECT_EQ(reflections.ReflectionTexture()->Size(), full);

    // A change of quality alone does not resize a texture that exists.
    CRenderQuality::Current().SetQuality(EQualitySettings::High);
    rendering.DrawFrame();
    EXPECT_EQ(reflections.ReflectionTexture()->Size(), full);
    // Disabling the component releases both texture and camera. The next frame after enabling
    // makes them anew at half size for High, with no new call to SetActivePlanarReflection.
    reflections.SetEnabled(false);
    EXPECT_EQ(reflections.ReflectionTexture(), nullptr);
    EXPECT_EQ(reflections.ReflectionCamera(), nullptr);
    reflections.SetEnabled(true);
    rendering.DrawFrame();
    EXPECT_EQ(reflections.ReflectionTexture()->Size(), full / 2);
}

}  // namespace
}  // namespace OrvelEngine
