/// The city's industrial zone: a construction site on every plot whose factory is not unlocked yet, and the factory's
/// building in its place once the player has seen the level that unlocks it. It tells others where a factory stands,
/// and runs the walk to a factory that ends in the factory's menu, since the menu that asks for it closes on the way.
#pragma once

#include "game/core/camera/CInputLock.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/ICityIndustrialZone.h"
#include "game/production/scene/CFactorySpots.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"

#include <map>
#include <set>
#include <vector>

namespace Brinmoor {

class CCityBuildingBatcher;
class CCityCollisionDetection;
class CFactoryBuildingController;
class CMenuManagerCity;
class CMenuManagerGlobal;
class CMovement;
class CPlayerDataFactoriesManager;
class CPulseController;
class CUiInputBlocker;
class CUiNameTagManagerCity;
class IGameModeState;

class CIndustrialZoneController : public Platform::Component, public ILevelUpObserver, public ICityIndustrialZone {
public:
    /// The construction sites' models are drawn with it, so that each start gives every plot the same one.
    static constexpr uint32_t ConstructionSitesSeed = 42;
    /// The walk to a factory: the menus close, then the camera moves, then the factory's menu opens.
    static constexpr float MenusCloseSeconds = 0.2f;
    static constexpr float CameraMoveSeconds = 0.5f;

    void Construct(CPlayerDataProgressManager& progress, CPlayerDataFactoriesManager& factories,
                   IGameModeState& gameModes, CMenuManagerCity* menuManagerCity = nullptr,
                   CMenuManagerGlobal* menuManagerGlobal = nullptr, CPulseController* pulse = nullptr,
                   CUiInputBlocker* inputBlocker = nullptr, CCityCollisionDetection* collisionDetection = nullptr,
                   CUiNameTagManagerCity* nameTags = nullptr, CMovement* movement = nullptr,
                   CCityBuildingBatcher* buildingBatcher = nullptr);
    /// By the city's controller, as it starts: construction sites on the free plots.
    void Init();

    Platform::Vec3 GetFactoryPosition(ServerData::EFactoryBuildingId factory) const override;
    void GoToFactory(ServerData::EFactoryBuildingId factory, ServerData::EMaterialId material) override;
    /// The walk to a factory holds the input.
    bool IsProcessingAction() const { return isProcessingAction; }

    void OnLevelUp(int level) override;
    /// Places the factories of every level from the last placed up to the level the player has seen.
    void SpawnFactoriesUpToPlayerLevel();

    // What the buildings ask.
    IGameModeState& GameModeManager() const { return *gameModeManager; }
    CPlayerDataFactoriesManager& PlayerDataFactoriesManager() const { return *factoriesManager; }
    CMenuManagerCity* MenuManagerCity() const { return menuManagerCity; }
    CPulseController* PulseController() const { return pulseController; }

    /// The placed buildings, by factory, and the sites still standing, by plot.
    const std::map<ServerData::EFactoryBuildingId, Platform::Ref<CFactoryBuildingController>>&
    SpawnedFactories() const {
        return spawnedFactories;
    }
    const std::map<EFactorySlot, Platform::Ref<CFactoryBuildingController>>& SpawnedConstructionSites() const {
        return spawnedConstructionSites;
    }
    int LastSeenLevel() const { return lastSeenLevel; }

    Platform::Ref<Platform::Node> factoriesParentHolder;
    Platform::Ref<CFactorySpots> factorySpots;
    std::vector<Platform::Ref<Platform::Node>> constructionSites;

private:
    void OnGameModeChange(EGameMode mode);
    void PlaceConstructionSite(CFactorySlot& slot, Platform::Node& model);
    /// Its batched parts shown and merged with the city's at once.
    void Batch(CFactoryBuildingController& placed);
    void SpawnFactoriesOnLevel(int level);
    void SpawnFactory(ServerData::EFactoryBuildingId factory);
    Platform::Routine GoToFactoryRoutine(ServerData::EFactoryBuildingId factory, ServerData::EMaterialId material);
    /// The HUD's, the city's taps on its objects and tags, and the camera's.
    void LockInput(bool locked);
    void OnDestroy() override;

    COMPONENT(CIndustrialZoneController, Platform::Component, factoriesParentHolder, factorySpots, constructionSites)

    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataFactoriesManager* factoriesManager = nullptr;
    IGameModeState* gameModeManager = nullptr;
    CMenuManagerCity* menuManagerCity = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CPulseController* pulseController = nullptr;
    CUiInputBlocker* inputBlocker = nullptr;
    CCityCollisionDetection* cityCollisionDetection = nullptr;
    CUiNameTagManagerCity* nameTagManager = nullptr;
    CMovement* cameraMovement = nullptr;
    CCityBuildingBatcher* batcher = nullptr;
    bool isInited = false;
    int lastSeenLevel = -1;
    std::map<ServerData::EFactoryBuildingId, Platform::Ref<CFactoryBuildingController>> spawnedFactories;
    std::map<EFactorySlot, Platform::Ref<CFactoryBuildingController>> spawnedConstructionSites;
    CInputLock inputLock{"IndustrialZoneGoToFactory"};
    bool isProcessingAction = false;
    Platform::RoutineHandle goToFactory;
};

}  // namespace Brinmoor
