/// The world scene's face towards what stands above it: the world's mode controller runs the map's managers through
/// it in the mode's order, and the menus ask it about the shown map.
#pragma once

#include "game/core/ui/IWorldMap.h"
#include "game/core/ui/IWorldScene.h"
#include "platform/scene/Component.h"

namespace Brinmoor {

class CBuildingManagerWorld;
class CContinentManager;
class CContractsPositionsManager;
class CDynamicPropsMovementController;
class CRegionManager;
class CUiNameTagManagerWorld;
class CWorldCollisionDetection;
class CWorldContractNameTagManager;

class CWorldMap final : public Platform::Component, public IWorldMap, public IWorldScene {
public:
    void Construct(CContinentManager& continents, CRegionManager& regions, CContractsPositionsManager& positions,
                   CBuildingManagerWorld& buildings, CDynamicPropsMovementController& props,
                   CUiNameTagManagerWorld& nameTags, CWorldContractNameTagManager* contractNameTags,
                   CWorldCollisionDetection* collisionDetection);

    bool IsRegionActive(ServerData::ERegion region) const override;
    bool IsRegionInited(ServerData::ERegion region) const override;
    std::optional<glm::vec3> ContractPositionPoint(ServerData::EContractPosition position) const override;
    bool IsBuildingManagerProcessing() const override;

    void Init() override;
    void Dispose() override;
    void EnableContinent(ServerData::EContinent continent) override;
    void SpawnNameTags() override;
    void ReleaseNameTags() override;
    void DisableContinent() override;
    void AddInputLock(const CInputLock& lock) override;
    void RemoveInputLock(const CInputLock& lock) override;

private:
    COMPONENT(CWorldMap, Component)

    CContinentManager* continentManager = nullptr;
    CRegionManager* regionManager = nullptr;
    CContractsPositionsManager* contractsPositionsManager = nullptr;
    CBuildingManagerWorld* buildingManager = nullptr;
    CDynamicPropsMovementController* propsController = nullptr;
    CUiNameTagManagerWorld* nameTagManager = nullptr;
    CWorldContractNameTagManager* contractNameTagManager = nullptr;
    CWorldCollisionDetection* worldCollisionDetection = nullptr;
};

}  // namespace Brinmoor
