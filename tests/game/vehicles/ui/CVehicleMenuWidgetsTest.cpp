/// Small parts of the vehicle menus on a stage of their own: the region tab's three looks, and the lock of a detail
/// panel, whose graphics an animated `Set` leaves to the panel's unlock animation.
#include "game/vehicles/ui/detail/CVehicleDetailUnlockGraphicsBase.h"
#include "game/vehicles/ui/menu/CVehiclesMenuParts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {

/// A panel's lock whose state the test decides: without an animation of its own, as the reliability panel's, or
/// with one that counts its runs and ends when the test says.
class CTestPanelLock final : public CVehicleDetailUnlockGraphicsBase {
public:
    // Changing this does nothing by itself: `SetLocked` copies it into the base's `isLocked`, so
    // each step below writes it first and then calls `Set`.
    bool locked = false;
    bool animates = false;
    int unlockAnimations = 0;
    // Filled only by an unlock made with `animates` on, so a test may call it only after one.
    Platform::Action pendingUnlock;

protected:
    void SetLocked() override { isLocked = locked; }
    void AnimateUnlock(Platform::Action onComplete) override {
        // The callback passes on to the base's version, so the test sees what an animated `Set`
        // does for a panel that brings no animation of its own.
        if (!animates) {
            CVehicleDetailUnlockGraphicsBase::AnimateUnlock(std::move(onComplete));
            return;
        }
        // The callback is kept and not run, which leaves the animation "playing" until the test
        // calls `pendingUnlock`. That is how the graphics can be checked both before and after its
        // end.
        ++unlockAnimations;
        pendingUnlock = std::move(onComplete);
    }

private:
    COMPONENT(CTestPanelLock, CVehicleDetailUnlockGraphicsBase)
};

DEFINE_COMPONENT(CTestPanelLock)

namespace {

using namespace Platform;

class VehicleMenuWidgets : public ::Testing::StageTest {
protected:
    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
};

TEST_F(VehicleMenuWidgets, ARegionTabRisesWhenActiveAndShowsItsLockWithoutExhaustsWhenLocked) {
    auto& tab = Instantiate(assets.AddPrefab("Tab", R"({
        "RectTransform": {}, "Button": {},
        "CVehiclesMenuTabButton": {"mainPartHolder": "Main", "leftExhaustRectTrans": "Main/Left",
            "rightExhaustRectTrans": "Main/Right", "lockIconGraphic": "Main/Lock"},
        "children": {"Main": {"RectTransform": {"at": [7, 3]}, "children": {
            "Left": {"RectTransform": {}}, "Right": {"RectTransform": {}}, "Lock": {"RectTransform": {}}}}}})"))
                    .Require<CVehiclesMenuTabButton>();
    // `Main` starts at (7, 3): an x that is not zero shows that `SetState` keeps it, and a y of 3
    // matches none of the expected heights, so even the first case has to move it.
    Node& main = *tab.Owner().Find("Main");
    const auto at = [&](std::string_view path) {
        return RectTransform::Of(*tab.Owner().Find(path)).AnchoredPosition();
    };
    const auto shown = [&](std::string_view path) { return tab.Owner().Find(path)->IsActiveSelf(); };
    const struct {
        ETabMenuState state;
        float mainY;
        Vec2 rightExhaust;
        bool exhausts;
        bool lock;
    } cases[] = {
        {ETabMenuState::Active, 0, {98, 25}, true, false},
        {ETabMenuState::Inactive, -20, {95, 20}, true, false},
        {ETabMenuState::Locked, -20, {95, 20}, false, true},
    };
    // All the cases run on one tab, so each look must also undo the one before it. `Locked` has to
    // stay last, because the check after the loop expects its height and its lock icon.
    for (const auto& [state, mainY, rightExhaust, exhausts, lock] : cases) {
        SCOPED_TRACE(EnumName(state));
        tab.SetState(state);
        EXPECT_EQ(RectTransform::Of(main).AnchoredPosition(), Vec2(7, mainY)) << "only the height changes";
        EXPECT_EQ(at("Main/Right"), rightExhaust);
        EXPECT_EQ(at("Main/Left"), Vec2(-rightExhaust.x, rightExhaust.y)) << "the left one mirrors the right";
        EXPECT_EQ(shown("Main/Left"), exhausts);
        EXPECT_EQ(shown("Main/Right"), exhausts);
        EXPECT_EQ(shown("Main/Lock"), lock);
    }

    // The value 3 is none of the states in the table. The tab reports it and returns with the look
    // of the last case, y at -20 and the lock shown. The capture starts here so that it holds this
    // error alone.
    const ::Testing::LogCapture log;
    tab.SetState(ETabMenuState(3));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Vehicle tab button state not implemented!")));
    EXPECT_EQ(RectTransform::Of(main).AnchoredPosition(), Vec2(7, -20)) << "nothing else changes";
    EXPECT_TRUE(shown("Main/Lock"));
}

TEST_F(VehicleMenuWidgets, AnAnimatedSetLeavesTheLockGraphicsToTheUnlockAnimation) {
    auto& lock = Instantiate(assets.AddPrefab("Lock", R"({
        "RectTransform": {}, "CTestPanelLock": {"unlockAtText": "Text", "lockedState": "Locked"},
        "children": {"Text": {"RectTransform": {}, "Text": {}}, "Locked": {"RectTransform": {}}}})"))
                     .Require<CTestPanelLock>();
    Node& lockedState = *lock.Owner().Find("Locked");

    // Without an animation of its own, an animated `Set` on an unlocked panel leaves the graphics as they were.
    lock.locked = true;
    // A plain `Set` first, to bring the graphics to the locked look. Without it the next step
    // could not tell graphics left alone from graphics never shown.
    lock.Set(false);
    ASSERT_TRUE(lockedState.IsActiveSelf());
    lock.locked = false;
    lock.Set(true);
    // The state and the graphics part here: `IsLocked` already answers false while the locked node
    // is still active.
    EXPECT_FALSE(lock.IsLocked());
    EXPECT_TRUE(lockedState.IsActiveSelf());
    lock.Set(false);
    EXPECT_FALSE(lockedState.IsActiveSelf()) << "`Set(false)` keeps them in step with the lock";
    lock.Set(true);
    EXPECT_FALSE(lockedState.IsActiveSelf());

    // From here on the lock has its own animation. The plain `Set` below makes it locked again, in
    // state and in graphics, as the start for the animated unlock.
    lock.animates = true;
    lock.locked = true;
    lock.Set(false);
    EXPECT_TRUE(lock.IsLocked());
    EXPECT_TRUE(lockedState.IsActiveSelf()) << "without animation the graphics follow the lock";

    lock.locked = false;
    lock.Set(true);
    EXPECT_FALSE(lock.IsLocked());
    EXPECT_TRUE(lockedState.IsActiveSelf()) << "unlocked with animation: the graphics wait for it";
    EXPECT_EQ(lock.unlockAnimations, 1);
    // Plays the part of the animation's end. The callback handed to `AnimateUnlock` is what hides
    // the locked node.
    lock.pendingUnlock();
    EXPECT_FALSE(lockedState.IsActiveSelf()) << "the animation's end shows them unlocked";

    lock.locked = true;
    // Locking never reaches `AnimateUnlock`, so the count stays at 1. The graphics still show the
    // unlocked look until the plain `Set` further down brings them back in step.
    lock.Set(true);
    EXPECT_TRUE(lock.IsLocked());
    EXPECT_FALSE(lockedState.IsActiveSelf()) << "locked with animation: only the text is set";
    EXPECT_EQ(lock.unlockAnimations, 1);
    lock.Set(false);
    EXPECT_TRUE(lockedState.IsActiveSelf());
    lock.locked = false;
    lock.Set(false);
    EXPECT_FALSE(lockedState.IsActiveSelf());
    EXPECT_EQ(lock.unlockAnimations, 1) << "no animation without `animate`";
}

}  // namespace
}  // namespace Brinmoor
