#include "engine/ui/CMenuParts.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "tests/engine/ui/MenuFixture.h"
#include "tests/engine/ui/TestMenus.h"

namespace OrvelEngine {
namespace {

class CMenuPartsTest : public CMenuFixture {
protected:
    CMenuBase& MakeMenu() {
        assets.AddPrefab("Menus/Parts", R"({"CanvasGroup": {}, "CTestMenu": {"menuId": 1,
            "strategies": [{"type": "CMenuStrategyBlend", "speed": 4}]}, "children": {
            "List": {"VerticalLayout": {}, "CUiSubmenuLayout": {}},
            "Buy": {"Button": {}, "CMenuAutoDisableButton": {}, "CUiSubmenuSkipAutoInteractableButtonBehaviour": {}},
            "Badge": {"CUiMenuAutoDisableObject": {}},
            "Label": {"CTestText": {"text": "Hi"}, "CUiResizableTextBg": {"targetText": ".", "padding": [8, 4],
                      "useMaxSize": true, "maxSize": [300, 100]}}}})");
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
    const Button& buy = menu.Find("Buy")->Require<Button>();
    Node& badge = *menu.Find("Badge");
    EXPECT_FALSE(layout.IsEnabled());
    EXPECT_FALSE(badge.IsActiveSelf());

    manager->OpenMenu(1);
    EXPECT_TRUE(layout.IsEnabled());  // before the strategy runs
    EXPECT_TRUE(badge.IsActiveSelf());
    EXPECT_FALSE(buy.IsInteractable());
    RunSeconds(0.3f);
    EXPECT_TRUE(buy.IsInteractable());

    manager->CloseMenu(1);
    EXPECT_FALSE(buy.IsInteractable());
    RunFrames(2);
    EXPECT_TRUE(layout.IsEnabled());  // until the close has ended
    EXPECT_TRUE(badge.IsActiveSelf());
    RunSeconds(0.3f);
    EXPECT_FALSE(layout.IsEnabled());
    EXPECT_FALSE(badge.IsActiveSelf());
    EXPECT_TRUE(buy.IsInteractable());
}

TEST_F(CMenuPartsTest, ABackgroundFitsItsTextOncePerFrame) {
    Node& label = *MakeMenu().Owner().Find("Label");
    CUiResizableTextBg& background = label.Require<CUiResizableTextBg>();
    CTestText& text = label.Require<CTestText>();
    const RectTransform& rect = label.Require<RectTransform>();
    RunFrames(1);
    EXPECT_EQ(rect.SizeDelta(), Vec2(20 + 8, 20 + 4));
    EXPECT_FALSE(background.IsEnabled());

    manager->OpenMenu(1);
    text.SetText("A much longer text than fits in the box");
    ITextElement::TextChanged().Invoke(text);
    ITextElement::TextChanged().Invoke(text);
    background.Resize();
    EXPECT_TRUE(background.IsEnabled());
    RunFrames(1);
    EXPECT_EQ(rect.SizeDelta(), Vec2(300 + 8, 20 + 4));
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
    EXPECT_EQ(RectTransform::Of(bar).Size(), Vec2(1280, 80));
}

}  // namespace
}  // namespace OrvelEngine
