/*
 * Sets up the canvas on its own node once, at initialization, to be drawn through the rig's UI
 * camera.
 */
#include "game/core/camera/CCameraSpaceCanvas.h"

#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraController.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"

namespace Brinmoor {

DEFINE_COMPONENT(CCameraSpaceCanvas)

SCENE_OBJECT(City, CCameraSpaceCanvas);
SCENE_OBJECT(World, CCameraSpaceCanvas);
SCENE_OBJECT(CrateOpening, CCameraSpaceCanvas);
SCENE_OBJECT(VehicleLive, CCameraSpaceCanvas);

void CCameraSpaceCanvas::Initialize() {
    // The canvas must sit on the same node as this component.
    Platform::Canvas& canvas = Owner().Require<Platform::Canvas>();
    canvas.renderMode = Platform::RenderMode::Camera;
    canvas.camera = cameraManager->UiCamera();
    canvas.planeDistance = 1;
    // Refresh comes last, after the mode, camera and distance are all set.
    canvas.Refresh();
}

}  // namespace Brinmoor
