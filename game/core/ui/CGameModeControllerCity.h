/// The city's controller, in the city scene: it starts the city's menus with the scene, and gives the city camera
/// back its place when the city is shown again.
#pragma once

#include "game/core/ui/CAmbientLoop.h"
#include "game/core/ui/CGameModeControllerBase.h"

namespace Brinmoor {

class CAudioController;
class CCameraController;
class CMenuManagerCity;
class CMovement;
class CMovementContinentData;
class CPlayerDataCityManager;
class CPlayerDataFactoriesManager;

class CGameModeControllerCity final : public CGameModeControllerBase {
public:
    void Construct(CMenuManagerCity& menuManager, CMovement& movement, CCameraController& cameraController,
                   CPlayerDataFactoriesManager& factories, CPlayerDataCityManager& city,
                   CMovementContinentData& movementContinentData, CAudioController* audio);

    EGameMode GameMode() const override { return EGameMode::City; }
    void Initialize() override;
    void Dispose() override;
    void OnGameModeChanged([[maybe_unused]] EGameMode mode) override {}
    void OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) override;
    void OnGameModeEnabledLate(const std::shared_ptr<CGameModeDataBase>& data) override;
    void OnGameModeDisabled() override;

    CMenuManagerCity& MenuManagerCity() const { return *menuManagerCity; }
    CMovement& CameraMovement() const { return *movement; }
    CPlayerDataCityManager& CityManager() const { return *cityManager; }

private:
    void PlayCityAmbient();

    COMPONENT(CGameModeControllerCity, CGameModeControllerBase)

    CMenuManagerCity* menuManagerCity = nullptr;
    CMovement* movement = nullptr;
    CCameraController* cameraController = nullptr;
    CPlayerDataFactoriesManager* playerDataFactoriesManager = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    CMovementContinentData* movementContinentData = nullptr;
    CAudioController* audioController = nullptr;
    CAmbientLoop cityAmbient;
};

}  // namespace Brinmoor
