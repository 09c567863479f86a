/*
 * Times the raising of an event, a listener's coming and going among others, and a frame of the
 * timer. The listeners and the timer's action add to a Hearer's total, so each call does a little
 * real work.
 */
#include "engine/base/CEvent.h"
#include "engine/core/CTimer.h"
#include "platform/scene/ComponentType.h"
#include "tools/bench/Measure.h"

namespace Tools {
namespace {

using namespace OrvelEngine;

struct Hearer : Tracked {
    void Hear(int amount) { total += amount; }
    int64_t total = 0;
};

/// Half of the listeners are methods, half lambdas.
void RaiseEvent(benchmark::State& state) {
    CEvent<int> event;
    // Sized in full at once, because the event keeps pointers to the hearers and a growing vector
    // would move them. Each hearer listens twice: an argument of 10 makes 5 hearers and 10
    // listeners.
    std::vector<Hearer> hearers(state.range(0) / 2);
    for (Hearer& hearer : hearers) {
        event.AddListener(&hearer, &Hearer::Hear);
        event.AddListener(&hearer, [&hearer] { ++hearer.total; });
    }
    Measure(state, [&] { event.Invoke(1); });
}
BENCHMARK(RaiseEvent)->Arg(0)->Arg(2)->Arg(10)->Arg(1000);

void AddAndRemoveListener(benchmark::State& state) {
    CEvent<int> event;
    std::vector<Hearer> others(state.range(0));
    for (Hearer& other : others)
        event.AddListener(&other, &Hearer::Hear);
    Hearer hearer;
    // Adding and removing in one run keeps the number of other listeners the same for each run.
    Measure(state, [&] {
        event.AddListener(&hearer, &Hearer::Hear);
        event.RemoveListener(&hearer, &Hearer::Hear);
    });
}
BENCHMARK(AddAndRemoveListener)->Arg(10)->Arg(10'000);

void FrameWith100TimersPendingAndOneDue(benchmark::State& state) {
    Stage stage;
    auto& timer = Node::Create("Timer").Add<CTimer>();
    Hearer hearer;
    const Action action(&hearer, [&] { ++hearer.total; });
    for (int i = 0; i < 100; ++i)
        timer.AddTimer(action, 1e6f);
    // The new timer has no delay and is due in this very frame, while the 100 with a delay of 1e6
    // stay pending.
    Measure(state, [&] {
        timer.AddTimer(action, 0);
        stage.RunFrame();
    });
}
BENCHMARK(FrameWith100TimersPendingAndOneDue);

}  // namespace
}  // namespace Tools
