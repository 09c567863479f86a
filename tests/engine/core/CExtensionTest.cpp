/*
 * Checks the helpers that find the canvas and scaler above a component, and the one that shows or
 * hides a canvas group. The tests start from a chain of three nodes and add parts to it step by
 * step, so each check shows what the last addition changed.
 */
#include "engine/core/CExtension.h"

#include "engine/core/CTimer.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/support/render/RenderTest.h"

namespace OrvelEngine {
namespace {

using namespace CExtension;

class CExtensionTest : public Testing::RenderTest {
protected:
    CExtensionTest() : RenderTest({1280, 720}) {}

    // Declared from the top down, since each node is created under the one before it.
    Node& root = Node::Create("Root");
    Node& panel = Node::Create("Panel", &root);
    Node& row = Node::Create("Row", &panel);
    CTimer& inRow = row.Add<CTimer>();
};

TEST_F(CExtensionTest, FindsTheCanvasThatDrawsAComponentAndItsScaler) {
    EXPECT_EQ(GetRootCanvas(inRow), nullptr);
    EXPECT_EQ(GetRootCanvasScaler(inRow), nullptr);
    // The two finders answer null when there is no canvas, but the factor has no such value to
    // give and throws.
    EXPECT_THROW(GetRootCanvasScalerFactor(inRow), std::logic_error);

    auto& nested = panel.Add<Canvas>();
    EXPECT_EQ(GetRootCanvas(inRow), &nested);
    auto& top = root.Add<Canvas>();
    nested.overrideSorting = true;  // even one that sorts itself has the top one for its root
    EXPECT_EQ(GetRootCanvas(inRow), &top);
    EXPECT_EQ(GetRootCanvas(nested), &top);

    auto& scaler = root.Add<CanvasScaler>();
    EXPECT_EQ(GetRootCanvasScaler(inRow), &scaler);
    // Each axis is divided by its own reference size, 1920 or 1080. At 1280 by 720 both come to
    // two thirds.
    EXPECT_EQ(GetRootCanvasScalerFactor(inRow), Vec2(1280.0f / 1920, 720.0f / 1080));
    // The factor follows the current screen on the next call. At 1024 by 768 the axes differ,
    // about 0.53 and 0.71.
    Screen::Current().SetSize({1024, 768});
    EXPECT_EQ(GetRootCanvasScalerFactor(inRow), Vec2(1024.0f / 1920, 768.0f / 1080));
}

TEST_F(CExtensionTest, ACanvasGroupIsShownAndHiddenAsAWhole) {
    auto& group = panel.Add<CanvasGroup>();
    SetEnableCanvas(group, false);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(group.IsInteractable() || group.BlocksRaycasts());
    SetEnableCanvas(group, true);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(group.IsInteractable() && group.BlocksRaycasts());
}

}  // namespace
}  // namespace OrvelEngine
