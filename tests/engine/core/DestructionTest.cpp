/*
 * Checks that a destroyed component gets no further calls and that nothing goes on holding its
 * callbacks. The callbacks share a counted pointer, so a use count of 1 at the end shows that
 * listeners, timers, routines and hand-overs have all let go. One test kills a component from each
 * kind of call in turn, one hands actions over from other threads, and one lets a crowd of
 * components act at random, seed by seed. Frames have to run after the destruction and before the
 * counts are read, so that pending work gets its chance to come due.
 */
#include "engine/base/CEvent.h"
#include "engine/base/CRandom.h"
#include "engine/core/CComponentTimerExtensions.h"
#include "engine/core/CCoroutineExtension.h"
#include "engine/core/CRunOnMainThread.h"
#include "engine/core/CTimer.h"
#include "platform/scene/Scenes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {
namespace {

ENUM(ECaller, Outside, Listener, Timer, Routine, RoutineTimer, HandOver);

/// Has two calls of every kind pending, and destroys itself in the first of one kind.
class CVictim : public Component {
public:
    // Two passes times five kinds leave ten holders of `lateCalls` besides the caller's own. The
    // second call of a kind is the telling one: when the first destroys the component, its twin is
    // still pending and must be dropped.
    void Arm(CEvent<>& event, CTimer& timer, CRunOnMainThread& mainThread, const std::shared_ptr<int>& lateCalls) {
        for (int i = 0; i < 2; ++i) {
            // `[=]` copies the shared pointer itself and not the reference to it, so an action
            // that is kept too long holds the use count above 1.
            const auto call = [&](ECaller caller) { return Action(this, [=, this] { Called(caller, *lateCalls); }); };
            event.AddListener(call(ECaller::Listener));
            timer.AddTimer(call(ECaller::Timer), 0);
            mainThread.AddAction(call(ECaller::HandOver));
            Start(EveryFrame(lateCalls));
            CComponentTimerExtensions::Timer(*this, call(ECaller::RoutineTimer), 0.01f);
        }
    }

    void Die() { takesItsNode ? Owner().Destroy() : Destroy(); }

    ECaller fatal{};
    bool takesItsNode = false;

private:
    // Takes the pointer by value, so the coroutine's frame owns a copy and a frame that is not
    // freed shows in the use count.
    Routine EveryFrame(std::shared_ptr<int> lateCalls) {
        for (;;) {
            co_await NextFrame();
            Called(ECaller::Routine, *lateCalls);
        }
    }

    void Called(ECaller caller, int& lateCalls) {
        // Counted before `Die`, so the fatal call itself adds 0 and a call after the destruction
        // adds 1.
        lateCalls += IsDestroyed();
        if (caller == fatal)
            Die();
    }
};

class DestructionTest : public Testing::StageTest {};

TEST_F(DestructionTest, ADestroyedComponentIsNeverCalledAgainAndHoldsOnToNothing) {
    // The event, the timer and the hand-over queue serve all rounds, so a callback left over from
    // one victim would still be there in the next round.
    CEvent<> event;
    auto& timer = Make<CTimer>();
    auto& mainThread = Make<CRunOnMainThread>();
    RunFrames();

    for (const ECaller fatal : EnumValues<ECaller>()) {
        for (const bool takesItsNode : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, with its node: {}", fatal, takesItsNode));
            const auto lateCalls = std::make_shared<int>(0);
            const Ref<CVictim> victim = Make<CVictim>();
            victim->fatal = fatal;
            victim->takesItsNode = takesItsNode;
            victim->Arm(event, timer, mainThread, lateCalls);
            // No callback carries `Outside`, so this victim is destroyed from here, with its calls
            // still pending.
            if (fatal == ECaller::Outside)
                victim->Die();

            for (int frame = 0; frame < 4; ++frame) {
                event.Invoke();
                RunFrames();
            }
            EXPECT_FALSE(victim);
            EXPECT_EQ(*lateCalls, 0);
            EXPECT_EQ(lateCalls.use_count(), 1);
        }
    }
}

TEST_F(DestructionTest, AThreadMayOutliveTheHandOver) {
    auto& mainThread = Make<CRunOnMainThread>();
    const auto calls = std::make_shared<int>(0);
    // The closure keeps its own copy of the queue handle, since it is used again after the node of
    // `mainThread` is gone.
    const auto handOver = [&, queue = mainThread.Queue()] { queue->AddAction(Unowned([calls] { ++*calls; })); };
    std::jthread(handOver).join();
    RunFrames();
    EXPECT_EQ(*calls, 1);

    // One action is pending when the node dies and one arrives from a thread afterwards. Neither
    // may run, so the count stays at 1, and both must be freed, or the use count would exceed 1.
    handOver();
    mainThread.Owner().Destroy();
    RunFrames();
    std::jthread(handOver).join();
    EXPECT_EQ(*calls, 1);
    EXPECT_EQ(calls.use_count(), 1);
}

class CMayhem;

/// Whenever it is called, from a hook, a listener, a timer, a routine or a hand-over, it does one thing at random.
class CMeddler : public Component {
public:
    void Meddle();

    CMayhem* mayhem = nullptr;
    /// Whether its `OnDestroy` has ended, after which nothing may call it.
    bool gone = false;

    // Each level meddles once and then awaits the next, down to depth 3, which loops without
    // returning. After four frames a living routine is thus four coroutines deep, and stopping it
    // has to free the whole chain.
    Routine Loop(int depth) {
        for (;;) {
            co_await NextFrame();
            Meddle();
            if (depth < 3)
                co_await Loop(depth + 1);
        }
    }

    Routine Pause() {
        co_await WaitSeconds(0.02f);
        Meddle();
    }

private:
    void OnUpdate() override { Meddle(); }
    void OnDisable() override { Meddle(); }
    // The call from this hook is still allowed, so `gone` is set after it; set earlier, it would
    // count as late.
    void OnDestroy() override {
        Meddle();
        gone = true;
    }
};

/// Meddlers and all that can hold on to them, and the rules of their game.
class CMayhem {
public:
    CMayhem(int seed, CTimer& timer, CRunOnMainThread& mainThread)
        : random(seed), timer(timer), mainThread(mainThread) {}

    CMeddler& Add(Node* parent) {
        auto& meddler = Node::Create("Meddler", parent).Add<CMeddler>();
        Enlist(meddler);
        return meddler;
    }

    void Play(CMeddler& meddler);

    /// Every callback holds a copy, so that what is let go shows.
    const std::shared_ptr<int> token = std::make_shared<int>();
    CRandom random;
    CEvent<> event;
    Ref<CTimer> timer;
    Ref<CRunOnMainThread> mainThread;
    std::vector<Ref<CMeddler>> meddlers;
    std::vector<Ref<Node>> nodes;
    int lateCalls = 0;
    bool over = false;

private:
    void Enlist(CMeddler& meddler) {
        meddler.mayhem = this;
        meddlers.emplace_back(meddler);
        nodes.emplace_back(meddler.Owner());
    }

    Action CallBack(CMeddler& meddler) {
        return {&meddler, [&meddler, token = token] { meddler.Meddle(); }};
    }

    // Entries stay in the list after their meddler has died, so the result can be null. It can
    // also be the meddler that asks.
    CMeddler* AnyOther() { return meddlers[random.Next(static_cast<int>(meddlers.size()))].Get(); }

    void Copy(CMeddler& meddler) {
        if (meddler.Owner().IsDestroyed())
            return;
        Node& copy = Instantiate(meddler.Owner(), random.Next(2) ? nullptr : meddler.Owner().Parent());
        // The copied node may have meddlers below it, some of them inactive, and each needs its
        // `mayhem` set and its place in the lists.
        for (CMeddler* inner : copy.GetAllInChildren<CMeddler>(Search::IncludeInactive))
            Enlist(*inner);
    }

    void Move(CMeddler& meddler) {
        if (CMeddler* const other = AnyOther()) {
            // A node must not become a child of its own descendant. If `other` is the meddler
            // itself or one above it, `below` is false and `other` goes to the root instead.
            const bool below = random.Next(2) && !meddler.Owner().IsAtOrBelow(other->Owner());
            other->Owner().SetParent(below ? &meddler.Owner() : nullptr);
        }
    }

    // How many `Play` calls are nested, over all meddlers together. An action such as invoking the
    // event can lead straight back into `Play`; six levels run, and a seventh returns before it
    // changes the count.
    int depth = 0;
};

// Late calls are counted first, so they show even when the game is over and nothing more is
// played.
void CMeddler::Meddle() {
    mayhem->lateCalls += gone;
    if (!IsDestroyed() && !mayhem->over)
        mayhem->Play(*this);
}

void CMayhem::Play(CMeddler& meddler) {
    if (depth > 5)
        return;
    ++depth;
    const bool active = meddler.Owner().IsActive();
    // clang-format off
    switch (random.Next(18)) {
    case 0:  event.AddListener(CallBack(meddler)); break;
    case 1:  event.RemoveListenersOf(meddler); break;
    // Delays of 0, 0.02 or 0.04 seconds, so some timers are due at once and others outlast a
    // frame.
    case 2:  if (timer) timer->AddTimer(CallBack(meddler), static_cast<float>(random.Next(3)) / 50); break;
    case 3:  if (timer) random.Next(2) ? timer->Clear() : timer->StopTimer(Guid::New()); break;
    case 4:  if (mainThread) mainThread->AddAction(CallBack(meddler)); break;
    case 5:  if (active) meddler.Start(meddler.Loop(0)); break;
    case 6:  if (active) meddler.Start(meddler.Pause()); break;
    case 7:  if (active) CComponentTimerExtensions::Timer(meddler, CallBack(meddler), 0.01f); break;
    case 8:  if (active) CCoroutineExtension::StartExtendedCoroutine(meddler, meddler.Pause(),
                                                                    {&meddler, [&meddler] { meddler.Meddle(); }});
             break;
    case 9:  meddler.StopAllRoutines(); break;
    case 10: meddler.SetEnabled(!meddler.IsEnabled()); break;
    case 11: meddler.Owner().SetActive(!meddler.Owner().IsActiveSelf()); break;
    case 12: meddler.Destroy(); break;
    case 13: meddler.Owner().Destroy(); break;
    case 14: Add(random.Next(2) ? &meddler.Owner() : nullptr); break;
    case 15: Copy(meddler); break;
    case 16: Move(meddler); break;
    case 17: event.Invoke(); break;
    }
    // clang-format on
    --depth;
}

TEST_F(DestructionTest, NothingIsLeftOfComponentsThatDieAtRandom) {
    for (int seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        auto& timer = Make<CTimer>();
        auto& mainThread = Make<CRunOnMainThread>();
        CMayhem mayhem(seed, timer, mainThread);
        for (int i = 0; i < 8; ++i)
            mayhem.Add(nullptr);

        for (int frame = 0; frame < 30; ++frame) {
            // Walks a copy, because `Meddle` can add meddlers and growing the vector would
            // invalidate the iterators.
            for (const Ref<CMeddler>& meddler : std::vector(mayhem.meddlers))
                if (meddler && mayhem.random.Next(3) == 0)
                    meddler->Meddle();
            mayhem.event.Invoke();
            RunFrames();
        }
        // Must come before the clean-up: the hooks still call `Meddle` during it, and would
        // otherwise add new nodes and callbacks.
        mayhem.over = true;
        // Nodes are listed apart from meddlers because a meddler can destroy itself alone and
        // leave its node behind. With `over` set nothing is enlisted, so this list can be walked
        // directly.
        for (const Ref<Node>& node : mayhem.nodes)
            if (node)
                node->Destroy();
        timer.Owner().Destroy();
        mainThread.Owner().Destroy();
        mayhem.event.RemoveAllListeners();
        RunFrames();

        EXPECT_EQ(stage.Get<Scenes>().FindAll<CMeddler>(Search::IncludeInactive).size(), 0u);
        EXPECT_EQ(mayhem.lateCalls, 0);
        EXPECT_EQ(mayhem.token.use_count(), 1);
    }
}

}  // namespace
}  // namespace OrvelEngine
