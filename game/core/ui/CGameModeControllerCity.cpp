/*
 * Hands the shared camera movement to the city when the mode is enabled and stores the camera's
 * place when it ends, so that the next visit can resume there. The mode's data may instead send
 * the camera to a factory or carry a go-to request; both finish once the loading screen is done.
 * Player control of the camera waits for the late phase, after the place is set. The city's
 * ambience runs from enabling to disabling, and feature steps run at the named places in between.
 */
#include "game/core/ui/CGameModeControllerCity.h"

#include "engine/core/audio/CAudioSourcePool.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/ICityIndustrialZone.h"
#include "game/core/ui/IGameScenes.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CGameModeControllerCity)

SCENE_OBJECT(City, CGameModeControllerCity);

// This hides the base's Construct, which fills the base's own fields, so that one has to be called
// by its qualified name as well. The controller owns none of these objects; the ones passed by
// pointer may be null.
void CGameModeControllerCity::Construct(CMenuManagerCity& menuManager, CMovement& cameraMovement,
                                        CCameraController& camera, CPlayerDataFactoriesManager& factories,
                                        CPlayerDataCityManager& city, CMovementContinentData& continentData,
                                        CAudioController* audio, CCityCollisionDetection* collisionDetection,
                                        ICityIndustrialZone* industrialZone, CCityBuildingManager* buildings,
                                        CPulseController* pulse) {
    menuManagerCity = &menuManager;
    movement = &cameraMovement;
    cameraController = &camera;
    playerDataFactoriesManager = &factories;
    cityManager = &city;
    movementContinentData = &continentData;
    audioController = audio;
    cityCollisionDetection = collisionDetection;
    industrialZoneController = industrialZone;
    buildingManager = buildings;
    pulseController = pulse;
}

void CGameModeControllerCity::Initialize() {
    CModeStepRun steps = Steps(EModePhase::Initialize);
    // The menus are started before the base registers the controller, so the manager gets a city
    // whose menus are ready.
    steps.Before("CMenuManagerCity.Init");
    menuManagerCity->Init();
    steps.Before("CGameModeControllerBase.Initialize");
    CGameModeControllerBase::Initialize();
}

void CGameModeControllerCity::OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) {
    CModeStepRun steps = Steps(EModePhase::Enabled, data);
    steps.Before("CGameModeControllerBase.OnGameModeEnabled");
    CGameModeControllerBase::OnGameModeEnabled(data);
    // The movement learns which stored place is the city's before it is enabled. Without data, or
    // without a position in it, it is enabled with no position of its own.
    movement->SetContinentData(*movementContinentData);
    movement->OnGameModeEnabled(data ? data->CameraWorldPosition() : std::nullopt);
    const auto* const cityData = dynamic_cast<const CGameModeDataCity*>(data.get());
    steps.Before("CGameModeDataCity.FactoryMaterial");
    // A material and a go-to request exclude each other: with a material set the request is not
    // passed on, and with None only the request is. Null data, or another mode's, leads to
    // neither.
    if (cityData && cityData->FactoryMaterial() != ServerData::EMaterialId::None)
        ShowFactoryOfMaterial(cityData->FactoryMaterial());
    steps.Before("CGameModeDataCity.GoToData");
    if (cityData && cityData->FactoryMaterial() == ServerData::EMaterialId::None)
        RunGoToOnLoadingDone(cityData->GoToData());
    steps.Before("EAudioSound.CityLoop");
    PlayCityAmbient();
    steps.Rest();
}

void CGameModeControllerCity::ShowFactoryOfMaterial(ServerData::EMaterialId material) {
    // Without an industrial zone there is no factory position to ask for, so the camera stays
    // where it is and no menu is queued.
    if (!industrialZoneController)
        return;
    const ServerData::EFactoryBuildingId factory =
        ServerData::CConfigStatic::Factories().GetFactoryThatCanMake(material);
    movement->SetCameraWorldPosition(industrialZoneController->GetFactoryPosition(factory));
    // Once loaded, the camera is put on the factory again (the loading may have moved it) and its menu opens; what
    // else opened at the loading's end, a global menu above all, stays open.
    if (ILoadingScreen* const loading = LoadingScreen())
        loading->AddActionToOneTimeExecuteOnLoadingDone(
            {this, [this, factory, material] {
                 // This runs after the function has returned, hence the copies of the factory and
                 // the material; the position is asked for again rather than kept from the first
                 // move.
                 movement->SetCameraWorldPosition(industrialZoneController->GetFactoryPosition(factory));
                 menuManagerCity->Open<SOpenFactoryMenuByMaterial>(material);
             }});
}

// The loop is held in cityAmbient, through which OnGameModeDisabled stops it. Without an audio
// controller the city stays silent.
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
    CModeStepRun steps = Steps(EModePhase::EnabledLate, data);
    steps.Before("CMovement.EnableMovement");
    movement->EnableMovement();
    steps.Rest();
}

void CGameModeControllerCity::OnGameModeDisabled() {
    CModeStepRun steps = Steps(EModePhase::Disabled);
    // Read before the base clears IsActive; taken any later it would be false on every disable and
    // the camera's place would not be stored.
    const bool wasActive = IsActive;
    steps.Before("CGameModeControllerBase.OnGameModeDisabled");
    CGameModeControllerBase::OnGameModeDisabled();
    // The release disables a controller that may not be active; the camera then shows another mode, whose place
    // must not become the city's.
    if (wasActive)
        movementContinentData->CacheMovement(*movement);
    steps.Before("EAudioSound.CityLoop");
    cityAmbient.Stop();
    // The movement is told last, after its place was stored, and also when the controller was not
    // active.
    steps.Before("CMovement.OnGameModeDisabled");
    movement->OnGameModeDisabled();
    steps.Rest();
}

void CGameModeControllerCity::Dispose() {
    Steps(EModePhase::Dispose).Rest();
}

}  // namespace Brinmoor
