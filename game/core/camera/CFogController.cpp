#include "game/core/camera/CFogController.h"

#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraController.h"
#include "platform/render/Rendering.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CFogController)

SCENE_OBJECT(Base, CFogController);

void CFogController::UpdateFog(float startDistance, float endDistance) {
    Fog& fog = Rendering::Current().fog;
    fog.enabled = true;
    fog.start = startDistance;
    if (savedFogEnd == 0)  // switched on twice, the fog's end before the first is the one to go back to
        savedFogEnd = fog.end;
    fog.end = endDistance;
    cameraController->UpdateSkyBox(true, endDistance + 5);
}

void CFogController::Release() {
    Fog& fog = Rendering::Current().fog;
    fog.enabled = false;
    cameraController->UpdateSkyBox(false, 0);
    if (savedFogEnd != 0) {
        fog.end = savedFogEnd;
        savedFogEnd = 0;
    }
}

}  // namespace Brinmoor
