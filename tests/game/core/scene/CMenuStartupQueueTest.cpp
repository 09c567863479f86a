/*
 * Drives the startup queue tick by tick and checks when its actions run, wait or are dropped. Each
 * action made by the fixture appends its name to one string, so comparing that string checks both
 * which actions ran and in what order. The fakes for the menus and the highlight, the input
 * blocker and the player's levels are the switches that hold the queue back. The queue must be
 * constructed and initialised before it runs anything, and disposed at the end. The last test adds
 * an action before that setup.
 */
#include "game/core/scene/CMenuStartupQueue.h"

#include "game/core/camera/CPlayerStateMonitor.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "tests/support/scene/StageTest.h"

#include <string>

namespace Brinmoor {
namespace {

using namespace Platform;

/// A game mode's menu manager whose full-screen menu the test opens and closes.
class CFakeMenus final : public OrvelEngine::CMenuManagerBase, public IStartupQueueMenus {
public:
    bool IsAnyFullscreenMenuOpened() const override { return open; }
    bool open = false;

private:
    COMPONENT(CFakeMenus, OrvelEngine::CMenuManagerBase)
};
DEFINE_COMPONENT(CFakeMenus)

class CFakeHighlight final : public IStartupQueueHighlight {
public:
    bool IsActive() const override { return active; }
    bool active = false;
};

class StartupQueue : public Testing::StageTest {
protected:
    // The monitor gets the blocker before the queue gets the monitor, and the menu manager is
    // added once the queue is initialised.
    StartupQueue() {
        state.Construct(nullptr, nullptr, &blocker);
        queue.Construct(progress, state, &highlight);
        queue.Initialize();
        queue.AddMenuManager(menus);
    }
    // Disposing here happens while all members still exist. Some that the actions use, such as
    // ran, are declared after the queue and are destroyed before it.
    ~StartupQueue() override { queue.Dispose(); }

    /// Frames in which the queue ticks, as the container ticks it.
    void Run(float seconds) {
        // Time is counted as 60 frames a second with any fraction cut off, so Run(3) makes 180
        // ticks.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            RunFrames();
            queue.Tick();
        }
    }
    /// Records its name in `ran` when it runs.
    std::shared_ptr<CStartupAction> Action(std::string name, int priority = 1,
                                           CStartupAction::Condition isValid = nullptr,
                                           EStartupActionType type = EStartupActionType::RateUs) {
        // The name is copied into the callback because that outlives this call, while available is
        // read through this, so changing the field later affects actions already queued.
        return std::make_shared<CStartupAction>(
            type, Unowned([this, name] { ran += name; }), [this] { return available; }, priority, std::move(isValid));
    }

    /// At level 3, and with it seen.
    static ServerData::CPlayerDataProgressDto LevelThree() {
        ServerData::CPlayerDataProgressDto dto;
        // Equal levels mean no level-up is left unseen, which would hold the queue back in every
        // test.
        dto.Level = 3;
        dto.LastSeenLevel = 3;
        return dto;
    }

    // The order of these fields matters: progress is built from data, and fields are initialised
    // in the order they are declared.
    CPlayerDataProgress data{LevelThree()};
    CPlayerDataProgressManager progress{data};
    CUiInputBlocker& blocker = Make<CUiInputBlocker>();
    CPlayerStateMonitor state;
    CFakeMenus& menus = Make<CFakeMenus>();
    CFakeHighlight highlight;
    CMenuStartupQueue queue;
    std::string ran;
    bool available = true;
};

TEST_F(StartupQueue, DelayedActionsRunOneATickLowestPriorityFirstAndWaitTwoSecondsAfterAMenu) {
    Run(3);  // the scene has been there for two seconds
    // This one is added first but has priority 1, so the action with priority 0 added next runs
    // before it.
    queue.AddDelayedAction(Action("b"), 2);
    // The first opens a full-screen menu: the second waits until two seconds after it has closed.
    queue.AddDelayedAction(std::make_shared<CStartupAction>(
                               EStartupActionType::WelcomeRewards, Unowned([this] {
                                   ran += "a";
                                   menus.open = true;
                               }),
                               [] { return true; }, 0),
                           2);
    // The two runs close in on the delay of 2 seconds: nothing after 1.9, and the action by 2.1.
    Run(1.9f);
    EXPECT_EQ(ran, "");
    Run(0.2f);
    EXPECT_EQ(ran, "a");
    // By now the second action's own delay is long over, so only the open menu can be keeping it
    // back.
    Run(5);
    EXPECT_EQ(ran, "a");
    menus.open = false;
    Run(1.9f);
    EXPECT_EQ(ran, "a");
    Run(0.2f);
    EXPECT_EQ(ran, "ab");
}

TEST_F(StartupQueue, ATouchHoldsDelayedActionsBackButNotAnImmediateOne) {
    Run(3);
    queue.AddDelayedAction(Action("d"), 2);
    Input::Current().FeedPointer({100, 100});
    Input::Current().FeedKey(Key::LeftMouse, true);
    Run(0.1f);
    queue.AddImmediateAction(Action("i"));
    // No frame has run since the action was added, so it ran inside AddImmediateAction itself,
    // with the button still down.
    EXPECT_EQ(ran, "i");
    // Four seconds are twice the action's delay, so it is the touch that holds it.
    Run(4);
    EXPECT_EQ(ran, "i");
    Input::Current().FeedKey(Key::LeftMouse, false);
    Run(2.1f);
    EXPECT_EQ(ran, "id");
}

TEST_F(StartupQueue, AnOpenMenuTheTutorialsHighlightABusyPlayerOrAnUnseenLevelUpHoldsThemBack) {
    Run(3);
    menus.open = true;
    queue.AddImmediateAction(Action("i"));
    Run(1);
    EXPECT_EQ(ran, "");
    menus.open = false;
    // A tenth of a second is enough here: an immediate action does not wait two seconds after the
    // menu closes.
    Run(0.1f);
    EXPECT_EQ(ran, "i");

    highlight.active = true;
    queue.AddImmediateAction(Action("h"));
    queue.AddDelayedAction(Action("H"), 0);
    Run(3);
    EXPECT_EQ(ran, "i");
    highlight.active = false;
    Run(2.1f);
    // Both have priority 1 and neither has a delay, yet the immediate one comes first.
    EXPECT_EQ(ran, "ihH");

    const CInputLock busy("Busy");
    blocker.AddLock(busy);
    queue.AddDelayedAction(Action("d"), 0);
    Run(3);
    EXPECT_EQ(ran, "ihH");
    // No tick lies between removing the lock and lowering the seen level to 2 of 3, so the action
    // cannot slip out between the two holds.
    blocker.RemoveLock(busy);
    data.LastSeenLevel.UpdateValue(2, EPlayerDataType::Local);
    Run(3);
    EXPECT_EQ(ran, "ihH");
    data.LastSeenLevel.UpdateValue(3, EPlayerDataType::Local);
    Run(0.1f);
    EXPECT_EQ(ran, "ihHd");
}

TEST_F(StartupQueue, UnwantedActionsAreDroppedUnavailableOnesWaitAndDiscardingTakesOne) {
    Run(3);
    bool wanted = true;
    available = false;
    queue.AddDelayedAction(Action("w", 1, [&wanted] { return wanted; }), 0);
    const std::shared_ptr<CStartupAction> discarded = Action("x");
    queue.AddDelayedAction(discarded, 0);
    // Its type differs from that of the other two, so the queue can be asked about it separately.
    // Its null condition counts as always wanted.
    queue.AddDelayedAction(Action("n", 1, nullptr, EStartupActionType::NativeRateUs), 0);
    Run(3);
    EXPECT_EQ(ran, "");
    EXPECT_TRUE(queue.IsActionOfTypeQueued(EStartupActionType::NativeRateUs));
    EXPECT_FALSE(queue.IsActionOfTypeQueued(EStartupActionType::SaveProgress));

    // An id that no action has is accepted and leaves the queued ones alone, as the later run of n
    // shows.
    queue.DiscardAction(Guid::New());
    queue.DiscardAction(discarded->Guid);
    // Both flags change before the next tick, so w is already unwanted when it first becomes
    // available.
    wanted = false;
    available = true;
    Run(0.1f);
    EXPECT_EQ(ran, "n");
    Run(3);
    EXPECT_EQ(ran, "n");
    // Both w and x were of this type, so neither is still waiting: one was dropped and the other
    // discarded.
    EXPECT_FALSE(queue.IsActionOfTypeQueued(EStartupActionType::RateUs));
}

class StartupQueueBeforeTheScene : public Testing::StageTest {};

TEST_F(StartupQueueBeforeTheScene, AnImmediateActionOfThePlayerDataWaitsForTheQueueToBeInitialised) {
    // The player data is made, and queues its pop-ups, before the scene's menus are set up.
    CMenuStartupQueue queue;
    bool ran = false;
    queue.AddImmediateAction(std::make_shared<CStartupAction>(
        EStartupActionType::OfferWall, Unowned([&ran] { ran = true; }), [] { return true; }, 1));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(queue.IsActionOfTypeQueued(EStartupActionType::OfferWall));

    CPlayerDataProgress data{ServerData::CPlayerDataProgressDto{}};
    CPlayerDataProgressManager progress{data};
    CPlayerStateMonitor state;
    // The highlight may be null, and no menu manager has been added either. The action still runs
    // on the first tick.
    queue.Construct(progress, state, nullptr);
    queue.Initialize();
    queue.Tick();
    EXPECT_TRUE(ran);
    // The data, progress and state are declared after the queue and destroyed before it, so it is
    // disposed while they still exist.
    queue.Dispose();
}

}  // namespace
}  // namespace Brinmoor
