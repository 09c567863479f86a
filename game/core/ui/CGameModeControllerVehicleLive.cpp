/*
 * Shows one vehicle in the live scene registered for its scene id. Scene controllers register
 * first; enabling then looks up the vehicle's static data and the scene from the mode's data,
 * silences other audio and activates that scene. Disabling deactivates the scene that enabling
 * chose. No feature steps run in these phases, unlike in the other modes' controllers.
 */
#include "game/core/ui/CGameModeControllerVehicleLive.h"

#include "engine/base/CDebug.h"
#include "game/core/base/CObjectList.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/ui/CMenuManagerQuenta.h"
#include "game/services/model/CAnalytics.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CGameModeControllerVehicleLive)

SCENE_OBJECT(VehicleLive, CGameModeControllerVehicleLive);

void CGameModeControllerVehicleLive::Initialize() {
    if (menuManagerVehicleLive)
        menuManagerVehicleLive->Init();
    CGameModeControllerBase::Initialize();
}

// The map keeps a bare pointer under the id read now, so the scene controller has to outlive its
// use here and register before the mode is enabled with its id.
void CGameModeControllerVehicleLive::RegisterVehicleLiveSceneController(IVehicleLiveSceneController& controller) {
    vehicleLiveSceneControllers.Add(controller.SceneId(), &controller);
}

void CGameModeControllerVehicleLive::OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) {
    CGameModeControllerBase::OnGameModeEnabled(data);
    const auto* const live = dynamic_cast<const CGameModeDataVehicleLive*>(data.get());
    if (!live) {
        OrvelEngine::CDebug::LogError("Missing data for Vehicle Live");
        return;
    }
    activeVehicleCfg = ServerData::CConfigStatic::Vehicles().GetVehicle(live->VehicleId());
    // The vehicle is heard alone: the music and every sound stop, the persistent ones too.
    if (audioController)
        audioController->StopAll(true);
    activeVehicleLiveSceneController = vehicleLiveSceneControllers.ValueOr(live->SceneId(), nullptr);
    // Both are needed: an unregistered id gives null, and the scene data holds a reference, which
    // cannot be made from a missing vehicle.
    if (activeVehicleLiveSceneController && activeVehicleCfg)
        activeVehicleLiveSceneController->OnSceneActivated({.VehicleStaticData = *activeVehicleCfg});
    // Reported for a known vehicle even when no scene is registered for it.
    if (activeVehicleCfg)
        CAnalytics::OpenVehicleLive(activeVehicleCfg->VehicleId, activeVehicleCfg->Type);
}

void CGameModeControllerVehicleLive::OnGameModeDisabled() {
    CGameModeControllerBase::OnGameModeDisabled();
    // Nothing was shown for a scene that no scene registered, and a second disable has nothing left to hide.
    if (IVehicleLiveSceneController* const shown = std::exchange(activeVehicleLiveSceneController, nullptr))
        shown->OnSceneDeactivated();
}

}  // namespace Brinmoor
