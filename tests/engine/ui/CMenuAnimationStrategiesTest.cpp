/*
 * Runs menus whose opening and closing are played by a clip player or an animator, and the
 * CMenuAnimator helper that plays a group of elements. MakeMenu turns a piece of JSON into a menu
 * prefab, builds a manager around it and returns the menu. Tests then open, close or kill it
 * through the manager and follow the menu's state and the height of its Panel. The helper is
 * tested apart from menus, with elements that stay active for a set number of frames.
 */
#include "engine/ui/CMenuAnimationStrategies.h"

#include "platform/motion/Animator.h"
#include "platform/motion/Clip.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/motion/StateMachine.h"
#include "tests/engine/ui/MenuFixture.h"
#include "tests/engine/ui/TestMenus.h"

namespace OrvelEngine {
namespace {

class CMenuAnimationStrategiesTest : public CMenuFixture {
protected:
    CMenuAnimationStrategiesTest() {
        // Rise and Fall mirror each other: 0.5 s between -100 and 0, so the panel is near -50
        // halfway through either.
        assets.Add<Clip>("Rise", R"({"tracks": {"Panel:position.y": [[0, -100], [0.5, 0]]}})");
        assets.Add<Clip>("Fall", R"({"tracks": {"Panel:position.y": [[0, 0], [0.5, -100]]}})");
        // Anim takes its speed from a parameter, so one state can serve both directions; Opening
        // and Closing have a clip each.
        assets.Add<StateMachine>("Menu", R"({"parameters": {"SpeedMultiplicator": 1}, "layers": [{"states": {
            "Idle": {}, "Anim": {"clip": "Rise", "speedParameter": "SpeedMultiplicator"},
            "Opening": {"clip": "Rise"}, "Closing": {"clip": "Fall"}}}]})");
    }

    // The components are members of a JSON object, spliced in without outer braces; doubled braces
    // in the pattern are fmt's escape for single ones. They must include a menu with menuId 1,
    // because that id is looked up and dereferenced at the end.
    CMenuBase& MakeMenu(std::string_view components) {
        assets.AddPrefab("Menus/Animated",
                         fmt::format(R"({{"CanvasGroup": {{}}, {}, "children": {{"Panel": {{}}}}}})", components));
        Node& managerTemplate = assets.AddPrefab(
            "MenuManager", R"({"CTestMenuManager": {"menuTemplates": [{"Menu": "@Menus/Animated"}]}})");
        manager = &Platform::Instantiate(managerTemplate).Require<CTestMenuManager>();
        manager->Init();
        return *manager->GetMenu<CMenuBase>(1);
    }

    float PanelY(CMenuBase& menu) const { return menu.Owner().Find("Panel")->LocalPosition().y; }

    CTestMenuManager* manager = nullptr;
};

TEST_F(CMenuAnimationStrategiesTest, EachAnimationPlaysForwardsToOpenAndBackwardsToClose) {
    const std::vector<std::string> menus{
        R"("ClipPlayer": {"clips": ["Rise"]},
           "CTestMenu": {"menuId": 1, "strategies": [{"type": "CMenuStrategySimpleAnimation", "animStateName": "Rise"}]})",
        R"("Animator": {"machine": "Menu"},
           "CTestMenu": {"menuId": 1, "strategies": [{"type": "CMenuStrategySimpleAnimator"}]})",
        R"("Animator": {"machine": "Menu"},
           "CTestMenu": {"menuId": 1, "strategies": [{"type": "CMenuStrategyComplexAnimator"}]})",
    };
    for (const std::string& components : menus) {
        // Names the row in a failure message, as the three share the same checks.
        SCOPED_TRACE(components);
        CMenuBase& menu = MakeMenu(components);
        manager->OpenMenu(1);
        RunSeconds(0.25f);
        EXPECT_EQ(menu.MenuState(), EMenuState::Opening);
        // The clip covers 200 units a second, so a tolerance of 10 allows for 0.05 s of frame
        // rounding.
        EXPECT_NEAR(PanelY(menu), -50, 10);
        // 0.6 s in all, past the clip's 0.5 s.
        RunSeconds(0.35f);
        EXPECT_EQ(menu.MenuState(), EMenuState::Opened);
        EXPECT_NEAR(PanelY(menu), 0, 1e-3f);

        manager->CloseMenu(1);
        RunSeconds(0.25f);
        EXPECT_EQ(menu.MenuState(), EMenuState::Closing);
        EXPECT_NEAR(PanelY(menu), -50, 10);
        RunSeconds(0.35f);
        EXPECT_EQ(menu.MenuState(), EMenuState::Closed);

        // Opened again and killed halfway, it stays closed however long its animation would have run.
        manager->OpenMenu(1);
        manager->OpenMenu(1);  // queued behind the opening: a close, then an opening
        RunSeconds(0.2f);
        manager->KillAllMenus();
        // Long enough for the opening, the close and the second opening, 0.5 s each, had any of
        // them survived the kill.
        RunSeconds(1.5f);
        EXPECT_EQ(menu.MenuState(), EMenuState::Closed);
        EXPECT_TRUE(manager->OpenedMenus.empty());
        // Each row builds its own manager, so this one goes before the next is made.
        manager->Owner().Destroy();
    }
}

TEST_F(CMenuAnimationStrategiesTest, AnInterruptedOpeningClosesFromTheMirroredPoint) {
    CMenuBase& menu = MakeMenu(R"("Animator": {"machine": "Menu"},
        "CTestMenu": {"menuId": 1, "strategies": [{"type": "CMenuStrategyComplexAnimator"}]})");
    manager->OpenMenu(1);
    RunSeconds(0.15f);  // 0.3 of the opening
    Animator& animator = menu.Owner().Require<Animator>();
    // Read from the animator, since whole frames need not add up to exactly 0.3.
    const float reached = animator.NormalizedTime();
    menu.DisableMenu();
    EXPECT_EQ(animator.CurrentState(), "Closing");
    // An opening cut off at 0.3 continues at 0.7 of the closing. Interpolated linearly, the panel
    // is at -70 at both points, so it does not jump.
    EXPECT_NEAR(animator.NormalizedTime(), 1 - reached, 1e-4f);
    EXPECT_EQ(CMenuAnimatorStrategy::GetAnimatorMissingState("Opening"), "V animátoru není state Opening");
}

/// Active for a number of frames after it is shown or hidden.
class CTestAnimatedElement : public Component, public CMenuAnimator::IAnimatedElement {
public:
    bool IsActive() const override { return framesLeft > 0; }
    void Show([[maybe_unused]] Component& host, [[maybe_unused]] std::string_view animName,
              [[maybe_unused]] std::optional<float> normalizedTime) override {
        // Showing and hiding both load the counter, OnUpdate takes one off per frame, and the
        // element counts as active until it reaches 0.
        framesLeft = frames;
    }
    void Hide([[maybe_unused]] Component& host, [[maybe_unused]] std::string_view animName) override {
        framesLeft = frames;
    }
    void Stop() override { framesLeft = 0; }

    int frames = 0;
    int framesLeft = 0;

private:
    // Held at 0, so that an idle element does not count below it.
    void OnUpdate() override { framesLeft = std::max(0, framesLeft - 1); }
    COMPONENT(CTestAnimatedElement, Component)
};
DEFINE_COMPONENT(CTestAnimatedElement)

TEST_F(CMenuAnimationStrategiesTest, AGroupEndsWhenItsLastElementDoes) {
    CTestAnimatedElement& quick = Make<CTestAnimatedElement>();
    CTestAnimatedElement& slow = Make<CTestAnimatedElement>();
    // After 5 frames quick has ended and slow has not, so the group still plays; after 12 both
    // have, and the end is reported once.
    quick.frames = 2;
    slow.frames = 10;
    const CMenuAnimator::Elements elements{&quick, &slow};
    RoutineHandle routine;
    int ends = 0;
    CMenuAnimator::PlayAnim(routine, quick, nullptr, {&quick, [&] { ++ends; }}, elements, true, "Show");
    RunFrames(5);
    EXPECT_TRUE(CMenuAnimator::IsAnimPlaying(elements));
    EXPECT_EQ(ends, 0);
    RunFrames(7);
    EXPECT_EQ(ends, 1);
    CMenuAnimator::PlayAnim(routine, quick, nullptr, {&quick, [&] { ++ends; }}, elements, false, "Hide");
    // Stopped before the hiding is over, so its end callback does not run and the count stays at
    // 1.
    CMenuAnimator::StopAnim(routine, elements);
    RunFrames(12);
    EXPECT_FALSE(CMenuAnimator::IsAnimPlaying(elements));
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace OrvelEngine
