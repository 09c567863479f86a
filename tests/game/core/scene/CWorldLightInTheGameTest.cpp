#include "engine/render/CLightProbeManager.h"
#include "game/core/scene/CGameLaunch.h"
#include "platform/render/Lighting.h"
#include "platform/scene/Node.h"
#include "tests/game/core/scene/GameRun.h"

namespace Brinmoor::Testing {
namespace {

using WorldLightInTheGame = GameRun;

/// The map's sun takes its tint from the light probes of the shown continent, one over each of its regions: the
/// probes are weighed by their distance from the camera rig, which the first view sets over the first region.
TEST_F(WorldLightInTheGame, TheMapsSunTakesTheTintOfTheProbesAroundTheRig) {
    ASSERT_TRUE(StartReadyGame());
    auto* const manager = FindFirst<OrvelEngine::CLightProbeManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->worldLight);
    EXPECT_EQ(manager->worldLight->Owner().name, "Sun");
    ASSERT_EQ(manager->NearestProbes().size(), 3u) << "the first continent's three regions";
    EXPECT_EQ(manager->NearestProbes().front().LightProbe->Owner().name, "Region1");

    RunSeconds(4);
    const Platform::Color target = manager->TargetColor();
    const Platform::Color sun = manager->worldLight->color;
    EXPECT_NEAR(sun.r, target.r, 0.01f);
    EXPECT_NEAR(sun.g, target.g, 0.01f);
    EXPECT_NEAR(sun.b, target.b, 0.01f);
}

}  // namespace
}  // namespace Brinmoor::Testing
