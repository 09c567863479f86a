/*
 * Plays level-ups through the XP bar, the locker and the two level-up menus, and checks which menu
 * opens, when, and what a claim records. The fixture puts both menus together from JSON pieces,
 * one with a list of unlocks and one without, and hands the locker the manager that holds them. A
 * test sets the level and the last seen level, then gains XP through the bar or asks the locker
 * directly. Opening takes frames, so the tests run frames until a menu reports itself opened.
 * Claiming moves the last seen level up, after which that level opens no menu.
 */
#include "engine/ui/CMenuManagerBase.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/ui/hud/CXPBar.h"
#include "game/ui/menus/CLevelUpLocker.h"
#include "game/ui/menus/CNewLevelMenu.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "tests/game/ui/hud/HudTest.h"
#include "tests/support/LogCapture.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using OrvelEngine::EMenuState;
using ServerData::CConfigStatic;
using EUnlockType = CLevelUnlockData::EUnlockType;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;

// Adds nothing to its base; it gives the "Menus" prefab a component name under which to list the
// menu templates.
class CLevelUpTestMenus final : public OrvelEngine::CMenuManagerBase {
    COMPONENT(CLevelUpTestMenus, OrvelEngine::CMenuManagerBase)
};
DEFINE_COMPONENT(CLevelUpTestMenus)

constexpr int withUnlocks = int(EGlobalMenuId::NewLevel);
// Plain ints, because GetMenu takes and GetMenuId gives the ids as numbers.
constexpr int withoutUnlocks = int(EGlobalMenuId::NewLevelWithoutUnlocks);

// Returns one named member of a JSON object, such as "R1": {...}, without braces around it, so
// that several can be joined with commas. In the format string a doubled brace prints as one, and
// the single {} takes the name.
std::string Reward(std::string_view name) {
    return fmt::format(R"("{}": {{"RectTransform": {{}}, "CLevelUpRewardVisual": {{"evolutionCG": "Evolution",
        "evolutionImages": ["Evolution/Part"], "specialCG": "Special", "iconImage": "Icon", "rewardSprites": [],
        "amountText": "Amount"}}, "children": {{"Evolution": {{"CanvasGroup": {{}}, "children": {{"Part": {{
        "RectTransform": {{}}, "Image": {{}}}}}}}}, "Special": {{"CanvasGroup": {{}}}}, "Icon": {{"RectTransform": {{}},
        "Image": {{}}}}, "Amount": {{"RectTransform": {{}}, "Text": {{}}}}}}}})",
                       name);
}

std::string Unlock(std::string_view name) {
    return fmt::format(R"("{}": {{"RectTransform": {{}}, "CLevelUpUnlockVisual": {{"typeText": "Type", "icon": "Icon"}},
        "children": {{"Type": {{"RectTransform": {{}}, "Text": {{}}}}, "Icon": {{"RectTransform": {{}},
        "Image": {{}}}}}}}})",
                       name);
}

/// The two level-up menus on a manager of their own, the locker, and the XP bar over a new player's data.
class LevelUp : public Testing::HudTest {
protected:
    LevelUp() {
        // Six reward visuals, named R1 to R6; the test of the screws looks them up by these names
        // and needs one for each of its six amounts.
        const std::string rewards = Reward("R1") + "," + Reward("R2") + "," + Reward("R3") + "," + Reward("R4") + "," +
                                    Reward("R5") + "," + Reward("R6");
        // This piece leaves the root node and its "children" open on purpose. "Plain" closes them
        // with two braces, while "Listed" first adds "Unlocks" beside "Rewards". A brace added or
        // removed here must be matched in both.
        const std::string menu = R"("CanvasGroup": {}, "RectTransform": {}, "children": {"Claim": {"RectTransform": {},
            "Button": {}}, "Level": {"RectTransform": {}, "Text": {}}, "Rewards": {"RectTransform": {},
            "children": {)" + rewards +
                                 "}}";
        assets.AddPrefab("Plain", R"({"CNewLevelMenu": {"claimButton": "Claim", "rewardsContainer": "Rewards",
            "levelNumber": "Level"},)" +
                                      menu + "}}");
        // The row is 2000 wide in a view of 400, which leaves 1600 to scroll. The unlock templates
        // hang under "Templates" and not under "Row", so counting the row's children counts just
        // the unlocks shown.
        assets.AddPrefab(
            "Listed", R"({"CNewLevelMenu": {"claimButton": "Claim", "rewardsContainer": "Rewards",
            "levelNumber": "Level", "hasUnlocks": true, "unlocksPool": "Unlocks"},)" +
                          menu +
                          R"(, "Unlocks": {"RectTransform": {"anchor": "Center", "size": [400, 100]}, "CanvasGroup": {},
            "ScrollView": {"content": "Row", "vertical": false}, "CLevelUpUnlocksPool": {"scrollView": ".",
            "canvasGroup": ".", "templates": ["Templates/A", "Templates/B", "Templates/C"]}, "children": {
            "Row": {"RectTransform": {"anchor": "Left", "pivot": [0, 0.5], "size": [2000, 100]}},
            "Templates": {"children": {)" +
                          Unlock("A") + "," + Unlock("B") + "," + Unlock("C") + "}}}}}}");
        Node& managerTemplate = assets.AddPrefab(
            "Menus", R"({"CLevelUpTestMenus": {"menuTemplates": [{"Menu": "@Listed"}, {"Menu": "@Plain"}]}})");
        manager = &Instantiate(managerTemplate).Require<CLevelUpTestMenus>();
        manager->Init();
        // Both menus get the progress before either can open, since a claim writes the last seen
        // level there.
        for (const int id : {withUnlocks, withoutUnlocks})
            manager->GetMenu<CNewLevelMenu>(id)->Construct(progress);
        locker = &Node::Create("Locker").Add<CLevelUpLocker>();
        locker->Init(*manager, progress);
        blocker = &Node::Create("Blocker").Add<CUiInputBlocker>();
        answer = [](const ServerData::CAnyHit&) { return nullptr; };
    }

    // Writes the values themselves instead of gaining XP. The default of 0 puts the player at the
    // very start of the level, so a gain of Need(level) is just enough for the next one.
    void SetLevel(int level, int lastSeenLevel, int xp = 0) {
        playerData.Progress().Level.LocalValue = level;
        playerData.Progress().LastSeenLevel.LocalValue = lastSeenLevel;
        playerData.Progress().Xp.LocalValue = xp;
    }
    // The bar is given the locker and the blocker, so gaining XP through it opens menus without a
    // test calling the locker.
    CXPBar& MakeBar() {
        CXPBar& bar = HudTest::Make<CXPBar>(R"({
            "RectTransform": {}, "Slider": {}, "CXPBar": {"levelText": "Level", "barFill": "."},
            "children": {"Level": {"RectTransform": {}, "Text": {}}}})");
        bar.Init(*locker, *blocker, progress);
        return bar;
    }
    /// The open level-up menu, after frames until one is open; null when none opens within 10 s.
    CNewLevelMenu* OpenMenu() {
        // Looks before it runs a frame, so a menu that is already open comes back with no time
        // passed. At 60 frames a second, 600 frames make the 10 s. A menu still on its way in does
        // not count, as the state must be Opened.
        for (int frame = 0; frame < 600; ++frame) {
            for (const int id : {withUnlocks, withoutUnlocks})
                if (auto* const menu = manager->GetExistingMenu<CNewLevelMenu>(id);
                    menu && menu->MenuState() == EMenuState::Opened)
                    return menu;
            RunFrames(1);
        }
        return nullptr;
    }
    static void Claim(CNewLevelMenu& menu) { menu.Owner().Find("Claim")->Require<Button>().Clicked.Raise(); }
    static int Need(int level) { return CConfigStatic::Profile().GetXpNeededForNextLevel(level); }
    /// The lowest level from `from` on that unlocks nothing, or that does.
    static int LevelWhoseUnlocksAre(bool empty, int from = 2) {
        // Walks upwards with no upper limit, so the config must hold such a level at or above the
        // first one tried.
        int level = from;
        while (CNewLevelMenu::GetUnlocksForLevel(level).empty() != empty)
            ++level;
        return level;
    }

    // Holds each logged error against one prefix and fails the test on any other. A run without
    // errors passes too, since the loop then has nothing to check.
    void TearDown() override {
        for (const std::string& error : log.Errors())
            EXPECT_THAT(error, testing::HasSubstr("There is no translation of 'LevelUpMenu.Unlock.Type."));
    }

    /// The unit tests load no texts, so the unlocks' type names are missing; nothing else may be.
    const ::Testing::LogCapture log;
    CLevelUpTestMenus* manager = nullptr;
    CLevelUpLocker* locker = nullptr;
    CUiInputBlocker* blocker = nullptr;
};

TEST_F(LevelUp, TwoGainsThatEachCrossALevelGiveTwoMenusInTurnAndThenInputIsFree) {
    SetLevel(1, 1);
    CXPBar& bar = MakeBar();
    // Both gains arrive before a frame has run, so the bar has two level-ups waiting at once. From
    // level 1 with 0 XP, the first gain reaches level 2 with 5 over, and the second reaches level
    // 3. Progress is told before the bar.
    for (const int gain : {Need(1) + 5, Need(2)}) {
        progress.AddXp(gain);
        bar.AddExp(gain);
    }
    EXPECT_TRUE(blocker->InputIsLocked());
    std::vector<int> shown;
    while (CNewLevelMenu* const menu = OpenMenu()) {
        shown.push_back(menu->CurrentLevel());
        EXPECT_FALSE(blocker->InputIsLocked()) << "the menu is on screen and takes the tap";
        EXPECT_EQ(menu->Owner().Find("Level")->Require<Text>().GetText(), std::to_string(menu->CurrentLevel()));
        Claim(*menu);
        // A second for the claimed menu to close; otherwise the next OpenMenu could find it still
        // open and list its level twice.
        RunFrames(60);
    }
    // The loop ended because OpenMenu waited its full time and found nothing, so this also shows
    // that no third menu followed.
    EXPECT_THAT(shown, ElementsAre(2, 3));
    EXPECT_EQ(progress.LastSeenLevel(), 3);
    EXPECT_FALSE(bar.Progress().Counting());
    EXPECT_FALSE(blocker->InputIsLocked());
    EXPECT_FALSE(manager->IsActive());
}

TEST_F(LevelUp, TheMenuWithTheListIsForALevelThatUnlocksSomethingAndASecondClaimDoesNothing) {
    const int plain = LevelWhoseUnlocksAre(true);
    const int listed = LevelWhoseUnlocksAre(false);
    EXPECT_EQ(locker->GetLevelUpMenu(plain)->GetMenuId(), withoutUnlocks);
    EXPECT_EQ(locker->GetLevelUpMenu(listed)->GetMenuId(), withUnlocks);
    // Unlike the two levels found by search, 68 is fixed here, so the check fails if the config
    // moves that level's evolution.
    EXPECT_THAT(CNewLevelMenu::GetUnlocksForLevel(68),
                Contains(Field(&CLevelUnlockData::Type, EUnlockType::Evolution)));

    SetLevel(listed, listed - 1);
    // A row left scrolled to its end by an earlier level comes back to its first item as the menu opens.
    ScrollView& row = manager->GetMenu<CNewLevelMenu>(withUnlocks)->Owner().Find("Unlocks")->Require<ScrollView>();
    // Scrolled to the far end first, and asserted, since a row that could not scroll would pass
    // the check for 0 below without having moved.
    row.SetHorizontalNormalizedPosition(1);
    ASSERT_EQ(row.HorizontalNormalizedPosition(), 1);
    locker->TryOpenLevelUpMenu(listed, {});
    CNewLevelMenu* const menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetMenuId(), withUnlocks);
    EXPECT_EQ(menu->Owner().Find("Unlocks/Row")->Children().size(), CNewLevelMenu::GetUnlocksForLevel(listed).size());
    // The cast cuts off a part of a frame and the extra frame makes up for it: 0.33 s would be
    // 19.8 frames, cut to 19, then 20.
    RunFrames(int(CNewLevelMenu::unlocksScrollSeconds * 60) + 1);
    EXPECT_NEAR(row.HorizontalNormalizedPosition(), 0, 0.001f);
    // Two clicks with no frame between them, so the second one meets the menu before it can go
    // away. The last seen level must rise by one only, from listed - 1 to listed.
    Claim(*menu);
    Claim(*menu);
    EXPECT_EQ(progress.LastSeenLevel(), listed);
    EXPECT_TRUE(locker->LevelSeen());
}

/// Level 4, which opens the vehicle upgrades, shows its basic screws among its currencies, before its material.
TEST_F(LevelUp, TheLevelThatOpensTheUpgradesShowsItsScrews) {
    const ServerData::CConfigStaticLevelReward& reward = CConfigStatic::Profile().GetLevelReward(4);
    // Asserted because the expected list below indexes both entries. Three currencies, two screws
    // and the first material then fill R1 to R6 in that order.
    ASSERT_EQ(reward.Screws.size(), 2u);
    SetLevel(4, 3);
    locker->TryOpenLevelUpMenu(4, {});
    CNewLevelMenu* const menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    std::vector<int> amounts;
    for (const std::string_view name : {"R1", "R2", "R3", "R4", "R5", "R6"})
        amounts.push_back(
            menu->Owner().Find(fmt::format("Rewards/{}", name))->Require<CLevelUpRewardVisual>().Amount());
    EXPECT_THAT(amounts, ElementsAre(reward.SoftCurrency, reward.HardCurrency, reward.NormalKeys,
                                     reward.Screws[0].Value, reward.Screws[1].Value, reward.Materials.front().Amount));
}

TEST_F(LevelUp, ALockedLockerKeepsTheLevelUntilTheLastLockGoesAndWarnsOfMismatchedLocks) {
    SetLevel(5, 4);
    locker->TryOpenLevelUpMenu(5, {});
    ASSERT_NE(OpenMenu(), nullptr);
    locker->Lock(ELocker::ContractIntro);  // closes the unclaimed menu, to open it again later
    locker->Lock(ELocker::NewMaterial);
    // A repeated lock is warned of and not counted, so a single Unlock of NewMaterial is enough at
    // the end.
    locker->Lock(ELocker::NewMaterial);
    RunFrames(60);
    EXPECT_FALSE(manager->IsActive());
    locker->Unlock(ELocker::ContractIntro);
    RunFrames(60);
    EXPECT_FALSE(manager->IsActive());
    // ContractIntro was released above, so this second release brings a warning and must not take
    // NewMaterial's lock away with it.
    locker->Unlock(ELocker::ContractIntro);
    locker->Unlock(ELocker::NewMaterial);
    // Nobody asks for level 5 a second time; the locker has kept it since its menu was closed
    // unclaimed.
    CNewLevelMenu* const menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->CurrentLevel(), 5);
    EXPECT_THAT(log.Warnings(), testing::IsSupersetOf({"NewMaterial already locks level up menu",
                                                       "ContractIntro does not lock level up menu"}));
}

TEST_F(LevelUp, NothingOpensOnceTheCurrentLevelIsSeenButAWaitingCallbackRuns) {
    SetLevel(5, 4);
    locker->Lock(ELocker::ContractIntro);
    int opened = 0;
    locker->TryOpenLevelUpMenu(5, [&] { ++opened; });
    SetLevel(5, 5);  // claimed elsewhere meanwhile
    locker->TryOpenLevelUpMenu(5, [&] { opened += 10; });
    // The weights tell the callbacks apart: 1 means the waiting one ran once and the later one did
    // not, where both together would give 11. It ran within the second call, as no frame has
    // passed yet.
    EXPECT_EQ(opened, 1);
    RunFrames(30);
    EXPECT_FALSE(manager->IsActive());
}

}  // namespace
}  // namespace Brinmoor
