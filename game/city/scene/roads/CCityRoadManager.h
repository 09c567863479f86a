/// The register of the city's placed road pieces, by cell and by kind, and the set of road cells that reach the
/// highway, searched breadth first from the highway's cell over road cells.
#pragma once

#include "game/city/scene/CCityTypes.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <unordered_set>

namespace Brinmoor {

class CCityRoad;
class CPlayerDataCityManager;

class CCityRoadManager : public Platform::Component {
public:
    void Construct(CPlayerDataCityManager& pCityManager) { cityManager = &pCityManager; }

    CCityRoad* GetRoad(Platform::Int3 cell) const;
    void AddRoad(CCityRoad& piece);
    void RemoveRoad(Platform::Int3 cell);
    bool IsRoadOnPosition(Platform::Int3 cell) const;
    /// Searches the highway's set again from the roads as they stand, and says so through the city manager.
    void UpdateHighwayConnectionRealtime();
    void UpdateHighwayConnectionData();
    bool IsConnectedToHighway(Platform::Int3 cell) const { return highwayConnection.contains(cell); }

private:
    COMPONENT(CCityRoadManager, Platform::Component)

    // The rest is the road manager's own; its owner fills it in.
    std::unordered_set<Platform::Int3, SCellHash> highwayConnection;
    CPlayerDataCityManager* cityManager = nullptr;
};

}  // namespace Brinmoor
