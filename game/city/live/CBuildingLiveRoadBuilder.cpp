/*
 * Lays a ring of road one cell wide around a building's footprint, working in world coordinates
 * from the crossing's start point, whose z is the middle line of the front road. The four corners
 * are fixed nodes that are moved into place, while the straight pieces are taken from a pool.
 * Laying does not return the pieces of an earlier ring, so ClearRoads has to come between two
 * builds.
 */
#include "game/city/live/CBuildingLiveRoadBuilder.h"

#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "serverdata/config/city/CConfigStaticCityBuildingItem.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CBuildingLiveRoad)
DEFINE_COMPONENT(CBuildingLiveRoadBuilder)

namespace {

// Roads returns a reference, so the empty list it gives before Init has to outlive the call.
const std::vector<CBuildingLiveRoad*> noRoads;

Int2 SizeOf(const ServerData::CConfigStaticCityBuildingItem& config) {
    return {config.Size.x, config.Size.y};
}

}  // namespace

void CBuildingLiveRoad::PoolInit() {
    node = &Owner();
}

void CBuildingLiveRoad::Enable() {
    Owner().SetActive(true);
}

void CBuildingLiveRoad::Disable(Action onComplete) {
    Owner().SetActive(false);
    // A piece from an even front comes back stretched. Hiding takes no time, so the completion is
    // called at once.
    Owner().SetLocalScale(Vec3(1));
    if (onComplete)
        onComplete();
}

void CBuildingLiveRoadBuilder::Init() {
    if (!roads)
        roads = std::make_unique<OrvelEngine::CSimplePool<CBuildingLiveRoad>>(*roadTemplate, PoolSize);
}

void CBuildingLiveRoadBuilder::BuildRoads(const ServerData::CConfigStaticCityBuildingItem& config,
                                          bool isBuildingRotated) {
    SetCorners(config, isBuildingRotated);
    FillRoads(config, isBuildingRotated);
}

void CBuildingLiveRoadBuilder::SetCorners(const ServerData::CConfigStaticCityBuildingItem& config,
                                          bool isBuildingRotated) {
    // A wrong count leaves the corners where they are; BuildRoads still goes on to the straight
    // pieces.
    if (corners.size() != 4) {
        Log::Error("The live stage has {} road corners, not four", corners.size());
        return;
    }
    const Int2 footprint = Footprint(SizeOf(config), isBuildingRotated);
    const float right = static_cast<float>(footprint.x) * 0.5f + 0.5f;
    const float front = roadCrossingStartPoint->Position().z;
    // The road's middle runs half a cell outside the footprint. For 3 by 4 with the crossing at z
    // 0, the sides are at x 2 and -2 and the back at z -5, which leaves z -0.5 to -4.5 for the
    // building.
    const float back = front - static_cast<float>(footprint.y) - 1;
    const Vec2 places[4] = {{right, front}, {right, back}, {-right, back}, {-right, front}};
    for (int i = 0; i < 4; ++i) {
        Node& corner = *corners[i];
        // The turn follows the index, so the order of the list matters as well as its length.
        corner.SetEuler({0, static_cast<float>(i) * 90.f, 0});
        corner.SetPosition({places[i].x, 0, places[i].y});
    }
}

void CBuildingLiveRoadBuilder::FillRoads(const ServerData::CConfigStaticCityBuildingItem& config,
                                         bool isBuildingRotated) {
    Init();
    const Int2 footprint = Footprint(SizeOf(config), isBuildingRotated);
    const int w = footprint.x;
    const int d = footprint.y;
    const float right = static_cast<float>(w) * 0.5f + 0.5f;
    const float left = -right;
    const float front = roadCrossingStartPoint->Position().z;
    const float back = front - static_cast<float>(d) - 1;
    for (int j = 0; j < d; ++j)  // the right side, from the front corner back
        Lay(right, front - 1 - static_cast<float>(j), 0);
    for (int j = 0; j < w; ++j)  // the back, from the right corner leftwards
        Lay(right - 1 - static_cast<float>(j), back, 90);
    for (int j = 0; j < d; ++j)  // the left side, from the back corner forwards
        Lay(left, back + 1 + static_cast<float>(j), 0);
    // The front, from the left corner rightwards, with the entrance's cell free in the middle.
    if (w % 2 == 1) {
        // For a width of 3 the left corner is at x -2 and the pieces go to -1 and 1, leaving 0
        // free. A width of 1 lays nothing, as its only cell is the entrance.
        for (int j = 0; j < w - 1; ++j)
            Lay(left + static_cast<float>(j < (w - 1) / 2 ? 1 + j : 2 + j), front, 90);
    } else {
        // An even front has no middle cell: its two halves are stretched to leave a cell between them.
        const float s = (static_cast<float>(w) - 1) / 2;
        // For a width of 4 each half is 1.5 long, with middles at x -1.25 and 1.25: they cover -2
        // to -0.5 and 0.5 to 2, so one cell stays open between them.
        Lay(left + 1 + (s - 1) / 2, front, 90, s);
        Lay(left + 3 + 3 * (s - 1) / 2, front, 90, s);
    }
}

void CBuildingLiveRoadBuilder::Lay(float x, float z, float yaw, float stretch) {
    CBuildingLiveRoad& road = *roads->Get().item;
    Node& piece = road.PieceNode();
    piece.SetEuler({0, yaw, 0});
    piece.SetPosition({x, 0, z});
    // The stretch is along the piece's own z, so it follows the yaw and lengthens a front piece
    // along x.
    piece.SetLocalScale({1, 1, stretch});
}

void CBuildingLiveRoadBuilder::ClearRoads() {
    if (roads)
        roads->ReturnAllRunningInstances();
}

const std::vector<CBuildingLiveRoad*>& CBuildingLiveRoadBuilder::Roads() const {
    return roads ? roads->UsedItems() : noRoads;
}

}  // namespace Brinmoor
