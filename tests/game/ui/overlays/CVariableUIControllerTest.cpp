/*
 * Checks which HUD elements show as the game mode changes and how HideAll stacks on top of that.
 * The fixture builds a small HUD from an inline prefab, hands its controller a fake source of
 * modes and initialises it, so a test only switches the mode and reads the flags of the elements.
 * The last test stands apart and steps a menu part disabler through its menu calls by hand.
 */
#include "game/ui/overlays/CVariableUIController.h"

#include "engine/base/CEvent.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/ui/overlays/CMenuPartDisabler.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "tests/support/game/CFakeGameModes.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

/// A HUD row with a button of the city, one of the world and one of both.
class VariableUi : public Testing::StageTest {
protected:
    VariableUi() {
        Platform::Node& hud = Platform::Instantiate(assets.AddPrefab("Hud", R"({
            "RectTransform": {}, "CVariableUIController": {},
            "children": {
                "City": {"RectTransform": {}, "CanvasGroup": {}, "LayoutElement": {},
                         "CVariableUIElement": {"gameModeMask": "City"}},
                "World": {"RectTransform": {}, "CanvasGroup": {}, "CVariableUIElement": {"gameModeMask": "World"}},
                "Both": {"RectTransform": {}, "CanvasGroup": {},
                         "CVariableUIElement": {"gameModeMask": 3}}}})"));
        controller = &hud.Require<CVariableUIController>();
        controller->Construct(modes);
        controller->Init();
    }
    // Runs before the members are destroyed, so the modes that the controller was given still
    // exist while it is disposed.
    ~VariableUi() override { controller->Dispose(); }

    bool Visible(std::string_view name) {
        return controller->Owner().Find(name)->Require<CVariableUIElement>().IsVisible;
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CFakeGameModes modes{EGameMode::None};
    CVariableUIController* controller = nullptr;
};

TEST_F(VariableUi, EachElementShowsInItsModesOnly) {
    ASSERT_EQ(controller->Elements().size(), 3u);
    modes.Switch(EGameMode::City);
    EXPECT_TRUE(Visible("City"));
    EXPECT_FALSE(Visible("World"));
    EXPECT_TRUE(Visible("Both"));
    modes.Switch(EGameMode::World);
    EXPECT_FALSE(Visible("City"));
    // A hidden element also leaves the layout, so that its neighbours can close the gap, and it
    // has to rejoin when shown again.
    EXPECT_TRUE(controller->Owner().Find("City")->Require<Platform::LayoutElement>().IgnoresLayout());
    modes.Switch(EGameMode::City);
    EXPECT_TRUE(Visible("City"));
    EXPECT_FALSE(controller->Owner().Find("City")->Require<Platform::LayoutElement>().IgnoresLayout());
}

TEST_F(VariableUi, HidesAreCounted) {
    modes.Switch(EGameMode::City);
    // The count must stay at zero here. Were it to drop to -1, the two hides and one release below
    // would sum to 0 and the city button would show too early.
    controller->HideAll(false);  // nothing to take back
    EXPECT_TRUE(Visible("City"));
    controller->HideAll(true);
    controller->HideAll(true);
    controller->HideAll(false);
    EXPECT_FALSE(Visible("City"));
    EXPECT_FALSE(Visible("Both"));
    controller->HideAll(false);
    EXPECT_TRUE(Visible("City"));
    // The last release gives each element back to its mask and does not simply show them all.
    EXPECT_FALSE(Visible("World"));
}

TEST_F(VariableUi, APartDisablerSwitchesItsComponentsWithTheMenu) {
    Platform::Node& node = Platform::Instantiate(assets.AddPrefab("Menu", R"({
        "RectTransform": {}, "CMenuPartDisabler": {"behavioursToDisable": ["Picture"]},
        "children": {"Picture": {"CanvasGroup": {}}}})"));
    CMenuPartDisabler& disabler = node.Require<CMenuPartDisabler>();
    Platform::CanvasGroup& picture = node.Find("Picture")->Require<Platform::CanvasGroup>();
    // The part is switched off from its init on, before any opening.
    disabler.InitMenuPart();
    EXPECT_FALSE(picture.IsEnabled());
    disabler.OnMenuOpenStart();
    EXPECT_TRUE(picture.IsEnabled());
    disabler.OnMenuCloseEnd();
    EXPECT_FALSE(picture.IsEnabled());
}

}  // namespace
}  // namespace Brinmoor
