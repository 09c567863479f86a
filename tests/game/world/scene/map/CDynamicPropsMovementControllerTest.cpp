#include "game/world/scene/map/CDynamicPropsMovementController.h"

#include "platform/motion/Clip.h"
#include "platform/motion/ClipPlayer.h"
#include "serverdata/protocol/ITimeProvider.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using Platform::ClipPlayer;
using Platform::Node;

TEST(CDynamicPropsMovementController, AClipGoesOnByTheTimeSinceTheWorldWasFirstShown) {
    struct SCase {
        int64_t elapsed;
        float length;
        int64_t seconds;
    };
    // Beyond one length the time is reduced to the clip; a whole number of lengths, a short clip or a time within
    // the first length stays as it is.
    for (const auto& [elapsed, length, seconds] : {SCase{25, 10, 5}, SCase{20, 10, 20}, SCase{7, 10, 7},
                                                   SCase{25, 10.9f, 5}, SCase{25, 0.5f, 25}, SCase{0, 10, 0}})
        EXPECT_EQ(CDynamicPropsMovementController::PlaybackSeconds(elapsed, length), seconds)
            << elapsed << " s of a " << length << " s clip";
}

struct CServerClock final : ServerData::ITimeProvider {
    int64_t GetTime() const override { return now; }
    int64_t now = 1'700'000'000;
};

/// A region with a mill that turns from the start and a crane on a building site that is still hidden, both on the
/// same ten-second loop that moves them one unit a second.
class CDynamicPropsInARegion : public ::Testing::StageTest {
protected:
    CDynamicPropsInARegion() {
        auto& assets = ::Testing::InlineAssets::Install();
        loop = assets.Add<Platform::Clip>(
            "Loop", R"({"loop": true, "length": 10, "tracks": {"position.x": [[0, 0, 1], [10, 10, 1]]}})");
        site.SetActive(false);
        for (Node* prop : {&mill, &crane}) {
            ClipPlayer& player = prop->Add<ClipPlayer>();
            player.clips = {loop};
            player.autoPlay = true;
        }
        controller.Construct(serverTime);
        controller.Init();
        controller.AddRegionAnimations(props.Animations());
    }

    std::shared_ptr<Platform::Clip> loop;
    CServerClock serverTime;
    Node& region = Node::Create("Region");
    CRegionDynamicPropsMovementManager& props = region.Add<CRegionDynamicPropsMovementManager>();
    Node& mill = Node::Create("Mill", &region);
    Node& site = Node::Create("Site", &region);
    Node& crane = Node::Create("Crane", &site);
    CDynamicPropsMovementController& controller = Make<CDynamicPropsMovementController>();
};

TEST_F(CDynamicPropsInARegion, APropShownAfterTheWorldIsSetGoesOnInStepWithTheOthers) {
    serverTime.now += 25;
    controller.CalculateThePositions();
    EXPECT_FLOAT_EQ(mill.LocalPosition().x, 5);

    // The site comes up while the world is shown: its crane carries on where the mill is, not from zero.
    site.SetActive(true);
    EXPECT_FLOAT_EQ(crane.LocalPosition().x, 5);
    RunSeconds(2);
    EXPECT_NEAR(crane.LocalPosition().x, mill.LocalPosition().x, 1e-4f);
    EXPECT_GT(crane.LocalPosition().x, 6.9f);
}

}  // namespace
}  // namespace Brinmoor
