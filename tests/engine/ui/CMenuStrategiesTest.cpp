/*
 * Runs the opening and closing strategies of menus against simulated time. MakeManager turns a
 * strategy written as JSON into a manager with one animated menu and one plain menu, and the tests
 * then request opening and closing and read the state, alpha, scale and position between frames.
 * Most waits are chosen to land clearly before or after the end of a transition, so changing a
 * speed, delay or curve means working out the waits again. The last test calls a strategy
 * directly, without a manager in between.
 */
#include "engine/ui/CMenuStrategies.h"

#include "platform/ui/CanvasGroup.h"
#include "tests/engine/ui/MenuFixture.h"
#include "tests/engine/ui/TestMenus.h"

namespace OrvelEngine {
namespace {

using testing::ElementsAre;

// These values have to match the menuId numbers in the prefabs below. The enum is unscoped so that
// they convert to the int ids that the manager takes and returns.
enum : int { Animated = 1, Next = 2 };

/// One menu with the strategy under test, and a plain one to queue behind it.
class CMenuStrategiesTest : public CMenuFixture {
protected:
    // The strategy is the text of one JSON object and becomes the only entry of the strategies
    // array. In the format string, doubled braces stand for literal ones, and the single pair is
    // where the strategy goes.
    CTestMenuManager& MakeManager(std::string_view strategy) {
        assets.AddPrefab(
            "Menus/Animated",
            fmt::format(R"({{"Canvas": {{}}, "CanvasGroup": {{}}, "CTestMenu": {{"menuId": 1, "strategies": [{}]}}}})",
                        strategy));
        assets.AddPrefab("Menus/Next", R"({"CanvasGroup": {}, "CTestMenu": {"menuId": 2}})");
        Node& managerTemplate =
            assets.AddPrefab("MenuManager", R"({"Canvas": {}, "CTestMenuManager": {"menuTemplates": [
            {"Menu": "@Menus/Animated"}, {"Menu": "@Menus/Next"}]}})");
        CTestMenuManager& manager = Platform::Instantiate(managerTemplate).Require<CTestMenuManager>();
        manager.Init();
        return manager;
    }

    // Keeps the order of OpenedMenus, so a test can check the order in which menus were opened as
    // well as which ones are open.
    static std::vector<int> OpenedIds(const CMenuManagerBase& manager) {
        std::vector<int> ids;
        for (const Ref<CMenuBase>& menu : manager.OpenedMenus)
            ids.push_back(menu->GetMenuId());
        return ids;
    }
};

TEST_F(CMenuStrategiesTest, EachStrategyOpensQueuesClosesAndIsKilled) {
    const std::vector<std::string> strategies{
        R"({"type": "CMenuStrategyBlend", "speed": 4})",
        R"({"type": "CMenuStrategyScaleBlend", "openAnim": {"scaleAnimCurve": "easeOut", "alphaAnimCurve": "linear"},
            "closeAnim": {"scaleAnimCurve": "linear", "alphaAnimCurve": "linear"}})",
        R"({"type": "CMenuStrategySlideIn", "openAnim": {"positionYMotionCurve": "easeOut"},
            "closeAnim": {"positionYMotionCurve": "easeIn"}})",
    };
    for (const std::string& strategy : strategies) {
        SCOPED_TRACE(strategy);
        CTestMenuManager& manager = MakeManager(strategy);
        CMenuBase& animated = *manager.GetMenu<CMenuBase>(Animated);
        EXPECT_EQ(animated.GetValidMessage(), "");

        manager.OpenMenu(Animated);
        // Requested while the first menu is still opening, so it has to queue. Neither id is
        // listed until that animation ends, and then both appear in the order of the requests.
        manager.OpenMenu(Next);
        RunFrames(2);
        EXPECT_EQ(animated.MenuState(), EMenuState::Opening);
        EXPECT_THAT(OpenedIds(manager), ElementsAre());
        RunSeconds(0.3f);
        EXPECT_EQ(animated.MenuState(), EMenuState::Opened);
        EXPECT_THAT(OpenedIds(manager), ElementsAre(Animated, Next));
        // Whatever a strategy moves, scales or fades, an opened menu must end exactly at rest,
        // with no remainder from the last step.
        EXPECT_EQ(animated.Owner().LocalPosition(), Vec3(0));
        EXPECT_EQ(animated.Owner().LocalScale(), Vec3(1));
        EXPECT_EQ(animated.Owner().Require<CanvasGroup>().Alpha(), 1);

        manager.CloseMenu(Animated);
        manager.CloseMenu(Next);
        RunFrames(2);
        EXPECT_EQ(animated.MenuState(), EMenuState::Closing);
        // A closing menu still counts as opened until its animation is over, and the plain menu
        // waits behind it here too.
        EXPECT_THAT(OpenedIds(manager), ElementsAre(Animated, Next));
        RunSeconds(0.3f);
        EXPECT_THAT(OpenedIds(manager), ElementsAre());

        manager.OpenMenu(Animated);
        RunFrames(2);
        // Kills the menu in the middle of its opening. The wait that follows is longer than the
        // animation, so an animation that went on regardless would show up as an opened menu.
        manager.KillAllMenus();
        RunSeconds(0.5f);
        EXPECT_EQ(animated.MenuState(), EMenuState::Closed);
        EXPECT_THAT(OpenedIds(manager), ElementsAre());
        // Each pass builds its own manager, so this one goes before the next strategy is tried.
        manager.Owner().Destroy();
    }
}

TEST_F(CMenuStrategiesTest, ABlendWaitsOutItsDelayAndGoesOnFromItsAlpha) {
    CTestMenuManager& manager = MakeManager(R"({"type": "CMenuStrategyBlend", "speed": 2, "delay": 0.5})");
    CMenuBase& menu = *manager.GetMenu<CMenuBase>(Animated);
    CanvasGroup& group = menu.Owner().Require<CanvasGroup>();
    group.SetAlpha(0);  // with a canvas, showing and hiding leave the group alone
    manager.OpenMenu(Animated);
    RunSeconds(0.45f);
    EXPECT_EQ(group.Alpha(), 0);
    // Now 0.75 s in, which is 0.25 s past the delay: 0.25 * 2 gives an alpha of about 0.5. The
    // opening ends at 0.5 + 1 / 2 = 1 s, which the next wait passes.
    RunSeconds(0.3f);
    EXPECT_GT(group.Alpha(), 0.3f);
    EXPECT_EQ(menu.MenuState(), EMenuState::Opening);
    RunSeconds(0.3f);
    EXPECT_EQ(menu.MenuState(), EMenuState::Opened);

    manager.CloseMenu(Animated);  // no delay on the way out
    // The alpha falls from 1 by 0.25 * 2, which leaves 0.5.
    RunSeconds(0.25f);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.05f);
    menu.EnableMenu(std::nullopt);  // goes on from there
    // The delay applies again, so only 0.05 s of this blends: 0.5 + 0.05 * 2 = 0.6. A restart from
    // zero would reach just 0.1.
    RunSeconds(0.55f);
    EXPECT_NEAR(group.Alpha(), 0.6f, 0.1f);
}

TEST_F(CMenuStrategiesTest, CurvesAreReadForwardsToOpenAndBackwardsToClose) {
    CTestMenuManager& manager = MakeManager(R"({"type": "CMenuStrategyScaleBlend",
        "openAnim": {"scaleAnimCurve": "linear", "alphaAnimCurve": "linear"},
        "closeAnim": {"scaleAnimCurve": "linear", "alphaAnimCurve": 1}})");
    CMenuBase& menu = *manager.GetMenu<CMenuBase>(Animated);
    manager.OpenMenu(Animated);
    RunSeconds(0.125f);
    EXPECT_NEAR(menu.Owner().LocalScale().x, 0.5f, 0.05f);
    RunSeconds(0.15f);
    manager.CloseMenu(Animated);
    RunFrames(1);  // the first step ran within the request, with the last frame's time
    // Elapsed are 0.01 + 2 / 60 = 0.0433 s of 0.25 s, or 0.173 of the way. Read backwards, the
    // linear curve gives a scale of about 0.827.
    EXPECT_NEAR(menu.Owner().LocalScale().x, 1 - (0.01f + 2 / 60.f) / 0.25f, 1e-4f);
    RunSeconds(0.23f);  // closing starts 0.01 s in
    EXPECT_EQ(menu.MenuState(), EMenuState::Closed);

    // The arguments are the time elapsed and the length of the curve. The result is what remains,
    // held at 0 once the time has run past the end: 2 of 1 gives 0, not -1.
    EXPECT_FLOAT_EQ(ClosingCurveTime(0, 1), 1);
    EXPECT_FLOAT_EQ(ClosingCurveTime(0.25f, 1), 0.75f);
    EXPECT_FLOAT_EQ(ClosingCurveTime(2, 1), 0);
}

TEST_F(CMenuStrategiesTest, ASlideStartsAScreenBelow) {
    CTestMenuManager& manager = MakeManager(R"({"type": "CMenuStrategySlideIn",
        "openAnim": {"positionYMotionCurve": "linear"}, "closeAnim": {"positionYMotionCurve": "linear"}})");
    CMenuBase& menu = *manager.GetMenu<CMenuBase>(Animated);
    manager.OpenMenu(Animated);
    RunSeconds(0.1f);
    // The slide runs from -720 up to the resting place at 0.
    EXPECT_NEAR(menu.Owner().LocalPosition().y, -360, 10);  // half of the 720 pixels
}

TEST_F(CMenuStrategiesTest, AMenuWithoutACanvasGroupIsReported) {
    CTestMenuManager& manager = MakeManager(R"({"type": "CMenuStrategyBlend"})");
    CMenuBase& next = *manager.GetMenu<CMenuBase>(Next);
    CMenuStrategyBlend blend;
    Node& bare = Node::Create("Bare");
    CTestMenu& menu = bare.Add<CTestMenu>();
    EXPECT_EQ(blend.IsValid(menu), "Na menu není CanvasGroup");
    // Validate changes the menu so that the check that failed above now passes. The message says
    // that the menu has no CanvasGroup.
    blend.Validate(menu);
    EXPECT_EQ(blend.IsValid(menu), "");
    EXPECT_EQ(next.GetValidMessage(), "");
}

}  // namespace
}  // namespace OrvelEngine
