/*
 * Times the scene's own overhead: a frame over 10,000 nodes that carry the same kind of component,
 * and the cloning and destruction of a small tree. The component types differ in what they ask of
 * a frame, so comparing their times separates the cost of an update call and of a resumed routine
 * from that of a component that does nothing.
 */
#include "platform/scene/ComponentType.h"
#include "tools/bench/Measure.h"

namespace Tools {
namespace {

using namespace Platform;

class Idle : public Component {};

class Counting : public Component {
    void OnUpdate() override { ++frames; }
    int64_t frames = 0;
};

// The routine starts on creation and never ends; it gives control back at each NextFrame, without
// which the loop would hang the frame.
class Looping : public Component {
    void OnCreate() override { Start(Loop()); }
    Routine Loop() {
        for (;;)
            co_await NextFrame();
    }
};

template <class T>
void FrameOf10000(benchmark::State& state) {
    Stage stage;
    for (int i = 0; i < 10'000; ++i)
        Node::Create("Node").Add<T>();
    Measure(state, [&] { stage.RunFrame(); });
}
BENCHMARK(FrameOf10000<Idle>)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOf10000<Counting>)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOf10000<Looping>)->Unit(benchmark::kMicrosecond);

void CloneAndDestroy100Nodes(benchmark::State& state) {
    Stage stage;
    Node original("Original");
    // With the original itself, 99 children make the 100 nodes that are cloned.
    for (int i = 0; i < 99; ++i)
        Node::Create("Child", &original).Add<Idle>();
    // The frame after Destroy is measured too, so any work left to it is counted, and clones do
    // not pile up between iterations.
    Measure(state, [&] {
        Instantiate(original).Destroy();
        stage.RunFrame();
    });
}
BENCHMARK(CloneAndDestroy100Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tools
