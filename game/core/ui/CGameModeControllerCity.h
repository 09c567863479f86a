/// The city's controller, in the city scene: it starts the city's menus with the scene, and gives the city camera
/// back its place when the city is shown again.
#pragma once

#include "game/core/ui/CAmbientLoop.h"
#include "game/core/ui/CGameModeControllerBase.h"

namespace Brinmoor {

class CAudioController;
class CCameraController;
class CCityCollisionDetection;
class ICityIndustrialZone;
class CMenuManagerCity;
class CMovement;
class CMovementContinentData;
class CPlayerDataCityManager;
class CPlayerDataFactoriesManager;

class CGameModeControllerCity final : public CGameModeControllerBase {
public:
    void Construct(CMenuManagerCity& menuManager, CMovement& movement, CCameraController& cameraController,
                   CPlayerDataFactoriesManager& factories, CPlayerDataCityManager& city,
                   CMovementContinentData& movementContinentData, CAudioController* audio,
                   CCityCollisionDetection* collisionDetection = nullptr,
                   ICityIndustrialZone* industrialZone = nullptr);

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
    CAmbientLoop cityAmbient;
};

}  // namespace Brinmoor
