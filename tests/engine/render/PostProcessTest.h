/// A fixture for the effects: the game's shaders, a camera that looks along z at cards of colour, and a controller on
/// it whose stack each test fills.
#pragma once

#include "engine/render/CPostProcessController.h"
#include "platform/assets/Assets.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/render/RenderTest.h"

namespace Testing {

class PostProcessTest : public RenderTest {
protected:
    static constexpr Platform::Color white{1, 1, 1}, grey{0.5f, 0.5f, 0.5f};

    explicit PostProcessTest(Platform::Int2 screenSize = {96, 96});

    /// A square of that side, facing the camera, in an unlit colour.
    Platform::MeshRenderer& Card(Platform::Color color, Platform::Vec3 position, float side);
    /// Starts the controller with the stack's effects, in order, composed onto the screen.
    void Use(std::vector<std::shared_ptr<OrvelEngine::CPostProcessBase>> effects);
    /// Draws the frame. With BRINMOOR_SHOTS set, it is saved there under the test's name and the suffix.
    Platform::Pixels ShotWith(std::string_view suffix);
    /// How many of the stage's pooled render textures are taken.
    int TakenTextures() const;

    Platform::Assets& assets = Platform::Assets::Install();
    Platform::Camera& camera = Make<Platform::Camera>();
    OrvelEngine::CPostProcessController& controller = camera.Owner().Add<OrvelEngine::CPostProcessController>();
    std::shared_ptr<OrvelEngine::CPostProcessStack> stack = std::make_shared<OrvelEngine::CPostProcessStack>();
};

}  // namespace Testing
