#include "game/ui/tutorial/CTutorialHighlight.h"

#include "game/ui/tutorial/CTutorialHand.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/scene/InlineAssets.h"

namespace Brinmoor {
namespace {

using Platform::Anchor;
using Platform::Vec2;

/// Two buttons under a highlight that lies over the whole canvas, as the base scene lays it out.
class TutorialHighlight : public Testing::UiTest {
protected:
    TutorialHighlight() {
        canvasNode.Add<Platform::GraphicRaycaster>();
        target = &Button("Target", {0, 0});
        other = &Button("Other", {600, 300});
        Platform::Node& overlay = Platform::Instantiate(assets.AddPrefab("Highlight", R"({
            "RectTransform": {"anchor": "Stretch", "size": [0, 0]}, "Canvas": {}, "GraphicRaycaster": {}, "CanvasGroup": {}, "Image": {"color": [0, 0, 0, 0.5]},
            "CTutorialHighlight": {"highlightRect": "Frame", "gradientRect": "Frame/Gradient"},
            "children": {"Frame": {"RectTransform": {}, "children": {"Gradient": {"RectTransform": {}}}}}})"),
                                                        &canvasNode);
        highlight = &overlay.Require<CTutorialHighlight>();
        highlight->Initialize();
    }

    Platform::Button& Button(std::string name, Vec2 at) {
        Platform::Image& image = Solid(std::move(name), Platform::Color(1, 1, 1, 1), Anchor::Center, at, {200, 100});
        Platform::Button& button = image.Owner().Add<Platform::Button>();
        button.Clicked.Add(&button, [this, &button] { clicked.push_back(button.Owner().name); });
        return button;
    }
    /// Whether the highlight takes a touch at a point of the target's own space.
    bool Takes(Vec2 local) const {
        const Platform::Vec3 world = target->Owner().ToWorld(Platform::Vec3(local, 0));
        return highlight->IsRaycastLocationValid(Vec2(highlight->Owner().ToLocal(world)));
    }

    /// Where the buttons are, in canvas units from the bottom left.
    static constexpr Vec2 targetAt{960, 540};
    static constexpr Vec2 otherAt{1560, 840};
    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    Platform::Button* target = nullptr;
    Platform::Button* other = nullptr;
    CTutorialHighlight* highlight = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(TutorialHighlight, OnlyTheFrameLetsTouchesThroughOnceItHasFadedIn) {
    highlight->ShowAt(&Platform::RectTransform::Of(target->Owner()), {16, 16}, {0, 0}, 0, 0.3f);
    EXPECT_TRUE(Takes({0, 0})) << "while fading in, every touch is taken";
    RunSeconds(0.4f);
    EXPECT_TRUE(highlight->IsActive());
    EXPECT_NEAR(highlight->Alpha(), 1, 1e-3f);
    Tap(targetAt);
    Tap(otherAt);
    EXPECT_EQ(clicked, std::vector<std::string>{"Target"});

    // The target's own rectangle counts, not the frame's margin around it.
    EXPECT_FALSE(Takes({-99.9f, -49.9f}));
    EXPECT_FALSE(Takes({99.9f, 49.9f}));
    EXPECT_TRUE(Takes({100.1f, 0}));
    EXPECT_TRUE(Takes({0, 50.1f}));
    highlight->AddAdditionalTargetRect(Platform::RectTransform::Of(other->Owner()));
    Tap(otherAt);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Target", "Other"}));
}

TEST_F(TutorialHighlight, DisablingLetsEverythingThroughAlsoDuringTheShowDelay) {
    highlight->Disable(0.3f);  // not shown: nothing changes
    EXPECT_FALSE(highlight->IsActive());

    highlight->ShowAt(&Platform::RectTransform::Of(target->Owner()), {0, 0}, {0, 0}, 1.0f, 0.3f);
    RunSeconds(0.5f);  // still in the delay
    highlight->Disable(0);
    RunSeconds(2);
    EXPECT_FALSE(highlight->IsActive());
    EXPECT_EQ(highlight->Alpha(), 0);
    Tap(otherAt);
    EXPECT_EQ(clicked, std::vector<std::string>{"Other"});
}

TEST_F(TutorialHighlight, AHighlightOnNothingTakesEveryTouch) {
    highlight->ShowAt(nullptr, {0, 0}, {0, 0}, 0, 0);
    RunSeconds(0.1f);
    Tap(targetAt);
    Tap(otherAt);
    EXPECT_TRUE(clicked.empty());
    highlight->Disable(0);
    RunSeconds(0.1f);
    Tap(targetAt);
    EXPECT_EQ(clicked, std::vector<std::string>{"Target"});
}

/// A frame grows by its step's margin around the target, but keeps 8 units inside the screen: near an edge, or with a
/// margin wider than the screen, it stops there and still holds the whole target. Canvas units, 1920 x 1080.
TEST_F(TutorialHighlight, AFrameGrowsByItsMarginButStaysOnTheScreen) {
    struct Case {
        const char* what;
        bool onOther;
        Vec2 sizeOffset;
        Vec2 min, max;
    } const cases[] = {
        {"in the middle, whole", false, {16, 16}, {852, 482}, {1068, 598}},
        {"near the top, cut at the top", true, {250, 550}, {1335, 515}, {1785, 1072}},
        {"wider than the screen, the screen", false, {3000, 3000}, {8, 8}, {1912, 1072}},
    };
    for (const Case& c : cases) {
        Platform::Button* framed = c.onOther ? other : target;
        highlight->ShowAt(&Platform::RectTransform::Of(framed->Owner()), c.sizeOffset, {0, 0}, 0, 0);
        RunSeconds(0.1f);
        const Platform::RectTransform& frame = highlight->Frame();
        const Vec2 centre = Vec2(highlight->Owner().ToLocal(frame.Owner().Position())) + Vec2(960, 540);
        EXPECT_NEAR(centre.x - frame.Size().x / 2, c.min.x, 0.01f) << c.what;
        EXPECT_NEAR(centre.y - frame.Size().y / 2, c.min.y, 0.01f) << c.what;
        EXPECT_NEAR(centre.x + frame.Size().x / 2, c.max.x, 0.01f) << c.what;
        EXPECT_NEAR(centre.y + frame.Size().y / 2, c.max.y, 0.01f) << c.what;
    }
    // The touch still goes through where the target is, and only there.
    Tap(otherAt);
    EXPECT_TRUE(clicked.empty());
    Tap(targetAt);
    EXPECT_EQ(clicked, std::vector<std::string>{"Target"});
}

}  // namespace
}  // namespace Brinmoor

namespace Brinmoor {
namespace {

class TutorialHand : public Testing::UiTest {
protected:
    TutorialHand() {
        hand = &Platform::Instantiate(assets.AddPrefab("Hand", R"({
            "RectTransform": {"size": [96, 96]}, "CanvasGroup": {}, "CTutorialHand": {"handCanvasGroup": "Graphic"},
            "children": {"Graphic": {"RectTransform": {}, "CanvasGroup": {}, "Image": {}}}})"),
                                      &canvasNode)
                    .Require<CTutorialHand>();
        hand->Init();
        graphic = &hand->Owner().Find("Graphic")->Require<Platform::CanvasGroup>();
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CTutorialHand* hand = nullptr;
    Platform::CanvasGroup* graphic = nullptr;
};

TEST_F(TutorialHand, ItWaitsThenPressesSlidesAndFadesOverAndOverUntilReleased) {
    hand->Release();  // not on: nothing
    EXPECT_FALSE(hand->IsActive);
    hand->ShowAt({100, 100, 0}, {500, 100, 0}, 0.5f);
    EXPECT_TRUE(hand->IsActive);
    RunSeconds(0.4f);
    EXPECT_FALSE(hand->IsLooping());
    EXPECT_EQ(graphic->Alpha(), 0);
    RunSeconds(0.5f);  // 0.4 s into the loop: faded in at the origin
    EXPECT_TRUE(hand->IsLooping());
    EXPECT_NEAR(hand->Owner().LocalPosition().x, 100, 1);
    RunSeconds(2.2f);  // slid across, fading out
    EXPECT_NEAR(hand->Owner().LocalPosition().x, 500, 1);
    EXPECT_LT(graphic->Alpha(), 1);
    RunSeconds(0.3f);  // 2.8 s a round: back at the origin
    EXPECT_NEAR(hand->Owner().LocalPosition().x, 100, 1);
    hand->Release();
    RunSeconds(0.3f);
    EXPECT_FALSE(hand->IsActive);
    EXPECT_FALSE(hand->IsLooping());
    EXPECT_EQ(hand->Owner().Require<Platform::CanvasGroup>().Alpha(), 0);
}

}  // namespace
}  // namespace Brinmoor
