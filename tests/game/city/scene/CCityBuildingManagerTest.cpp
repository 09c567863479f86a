/// The register of placed buildings and the highway test of a footprint, on a road network laid by the test.
#include "game/city/scene/buildings/CCityBuildingManager.h"

#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/roads/CCityRoad.h"
#include "game/city/scene/roads/CCityRoadManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::ECityBuildingId;

class CityBuildingRegister : public Testing::StageTest {
protected:
    void SetUp() override { manager.UseRoads(roads); }

    /// Placed as the builder places one: the corner and the uid, then the register.
    CCityBuildingBase& Place(Int3 corner, int uid, ECityBuildingId kind = ECityBuildingId::ClassicApartments) {
        auto& building = Make<CCityBuildingBase>();
        building.cityBuildingId = kind;
        building.OnPoolInit();
        building.SetBuildingDataFromCache(corner, 0, building.GeometryOffset());
        building.SetBuildingUid(uid);
        return building;
    }

    /// Road cells from the highway's end northwards, then the search.
    void LayRoadNorth(int cells) {
        const Int3 highway = roads.HighwayPosition();
        for (int i = 0; i < cells; ++i) {
            auto& piece = Make<CCityRoad>();
            piece.Init(std::make_shared<CCityRoadData>(highway + Int3{0, 0, i}, 0.0f, 0));
            roads.AddRoad(piece);
        }
        roads.UpdateHighwayConnectionRealtime();
    }

    CCityRoadManager& roads = Make<CCityRoadManager>();
    CCityBuildingManager& manager = Make<CCityBuildingManager>();
};

TEST_F(CityBuildingRegister, RefusesASecondBuildingOnACornerOrAUidAndRemovesOnlyTheOneAsked) {
    CCityBuildingBase& first = Place({0, 0, 0}, 7);
    manager.AddBuilding(first);
    {
        Testing::LogCapture log;
        CCityBuildingBase& sameCorner = Place({0, 0, 0}, 8);
        CCityBuildingBase& sameUid = Place({10, 0, 0}, 7);
        manager.AddBuilding(sameCorner);
        manager.AddBuilding(sameUid);
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("is already present on (0, 0, 0)"),
                                                       testing::HasSubstr("with Id 7 is already present")));
        EXPECT_EQ(manager.GetBuilding(Int3{0, 0, 0}), &first);
        EXPECT_EQ(manager.GetBuilding(7), &first);
        EXPECT_EQ(manager.GetBuilding(8), nullptr);

        // A held building over the first one's corner, or with its uid, takes nothing of the first away.
        manager.RemoveBuilding(sameCorner);
        manager.RemoveBuilding(sameUid);
        EXPECT_EQ(manager.GetBuilding(Int3{0, 0, 0}), &first);
        EXPECT_EQ(manager.GetBuilding(7), &first);
    }
    EXPECT_EQ(first.Owner().Parent(), &manager.Owner());

    // Moved since it was added, the building still leaves both maps.
    first.UpdateBuildingPosition({3, 0, 0});
    manager.RemoveBuilding(first);
    EXPECT_TRUE(manager.GetBuildings().empty());
    EXPECT_EQ(manager.GetBuilding(7), nullptr);
}

TEST_F(CityBuildingRegister, AFootprintReachesTheHighwayBySideNotByCorner) {
    LayRoadNorth(5);  // x -1, z -14 .. -10
    const struct {
        Int3 corner;
        Int2 size;
        bool joined;
    } cases[] = {
        {{0, 0, -12}, {2, 2}, true},    // beside the road on its west side
        {{-3, 0, -11}, {2, 1}, true},   // on its east side
        {{-1, 0, -9}, {1, 1}, true},    // at the road's end, north of it
        {{0, 0, -9}, {2, 2}, false},    // touches the road's end at a corner only
        {{-2, 0, -16}, {3, 1}, false},  // south of the highway's end, a cell away
        {{5, 0, -12}, {2, 2}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(manager.GetBuildingHighwayConnection(c.corner, c.size), c.joined) << c.corner.x << "," << c.corner.z;

    // A turned building is tested with its turned footprint: 5 by 3 becomes 3 by 5, and reaches the road.
    CCityBuildingBase& building = Place({0, 0, -18}, 3);
    manager.AddBuilding(building);
    EXPECT_FALSE(building.IsConnectedToHighway());
    building.RotateBuilding(90);
    manager.UpdateBuildingHighwayConnectionRealtime(building);
    EXPECT_TRUE(building.IsConnectedToHighway());
}

}  // namespace
}  // namespace Brinmoor
