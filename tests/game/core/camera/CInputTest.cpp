/*
 * Follows input from raw keys, touches and wheel to the parts that act on it. The input controller
 * turns raw keys into down, held and up states and tells its listeners about the two edges; an
 * edge lasts one frame, so tests run frames between steps. The later tests cover what reads or
 * blocks input: the blocker with its locks, the swipe controller, the canvas handler and the
 * monitor that says whether the player is free. Loads reach the blocker and the canvas handler
 * through the loading screen's started and done events.
 */
#include "game/core/camera/CCameraEffectController.h"
#include "game/core/camera/CGraphicRaycasterActivityHandler.h"
#include "game/core/camera/CPlayerStateMonitor.h"
#include "game/core/camera/CSwipeController.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/EventSystem.h"
#include "tests/game/core/camera/CameraRigTest.h"
#include "tests/support/game/CFakeGameModes.h"

namespace Brinmoor {
namespace {

using namespace Platform;

using CInputTest = CameraRigTest;

TEST_F(CInputTest, AKeyIsDownInItsFirstFrameHeldAfterwardsAndUpWhenLetGo) {
    std::vector<EInputKeyState> heard;
    inputController.AddKeyListener(EInputKey::LeftMouseButton,
                                   Unowned([&heard](EInputKeyState state) { heard.push_back(state); }));
    Press({10, 10});
    EXPECT_TRUE(inputController.IsInputKeyDown(EInputKey::LeftMouseButton));
    // Down and pressed exclude each other: the first frame counts as down and the key is pressed
    // from the second on.
    EXPECT_FALSE(inputController.IsInputKeyPressed(EInputKey::LeftMouseButton));
    RunFrames();
    EXPECT_FALSE(inputController.IsInputKeyDown(EInputKey::LeftMouseButton));
    EXPECT_TRUE(inputController.IsInputKeyPressed(EInputKey::LeftMouseButton));
    Release();
    EXPECT_TRUE(inputController.IsInputKeyUp(EInputKey::LeftMouseButton));
    EXPECT_FALSE(inputController.IsInputKeyPressed(EInputKey::LeftMouseButton));
    // The frame in which the key was merely held adds no entry, as listeners hear edges and not
    // states.
    EXPECT_THAT(heard, testing::ElementsAre(EInputKeyState::Down, EInputKeyState::Up));

    // Both edges in one frame: the up edge comes last and clears the down edge.
    CInputKey& key = inputController.GetInputKey(EInputKey::Escape);
    key.UpdateKeyState(EInputKeyState::Down);
    key.UpdateKeyState(EInputKeyState::Up);
    EXPECT_FALSE(key.IsDown());
    EXPECT_TRUE(key.IsUp());

    // The keyboard's Q and E come through as theirs.
    for (const auto& [raw, mapped] : {std::pair{Key::Q, EInputKey::Q}, std::pair{Key::E, EInputKey::E}}) {
        // The key is let go only after a frame of its own, so that both edges can be seen
        // separately.
        Input::Current().FeedKey(raw, true);
        RunFrames();
        EXPECT_TRUE(inputController.IsInputKeyDown(mapped));
        Input::Current().FeedKey(raw, false);
        RunFrames();
        EXPECT_TRUE(inputController.IsInputKeyUp(mapped));
    }
}

// What the journeys' monkey reads to know that a tap anywhere would be taken, with nothing on the screen to show it.
TEST_F(CInputTest, AKeyIsListenedToWhileAListenerIsThereAndItsOwnerLives) {
    // The last check relies on the Tracked base: destroying the card ends the listening without a
    // removal.
    struct CHearer : Tracked {
        void Hear(EInputKeyState) {}
    };
    auto card = std::make_unique<CHearer>();
    // The same listener value serves for adding and removing, so that a removal finds what was
    // added.
    const OrvelEngine::CEvent<EInputKeyState>::Listener hear(card.get(), &CHearer::Hear);
    EXPECT_FALSE(inputController.IsListenedTo(EInputKey::LeftMouseButton));
    inputController.AddKeyListener(EInputKey::LeftMouseButton, hear);
    inputController.AddKeyListener(EInputKey::LeftMouseButton, hear);  // the event keeps it once, and so must this
    EXPECT_TRUE(inputController.IsListenedTo(EInputKey::LeftMouseButton));
    EXPECT_FALSE(inputController.IsListenedTo(EInputKey::Escape));
    // One removal is enough after two adds. A plain count of adds would still stand at one here
    // and report a listener that is gone.
    inputController.RemoveKeyListener(EInputKey::LeftMouseButton, hear);
    EXPECT_FALSE(inputController.IsListenedTo(EInputKey::LeftMouseButton));

    // One that a listening keeps goes when the listening stops, and leaves the keys' other listeners.
    OrvelEngine::CListening whileShown;
    inputController.AddKeyListener(whileShown, EInputKey::Escape, hear);
    EXPECT_TRUE(whileShown.IsOn());
    EXPECT_TRUE(inputController.IsListenedTo(EInputKey::Escape));
    // Added without the listening, so Stop must take the Escape listener away and leave this one.
    inputController.AddKeyListener(EInputKey::LeftMouseButton, hear);
    whileShown.Stop();
    EXPECT_FALSE(inputController.IsListenedTo(EInputKey::Escape));
    EXPECT_TRUE(inputController.IsListenedTo(EInputKey::LeftMouseButton));
    inputController.RemoveKeyListener(EInputKey::LeftMouseButton, hear);

    // A listener need not be removed before its owner dies.
    inputController.AddKeyListener(EInputKey::LeftMouseButton, hear);
    card.reset();
    EXPECT_FALSE(inputController.IsListenedTo(EInputKey::LeftMouseButton));
}

// Switched off, as the run's scenes are while the game starts again, the controller hears nothing: a card that closes
// on a tap anywhere, still open then, must not be closed by a tap that comes meanwhile.
TEST_F(CInputTest, SwitchedOffItHearsNothingAndHoldsNoKey) {
    std::vector<EInputKeyState> heard;
    inputController.AddKeyListener(EInputKey::LeftMouseButton,
                                   Unowned([&heard](EInputKeyState state) { heard.push_back(state); }));
    Press({10, 10});
    RunFrames();
    EXPECT_TRUE(inputController.IsInputKeyPressed(EInputKey::LeftMouseButton));
    inputController.Owner().SetActive(false);
    // Switching off drops the held key at once, with no frame run. No up edge is told for it
    // either, as the list below shows.
    EXPECT_FALSE(inputController.IsInputKeyPressed(EInputKey::LeftMouseButton));
    EXPECT_FALSE(inputController.IsListenedTo(EInputKey::LeftMouseButton));
    Release();
    Press({10, 10});
    Release();
    // The release and the whole tap made while it was off left no trace; the first press is still
    // the one entry.
    EXPECT_THAT(heard, testing::ElementsAre(EInputKeyState::Down));

    inputController.Owner().SetActive(true);
    // The listener was kept through the switch-off and is back without being added again.
    EXPECT_TRUE(inputController.IsListenedTo(EInputKey::LeftMouseButton));
    Press({10, 10});
    Release();
    // The list has two downs in a row, since the first press lost its up edge. A listener must not
    // count on each down being followed by an up.
    EXPECT_THAT(heard, testing::ElementsAre(EInputKeyState::Down, EInputKeyState::Down, EInputKeyState::Up));
}

TEST_F(CInputTest, WithTwoTouchesThePointerIsTheFirstTouch) {
    input.FeedPointer({400, 300});
    RunFrames();
    EXPECT_EQ(inputController.PointerPosition(), Vec2(400, 300));
    input.FeedWheel(1);  // the wheel plays a pinch of two fingers around the pointer
    RunFrames();
    // An assertion that stops the test, because the next line indexes the touches.
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(inputController.PointerPosition(), input.Touches()[0].position);
    // The pinch puts its fingers beside the pointer, so the first touch is not at the spot that
    // was fed.
    EXPECT_NE(inputController.PointerPosition(), Vec2(400, 300));
}

TEST_F(CInputTest, TheBlockerShowsWhileAnyLockIsHeldAndDuringEveryLoad) {
    CUiInputBlocker& blocker = Node::Create("Blocker").Add<CUiInputBlocker>();
    // Injected before Init, and Init leaves the blocker's object inactive as long as nothing holds
    // it.
    container.Inject(blocker);
    blocker.Init();
    EXPECT_FALSE(blocker.Owner().IsActiveSelf());

    const CInputLock first("Same");
    const CInputLock second("Same");
    blocker.AddLock(first);
    // Adding a lock again does not hold it twice: the single removal below frees it, and only the
    // second lock remains.
    blocker.AddLock(first);
    blocker.AddLock(second);
    blocker.RemoveLock(first);
    EXPECT_TRUE(blocker.InputIsLocked());  // the two are different locks, and the first is gone
    EXPECT_TRUE(blocker.Owner().IsActiveSelf());
    blocker.RemoveLock(second);
    EXPECT_FALSE(blocker.Owner().IsActiveSelf());

    // No lock object is added here; the blocker answers to the load's own events.
    loadingScreen.started.Invoke();
    EXPECT_TRUE(blocker.InputIsLocked());
    loadingScreen.done.Invoke();
    EXPECT_FALSE(blocker.InputIsLocked());
}

TEST_F(CInputTest, ASwipeIsToldOnlyBeyondItsThreshold) {
    CSwipeController& swipes = Node::Create("Swipes").Add<CSwipeController>();
    std::vector<float> lengths;
    swipes.OnSwipe.AddListener(
        Unowned([&lengths](Vec2 start, Vec2 end) { lengths.push_back(glm::distance(start, end)); }));
    // This drag is 199 pixels long and the next 201. Only the second is told, so the threshold
    // lies between the two.
    Drag({100, 100}, {299, 100});
    Drag({100, 100}, {301, 100});
    EXPECT_THAT(lengths, testing::ElementsAre(201));
}

TEST_F(CInputTest, ACanvasTakesNoTouchDuringLoadsOrInTheModesThatItNames) {
    CFakeGameModes modes;
    Node& canvas = Node::Create("Canvas");
    GraphicRaycaster& raycaster = canvas.Add<GraphicRaycaster>();
    CGraphicRaycasterActivityHandler& handler = canvas.Add<CGraphicRaycasterActivityHandler>();
    handler.Construct(&modes, &loadingScreen);
    handler.gameModesWithDisabledRaycaster = {EGameMode::CrateOpening};
    RunFrames();
    loadingScreen.started.Invoke();
    EXPECT_FALSE(raycaster.IsEnabled());
    loadingScreen.done.Invoke();
    EXPECT_TRUE(raycaster.IsEnabled());
    // The mode changes while the raycaster is on. At the end of the next load the handler looks at
    // the active mode and leaves the raycaster off, where it switched it on before.
    modes.active = EGameMode::CrateOpening;
    loadingScreen.started.Invoke();
    loadingScreen.done.Invoke();
    EXPECT_FALSE(raycaster.IsEnabled());
}

// Gives the monitor whatever finish time a test sets; the 0 it starts with counts as no recent
// advert.
class CFakeAdverts : public IAdvertFinishTime {
public:
    float LastAdFinishTime() const override { return finished; }
    float finished = 0;
};

TEST_F(CInputTest, ThePlayerIsFreeWithoutARecentAdvertAnEffectOrALock) {
    CFakeAdverts adverts;
    CCameraEffectController& effects = Node::Create("Effects").Add<CCameraEffectController>();
    // There is no intro screen here, so effects must start and end without one.
    effects.Construct(controller, nullptr);
    CUiInputBlocker& blocker = Node::Create("Blocker").Add<CUiInputBlocker>();
    CPlayerStateMonitor monitor;
    monitor.Construct(&adverts, &effects, &blocker);
    // The free state comes first as the baseline. Each cause below is undone before the next is
    // set, so each refusal has a single reason.
    EXPECT_TRUE(monitor.IsPlayerFree());

    // A finish time five seconds ahead of the real clock is recent however long the waiting time
    // is.
    adverts.finished = Time::RealNow() + 5;
    EXPECT_FALSE(monitor.IsPlayerFree());
    adverts.finished = 0;

    const CInputLock lock("Tutorial");
    blocker.AddLock(lock);
    EXPECT_FALSE(monitor.IsPlayerFree());
    blocker.RemoveLock(lock);

    Node& origin = Node::Create("Origin");
    // Nothing is an effect that plays, unlike None, so it keeps the player busy too.
    effects.PlayEffect(origin, ECameraEffect::Nothing, 1, 0, "");
    EXPECT_FALSE(monitor.IsPlayerFree());
    // Ends the effect at once, with no frame run before the last check.
    effects.Release();
    EXPECT_TRUE(monitor.IsPlayerFree());
}

}  // namespace
}  // namespace Brinmoor
