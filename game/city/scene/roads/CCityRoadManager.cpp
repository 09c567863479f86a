/*
 * Keeps each placed road piece in two maps, by cell and by kind, which AddRoad and RemoveRoad must
 * change together. Neither of them searches the highway's set, so callers change the pieces first
 * and then ask for one of the two updates. Until then IsConnectedToHighway answers from the last
 * search.
 */
#include "game/city/scene/roads/CCityRoadManager.h"

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/roads/CCityRoad.h"
#include "game/core/base/CObjectList.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "serverdata/config/city/CConfigStaticCity.h"
#include "serverdata/rules/CHighwaySearch.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CCityRoadManager)

SCENE_OBJECT(City, CCityRoadManager);

CCityRoadManager::CCityRoadManager() {
    cityRoads.reserve(DataSize);
    roadTypes.reserve(TypeSize);
    highwayConnection.reserve(DataSize);
    const ServerData::SInt2 highway = ServerData::CConfigStaticCity::HighwayPosition;
    highwayPosition = {highway.x, 0, highway.y};
}

CCityRoad* CCityRoadManager::GetRoad(Int3 cell) const {
    const auto found = cityRoads.find(cell);
    return found != cityRoads.end() ? found->second.Get() : nullptr;
}

const CCityRoadManager::RoadMap& CCityRoadManager::GetRoads(ERoadType type) const {
    // One shared empty map lets the method return a reference without adding an entry for a kind
    // never seen.
    static const RoadMap none;
    const auto found = roadTypes.find(type);
    return found != roadTypes.end() ? found->second : none;
}

void CCityRoadManager::AddRoad(CCityRoad& piece) {
    const Int3 cell = piece.Position();
    // The emplace both tests and claims the cell: a second piece is logged and left out of both
    // maps, and its node keeps its parent. Whoever replaces a piece must call RemoveRoad first.
    if (!cityRoads.emplace(cell, Ref<CCityRoad>(piece)).second) {
        Log::Error("A road piece stands on {0};{1} already", cell.x, cell.z);
        return;
    }
    roadTypes[piece.Type()].Add(cell, Ref<CCityRoad>(piece));
    piece.Owner().SetParent(&Owner(), Keep::WorldPose);
}

void CCityRoadManager::RemoveRoad(Int3 cell) {
    const auto found = cityRoads.find(cell);
    if (found == cityRoads.end())
        return;
    // The piece's kind is that under which it was added, even if its node has died since.
    for (auto& [type, roads] : roadTypes)
        if (roads.Remove(cell))
            break;
    cityRoads.erase(found);
}

void CCityRoadManager::SearchHighway() {
    // The search works on flat cells, so the register's (4, 0, 7) is (4, 7) in it.
    ServerData::SearchHighway(
        ToCell(highwayPosition), [this](ServerData::SInt2 cell) { return cityRoads.contains({cell.x, 0, cell.y}); },
        highwayConnection, highwayQueue);
}

void CCityRoadManager::UpdateHighwayConnectionRealtime() {
    SearchHighway();
    if (cityManager)
        cityManager->OnHighwayConnectionChangeRealtime.Invoke();
}

void CCityRoadManager::UpdateHighwayConnectionData() {
    SearchHighway();
    if (cityManager) {
        cityManager->OnHighwayConnectionChangeRealtime.Invoke();
        cityManager->OnHighwayConnectionChangeData.Invoke();
    }
}

}  // namespace Brinmoor
