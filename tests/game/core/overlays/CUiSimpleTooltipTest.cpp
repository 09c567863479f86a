/*
 * Runs the tooltip through its whole life on a UI stage: show, fade in, rise, hold, fade out,
 * replacement and kill. A test subclass fills in the references, and in both fixtures Init comes
 * after that wiring. The first fixture exposes the holder and its canvas group, so that height and
 * alpha can be read between timed runs. The second puts the holder under a separate home node and
 * measures ShowAt in screen pixels.
 */
#include "game/core/overlays/CUiSimpleTooltip.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTest.h"

namespace Brinmoor {
namespace {

/// What the prefab sets.
class CTestTooltip : public CUiSimpleTooltip {
public:
    // Adds the group, layout and fitter to the holder itself, so it is meant to run once for a
    // holder, before Init.
    void Wire(Platform::Node& holderNode, Platform::Text& text) {
        holder = holderNode;
        holderCanvasGroup = holderNode.Add<Platform::CanvasGroup>();
        holderLayoutGroup = holderNode.Add<Platform::VerticalLayout>();
        holderSizeFitter = holderNode.Add<Platform::ContentSizeFitter>();
        tooltipText.text = text;
    }
    COMPONENT(CTestTooltip, CUiSimpleTooltip)
};
DEFINE_COMPONENT(CTestTooltip)

/// A tooltip as its prefab builds it: its own canvas, a holder with a group, a layout and a fitter, and a text.
class CUiSimpleTooltipTest : public Testing::UiTest {
protected:
    CUiSimpleTooltipTest() {
        Platform::Node& root = Box("Tooltip", Platform::Anchor::Stretch, {0, 0}, {0, 0}).Owner();
        root.Add<Platform::Canvas>();
        Platform::Node& holder = Box("Holder", Platform::Anchor::Center, {0, 0}, {400, 80}, &root).Owner();
        Platform::Node& label = Box("Text", Platform::Anchor::Center, {0, 0}, {400, 80}, &holder).Owner();
        tooltip = &root.Add<CTestTooltip>();
        Configure(holder, label.Add<Platform::Text>());
        tooltip->Init();
    }

    // The cast holds because the constructor has put a CTestTooltip in the base pointer before
    // calling this. Wire has to come before the Get below, since Wire is what adds the
    // CanvasGroup.
    void Configure(Platform::Node& holder, Platform::Text& text) {
        static_cast<CTestTooltip*>(tooltip)->Wire(holder, text);
        holderNode = &holder;
        group = holder.Get<Platform::CanvasGroup>();
    }

    CUiSimpleTooltip* tooltip = nullptr;
    Platform::Node* holderNode = nullptr;
    Platform::CanvasGroup* group = nullptr;
};

TEST_F(CUiSimpleTooltipTest, ItFadesInRisesHoldsAndFadesOutInRealTime) {
    EXPECT_FALSE(tooltip->IsShowing());
    Platform::Time::SetScale(0);  // a paused game
    tooltip->Show("Warehouse is full");
    EXPECT_TRUE(tooltip->IsShowing());
    EXPECT_EQ(tooltip->ShownText(), "Warehouse is full");
    // The waits split a life of 2.8 s: at 0.5 s the fade in is done, at 2.5 s the text still
    // shows, at 3.0 s it is gone.
    RunSeconds(0.5f);
    EXPECT_NEAR(group->Alpha(), 1, 1e-3f);
    RunSeconds(2.0f);
    EXPECT_TRUE(tooltip->IsShowing());
    EXPECT_GT(holderNode->LocalPosition().y, 30);
    RunSeconds(0.5f);
    EXPECT_FALSE(tooltip->IsShowing());
    // Running out leaves the holder at the top of its rise, unlike Kill, which puts it back to
    // zero. The next Show starts from home in either case.
    EXPECT_NEAR(holderNode->LocalPosition().y, CUiSimpleTooltip::Rise, 0.5f);
    // The checks above are EXPECTs, so a failed one still reaches this line and the static scale
    // is put back.
    Platform::Time::SetScale(1);
}

TEST_F(CUiSimpleTooltipTest, ASecondTextReplacesTheFirstFromTheHomePosition) {
    int shown = 0;
    tooltip->OnShow.AddListener(tooltip, [&] { ++shown; });
    tooltip->Show("First");
    RunSeconds(1);
    const float risen = holderNode->LocalPosition().y;
    EXPECT_GT(risen, 10);
    tooltip->Show("Second");
    // No frame has run since Show, so the call itself must have put the holder back.
    EXPECT_EQ(holderNode->LocalPosition().y, 0);
    EXPECT_EQ(tooltip->ShownText(), "Second");
    // This is 3.5 s after the first Show, past the end of the first text's 2.8 s, so a tooltip
    // that still shows proves that the first run no longer counts.
    RunSeconds(2.5f);
    EXPECT_TRUE(tooltip->IsShowing());  // the second runs its own 2.8 s
    RunSeconds(0.5f);
    EXPECT_FALSE(tooltip->IsShowing());
    EXPECT_EQ(shown, 2);
}

TEST_F(CUiSimpleTooltipTest, KillTakesItOffAtOnce) {
    tooltip->Show("Gone");
    RunSeconds(0.2f);
    tooltip->Kill();
    // No frames run after Kill, so the flag, the alpha and the position must all be reset within
    // the call.
    EXPECT_FALSE(tooltip->IsShowing());
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(holderNode->LocalPosition(), Platform::Vec3(0));
}

/// As the game's prefab has it: a canvas of its own, hidden until it shows, and the holder under a home of its own
/// above the middle of the screen.
class CUiSimpleTooltipAtTest : public Testing::UiTest {
protected:
    CUiSimpleTooltipAtTest() {
        Platform::Node& root = Platform::Node::Create("Tooltip");
        Platform::RectTransform::Of(root);
        root.Add<Platform::Canvas>();
        root.Add<Platform::CanvasScaler>();
        home = &Box("Home", Platform::Anchor::Center, {0, 80}, {0, 0}, &root).Owner();
        holder = &Box("Holder", Platform::Anchor::Center, {0, 0}, {400, 80}, home).Owner();
        Platform::Node& label = Box("Text", Platform::Anchor::Center, {0, 0}, {400, 80}, holder).Owner();
        // The local keeps the CTestTooltip type, which Wire needs. The member of the same name has
        // the base type and is filled through this->.
        auto& tooltip = root.Add<CTestTooltip>();
        tooltip.Wire(*holder, label.Add<Platform::Text>());
        tooltip.Init();
        this->tooltip = &tooltip;
        RunFrames();
    }

    /// The holder's left and right edges on the screen, in pixels.
    std::pair<float, float> Edges() const {
        // The size is read at each call because the holder carries a size fitter, so its width
        // need not stay at the 400 it was built with.
        const Platform::Vec2 size = Platform::RectTransform::Of(*holder).Size();
        return {OnScreen(*holder, {-size.x / 2, 0}).x, OnScreen(*holder, {size.x / 2, 0}).x};
    }

    CUiSimpleTooltip* tooltip = nullptr;
    Platform::Node* home = nullptr;
    Platform::Node* holder = nullptr;
};

TEST_F(CUiSimpleTooltipAtTest, ItRisesFromWhatWasTappedWithinTheScreenAndThenFromHomeAgain) {
    const Platform::Vec3 cell{500, 300, 0};
    tooltip->ShowAt(cell, "Reach level 50 to earn this.");
    RunSeconds(0.1f);
    // ShowAt brings the home node to the tapped point, and the holder, as its child, rises from
    // there.
    EXPECT_NEAR(home->Position().x, cell.x, 0.5f);
    EXPECT_NEAR(home->Position().y, cell.y, 0.5f);
    RunSeconds(1);
    EXPECT_GT(holder->Position().y, cell.y + 10) << "it rises from there";

    // Screen pixels: 1280 wide. A cell by either edge keeps the whole text on the screen, at the cell's height.
    for (const float x : {1270.f, 10.f}) {
        // A holder 400 pixels wide and centred on 1270 would reach to 1470, and centred on 10 it
        // would begin at -190, so both cases need a shift sideways.
        tooltip->ShowAt({x, 300, 0}, "Reach level 50 to earn this.");
        RunSeconds(0.1f);
        const auto [left, right] = Edges();
        EXPECT_GE(left, 0) << x;
        EXPECT_LE(right, 1280) << x;
        EXPECT_NEAR(home->Position().y, 300, 0.5f) << x;
    }

    tooltip->Show("Warehouse is full");
    // Show after ShowAt has to undo the move: home is back at the anchored offset (0, 80) it was
    // built with.
    EXPECT_NEAR(Platform::RectTransform::Of(*home).AnchoredPosition().x, 0, 0.5f);
    EXPECT_NEAR(Platform::RectTransform::Of(*home).AnchoredPosition().y, 80, 0.5f);
}

}  // namespace
}  // namespace Brinmoor
