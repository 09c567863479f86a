/*
 * Drives a tabbed menu through a real menu manager and checks which tab it shows and which panel's
 * parts are told about it. The fixture instantiates a manager whose only template is the menu with
 * three tabs, the last of them locked, and then opens, closes and clicks as a player would. Test
 * parts inside the panels write what they hear into one list shared by the whole file, so the
 * order of calls across panels can be compared. That list has to be cleared before each stretch a
 * test wants to look at.
 */
#include "game/ui/tabs/CTabMenuBase.h"

#include "engine/ui/CMenuManagerBase.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using testing::ElementsAre;

/// What each panel's part hears.
std::vector<std::string> heard;

// The prefab creates these parts, so they cannot be handed a list and write to the file's own. The
// node name in front tells the panels apart.
class CTestPart final : public Component,
                        public OrvelEngine::IMenuPartInit,
                        public OrvelEngine::IMenuPartOpenStart,
                        public OrvelEngine::IMenuPartCloseEnd {
public:
    void InitMenuPart() override { heard.push_back(Owner().name + " init"); }
    void OnMenuOpenStart() override { heard.push_back(Owner().name + " open"); }
    void OnMenuCloseEnd() override { heard.push_back(Owner().name + " close"); }
    COMPONENT(CTestPart, Component)
};
DEFINE_COMPONENT(CTestPart)

/// The third tab is locked.
class CTestTabButton final : public CTabButton {
    // The lock hangs on the node name, so renaming Button2 in the prefab below would leave no tab
    // locked.
    void SetLocked() override { isLocked = Owner().name == "Button2"; }
    COMPONENT(CTestTabButton, CTabButton)
};
DEFINE_COMPONENT(CTestTabButton)

class CTestTabMenu final : public CTabMenuBase {
public:
    // The fixture finds, opens and checks the menu by this number, so its calls have to use the
    // same one.
    int GetMenuId() const override { return 7; }
    COMPONENT(CTestTabMenu, CTabMenuBase)
};
DEFINE_COMPONENT(CTestTabMenu)

class CTestTabMenus final : public OrvelEngine::CMenuManagerBase {
    COMPONENT(CTestTabMenus, OrvelEngine::CMenuManagerBase)
};
DEFINE_COMPONENT(CTestTabMenus)

class TabMenu : public Testing::StageTest {
protected:
    TabMenu() {
        // The list outlives a fixture, so it may still hold entries of the test before.
        heard.clear();
        ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
        assets.AddPrefab("Tabs", R"({"CanvasGroup": {}, "CTestTabMenu": {
            "defaultTabIndex": 1,
            "tabs": [{"Button": "Button0", "Content": "Panel0"}, {"Button": "Button1", "Content": "Panel1"},
                     {"Button": "Button2", "Content": "Panel2"}],
            "strategies": [{"type": "CMenuStrategyBlend", "speed": 4}]},
            "children": {
                "Button0": {"Button": {}, "CTestTabButton": {}}, "Button1": {"Button": {}, "CTestTabButton": {}},
                "Button2": {"Button": {}, "CTestTabButton": {}},
                "Panel0": {"CanvasGroup": {}, "CTabContent": {}, "children": {"Part0": {"CTestPart": {}}}},
                "Panel1": {"CanvasGroup": {}, "CTabContent": {}, "children": {"Part1": {"CTestPart": {}}}},
                "Panel2": {"CanvasGroup": {}, "CTabContent": {}, "children": {"Part2": {"CTestPart": {}}}}}})");
        manager =
            &Instantiate(assets.AddPrefab("Menus", R"({"CTestTabMenus": {"menuTemplates": [{"Menu": "@Tabs"}]}})"))
                 .Require<CTestTabMenus>();
        manager->Init();
        menu = manager->GetMenu<CTestTabMenu>(7);
        // Drops what the parts heard during set-up, so that the tests see only openings and
        // closings.
        heard.clear();
    }

    // The menu opens with a blend over time, so a second of frames passes before a test looks at
    // the tabs.
    void Open() {
        manager->OpenMenu(7);
        RunSeconds(1);
    }
    void Close() {
        menu->QueuCloseThisMenu();
        RunSeconds(1);
    }
    // Raises the button's own click event instead of choosing the tab on the menu, so that the
    // lock is tested on the way.
    void Click(int tab) { menu->Tabs()[tab].Button->Owner().Require<Button>().Clicked.Raise(); }

    CTestTabMenus* manager = nullptr;
    CTestTabMenu* menu = nullptr;
};

TEST_F(TabMenu, ItOpensOnTheDefaultThenOnTheTabShownLastAndAnOverrideOnce) {
    Open();
    // Nothing has been shown yet, so the default index of the prefab decides.
    EXPECT_EQ(menu->CurrentActiveTab(), 1);
    EXPECT_TRUE(menu->Tabs()[1].Content->IsActive);
    EXPECT_FALSE(menu->Tabs()[0].Content->IsActive);
    EXPECT_EQ(menu->Tabs()[1].Button->State(), ETabMenuState::Active);
    EXPECT_EQ(menu->Tabs()[2].Button->State(), ETabMenuState::Locked);
    Click(0);
    Close();
    Open();
    // The tab clicked before closing wins over the default of 1.
    EXPECT_EQ(menu->CurrentActiveTab(), 0);
    Close();
    menu->OverrideTabIndexOnMenuOpen(1);
    Open();
    EXPECT_EQ(menu->CurrentActiveTab(), 1);
    Close();
    Open();
    EXPECT_EQ(menu->CurrentActiveTab(), 1);
    Close();
    // There are three tabs, so index 9 fits none. The override is ignored and the menu opens on 1,
    // the tab shown last.
    menu->OverrideTabIndexOnMenuOpen(9);  // past the last tab
    Open();
    EXPECT_EQ(menu->CurrentActiveTab(), 1);
}

TEST_F(TabMenu, ALockedTabIsNeverShown) {
    menu->OverrideTabIndexOnMenuOpen(2);
    Open();
    EXPECT_EQ(menu->CurrentActiveTab(), 1) << "the default on the first opening";
    // A click on the locked tab must leave both the current index and the locked panel untouched.
    Click(2);
    EXPECT_EQ(menu->CurrentActiveTab(), 1);
    EXPECT_FALSE(menu->Tabs()[2].Content->IsActive);
}

TEST_F(TabMenu, OnlyTheShownPanelsPartsHearTheMenu) {
    Open();
    EXPECT_THAT(heard, ElementsAre("Part1 open"));
    heard.clear();
    Click(1);  // the active tab: nothing
    Click(0);
    // The old panel's part hears its close before the new one hears its open. Had the click on the
    // active tab done anything, its entries would stand in front of these.
    EXPECT_THAT(heard, ElementsAre("Part1 close", "Part0 open"));
    heard.clear();
    Close();
    EXPECT_THAT(heard, ElementsAre("Part0 close"));
    // Closing the menu also makes the shown panel inactive, and does not only tell its parts.
    EXPECT_FALSE(menu->Tabs()[0].Content->IsActive);
}

}  // namespace
}  // namespace Brinmoor
