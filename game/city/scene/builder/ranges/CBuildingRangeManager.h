/// What a placement would do, shown while a building is held: the square of a support building's boost area, an
/// outline on every building that the support building would boost (or, for a building that earns population or
/// packages, on every support building whose area covers it), and the figures that follow, which go to the build
/// menu's rows. The outlines are pooled boxes fitted to a building.
#pragma once

#include "game/city/scene/builder/CBuildingBuilder.h"
#include "platform/base/Math.h"

#include <map>
#include <set>
#include <unordered_map>
#include <vector>

namespace Platform {
class MeshRenderer;
}

namespace Brinmoor {

class CCityBuildingManager;
class CMenuManagerCity;
class CPoolHolderCity;

ENUM(EBuildingRangeType, None = 0, Square = 1);

class CBuildingRangeManager;

/// The square of a support building's boost area, a child of the building while it is held.
class CBuildingRange : public Platform::Component {
public:
    void Init(CBuildingRangeManager& manager);
    void SetBuilding(CCityBuildingBase& pBuilding);
    /// Detached, hidden and back under the manager.
    void Release();
    void SetState(bool pEnabled);
    /// The area's size from the building's current footprint, and from its unturned one.
    Platform::Int2 Size() const;
    Platform::Int2 StaticSize() const;
    EBuildingRangeType Type() const { return type; }
    int Range() const { return range; }
    CCityBuildingBase* Building() const { return building.Get(); }

private:
    EBuildingRangeType type = EBuildingRangeType::Square;
    COMPONENT(CBuildingRange, Platform::Component, type)

    CBuildingRangeManager* manager = nullptr;
    std::vector<Platform::MeshRenderer*> renderers;
    int range = 0;
    Platform::Ref<CCityBuildingBase> building;
};

/// A pooled box fitted to a building.
class CBuildingOutline : public Platform::Component {
public:
    void SetBuilding(CCityBuildingBase& pBuilding);
    void Release() { building = nullptr; }
    CCityBuildingBase* Building() const { return building.Get(); }

private:
    COMPONENT(CBuildingOutline, Platform::Component)

    Platform::Ref<CCityBuildingBase> building;
};

class CBuildingRangeManager : public CBuildingBuilderComponent {
public:
    static constexpr int DataSize = 10;
    static constexpr float CollisionTick = 0.1f;

    void Construct(CPoolHolderCity* pPools, CCityBuildingManager* pBuildingManager, CMenuManagerCity* pMenus) {
        pools = pPools;
        buildingManager = pBuildingManager;
        menuManagerCity = pMenus;
    }
    void Init(CBuildingBuilder& builder) override;
    void InitData() override;
    void ChangeState(EBuildBuildingState state) override;
    void UpdateComponent() override;
    void Release() override;

    /// A support building, or one whose first level earns population or packages.
    bool IsAffectedBuildingHighlightAvailable(ServerData::ECityBuildingId cityBuildingId) const;
    /// Two footprints on the ground, each from its smallest cell; touching edges do not overlap.
    static bool IsCollision(Platform::Int3 origin, Platform::Int2 originSize, Platform::Int3 target,
                            Platform::Int2 targetSize);
    /// The reward's value at the level; 0 when the level lacks it.
    static int GetRewardValue(ServerData::ECityBuildingId building, int level, ServerData::EBuildingReward reward);

    /// The buildings outlined now, by their position.
    const std::unordered_map<Platform::Int3, Platform::Ref<CBuildingOutline>, SCellHash>& Collisions() const {
        return collisions;
    }

private:
    void ProcessSupportBuilding();
    void ProcessEconomyBuilding();
    void UpdateMenuSupport();
    void UpdateMenuEconomy();
    void Outline(CCityBuildingBase& building);
    void RemoveOutline(Platform::Int3 position);
    void OnDestroy() override { Release(); }

    COMPONENT(CBuildingRangeManager, CBuildingBuilderComponent)

    std::unordered_map<Platform::Int3, Platform::Ref<CBuildingOutline>, SCellHash> collisions;
    std::map<EBuildingRangeType, CBuildingRange*> types;
    std::set<ServerData::EBuildingReward> availableRewards{ServerData::EBuildingReward::Population,
                                                           ServerData::EBuildingReward::PostalPackage};
    CBuildingRange* activeRange = nullptr;
    Platform::Ref<CCityBuildingBase> activeBuilding;
    ServerData::ECityBuildingType activeType = ServerData::ECityBuildingType::None;
    float time = 0;
    CPoolHolderCity* pools = nullptr;
    CCityBuildingManager* buildingManager = nullptr;
    CMenuManagerCity* menuManagerCity = nullptr;
};

}  // namespace Brinmoor
