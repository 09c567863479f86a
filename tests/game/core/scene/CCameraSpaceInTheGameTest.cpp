/*
 * Checks the camera-space canvases twice over: by their settings, and by a pixel of what is really
 * drawn. The settings are compared for every such canvas, hidden or not. A coloured card is then
 * put on one that is shown, and the screenshot is read at the point where the UI camera sees the
 * card.
 */
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CCameraSpaceCanvas.h"
#include "game/core/scene/CGameLaunch.h"
#include "platform/render/Camera.h"
#include "platform/render/Pixels.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/core/scene/GameRun.h"

namespace Brinmoor::Testing {
namespace {

using CameraSpaceInTheGame = GameRun;

/// The map's and the city's canvases in camera space stand in front of the rig's UI camera, which draws them over the
/// world; an overlay's rectangle still takes a screen point straight on when a caller names that camera.
TEST_F(CameraSpaceInTheGame, TheModesCanvasesAreDrawnByTheUiCamera) {
    ASSERT_TRUE(StartReadyGame("level30"));
    CCameraController* const rig = FindFirst<CCameraController>();
    ASSERT_TRUE(rig && rig->UiCamera());
    EXPECT_EQ(Platform::Camera::Main(), rig->ActiveCamera());

    const std::vector<CCameraSpaceCanvas*> canvases =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CCameraSpaceCanvas>(
            Platform::Search::IncludeInactive);
    ASSERT_FALSE(canvases.empty());
    Platform::Canvas* shown = nullptr;
    // Inactive canvases are checked as well, but only an active one can show the card. If several
    // are active, the last one found is used.
    for (CCameraSpaceCanvas* const each : canvases) {
        Platform::Canvas& canvas = each->Owner().Require<Platform::Canvas>();
        EXPECT_EQ(canvas.renderMode, Platform::RenderMode::Camera);
        EXPECT_EQ(canvas.camera.Get(), rig->UiCamera());
        EXPECT_EQ(canvas.planeDistance, 1);
        if (canvas.IsActiveAndEnabled())
            shown = &canvas;
    }
    ASSERT_NE(shown, nullptr);

    Platform::Node& card = Platform::Node::Create("Card", &shown->Owner());
    Platform::RectTransform& rect = Platform::RectTransform::Of(card);
    rect.SetAnchor(Platform::Anchor::Center);
    rect.SetSizeDelta({240, 240});
    // Full red and blue without green stands out from the scene, and the limits of 0.9 and 0.1
    // below leave room for small differences in drawing.
    card.Add<Platform::Image>().SetColor(Platform::Color(1, 0, 1));
    // The new card needs a drawn frame before it can be in the screenshot.
    RunSeconds(0.1);
    const Platform::Pixels shot = Platform::Rendering::Current().Screenshot();
    // The point is worked out with the UI camera and not the main one, as that is the camera the
    // canvas is set to.
    const Platform::Vec2 middle = Platform::Vec2(rig->UiCamera()->WorldToScreen(card.Position()));
    const Platform::Color seen = shot.At(Platform::Int2(middle));
    EXPECT_GT(seen.r, 0.9f);
    EXPECT_LT(seen.g, 0.1f);
    EXPECT_GT(seen.b, 0.9f);
}

}  // namespace
}  // namespace Brinmoor::Testing
