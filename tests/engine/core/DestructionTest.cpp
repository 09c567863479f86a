#include "engine/base/CEvent.h"
#include "engine/core/CComponentTimerExtensions.h"
#include "engine/core/CRunOnMainThread.h"
#include "engine/core/CTimer.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {
namespace {

ENUM(ECaller, Outside, Listener, Timer, Routine, RoutineTimer, HandOver);

/// Has two calls of every kind pending, and destroys itself in the first of one kind.
class CVictim : public Component {
public:
    void Arm(CEvent<>& event, CTimer& timer, CRunOnMainThread& mainThread, const std::shared_ptr<int>& lateCalls) {
        for (int i = 0; i < 2; ++i) {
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
    Routine EveryFrame(std::shared_ptr<int> lateCalls) {
        for (;;) {
            co_await NextFrame();
            Called(ECaller::Routine, *lateCalls);
        }
    }

    void Called(ECaller caller, int& lateCalls) {
        lateCalls += IsDestroyed();
        if (caller == fatal)
            Die();
    }
};

class DestructionTest : public Testing::StageTest {};

TEST_F(DestructionTest, ADestroyedComponentIsNeverCalledAgainAndHoldsOnToNothing) {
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
    const auto handOver = [&, queue = mainThread.Queue()] { queue->AddAction(Unowned([calls] { ++*calls; })); };
    std::jthread(handOver).join();
    RunFrames();
    EXPECT_EQ(*calls, 1);

    handOver();
    mainThread.Owner().Destroy();
    RunFrames();
    std::jthread(handOver).join();
    EXPECT_EQ(*calls, 1);
    EXPECT_EQ(calls.use_count(), 1);
}

}  // namespace
}  // namespace OrvelEngine
