/*
 * Times frames of a particle system of about a thousand particles: simulated alone, drawn by a
 * camera, and drawn inside a canvas. Thousand builds the system and brings it to its full count,
 * Frames moves the clock and the stage on together, and MeasureDrawing adds the drawing and the
 * wait for the GPU. Frames has to be made first, so that a stage is there for the nodes.
 */
#include "platform/input/Screen.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/UiParticles.h"
#include "platform/render/Camera.h"
#include "platform/render/GlContext.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Canvas.h"
#include "tools/bench/Measure.h"

namespace Tools {
namespace {

using namespace Platform;

constexpr int particleCount = 1'000;

/// A system that keeps about a thousand particles alive, already in its steady state.
ParticleSystem& Thousand(Node* parent = nullptr) {
    auto& system = Node::Create("Sparks", parent).Add<ParticleSystem>();
    system.Stop(StopBehavior::StopEmittingAndClear);
    // A fixed seed gives the same particles each time, so that results can be compared.
    system.randomSeed = 1;
    system.maxParticles = particleCount;
    system.startLifetime = {1.5f, 2.5f};
    system.startSpeed = {1, 3};
    system.startSize = {0.1f, 0.3f};
    system.rotationSpeed = {-90, 90};
    system.gravity = {0, -1, 0};
    system.drag = 0.2f;
    // With lifetimes of 2 seconds on average, 600 a second would come to about 1200 particles, so
    // maxParticles is what limits the count.
    system.emission.rateOverTime = 600;
    system.colorOverLifetime = Gradient({{0, Color::white}, {1, Color::white.WithAlpha(0)}});
    system.sizeOverLifetime = Curve::Linear(0, 1, 1, 2);
    system.Owner().SetPosition({0, 0, 10});
    system.Play();
    // Three seconds outlast the longest lifetime of 2.5, and 1000 particles at 600 a second need
    // only about 1.7 to appear.
    system.Simulate(3);
    return system;
}

/// Each run is a frame of a sixtieth of a second.
struct Frames {
    void Run() {
        clock.Advance(Duration(16'667));
        stage.RunFrame();
    }

    // The clock stands before the stage, so it is built first and outlives it.
    ManualClock clock;
    Stage stage;
};

void Simulate1000Particles(benchmark::State& state) {
    Frames frames;
    const ParticleSystem& system = Thousand();
    Measure(state, [&] { frames.Run(); });
    state.counters["particles"] = system.ParticleCount();
}
BENCHMARK(Simulate1000Particles)->Unit(benchmark::kMicrosecond);

/// Runs and draws frames until the GPU has finished each.
void MeasureDrawing(benchmark::State& state, Frames& frames, const ParticleSystem& system) {
    Rendering& rendering = Rendering::Current();
    Measure(state, [&] {
        frames.Run();
        rendering.DrawFrame();
        rendering.Finish();
    });
    state.counters["particles"] = system.ParticleCount();
}

void SimulateAndDraw1000Particles(benchmark::State& state) {
    Frames frames;
    GlContext gl;
    Screen::Current().SetSize({640, 360});
    Node::Create("Camera").Add<Camera>();
    MeasureDrawing(state, frames, Thousand());
}
BENCHMARK(SimulateAndDraw1000Particles)->Unit(benchmark::kMicrosecond);

void SimulateAndDraw1000ParticlesInACanvas(benchmark::State& state) {
    Frames frames;
    GlContext gl;
    Screen::Current().SetSize({640, 360});
    Node& canvas = Node::Create("Canvas");
    canvas.Add<Canvas>();
    ParticleSystem& system = Thousand(&canvas);
    system.Owner().Add<UiParticles>();
    // Speeds and sizes are a hundred times those that Thousand sets, to suit the larger units of a
    // canvas.
    system.startSpeed = {100, 300};
    system.startSize = {10, 30};
    MeasureDrawing(state, frames, system);
}
BENCHMARK(SimulateAndDraw1000ParticlesInACanvas)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tools
