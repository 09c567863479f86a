/// The world scene's face towards what stands above it: the world's mode controller locks the map's input through
/// it, and the menus ask it about the shown map.
#pragma once

#include "game/core/ui/IWorldMap.h"
#include "game/core/ui/IWorldScene.h"
#include "platform/scene/Component.h"

namespace Brinmoor {

class CBuildingManagerWorld;
class CContractsPositionsManager;
class CRegionManager;
class CUiNameTagManagerWorld;
class CWorldCollisionDetection;

class CWorldMap final : public Platform::Component, public IWorldMap, public IWorldScene {
public:
    void Construct(CRegionManager& regions, CContractsPositionsManager& positions, CBuildingManagerWorld& buildings,
                   CUiNameTagManagerWorld& nameTags, CWorldCollisionDetection* collisionDetection);

    bool IsRegionActive(ServerData::ERegion region) const override;
    bool IsRegionInited(ServerData::ERegion region) const override;
    std::optional<glm::vec3> ContractPositionPoint(ServerData::EContractPosition position) const override;
    bool IsBuildingManagerProcessing() const override;

    void AddInputLock(const CInputLock& lock) override;
    void RemoveInputLock(const CInputLock& lock) override;

private:
    COMPONENT(CWorldMap, Component)

    CRegionManager* regionManager = nullptr;
    CContractsPositionsManager* contractsPositionsManager = nullptr;
    CBuildingManagerWorld* buildingManager = nullptr;
    CUiNameTagManagerWorld* nameTagManager = nullptr;
    CWorldCollisionDetection* worldCollisionDetection = nullptr;
};

}  // namespace Brinmoor
