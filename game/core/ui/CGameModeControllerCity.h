/// The city's controller, in the city scene: it starts the city's menus with the scene, and gives the city camera
/// back its place when the city is shown again.
#pragma once

#include "game/core/ui/CAmbientLoop.h"
#include "game/core/ui/CGameModeControllerBase.h"

namespace Brinmoor {

class CAudioController;
class CCameraController;
class CCityBuildingManager;
class CCityCollisionDetection;
class ICityIndustrialZone;
class CMenuManagerCity;
class CMovement;
class CMovementContinentData;
class CPlayerDataCityManager;
class CPlayerDataFactoriesManager;
class CPulseController;

class CGameModeControllerCity final : public CGameModeControllerBase {
public:
    void Construct(CMenuManagerCity& menuManager, CMovement& movement, CCameraController& cameraController,
                   CPlayerDataFactoriesManager& factories, CPlayerDataCityManager& city,
                   CMovementContinentData& movementContinentData, CAudioController* audio,
                   CCityCollisionDetection* collisionDetection = nullptr, ICityIndustrialZone* industrialZone = nullptr,
                   CCityBuildingManager* buildingManager = nullptr, CPulseController* pulseController = nullptr);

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
    /// Null while the city scene has none.
    CCityCollisionDetection* CityCollisionDetection() const { return cityCollisionDetection; }
    /// Null while the city scene has none.
    ICityIndustrialZone* IndustrialZoneController() const { return industrialZoneController; }
    CPlayerDataFactoriesManager& FactoriesManager() const { return *playerDataFactoriesManager; }
    /// The city's placed buildings, for the ways that lead to them; null while the city scene has none.
    CCityBuildingManager* BuildingManager() const { return buildingManager; }
    /// The HUD's pulses; null without a HUD.
    CPulseController* PulseController() const { return pulseController; }

private:
    void PlayCityAmbient();
    /// Over the factory that makes the material at once, and into its menu once the loading screen is done.
    void ShowFactoryOfMaterial(ServerData::EMaterialId material);

    COMPONENT(CGameModeControllerCity, CGameModeControllerBase)

    CMenuManagerCity* menuManagerCity = nullptr;
    CMovement* movement = nullptr;
    CCameraController* cameraController = nullptr;
    CPlayerDataFactoriesManager* playerDataFactoriesManager = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    CMovementContinentData* movementContinentData = nullptr;
    CAudioController* audioController = nullptr;
    CCityCollisionDetection* cityCollisionDetection = nullptr;
    ICityIndustrialZone* industrialZoneController = nullptr;
    CCityBuildingManager* buildingManager = nullptr;
    CPulseController* pulseController = nullptr;
    CAmbientLoop cityAmbient;
};

}  // namespace Brinmoor
