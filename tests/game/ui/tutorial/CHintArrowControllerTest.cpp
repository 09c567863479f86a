/*
 * Shows hint arrows over a target and steps time to check how they fade, follow, turn and hide.
 * The fixture builds the overlay from an inline prefab and gives the controller its input before
 * Initialize; each test then calls ShowAt, runs frames and reads an arrow back from the pool by
 * index. Arrows stay in the pool after their release, so IsInUse, not the pool's size, tells
 * whether one is busy.
 */
#include "game/ui/tutorial/CHintArrowController.h"

#include "platform/scene/Prefab.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <glm/gtc/quaternion.hpp>

namespace Brinmoor {
namespace {

/// The overlay as the base scene holds it: a canvas with an invisible arrow template under it.
class HintArrows : public Testing::StageTest {
protected:
    HintArrows() {
        Platform::Node& overlay = Platform::Instantiate(assets.AddPrefab("HintArrows", R"({
            "RectTransform": {}, "Canvas": {}, "CHintArrowController": {"arrowTemplate": "Template"},
            "children": {"Template": {"active": false, "RectTransform": {}, "CanvasGroup": {"alpha": 0},
                                      "CHintArrow": {"arrow": "Graphic"},
                                      "children": {"Graphic": {"RectTransform": {}, "Image": {}}}}}})"));
        controller = &overlay.Require<CHintArrowController>();
        canvas = &overlay.Require<Platform::Canvas>();
        controller->Construct(&input);
        controller->Initialize();
        target = &Platform::Node::Create("Target");
        target->SetPosition(Platform::Vec3(300, 200, 0));
    }

    void Press() { input.GetInputKey(EInputKey::LeftMouseButton).UpdateKeyState(EInputKeyState::Down); }
    CHintArrow& Arrow(size_t index) const { return *controller->Pool().at(index); }
    float Alpha(size_t index) const { return Arrow(index).Owner().Require<Platform::CanvasGroup>().Alpha(); }
    // glm::roll gives radians between -pi and pi, so a half turn may read as 180 or as -180, and a
    // comparison has to allow for full turns.
    float Degrees(size_t index) const { return glm::degrees(glm::roll(Arrow(index).Owner().LocalRotation())); }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CInputController& input = Make<CInputController>();
    CHintArrowController* controller = nullptr;
    Platform::Canvas* canvas = nullptr;
    Platform::Node* target = nullptr;
};

TEST_F(HintArrows, AnArrowWaitsFadesInFollowsItsTargetAndHidesAfterItsTime) {
    EXPECT_FALSE(canvas->IsEnabled());
    controller->ShowAt(*target, EArrowDirection::Down);
    EXPECT_TRUE(canvas->IsEnabled());
    RunSeconds(0.15f);
    EXPECT_EQ(Alpha(0), 0) << "still in its start delay";
    RunSeconds(0.45f);
    EXPECT_NEAR(Alpha(0), 1, 1e-3f);
    EXPECT_FLOAT_EQ(Arrow(0).Owner().Position().x, 300);
    target->SetPosition(Platform::Vec3(500, 200, 0));  // a list that scrolls
    RunFrames(1);
    EXPECT_FLOAT_EQ(Arrow(0).Owner().Position().x, 500);
    // About 0.6 s have passed, so this reaches 5.1 s, where an arrow with the default times is
    // still in use. The next half second ends at 5.6 s, by which it has faded out and been
    // released.
    RunSeconds(4.5f);
    EXPECT_TRUE(Arrow(0).IsInUse);
    RunSeconds(0.5f);
    EXPECT_FALSE(Arrow(0).IsInUse);
    EXPECT_EQ(Alpha(0), 0);
    EXPECT_FALSE(canvas->IsEnabled());
}

TEST_F(HintArrows, APressHidesEveryArrowAndEachIsReleasedOnce) {
    controller->ShowAt(*target, EArrowDirection::Down);
    controller->ShowAt(*target, EArrowDirection::Left, 0, -1, 0);
    EXPECT_EQ(controller->Pool().size(), 2u);
    RunSeconds(0.5f);
    Press();
    EXPECT_TRUE(Arrow(0).IsHiding());
    EXPECT_TRUE(Arrow(1).IsHiding());
    Press();  // during the fade-out: nothing more
    RunSeconds(0.4f);
    EXPECT_FALSE(Arrow(0).IsInUse);
    EXPECT_FALSE(Arrow(1).IsInUse);
    EXPECT_FALSE(canvas->IsEnabled());
    controller->ShowAt(*target, EArrowDirection::Up);
    EXPECT_EQ(controller->Pool().size(), 2u) << "a free arrow is used again";
}

TEST_F(HintArrows, EachDirectionTurnsAReusedArrowFromRest) {
    struct SCase {
        EArrowDirection direction;
        float degrees;
    };
    // Each round reuses arrow 0, so a turn added to the last one would show: Left after Up would
    // stand at -270 instead of -90.
    for (const SCase& c : {SCase{EArrowDirection::Up, -180}, SCase{EArrowDirection::Left, -90},
                           SCase{EArrowDirection::None, 45}, SCase{EArrowDirection::DownRight, 45}}) {
        controller->ShowAt(*target, c.direction, 0, 0, 0);
        // Adding 720 keeps the difference positive before the modulo: Up read as 180 gives 180 +
        // 180 + 720 = 1080, which leaves 0. A result of 359.995 is only 0.005 off, hence the
        // smaller way round below.
        const float turned = std::fmod(Degrees(0) - c.degrees + 720, 360.0f);
        EXPECT_NEAR(std::min(turned, 360 - turned), 0, 0.01f) << Platform::EnumName(c.direction);
        RunSeconds(0.5f);
        // The next round needs arrow 0 free, or ShowAt would take another arrow and the old one's
        // turn would be read.
        ASSERT_FALSE(Arrow(0).IsInUse);
    }
}

TEST_F(HintArrows, AConditionOrAGoneTargetHidesTheArrow) {
    bool done = false;
    controller->ShowAt(*target, EArrowDirection::Down, 0, -1, 0, [&] { return done; });
    RunSeconds(0.1f);
    done = true;
    RunFrames(1);
    EXPECT_TRUE(Arrow(0).IsHiding());
    // Lets the fade-out end, so that the next ShowAt gets arrow 0 again.
    RunSeconds(0.4f);

    Platform::Node& item = Platform::Node::Create("Item");
    controller->ShowAt(item, EArrowDirection::Down, 0, -1, 0);
    RunSeconds(0.1f);
    item.Destroy();
    RunFrames(2);
    EXPECT_TRUE(Arrow(0).IsHiding());
    RunSeconds(0.4f);
    EXPECT_FALSE(Arrow(0).IsInUse);

    // Not wanted by the end of its start delay, it never fades in on its way out.
    controller->ShowAt(*target, EArrowDirection::Down, 0, -1, 0.1f, [] { return true; });
    // Looked at after each frame, for a brief flash would be over by the end of the loop.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        ASSERT_LT(Alpha(0), 0.01f) << frame;
    }
    EXPECT_FALSE(Arrow(0).IsInUse);
}

}  // namespace
}  // namespace Brinmoor
