#include "game/core/ui/CGameModeControllerCity.h"

#include "engine/core/audio/CAudioSourcePool.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CGameModeControllerCity)

void CGameModeControllerCity::Construct(CMenuManagerCity& menuManager, CMovement& cameraMovement,
                                        CCameraController& camera, CPlayerDataFactoriesManager& factories,
                                        CPlayerDataCityManager& city, CMovementContinentData& continentData,
                                        CAudioController* audio) {
    menuManagerCity = &menuManager;
    movement = &cameraMovement;
    cameraController = &camera;
    playerDataFactoriesManager = &factories;
    cityManager = &city;
    movementContinentData = &continentData;
    audioController = audio;
}

void CGameModeControllerCity::Initialize() {
    menuManagerCity->Init();
    // The city's name tags start with the scene's container, and let their tags go themselves when the mode changes.
    // TODO(city): the land for sale, factory name tags, industrial zone, waste dumps, vehicle buildings, buildings,
    // builder, roads, fog and waste spawner start here, and then the pool, the roads and the buildings from the data.
    CGameModeControllerBase::Initialize();
}

void CGameModeControllerCity::OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) {
    CGameModeControllerBase::OnGameModeEnabled(data);
    movement->SetContinentData(*movementContinentData);
    movement->OnGameModeEnabled(data ? data->CameraWorldPosition() : std::nullopt);
    // TODO(city): the buildings, the factory name tags and the vehicle buildings come with the mode.
    if (const auto* const cityData = dynamic_cast<const CGameModeDataCity*>(data.get())) {
        // TODO(production): a factory material in the data moves the camera to its factory and opens its menu.
        if (cityData->FactoryMaterial() == ServerData::EMaterialId::None)
            RunGoToOnLoadingDone(cityData->GoToData());
    }
    PlayCityAmbient();
}

void CGameModeControllerCity::PlayCityAmbient() {
    if (!audioController)
        return;
    // Heard from the point that the camera looks at, so that it swells as the camera comes down to the streets.
    if (OrvelEngine::CAudioSourceWrapper* const source = cityAmbient.Play(*audioController, EAudioSound::CityLoop)) {
        source->Set3DMode(cameraController->RootTransform(), static_cast<int>(EAudioSound::CityLoop));
        source->SetMinDistance(5).SetMaxDistance(60);
    }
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
    cityAmbient.Stop();
    // TODO(city): the buildings and vehicle buildings hear of it.
    movement->OnGameModeDisabled();
}

}  // namespace Brinmoor
