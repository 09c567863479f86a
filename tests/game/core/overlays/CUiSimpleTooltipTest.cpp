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
    RunSeconds(0.5f);
    EXPECT_NEAR(group->Alpha(), 1, 1e-3f);
    RunSeconds(2.0f);
    EXPECT_TRUE(tooltip->IsShowing());
    EXPECT_GT(holderNode->LocalPosition().y, 30);
    RunSeconds(0.5f);
    EXPECT_FALSE(tooltip->IsShowing());
    EXPECT_NEAR(holderNode->LocalPosition().y, CUiSimpleTooltip::Rise, 0.5f);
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
    EXPECT_EQ(holderNode->LocalPosition().y, 0);
    EXPECT_EQ(tooltip->ShownText(), "Second");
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
    EXPECT_FALSE(tooltip->IsShowing());
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(holderNode->LocalPosition(), Platform::Vec3(0));
}

}  // namespace
}  // namespace Brinmoor
