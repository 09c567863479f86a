/*
 * Checks where the hint bubble puts its body and pin, how one text gives way to the next, and when
 * a hint button stops pulsing. The first fixture builds a bubble from an inline prefab and moves a
 * manual clock and the stage on together, so fades run in exact steps. The second builds on it and
 * adds a button tied to a flag in the player's data. Both hand over what their object depends on
 * before they initialise it.
 */
#include "game/core/model/CPlayerDataCustomFlags.h"
#include "game/ui/tutorial/CHintButton.h"
#include "game/ui/tutorial/CPlainTextHintBubble.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/game/CPlayerDataFixture.h"
#include "tests/support/scene/InlineAssets.h"

namespace Brinmoor {
namespace {

using Platform::Vec2;

/// A bubble over a window of 1920 x 1080 units, its body 400 x 100 and its pin 40 high.
class HintBubble : public Testing::PlayerDataTest {
protected:
    HintBubble() {
        Platform::Node& root = Platform::Instantiate(assets.AddPrefab("Bubble", R"({
            "RectTransform": {"size": [1920, 1080]}, "CanvasGroup": {},
            "CPlainTextHintBubble": {"childContentHolder": "Body", "pinArrow": "Pin", "content": "Body/Text"},
            "children": {"Body": {"RectTransform": {"size": [400, 100]},
                                  "children": {"Text": {"RectTransform": {}, "Text": {}}}},
                         "Pin": {"RectTransform": {"size": [40, 40]}}}})"));
        bubble = &root.Require<CPlainTextHintBubble>();
        bubble->Construct(&input);
        bubble->Initialize();
    }
    // A destructor's body runs before the members are destroyed, so the bubble is disposed of
    // while the stage and the input still exist.
    ~HintBubble() override { bubble->Dispose(); }

    void Frames(int count) {
        // The clock moves before the stage runs, so each frame sees its new time. A step is about
        // 1/60 s: 15 frames make a quarter of a second.
        for (int frame = 0; frame < count; ++frame) {
            clock.Advance(std::chrono::microseconds(16'667));
            stage.RunFrame();
        }
    }
    /// Where a point of the window, in units from its bottom-left corner, stands in the world.
    Platform::Vec3 At(Vec2 point) {
        // The mark hangs under the bubble's root, whose rectangle is the window. With anchors and
        // pivot at the bottom left, its anchored position is the plain offset from that corner.
        Platform::Node& mark = Platform::Node::Create("Mark", &bubble->Owner());
        Platform::RectTransform& rect = mark.Add<Platform::RectTransform>();
        rect.SetPivot(Vec2(0));
        rect.SetAnchors(Vec2(0), Vec2(0));
        rect.SetAnchoredPosition(point);
        return mark.Position();
    }
    Vec2 Body() const { return bubble->Content().AnchoredPosition(); }
    Vec2 Pin() const { return bubble->Pin().AnchoredPosition(); }

    Platform::ManualClock clock;
    Platform::Stage stage;
    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CInputController& input = Platform::Node::Create("Input").Add<CInputController>();
    CPlainTextHintBubble* bubble = nullptr;
};

TEST_F(HintBubble, TheBodyStaysInsideTheWindowAndThePinFollowsThePoint) {
    struct SCase {
        Vec2 point;
        float offset;
        bool pinOnTop;
        Vec2 body;
        Vec2 pin;
        float pinScaleY;
    };
    // The body is given by its bottom-left corner and the pin by its middle: 960 - 200 = 760. In
    // the last case 100 - 200 = -100 is pushed to 40, the body's height is 1000 - 170 + 36 = 866,
    // and the pin sits 36 above its top, at 866 + 100 + 36 = 1002.
    const SCase cases[] = {
        // Above an info button in the middle: body centred, 25 + 36 up; the pin under it.
        {{960, 500}, 25, false, {760, 561}, {960, 525}, 1},
        // Near the right edge: the body keeps 40 inside, the pin 80.
        {{1900, 500}, 25, false, {1480, 561}, {1840, 525}, 1},
        // Below the XP bar at the top left: the body hangs below, the pin mirrored on its top edge.
        {{100, 1000}, -170, true, {40, 866}, {100, 1002}, -1},
    };
    for (const SCase& c : cases) {
        bubble->ShowHintBubble(At(c.point), "12/40", c.pinOnTop, c.offset, {});
        // From the second case on a bubble is already up, so these 20 frames must also cover the
        // change to the new place.
        Frames(20);
        EXPECT_NEAR(Body().x, c.body.x, 0.01f) << c.point.x;
        EXPECT_NEAR(Body().y, c.body.y, 0.01f) << c.point.x;
        EXPECT_NEAR(Pin().x, c.pin.x, 0.01f) << c.point.x;
        EXPECT_NEAR(Pin().y, c.pin.y, 0.01f) << c.point.x;
        EXPECT_EQ(bubble->Pin().Owner().LocalScale().y, c.pinScaleY) << c.point.x;
    }
}

TEST_F(HintBubble, ASecondTextFadesTheFirstOutAndAPressHidesItOnce) {
    int hidden = 0;
    bubble->ShowHintBubble(At({960, 500}), "First", false, 25, Platform::Unowned([&] { ++hidden; }));
    EXPECT_EQ(bubble->Alpha(), 0);
    Frames(15);
    EXPECT_NEAR(bubble->Alpha(), 1, 1e-3f);
    bubble->ShowHintBubble(At({300, 300}), "Second", false, 25, Platform::Unowned([&] { ++hidden; }));
    // After only 50 ms the fade-out is under way, and the body still stands at the first point's
    // 960 - 200 = 760. It moves to 300 - 200 = 100 once the second text shows.
    Frames(3);
    EXPECT_LT(bubble->Alpha(), 1) << "the first fades out before the second shows";
    EXPECT_NEAR(Body().x, 760, 0.01f);
    Frames(30);
    EXPECT_NEAR(bubble->Alpha(), 1, 1e-3f);
    EXPECT_NEAR(Body().x, 100, 0.01f);

    input.GetInputKey(EInputKey::LeftMouseButton).UpdateKeyState(EInputKeyState::Down);
    input.GetInputKey(EInputKey::Escape).UpdateKeyState(EInputKeyState::Down);
    Frames(20);
    EXPECT_EQ(bubble->Alpha(), 0);
    // Both showings share the counter, so 1 means that the replacement, the mouse press and the
    // Escape during the fade-out led to a single call in all.
    EXPECT_EQ(hidden, 1);
}

class HintButtons : public HintBubble {
protected:
    HintButtons() {
        Platform::Node& node =
            Platform::Instantiate(assets.AddPrefab("HintButton", R"({"RectTransform": {}, "Image": {}, "Button": {},
                                               "CHintButton": {"id": "RarityHintSeen"}})"));
        button = &node.Require<CHintButton>();
        button->Construct(&customFlags);
        button->Init();
    }
    CHintButton* button = nullptr;
};

TEST_F(HintButtons, ItPulsesUntilTheFirstPressAndThenForGood) {
    // The two listeners add different amounts, so the sum tells which ran: 1 is the second alone,
    // 10 the first alone, 11 both.
    int calls = 0;
    button->AddListener(Platform::Unowned([&] { calls += 10; }));
    button->AddListener(Platform::Unowned([&] { ++calls; }));  // replaces the first
    button->SetActive(true);
    EXPECT_TRUE(button->IsPulsing());
    button->Owner().Require<Platform::Button>().Clicked.Raise();
    EXPECT_FALSE(button->IsPulsing());
    EXPECT_TRUE(customFlags.GetValueBool(ServerData::ECustomPlayerData::RarityHintSeen));
    EXPECT_EQ(calls, 1);
    // Switching the button off and on again must not restart the pulse, because the flag set by
    // the first press is still there.
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_FALSE(button->IsPulsing());
    button->OnClick();
    EXPECT_EQ(calls, 2);
    Settle();
}

}  // namespace
}  // namespace Brinmoor
