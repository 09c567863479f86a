/// Taps and holds on a box of the tappable layer in the world scene, told to the handlers on it by the world's
/// collision detection: what counts as a click, what as a hold, the locks that switch it off, and a handler that
/// takes its object away while the others are still to be told.
#include "game/core/base/CLayers.h"
#include "game/core/ui/ICollisionHandler.h"
#include "platform/render/Collider.h"
#include "platform/scene/ComponentType.h"
#include "tests/game/world/scene/WorldSceneTest.h"

#include <gtest/gtest.h>

namespace Brinmoor::Testing {

/// Counts what it is told into `counts`, which outlives it; on a click, it may destroy its node.
class CCountingHandler final : public Platform::Component, public ICollisionHandler {
public:
    struct SCounts {
        int clicks = 0;
        int holds = 0;
    };
    void OnPointerClick() override {
        ++counts->clicks;
        if (destroysOnClick)
            Owner().Destroy();
    }
    void OnPointerHold() override { ++counts->holds; }

    SCounts* counts = nullptr;
    bool destroysOnClick = false;

private:
    COMPONENT(CCountingHandler, Platform::Component)
};
DEFINE_COMPONENT(CCountingHandler)

namespace {

using namespace Platform;

class CCollisionDetectionTest : public WorldSceneTest {
public:
    CCollisionDetectionTest() {
        box.layer = CLayer::Building;
        box.Add<BoxCollider>().size = Vec3(8);
        first.counts = &firstCounts;
        second.counts = &secondCounts;
        detection = scenes.FindAll<CWorldCollisionDetection>().at(0);
        input.FeedPointer(OnBox());
        RunFrames();
    }
    Vec2 OnBox() const { return camera.WorldToScreen({0, 0, 0}); }
    void Press(bool down) {
        input.FeedKey(Key::LeftMouse, down);
        RunFrames();
    }
    void Hold(float seconds) {
        Press(true);
        RunSeconds(seconds);
        Press(false);
    }
    void MoveTo(Vec2 at) {
        input.FeedPointer(at);
        RunFrames();
    }

    Node& box = Node::Create("Box");
    CCountingHandler& first = box.Add<CCountingHandler>();
    CCountingHandler& second = box.Add<CCountingHandler>();
    CCountingHandler::SCounts firstCounts;
    CCountingHandler::SCounts secondCounts;
    CWorldCollisionDetection* detection = nullptr;
};

TEST_F(CCollisionDetectionTest, AStillShortPressClicksAStillLongOneHoldsAndAMovedOneDoesNeither) {
    struct SCase {
        const char* press;
        std::function<void(CCollisionDetectionTest&)> play;
        int clicks;
        int holds;
    };
    const SCase cases[] = {
        {"short and still", [](auto& t) { t.Press(true), t.Press(false); }, 1, 0},
        {"moved away and back",
         [](auto& t) {
             t.Press(true);
             t.MoveTo(t.OnBox() + Vec2(60, 0));
             t.MoveTo(t.OnBox());
             t.Press(false);
         },
         0, 0},
        {"held still past the threshold", [](auto& t) { t.Hold(CCollisionDetectionBase::TimeHoldThreshold + 0.2f); }, 0,
         1},
        {"held twice as long", [](auto& t) { t.Hold(2 * CCollisionDetectionBase::TimeHoldThreshold + 0.2f); }, 0, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.press);
        firstCounts = secondCounts = {};
        c.play(*this);
        RunFrames();
        EXPECT_EQ(firstCounts.clicks, c.clicks);
        EXPECT_EQ(firstCounts.holds, c.holds);
        EXPECT_EQ(secondCounts.clicks, c.clicks) << "every handler on the object is told";
        EXPECT_EQ(secondCounts.holds, c.holds);
    }
}

TEST_F(CCollisionDetectionTest, ALockAddedTwiceIsLiftedByOneRemoval) {
    const CInputLock lock{"Test"};
    detection->AddInputLock(lock);
    detection->AddInputLock(lock);
    Press(true), Press(false);
    EXPECT_EQ(firstCounts.clicks, 0) << "locked";
    detection->RemoveInputLock(lock);
    EXPECT_TRUE(detection->IsEnabled());
    Press(true), Press(false);
    EXPECT_EQ(firstCounts.clicks, 1);
}

TEST_F(CCollisionDetectionTest, AHandlerThatDestroysItsObjectLeavesTheOthersOnItUntold) {
    first.destroysOnClick = true;
    Press(true), Press(false);
    RunFrames();
    EXPECT_EQ(firstCounts.clicks, 1);
    EXPECT_EQ(secondCounts.clicks, 0) << "gone with its object";
    Press(true), Press(false);
    EXPECT_EQ(firstCounts.clicks, 1) << "nothing is left to tap";
}

}  // namespace
}  // namespace Brinmoor::Testing
