/*
 * Checks how a light probe manager mixes the colours of the probes near the camera rig, and how
 * shader resources reach the global shader values. Probes are registered per continent;
 * UpdateLight picks the nearest ones of the active continent and mixes them into a target colour,
 * and running frames moves the world light towards it. The fixture plays the manager's
 * surroundings itself, so a test changes the continent by setting a member.
 */
#include "engine/render/CDefaultShaderResources.h"
#include "engine/render/CLightProbeManager.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Time.h"
#include "tests/support/render/RenderTest.h"

namespace OrvelEngine {
namespace {

using Testing::IsColor;

class LightProbeManagerTest : public Testing::StageTest, public ILightProbeSurroundings {
protected:
    LightProbeManagerTest() {
        manager.Construct(*this);
        manager.worldLight = &Make<Light>();
    }

    int ActiveContinent() const override { return continent; }
    Vec3 CameraRigPosition() const override { return rig; }

    /// Probes on the x axis at those distances from the rig, each of its own colour.
    void Register(std::initializer_list<float> distances) {
        std::vector<Ref<CLightProbe>> probes;
        for (const float distance : distances) {
            CLightProbe& probe = Make<CLightProbe>();
            probe.Owner().SetPosition({distance, 0, 0});
            // The red value tells the probes apart: 0.5 stands for distance 5 and -0.5 for -5.
            // Alpha is 0 here, yet the target colour is expected to have alpha 1.
            probe.lightColor = {distance / 10, 0, 0, 0};
            probes.push_back(&probe);
        }
        // A new registration for a continent replaces the earlier one. Were the two lists in the
        // test of the five nearest joined, the kept squares would begin 1, 1, 4, 4.
        manager.RegisterProbes(1, std::move(probes));
    }

    std::vector<float> Kept() const {
        std::vector<float> distances;
        // Distance holds the square of the distance: a probe 3 away is kept with 9.
        for (const auto& kept : manager.NearestProbes())
            distances.push_back(kept.Distance);
        return distances;
    }

    int continent = 1;
    Vec3 rig{};
    CLightProbeManager& manager = Make<CLightProbeManager>();
};

TEST_F(LightProbeManagerTest, NearerProbesWeighMore) {
    // The weights go by the inverse square: 1/1 and 1/3 add up to 4/3, which gives shares of 3/4
    // and 1/4. Plain inverse distances would give about 0.63 and 0.37.
    Register({1, std::sqrt(3.f)});
    manager.UpdateLight();
    // Squared distances 1 and 3: the nearer weighs 3/4.
    EXPECT_NEAR(manager.TargetColor().r, 0.1f * 0.75f + std::sqrt(3.f) / 10 * 0.25f, 1e-5f);
    EXPECT_NEAR(manager.TargetColor().a, 1, 1e-5f);
}

TEST_F(LightProbeManagerTest, OnlyTheFiveNearestCountAndATieReplacesTheFifth) {
    Register({7, 3, 1, 6, 2, 5, 4});
    manager.UpdateLight();
    EXPECT_THAT(Kept(), testing::ElementsAre(1, 4, 9, 16, 25));
    Register({1, 2, 3, 4, 5, -5});
    manager.UpdateLight();
    EXPECT_THAT(Kept(), testing::ElementsAre(1, 4, 9, 16, 25));
    // Both 5 and -5 have the square 25, so the distances alone cannot show which was kept; the
    // colour shows it is the one registered last.
    EXPECT_EQ(manager.NearestProbes()[4].LightProbe->lightColor.r, -0.5f);
}

TEST_F(LightProbeManagerTest, ProbesOnTheRigShareTheLight) {
    // Neither probe is moved, so both are at distance 0, where an inverse square has no value.
    // They get equal shares instead: 0.6 / 2 and 0.4 / 2.
    CLightProbe& red = Make<CLightProbe>();
    red.lightColor = {0.6f, 0, 0, 0};
    CLightProbe& green = Make<CLightProbe>();
    green.lightColor = {0, 0.4f, 0, 0};
    manager.RegisterProbes(1, {&red});
    manager.UpdateLight();
    EXPECT_THAT(manager.TargetColor(), IsColor({0.6f, 0, 0, 1}));
    manager.RegisterProbes(1, {&red, &green});
    manager.UpdateLight();
    EXPECT_THAT(manager.TargetColor(), IsColor({0.3f, 0.2f, 0, 1}));
    green.Owner().SetPosition({2, 0, 0});  // beside one on the rig, a probe away from it counts for nothing
    green.Init();
    manager.UpdateLight();
    EXPECT_THAT(manager.TargetColor(), IsColor({0.6f, 0, 0, 1}));
    Register({4});
    manager.UpdateLight();
    EXPECT_THAT(manager.TargetColor(), IsColor({0.4f, 0, 0, 1}));
}

TEST_F(LightProbeManagerTest, TheLightMovesTowardsTheMixAndStaysWithoutProbes) {
    Register({5});
    manager.worldLight->color = Color::white;
    RunFrames();
    // At a sixtieth of a second the share is 1/30, so red goes from 1 to about 0.983 on its way to
    // 0.5.
    const float share = 2 * Time::Delta();
    EXPECT_THAT(manager.worldLight->color, IsColor(Mix(Color::white, {0.5f, 0, 0, 1}, share), 1e-4f));

    // Nothing is registered for continent 2. The light is still far from its target, so a manager
    // that went on towards the old mix would change it.
    continent = 2;
    const Color before = manager.worldLight->color;
    RunFrames(3);
    EXPECT_EQ(manager.worldLight->color, before);
}

TEST_F(LightProbeManagerTest, ShaderResourcesBecomeGlobalValues) {
    auto resources = std::make_shared<CDefaultShaderResources>();
    auto clouds = std::make_shared<Texture>(Pixels(Int2(2)));
    resources->textures = {{"_CloudsTex", clouds}};
    resources->mainCloudsTiling = {3, 4};
    resources->temp_enableShadows = true;
    resources->OnEnable();
    const ShaderValues& globals = Graphics::Globals();
    EXPECT_EQ(globals.GetTexture("_CloudsTex"), clouds.get());
    EXPECT_EQ(globals.GetVector("_WorldCloudsMainTiling"), Vec4(3, 4, 0, 0));
    EXPECT_TRUE(globals.HasKeyword("_WORLD_SHADOWS"));
    // The second OnEnable has to switch the keyword off; one that merely switched it on when asked
    // would leave it from the first call.
    resources->temp_enableShadows = false;
    resources->OnEnable();
    EXPECT_FALSE(globals.HasKeyword("_WORLD_SHADOWS"));
}

}  // namespace
}  // namespace OrvelEngine
