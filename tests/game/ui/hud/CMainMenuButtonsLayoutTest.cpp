/*
 * Slides groups of HUD buttons out and in and checks their place, whether they take taps, and what
 * the buttons inside are told. The layout counts hide requests for a group, so a show brings it
 * back only when it answers the last of them. A small test component records the notices in order,
 * and the order of that record is how the tests see moves that are cut short or repeated. A move
 * needs frames to finish, so the Hide helper runs enough of them while direct calls to
 * HideButtonsAnim leave it under way.
 */
#include "game/ui/hud/CMainMenuButtonsLayout.h"

#include "game/core/camera/CInputLock.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/game/ui/hud/HudTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;

/// A HUD element that notes when its group slid out and back in.
class CTestHidable final : public Component, public CMainMenuButtonsLayout::IHidableMenuButton {
public:
    void OnHidden() override { events.push_back("hidden"); }
    void OnUnhidden() override { events.push_back("unhidden"); }
    // Keeps repeats too, so a notice sent twice shows up as two entries.
    std::vector<std::string> events;

private:
    COMPONENT(CTestHidable, Component)
};
DEFINE_COMPONENT(CTestHidable)

class ButtonsLayout : public Testing::HudTest {
protected:
    ButtonsLayout() {
        layout = &Make<CMainMenuButtonsLayout>(R"({"RectTransform": {}, "CMainMenuButtonsLayout": {
            "topButtons": "Top", "leftButtons": "Left", "rightButtons": "Right", "bottomButtons": "Bottom"},
            "children": {"Top": {"RectTransform": {}, "CanvasGroup": {}, "children": {"Xp": {"CTestHidable": {}}}},
                         "Left": {"RectTransform": {}, "CanvasGroup": {}}, "Right": {"RectTransform": {}, "CanvasGroup": {}},
                         "Bottom": {"RectTransform": {}, "CanvasGroup": {}}}})");
        // Init already tells the buttons that they are shown, so every record in these tests
        // starts with one "unhidden".
        layout->Init();
        top = layout->Owner().Find("Top");
        hidable = &top->Find("Xp")->Require<CTestHidable>();
    }

    void Hide(bool state, EMainMenuButtons groups = EMainMenuButtons::TopButtons, Action done = {}) {
        layout->HideButtonsAnim(state, std::move(done), groups);
        RunFrames(60);  // a move takes 0.7 s
    }
    // Compares exactly, without a tolerance: a finished move has to end on the resting values
    // themselves.
    bool TopShown() const { return top->Require<CanvasGroup>().Alpha() == 1 && top->LocalPosition().y == 0; }

    CMainMenuButtonsLayout* layout = nullptr;
    Node* top = nullptr;
    CTestHidable* hidable = nullptr;
};

TEST_F(ButtonsLayout, AGroupStartsShownAndItsButtonsKnowItBeforeAnyMove) {
    EXPECT_TRUE(TopShown());
    EXPECT_EQ(hidable->events, (std::vector<std::string>{"unhidden"}))
        << "a counter that thinks itself hidden sends its gains to the side bar";
}

TEST_F(ButtonsLayout, AGroupComesBackOnlyAfterAsManyShowRequestsAsItHadHideRequests) {
    Hide(true);
    EXPECT_FALSE(TopShown());
    EXPECT_GT(top->LocalPosition().y, 0) << "the top group leaves upwards";
    // The open hide requests go 1, 2, then 1 and 0 with the two shows, so only the last show
    // brings the group back.
    Hide(true);
    Hide(false);
    EXPECT_FALSE(TopShown());
    Hide(false);
    EXPECT_TRUE(TopShown());
    EXPECT_EQ(hidable->events, (std::vector<std::string>{"unhidden", "hidden", "hidden", "unhidden"}))
        << "the show that brought it from two to one replays the move out";
    Hide(false);  // on a shown group: the move in again
    EXPECT_TRUE(TopShown());
    EXPECT_EQ(hidable->events.back(), "unhidden");
}

TEST_F(ButtonsLayout, AGroupTakesNoTapsWhileItMovesButAShownGroupThatStaysPutKeepsTakingThem) {
    const CanvasGroup& group = top->Require<CanvasGroup>();
    layout->HideButtonsAnim(false, {}, EMainMenuButtons::TopButtons);
    RunFrames(1);
    EXPECT_TRUE(group.IsInteractable()) << "a show request on a shown group moves nothing";
    // One hide is enough to send the group out: the extra show before it was not saved up against
    // later hides.
    Hide(true);
    layout->HideButtonsAnim(false, {}, EMainMenuButtons::TopButtons);
    RunFrames(10);
    EXPECT_FALSE(group.IsInteractable()) << "sliding back in";
    RunFrames(60);
    EXPECT_TRUE(group.IsInteractable());
    EXPECT_EQ(hidable->events, (std::vector<std::string>{"unhidden", "unhidden", "hidden", "unhidden"}))
        << "the move that stays put still ends as a move in";
}

TEST_F(ButtonsLayout, AHideDuringAShowCompletesTheShowFirst) {
    Hide(true);
    layout->HideButtonsAnim(false, {}, EMainMenuButtons::TopButtons);
    // About 0.17 s of a 0.7 s move, so the group is still sliding in when the next hide arrives.
    RunFrames(10);
    layout->HideButtonsAnim(true, {}, EMainMenuButtons::TopButtons);
    // No frame has run since that hide, so both the "unhidden" of the show cut short and the new
    // "hidden" are sent within the call.
    EXPECT_EQ(hidable->events, (std::vector<std::string>{"unhidden", "hidden", "unhidden", "hidden"}));
}

TEST_F(ButtonsLayout, TheCallbackRunsOnceWhenEveryGroupHasArrivedAndALockDropsTheRequest) {
    int done = 0;
    // Four groups move, yet the callback runs once for the whole request and not once for each
    // group.
    Hide(true, EMainMenuButtons::All, Unowned([&] { ++done; }));
    EXPECT_EQ(done, 1);
    const CInputLock lock("jump");
    layout->AddButtonsLock(lock);
    // The lock drops this request for good: its callback does not run later, and it does not count
    // as a show.
    Hide(false, EMainMenuButtons::All, Unowned([&] { ++done; }));
    EXPECT_FALSE(TopShown());
    EXPECT_EQ(done, 1);
    layout->RemoveButtonsLock(lock);
    Hide(false, EMainMenuButtons::None, Unowned([&] { ++done; }));
    EXPECT_EQ(done, 1) << "a set without a group moves nothing, so nothing arrives";
    // One show matches the one hide at the top, as the locked request and the empty set changed no
    // count.
    Hide(false, EMainMenuButtons::All);
    EXPECT_TRUE(TopShown());
    EXPECT_EQ(done, 1) << "the later request replaced the waiting callback";
}

}  // namespace
}  // namespace Brinmoor
