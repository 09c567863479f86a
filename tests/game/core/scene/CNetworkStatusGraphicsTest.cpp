/*
 * Builds a small status prefab, swaps the source of its network state and checks that the canvas
 * and its group's alpha follow. Time has to run after each change before the result is read.
 */
#include "game/core/scene/CNetworkStatusGraphics.h"

#include "engine/core/CNetworkReachability.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using OrvelEngine::ENetworkReachability;

using NetworkStatus = Testing::StageTest;

TEST_F(NetworkStatus, TheNetworkSignShowsWhileThereIsNoNetworkAndGoesWhenItIsBack) {
    Testing::InlineAssets& assets = Testing::InlineAssets::Install();
    // The tweener field names the child Sign, whose own tweener does not start by itself.
    const Node& prefab = assets.AddPrefab("Status", R"({
        "Canvas": {}, "CanvasGroup": {}, "CNetworkReachability": {}, "CNetworkStatusGraphics": {"tweener": "Sign"},
        "children": {"Sign": {"CTweener": {"autoActive": false}}}})");
    Node& status = Instantiate(prefab.Require<CNetworkStatusGraphics>()).Owner();
    auto& reachability = *status.Get<OrvelEngine::CNetworkReachability>();
    const Canvas& canvas = *status.Get<Canvas>();
    const CanvasGroup& group = *status.Get<CanvasGroup>();
    RunSeconds(0.5f);
    EXPECT_FALSE(canvas.IsEnabled());
    EXPECT_EQ(group.Alpha(), 0);

    ENetworkReachability network = ENetworkReachability::NotReachable;
    // The callback reads the variable on each call, so assigning it below is enough to bring the
    // network back.
    reachability.platformReachability = [&network] { return network; };
    RunSeconds(0.5f);
    EXPECT_TRUE(canvas.IsEnabled());
    EXPECT_EQ(group.Alpha(), 1);

    network = ENetworkReachability::ReachableViaLocalAreaNetwork;
    // Going away is given three seconds, where half a second was enough for the sign to appear.
    RunSeconds(3);
    EXPECT_FALSE(canvas.IsEnabled());
    EXPECT_EQ(group.Alpha(), 0);
}

}  // namespace
}  // namespace Brinmoor
