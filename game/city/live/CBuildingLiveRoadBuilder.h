/// The ring of road around the building that the live view shows: a corner piece at each corner of its footprint and
/// straight pieces along the sides, with a gap of one cell in the middle of the front, where the building's entrance
/// meets the crossing. The pieces come from a pool and go back when the view is left.
#pragma once

#include "engine/core/CSimplePool.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace ServerData {
struct CConfigStaticCityBuildingItem;
}

namespace Brinmoor {

/// One straight road piece of the ring, one cell long, along z before it is turned.
class CBuildingLiveRoad final : public Platform::Component,
                                public OrvelEngine::ISimplePoolable,
                                public OrvelEngine::ISimplePoolInitable {
public:
    void PoolInit() override;
    void Enable() override;
    /// Hidden, and back to its own length.
    void Disable(Platform::Action onComplete) override;

    Platform::Node& PieceNode() const { return *node; }

private:
    COMPONENT(CBuildingLiveRoad, Platform::Component)

    Platform::Ref<Platform::Node> node;
};

class CBuildingLiveRoadBuilder final : public Platform::Component {
public:
    static constexpr int PoolSize = 14;

    /// The footprint after turning: its width along x and its depth along z.
    static Platform::Int2 Footprint(Platform::Int2 size, bool isBuildingRotated) {
        return isBuildingRotated ? Platform::Int2{size.y, size.x} : size;
    }

    /// Makes the pool of pieces.
    void Init();
    void BuildRoads(const ServerData::CConfigStaticCityBuildingItem& config, bool isBuildingRotated);
    /// The corners, front right first and then round by the back.
    void SetCorners(const ServerData::CConfigStaticCityBuildingItem& config, bool isBuildingRotated);
    /// The straight pieces between the corners.
    void FillRoads(const ServerData::CConfigStaticCityBuildingItem& config, bool isBuildingRotated);
    /// Every piece taken from the pool goes back.
    void ClearRoads();

    /// The pieces laid now, in the order they were taken.
    const std::vector<CBuildingLiveRoad*>& Roads() const;

    Platform::Ref<Platform::Node> roadCrossingStartPoint;
    std::vector<Platform::Ref<Platform::Node>> corners;
    Platform::Ref<CBuildingLiveRoad> roadTemplate;

private:
    /// A piece at (x, 0, z) in the world, turned to `yaw` and stretched along its length by `stretch`.
    void Lay(float x, float z, float yaw, float stretch = 1);

    COMPONENT(CBuildingLiveRoadBuilder, Platform::Component, roadCrossingStartPoint, corners, roadTemplate)

    std::unique_ptr<OrvelEngine::CSimplePool<CBuildingLiveRoad>> roads;
};

}  // namespace Brinmoor
