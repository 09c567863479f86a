/// The register of the city's placed road pieces, by cell and by kind, and the set of road cells that reach the
/// highway, searched breadth first from the highway's cell over road cells.
#pragma once

#include "game/city/scene/CCityTypes.h"
#include "game/core/resources/CResourceIds.h"
#include "platform/base/Math.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"
#include "serverdata/config/values/SInt2.h"

#include <array>
#include <deque>
#include <unordered_map>
#include <unordered_set>

namespace Brinmoor {

class CCityRoad;
class CPlayerDataCityManager;

class CCityRoadManager : public Platform::Component {
public:
    /// The pieces of one kind, in the order in which they were added.
    using RoadMap = Platform::OrderedMap<Platform::Int3, Platform::Ref<CCityRoad>, SCellHash>;

    static constexpr int TypeSize = 10;
    static constexpr int DataSize = 10000;
    /// +x, -x, +z, -z.
    static constexpr std::array<Platform::Int3, 4> directions{{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};

    CCityRoadManager();

    /// Without a city manager the searches raise nothing.
    void Construct(CPlayerDataCityManager* pCityManager) { cityManager = pCityManager; }
    void Init() {}

    /// Null when the cell holds no piece.
    CCityRoad* GetRoad(Platform::Int3 cell) const;
    /// Those of the kind; an empty map when none was ever added.
    const RoadMap& GetRoads(ERoadType type) const;
    /// The cell must be free of pieces. The piece's node becomes a child of the manager's.
    void AddRoad(CCityRoad& piece);
    /// Nothing when the cell holds no piece.
    void RemoveRoad(Platform::Int3 cell);
    bool IsRoadOnPosition(Platform::Int3 cell) const { return cityRoads.contains(cell); }
    size_t RoadCount() const { return cityRoads.size(); }

    /// Searches the highway's set again from the roads as they stand, and says so through the city manager.
    void UpdateHighwayConnectionRealtime();
    /// The same, and the city manager also writes the buildings' highway flags.
    void UpdateHighwayConnectionData();
    bool IsConnectedToHighway(Platform::Int3 cell) const { return highwayConnection.contains(ToCell(cell)); }

    /// The highway's end, where the search starts.
    Platform::Int3 HighwayPosition() const { return highwayPosition; }

private:
    static ServerData::SInt2 ToCell(Platform::Int3 cell) { return {cell.x, cell.z}; }
    void SearchHighway();

    COMPONENT(CCityRoadManager, Platform::Component)

    std::unordered_map<Platform::Int3, Platform::Ref<CCityRoad>, SCellHash> cityRoads;
    std::unordered_map<ERoadType, RoadMap> roadTypes;
    std::unordered_set<ServerData::SInt2> highwayConnection;
    std::deque<ServerData::SInt2> highwayQueue;
    CPlayerDataCityManager* cityManager = nullptr;
    Platform::Int3 highwayPosition{};
};

}  // namespace Brinmoor
