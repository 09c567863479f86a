/*
 * Registers itself with the flare module of a scene's post-process stack, which can then ask it
 * for the sun's position and the camera to use. Construct has to run before Initialize, since a
 * null `resources` ends the registration.
 */
#include "game/core/camera/CPostProcessFlareProviderQuenta.h"

#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/resources/CResources.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

DEFINE_COMPONENT(CPostProcessFlareProviderQuenta)

SCENE_OBJECT(VehicleLiveAir, CPostProcessFlareProviderQuenta);

void CPostProcessFlareProviderQuenta::Initialize() {
    // Without the scene's sun the flare keeps its own, behind the stage's light.
    if (!resources || !sunPosition)
        return;
    const std::shared_ptr<CConfigScene> scene = resources->Scenes().GetConfig(ESceneId::VehicleLiveAir);
    if (!scene || !scene->OverriderPostProcessStack())
        return;
    if (OrvelEngine::CPostProcessFlare* const flare =
            scene->OverriderPostProcessStack()->GetPostProcessModule<OrvelEngine::CPostProcessFlare>())
        flare->SetProvider(*this);
}

Platform::Vec3 CPostProcessFlareProviderQuenta::GetSunPosition() {
    // Relies on Initialize, which registers the provider only when `sunPosition` is set.
    return sunPosition->Position();
}

Platform::Camera* CPostProcessFlareProviderQuenta::GetRenderingCamera() {
    return cameraController->ActiveCamera();
}

}  // namespace Brinmoor
