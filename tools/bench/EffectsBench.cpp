/*
 * Times whole frames of a small scene, from the draw calls until the GPU is done, with
 * post-processing or bare. The benchmark's argument is cast to the quality enum: None leaves the
 * camera as it is, while another value sets the shared quality and gives the camera's node a
 * controller with a stack of effects. Scene and stack are built before Measure, so their cost
 * stays out of the result.
 */
#include "engine/render/CPostProcessBloom.h"
#include "engine/render/CPostProcessColorGrade.h"
#include "engine/render/CPostProcessController.h"
#include "engine/render/CRenderQuality.h"
#include "platform/assets/Assets.h"
#include "platform/input/Screen.h"
#include "platform/render/GlContext.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"
#include "tools/bench/Measure.h"

namespace OrvelEngine {
namespace {

/// A frame of 640 by 360 of a few cards, drawn through a stack of bloom and a colour grade, at a quality; quality 0
/// draws without post-processing.
void FrameWithEffects(benchmark::State& state) {
    Stage stage;
    Assets::Install();
    GlContext gl;
    Screen::Current().SetSize({640, 360});
    Rendering& rendering = Rendering::Current();
    Node& eye = Node::Create("Camera");
    Platform::Camera& camera = eye.Add<Platform::Camera>();
    for (int i = 0; i < 8; ++i) {
        MeshData data;
        // Green rises in steps of 0.2 and starts again after five cards: card 4 has 0.8, and card
        // 5 has 0 like card 0.
        data.AddQuad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, Color{1, 0.2f * static_cast<float>(i % 5), 0.3f});
        auto& card = Node::Create("Card").Add<MeshRenderer>();
        card.mesh = std::make_shared<Mesh>(data);
        card.material = Material::Require("unlit");
        // The cards are 2 wide and stand 2.5 apart, from x = -10 for the first to 7.5 for the
        // last, so none covers another.
        card.Owner().SetPosition({static_cast<float>(i - 4) * 2.5f, 0, 10});
    }

    const auto quality = static_cast<EQualitySettings>(state.range(0));
    if (quality != EQualitySettings::None) {
        CRenderQuality::Current().SetQuality(quality);
        auto stack = std::make_shared<CPostProcessStack>();
        auto bloom = std::make_shared<CPostProcessBloomQuenta>();
        bloom->blur = std::make_shared<CPostProcessBlur>();
        stack->postProcesses = {bloom, std::make_shared<CPostProcessColorGradeSimple>()};
        stack->composer = std::make_shared<CPostProcessComposerToBackbuffer>();
        stack->renderInput = std::make_shared<CRenderInputQuenta>();
        auto& controller = eye.Add<CPostProcessController>();
        controller.defaultPostProcessStack = stack;
        controller.Init();
    }
    camera.fieldOfView = 90;
    // Finish belongs in the timed work: without the wait, a run could end while the GPU still has
    // drawing to do.
    Tools::Measure(state, [&] {
        rendering.DrawFrame();
        rendering.Finish();
    });
}
BENCHMARK(FrameWithEffects)
    ->ArgName("quality")
    ->Arg(static_cast<int>(EQualitySettings::None))
    ->Arg(static_cast<int>(EQualitySettings::Low))
    ->Arg(static_cast<int>(EQualitySettings::High))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace OrvelEngine
