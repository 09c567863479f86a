/*
 * Builds a town of 1,000 box models under one camera and one light, then times drawing a frame of
 * it, with the models either separate or combined beforehand. The scene is set up once, outside
 * the measured body, so that body holds nothing but the draw and the finish. The counters reported
 * beside the time come from the last frame drawn.
 */
#include "platform/assets/Assets.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/GlContext.h"
#include "platform/render/Lighting.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"
#include "tools/bench/Measure.h"

namespace Tools {
namespace {

using namespace Platform;

/// A box of its own shape and colour, as each building made from a recipe is.
std::shared_ptr<Mesh> Box(int seed) {
    // The remainders vary size and colour independently: seed 9 gives 9 % 7 = 2 and 9 % 5 = 4, so
    // half.x is 0.7 and half.y 1.3. As 7, 5, 11 and 13 share no factor, the combination repeats
    // after 5,005 seeds, and 1,000 houses are all different.
    const Vec3 half(0.5f + 0.1f * static_cast<float>(seed % 7), 0.5f + 0.2f * static_cast<float>(seed % 5), 0.6f);
    const Color color{0.3f + 0.05f * static_cast<float>(seed % 11), 0.5f, 0.4f + 0.04f * static_cast<float>(seed % 13)};
    MeshData data;
    const auto corner = [&](int x, int y, int z) {
        // The base rests on y = 0 and the top is at twice half.y, so a house needs no lift when
        // placed on the ground.
        return Vec3(x ? half.x : -half.x, y ? 2 * half.y : 0, z ? half.z : -half.z);
    };
    // Four sides and the top; there is no bottom face. The corners of a quad run so that the cross
    // product of its first two edges points out of the box; keep that order when adding a face.
    data.AddQuad(corner(0, 0, 0), corner(0, 1, 0), corner(1, 1, 0), corner(1, 0, 0), color);
    data.AddQuad(corner(1, 0, 1), corner(1, 1, 1), corner(0, 1, 1), corner(0, 0, 1), color);
    data.AddQuad(corner(0, 0, 1), corner(0, 1, 1), corner(0, 1, 0), corner(0, 0, 0), color);
    data.AddQuad(corner(1, 0, 0), corner(1, 1, 0), corner(1, 1, 1), corner(1, 0, 1), color);
    data.AddQuad(corner(0, 1, 0), corner(0, 1, 1), corner(1, 1, 1), corner(1, 1, 0), color);
    return std::make_shared<Mesh>(data);
}

/// A frame of 1280 by 720 of a town of 1,000 static models, each with a mesh of its own, under the sun; argument 1
/// combines them into a static batch first.
void FrameOf1000StaticModels(benchmark::State& state) {
    Stage stage;
    Assets::Install();
    GlContext gl;
    Screen::Current().SetSize({1280, 720});
    Rendering& rendering = Rendering::Current();
    Node& eye = Node::Create("Camera");
    eye.Add<Camera>().fieldOfView = 60;
    eye.SetPosition({0, 40, -30});
    eye.LookAt({0, 0, 20});
    Node::Create("Sun").Add<Light>().Owner().SetEuler({50, 30, 0});
    Node& town = Node::Create("Town");
    for (int i = 0; i < 1000; ++i) {
        auto& model = Node::Create("House", &town).Add<MeshRenderer>();
        model.mesh = Box(i);
        // Forty houses to a row, 2.5 apart: x runs from -50 to 47.5 and z from 0 to 60. The widest
        // box is 2.2, so neighbours do not overlap.
        model.Owner().SetPosition({static_cast<float>(i % 40 - 20) * 2.5f, 0, static_cast<float>(i / 40) * 2.5f});
    }
    if (state.range(0))
        CombineStatic(town);
    DrawStats drawn;
    // Finish is inside the measured body, so its cost counts towards the frame.
    Measure(state, [&] {
        drawn = rendering.DrawFrame();
        rendering.Finish();
    });
    state.counters["drawCalls"] = drawn.drawCalls;
    state.counters["triangles"] = static_cast<double>(drawn.triangles);
}
BENCHMARK(FrameOf1000StaticModels)->ArgName("batched")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tools
