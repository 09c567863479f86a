/*
 * Checks how components on a menu's nodes follow the menu's life, and how two sizing components
 * settle their rectangles. The first fixture builds a manager from JSON prefabs, and its menu
 * blends in and out, so the parts can be looked at before, during and after a transition. The
 * background test uses the render fixture because it measures text in a real font. Results depend
 * on how many simulated frames have run, so the order of the Run calls and the checks matters.
 */
#include "engine/ui/CMenuParts.h"

#include "engine/ui/CTextChanges.h"
#include "platform/assets/Assets.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/text/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "tests/engine/ui/MenuFixture.h"
#include "tests/engine/ui/TestMenus.h"
#include "tests/support/render/RenderTest.h"

namespace OrvelEngine {
namespace {

class CMenuPartsTest : public CMenuFixture {
protected:
    // Sets manager as well, so a test has to call this before it uses that pointer.
    CMenuBase& MakeMenu() {
        assets.AddPrefab("Menus/Parts", R"({"CanvasGroup": {}, "CTestMenu": {"menuId": 1,
            "strategies": [{"type": "CMenuStrategyBlend", "speed": 4}]}, "children": {
            "List": {"VerticalLayout": {}, "CUiSubmenuLayout": {}, "children": {"Scroll": {"ScrollView": {"content": "Rows"}, "CUiSubmenuScroll": {}, "children": {"Rows": {"RectTransform": {}}}}}},
            "Buy": {"Button": {}, "CMenuAutoDisableButton": {}, "CUiSubmenuSkipAutoInteractableButtonBehaviour": {}},
            "Badge": {"CUiMenuAutoDisableObject": {}}}})");
        Node& managerTemplate =
            assets.AddPrefab("MenuManager", R"({"CTestMenuManager": {"menuTemplates": [{"Menu": "@Menus/Parts"}]}})");
        manager = &Platform::Instantiate(managerTemplate).Require<CTestMenuManager>();
        manager->Init();
        return *manager->GetMenu<CMenuBase>(1);
    }

    CTestMenuManager* manager = nullptr;
};

TEST_F(CMenuPartsTest, PartsFollowTheMenuFromOpenStartToCloseEnd) {
    Node& menu = MakeMenu().Owner();
    const LayoutGroup& layout = menu.Find("List")->Require<LayoutGroup>();
    const ScrollView& scroll = menu.Find("List/Scroll")->Require<ScrollView>();
    const Button& buy = menu.Find("Buy")->Require<Button>();
    Node& badge = *menu.Find("Badge");
    EXPECT_FALSE(layout.IsEnabled());
    EXPECT_FALSE(scroll.IsEnabled());
    EXPECT_FALSE(badge.IsActiveSelf());

    manager->OpenMenu(1);
    EXPECT_TRUE(layout.IsEnabled());  // before the strategy runs
    EXPECT_TRUE(scroll.IsEnabled());
    EXPECT_TRUE(badge.IsActiveSelf());
    EXPECT_FALSE(buy.IsInteractable());
    // The blend gains 4 alpha per second, so it takes 1 / 4 = 0.25 s and is over after this wait.
    // Until then the button stays locked.
    RunSeconds(0.3f);
    EXPECT_TRUE(buy.IsInteractable());

    manager->CloseMenu(1);
    EXPECT_FALSE(buy.IsInteractable());
    // Two frames of 1/60 s are about 0.03 s, well inside the 0.25 s of the closing blend.
    RunFrames(2);
    EXPECT_TRUE(layout.IsEnabled());  // until the close has ended
    EXPECT_TRUE(badge.IsActiveSelf());
    RunSeconds(0.3f);
    EXPECT_FALSE(layout.IsEnabled());
    EXPECT_FALSE(scroll.IsEnabled());
    EXPECT_FALSE(badge.IsActiveSelf());
    // The lock covers the transitions alone, so a closed menu leaves the button interactable.
    EXPECT_TRUE(buy.IsInteractable());
}

/// Texts lay themselves out with the game's fonts and shaders.
class CUiResizableTextBgTest : public Testing::RenderTest {
protected:
    CUiResizableTextBgTest() {
        stage.Get<BackgroundWork>().awaited = true;
        assets.Open("resources");
    }

    // Members are initialised before the constructor body runs, so the body can already open the
    // resources through this reference.
    Assets& assets = Assets::Install();
};

TEST_F(CUiResizableTextBgTest, ABackgroundFitsItsTextOncePerFrame) {
    Node& label = Node::Create("Label");
    Text& text = label.Add<Text>();
    text.style.font = assets.Find<Font>("lato-bold");
    text.style.size = 32;
    text.SetText("Hi");
    CUiResizableTextBg& background = label.Add<CUiResizableTextBg>();
    background.targetText = text;
    background.padding = {8, 4};
    background.useMaxSize = true;
    background.maxSize = {300, 100};
    background.InitMenuPart();
    const RectTransform& rect = label.Require<RectTransform>();
    RunFrames(1);
    const Vec2 fitted = text.PreferredSize();
    EXPECT_GT(fitted.x, 10);
    // The padding is added once per axis, not once per side: a text 30 wide gets a background 38
    // wide.
    EXPECT_EQ(rect.SizeDelta(), fitted + Vec2(8, 4));
    EXPECT_FALSE(background.IsEnabled());

    background.OnMenuOpenStart();  // listens from now on
    RunFrames(1);
    CTextChanges::Write(text, "A much longer text than fits in the box");
    CTextChanges::Write(text, "A much longer text than fits in the box, and more");
    background.Resize();
    // Enabled means that a fit is pending. The next frame carries it out for the last text written
    // and switches the component off again.
    EXPECT_TRUE(background.IsEnabled());
    RunFrames(1);
    EXPECT_EQ(rect.SizeDelta(), Vec2(300 + 8, 100 + 4));  // wrapped, the text would be taller still
    EXPECT_FALSE(background.IsEnabled());
}

TEST_F(CMenuPartsTest, AFitterIsNoWiderThanTheRootCanvas) {
    Node& root = Node::Create("Root");
    root.Add<Canvas>();
    RunFrames(1);  // places the root canvas on the screen
    Node& bar = Node::Create("Bar", &root);
    RectTransform::Of(bar).SetSizeDelta({2000, 80});
    bar.Add<CUiHorizontalLayoutFitter>();
    RunFrames(1);
    // The width of 2000 is cut to the 1280 of the root canvas, while the height stays as it was.
    EXPECT_EQ(RectTransform::Of(bar).Size(), Vec2(1280, 80));
}

}  // namespace
}  // namespace OrvelEngine
