#include "game/ui/hud/CXPBar.h"

#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/ui/hud/ILevelUpMenus.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "tests/game/ui/hud/HudTest.h"

namespace Brinmoor {
namespace {

using Platform::Node;
using testing::ElementsAre;

// The level-up locker: it opens a menu at once unless locked, and the test claims it.
class CFakeLevelUpMenus : public ILevelUpMenus {
public:
    void TryOpenLevelUpMenu(int level, std::function<void()> onMenuOpen) override {
        ++requests;
        if (locked)
            return;
        opened.push_back(level);
        open = !claimAtOnce;
        if (onMenuOpen)
            onMenuOpen();
    }
    bool LevelSeen() const override { return !open; }

    std::vector<int> opened;
    int requests = 0;
    bool open = false;
    bool locked = false;
    bool claimAtOnce = false;
};

class XPBar : public Testing::HudTest {
protected:
    XPBar() { blocker = &Node::Create("Blocker").Add<CUiInputBlocker>(); }

    CXPBar& Make(int level, int lastSeenLevel, int xp, float increaseDuration = 1.5f) {
        playerData.Progress().Level.LocalValue = level;
        playerData.Progress().LastSeenLevel.LocalValue = lastSeenLevel;
        playerData.Progress().Xp.LocalValue = xp;
        CXPBar& bar = HudTest::Make<CXPBar>(R"({
            "RectTransform": {}, "Slider": {}, "Button": {},
            "CXPBar": {"levelText": "Level", "barFill": ".", "increaseDuration": )" +
                                            std::to_string(increaseDuration) + R"(},
            "children": {"Level": {"RectTransform": {}, "Text": {}}}})");
        bar.Init(menus, *blocker, progress);
        return bar;
    }

    /// Runs frames until a level-up menu is open or the count-up is over.
    void RunUntilMenuOrIdle(const CXPBar& bar) {
        for (int frame = 0; frame < 600 && !menus.open && bar.Progress().Counting(); ++frame)
            RunFrames(1);
    }
    static int Need(int level) { return ServerData::CConfigStatic::Profile().GetXpNeededForNextLevel(level); }
    bool Locked() const { return blocker->InputIsLocked(); }
    void Claim() {
        ++playerData.Progress().LastSeenLevel.LocalValue;
        menus.open = false;
    }

    CFakeLevelUpMenus menus;
    CUiInputBlocker* blocker = nullptr;
};

TEST_F(XPBar, TwoGainsThatEachCrossALevelGiveTwoMenusInTurn) {
    CXPBar& bar = Make(1, 1, 0);
    bar.AddExp(Need(1) + 5);
    EXPECT_TRUE(Locked());  // on its way into a new level
    RunUntilMenuOrIdle(bar);
    EXPECT_THAT(menus.opened, ElementsAre(2));
    EXPECT_FALSE(Locked());  // the menu is on screen
    bar.AddExp(Need(2));
    RunFrames(10);
    EXPECT_THAT(menus.opened, ElementsAre(2));  // waits for the first menu's claim
    EXPECT_EQ(bar.Progress().CurrentLevel(), 2);
    Claim();
    RunUntilMenuOrIdle(bar);
    EXPECT_THAT(menus.opened, ElementsAre(2, 3));
    Claim();
    RunUntilMenuOrIdle(bar);
    EXPECT_FALSE(bar.Progress().Counting());
    EXPECT_EQ(bar.Progress().CurrentExp(), 5);
    EXPECT_FALSE(Locked());
}

TEST_F(XPBar, ACountUpEndedByItsDeadlineStillAsksForTheLevelsAndLetsGo) {
    menus.claimAtOnce = true;
    CXPBar& bar = Make(1, 1, 0);
    bar.AddExp(Need(1) + Need(2) + 1);
    RunFrames(84);  // 1.4 s of the 1.5 s: into level 2, short of level 3
    ASSERT_THAT(menus.opened, ElementsAre(2));
    ASSERT_TRUE(Locked());
    RunFrames(1, std::chrono::seconds(1));  // a stall carries the clock past the deadline
    EXPECT_FALSE(bar.Progress().Counting());
    EXPECT_EQ(bar.Progress().CurrentLevel(), 3);
    EXPECT_EQ(bar.Progress().CurrentExp(), 1);
    EXPECT_THAT(menus.opened, ElementsAre(2, 3));
    EXPECT_FALSE(Locked());
}

TEST_F(XPBar, LevelsJumpedAtTheDeadlineOpenOneMenuAtATime) {
    CXPBar& bar = Make(1, 1, 0, 0.2f);
    bar.AddExp(Need(1) + Need(2) + Need(3) + 1);
    RunFrames(1, std::chrono::seconds(1));  // a stall carries the clock past the deadline before any level is crossed
    EXPECT_EQ(bar.Progress().CurrentLevel(), 4);
    EXPECT_FALSE(Locked());
    for (const std::vector<int>& shown : {std::vector{2}, {2, 3}, {2, 3, 4}}) {
        RunFrames(3);
        EXPECT_EQ(menus.opened, shown);  // each claim grants the level after the last one seen
        Claim();
    }
    RunFrames(3);
    EXPECT_THAT(menus.opened, ElementsAre(2, 3, 4));
    EXPECT_FALSE(Locked());
}

TEST_F(XPBar, OpensTheUnseenLevelsLowestFirstAndWaitsAFrameWhileTheLockerIsLocked) {
    menus.locked = true;
    Make(4, 2, 0);
    RunFrames(3);
    EXPECT_EQ(menus.requests, 4);  // once at start and once a frame, not without end within a frame
    menus.locked = false;
    RunFrames(1);
    EXPECT_THAT(menus.opened, ElementsAre(3));
    RunFrames(5);
    EXPECT_THAT(menus.opened, ElementsAre(3));
    Claim();
    RunFrames(2);
    EXPECT_THAT(menus.opened, ElementsAre(3, 4));
    Claim();
    const int asked = menus.requests;
    RunFrames(5);
    EXPECT_EQ(menus.requests, asked);
}

TEST_F(XPBar, ATapShowsTheExperienceOverTheNeedOfTheLevelShown) {
    CXPBar& bar = Make(3, 3, 120);
    EXPECT_EQ(bar.HintText(), fmt::format("120/{0}", Need(3)));
    bar.OnClick();  // without a bubble nothing shows, and nothing fails
}

}  // namespace
}  // namespace Brinmoor
