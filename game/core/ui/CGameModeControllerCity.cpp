#include "game/core/ui/CGameModeControllerCity.h"

#include "game/core/camera/CMovement.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CGameModeControllerCity)

void CGameModeControllerCity::Construct(CMenuManagerCity& menuManager, CMovement& cameraMovement,
                                        CCameraController& camera, CPlayerDataFactoriesManager& factories,
                                        CPlayerDataCityManager& city, CMovementContinentData& continentData) {
    menuManagerCity = &menuManager;
    movement = &cameraMovement;
    cameraController = &camera;
    playerDataFactoriesManager = &factories;
    cityManager = &city;
    movementContinentData = &continentData;
}

void CGameModeControllerCity::Initialize() {
    menuManagerCity->Init();
    // TODO(city): the city's name tags, land for sale, factory name tags, industrial zone, waste dumps, vehicle
    // buildings, buildings, builder, roads, fog and waste spawner start here, and then the pool, the roads and the
    // buildings from the server's data.
    CGameModeControllerBase::Initialize();
}

void CGameModeControllerCity::OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) {
    CGameModeControllerBase::OnGameModeEnabled(data);
    movement->SetContinentData(*movementContinentData);
    movement->OnGameModeEnabled(data ? data->CameraWorldPosition() : std::nullopt);
    // TODO(city): the buildings, the factory name tags and the vehicle buildings come with the mode.
    // TODO(production): a factory material in the data moves the camera to its factory and opens its menu.
    // TODO(tutorial): a go-to request in the data runs once the loading screen has finished.
    // TODO(audio): the city's ambient loop plays at the camera.
}

void CGameModeControllerCity::OnGameModeEnabledLate([[maybe_unused]] const std::shared_ptr<CGameModeDataBase>& data) {
    movement->EnableMovement();
}

void CGameModeControllerCity::OnGameModeDisabled() {
    // The release disables a controller that may not be active; the camera then shows another mode, whose place
    // must not become the city's.
    if (IsActive)
        movementContinentData->CacheMovement(*movement);
    CGameModeControllerBase::OnGameModeDisabled();
    // TODO(audio): the city's ambient loop stops.
    // TODO(city): the name tags go, and the buildings and vehicle buildings hear of it.
    movement->OnGameModeDisabled();
}

}  // namespace Brinmoor
