/*
 * Builds the scene that effect tests draw and reads the picture back. The constructor opens the
 * catalogued bundles and sets the camera, the quality and the stack's input and composer; Card
 * adds geometry, and Use fills in the effects and hands the stack to the controller. Use therefore
 * comes before the shot.
 */
#include "tests/engine/render/PostProcessTest.h"

#include "platform/render/Mesh.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Stage.h"

namespace Testing {

using namespace Platform;
using namespace OrvelEngine;

PostProcessTest::PostProcessTest(Int2 screenSize) : RenderTest(screenSize) {
    stage.Get<BackgroundWork>().awaited = true;
    for (const BundleRecord& record : assets.Catalog().bundles)
        assets.Open(record.name);
    camera.fieldOfView = 90;
    rendering.quality = Quality::Level(0);
    stack->composer = std::make_shared<CPostProcessComposerToBackbuffer>();
    stack->renderInput = std::make_shared<CRenderInputQuenta>();
}

MeshRenderer& PostProcessTest::Card(Color color, Vec3 position, float side) {
    MeshData data;
    const float half = side / 2;
    // The corners lie half a side from the origin, so a side of 2 runs from -1 to 1 and the node's
    // position is the card's centre.
    data.AddQuad({-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}, color);
    auto& renderer = Make<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(data);
    renderer.material = Material::Require("unlit");
    renderer.Owner().SetPosition(position);
    return renderer;
}

void PostProcessTest::Use(std::vector<std::shared_ptr<CPostProcessBase>> effects) {
    stack->postProcesses = std::move(effects);
    controller.defaultPostProcessStack = stack;
    controller.Init();
}

Pixels PostProcessTest::ShotWith(std::string_view suffix) {
    Pixels pixels = rendering.Screenshot();
    // The test info is null outside a running test, so with the folder set this must be called
    // while one runs.
    if (const char* const folder = std::getenv("BRINMOOR_SHOTS"))
        pixels.SavePng(
            fmt::format("{}/{}{}.png", folder, testing::UnitTest::GetInstance()->current_test_info()->name(), suffix));
    return pixels;
}

int PostProcessTest::TakenTextures() const {
    return Stage::Current().Get<RenderTexturePool>().TakenCount();
}

}  // namespace Testing
