/*
 * Checks what a tweener inside a menu does when that menu closes and opens again. The fixture
 * builds a menu with a tweener on a child node, OpenAndTween starts a movement once the menu is
 * open, and the tests then close the menu and ask whether the tween still runs.
 */
#include "engine/core/tweens/CTweener.h"
#include "tests/engine/ui/MenuFixture.h"
#include "tests/engine/ui/TestMenus.h"

namespace OrvelEngine {
namespace {

class CTweenerInMenuTest : public CMenuFixture {
protected:
    CTweenerInMenuTest() {
        assets.AddPrefab("Menus/Pulsing", R"({"CanvasGroup": {}, "CTestMenu": {"menuId": 1,
            "strategies": [{"type": "CMenuStrategyBlend", "speed": 4}]}, "children": {
            "Pulse": {"CTweener": {"autoActive": false}}}})");
        Node& managerTemplate =
            assets.AddPrefab("MenuManager", R"({"CTestMenuManager": {"menuTemplates": [{"Menu": "@Menus/Pulsing"}]}})");
        manager = &Platform::Instantiate(managerTemplate).Require<CTestMenuManager>();
        manager->Init();
        tweener = &manager->GetMenu<CMenuBase>(1)->Owner().Find("Pulse")->Require<CTweener>();
        bob->endPositionOffset = Vec3(0, 1, 0);
        // One second is longer than the half second for which the menu is closed, so a tween that
        // keeps running cannot have finished by the time it is checked.
        bob->timeSeconds = 1;
    }

    void OpenAndTween() {
        manager->OpenMenu(1);
        // Outlasts the 1 / 4 = 0.25 s of the opening blend, so the tween starts in a fully opened
        // menu.
        RunSeconds(0.5f);
        tweener->Tween(bob, nullptr);
        RunFrames(1);
    }

    CTestMenuManager* manager = nullptr;
    CTweener* tweener = nullptr;
    std::shared_ptr<CMoveTween> bob = std::make_shared<CMoveTween>();
};

TEST_F(CTweenerInMenuTest, AClosedMenuPausesItsTweenersAndOpeningItResumesThem) {
    OpenAndTween();
    ASSERT_TRUE(tweener->IsTweening());

    manager->CloseMenu(1);
    RunSeconds(0.5f);
    EXPECT_FALSE(tweener->IsTweening());

    manager->OpenMenu(1);
    RunFrames(1);
    // Tween is not called again, so it is the paused movement that goes on.
    EXPECT_TRUE(tweener->IsTweening());
}

TEST_F(CTweenerInMenuTest, ATweenerThatIgnoresItsMenuGoesOnWhileTheMenuIsClosed) {
    tweener->pauseTweenWhenMenuCloses = false;
    OpenAndTween();
    manager->CloseMenu(1);
    RunSeconds(0.5f);
    EXPECT_TRUE(tweener->IsTweening());
}

}  // namespace
}  // namespace OrvelEngine
