/// What the traffic remembers of a continent that the player leaves, and how it shows the trips there on return.
#include "serverdata/protocol/CServerData.h"
#include "tests/game/traffic/scene/CTrafficRig.h"

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;
using Builder = CTrafficNetworkBuilder;
constexpr ETrafficVehicleType truck = ETrafficVehicleType::Truck;

/// The player's truck is ten minutes into a coal trip.
void OnALongTrip(CLocalGame& game) {
    game.EditState([](CTransportUserInfoDto& state) {
        CDispatcherItemDto& dispatcher = state.Dispatchers->front();
        const int64_t now = CServerData::UnixTimestamp();
        dispatcher.Status = EDispatcherStatus::GoForMaterial;
        dispatcher.Material = EMaterialId::Coal;
        dispatcher.Vehicle = EVehicleId::Petercar351;
        dispatcher.StartTime = now;
        dispatcher.CompletionTime = now + 600;
    });
}

/// The first frame after the switch drives the restored truck on at half its top speed.
constexpr float oneFrame = 0.25f;

class TrafficCacheTest : public CTrafficRig {
protected:
    TrafficCacheTest() : CTrafficRig("tutorial-skipped", OnALongTrip) {}

    /// Leaves the continent for the city and comes back `seconds` later.
    void Away(int seconds) {
        modes.Switch(EGameMode::City);
        clock.Advance(std::chrono::seconds(seconds));
        game.Hits().ServerTime().Update();
        modes.Switch(EGameMode::World);
    }
};

TEST_F(TrafficCacheTest, ATripShowsOnReturnWhereItsTruckWouldBeAtTopSpeed) {
    MakeTraffic();
    Builder builder(ETrafficWorld::Continent1);
    builder.AddRoute({.type = truck, .points = {{{0, 0, 0}, "Tunnel"}, {{0, 0, 400}, "Mine"}}});
    builder.AddStop({.type = truck, .at = {0, 0, 0}, .vehicleStation = true, .name = "Tunnel"});
    builder.AddStop({.type = truck,
                     .at = {0, 0, 400},
                     .station = {.kind = ETrafficStationType::Material, .material = EMaterialId::Coal},
                     .name = "Mine"});
    LoadWorld(std::make_shared<STrafficNetworkAsset>(builder.Build()));

    // Entering the continent for the first time shows the trip from its vehicle station.
    modes.Switch(EGameMode::World);
    CTrafficVehicleBase& vehicle = Truck();
    ASSERT_TRUE(vehicle.IsActive());
    const float length = vehicle.VehicleData()->PathDistance;
    ASSERT_GT(length, 9 * 20 + 40);
    Frames(120);

    // Twenty seconds away: the outbound leg again, the truck as far along it as 20 s at its top speed take it.
    float left = vehicle.CurrentDistance();
    Away(20);
    ASSERT_TRUE(vehicle.IsActive());
    EXPECT_EQ(vehicle.VehicleData()->DispatchType, ETrafficDispatchType::Material);
    EXPECT_EQ(vehicle.VehicleData()->VehicleDistanceType, ETrafficDistanceType::Interpolation);
    EXPECT_NEAR(vehicle.CurrentDistance(), left + 9 * 20, oneFrame);

    // Away long enough to pass the mine: the way back, as far into it as the truck would have come past the mine.
    const float fromStart = vehicle.DistanceFromLegStart();
    const int past = int((length - fromStart) / 9) + 5;
    Away(past);
    ASSERT_TRUE(vehicle.IsActive());
    const CTrafficVehicleData& back = *vehicle.VehicleData();
    EXPECT_EQ(back.DispatchType, ETrafficDispatchType::City);
    const CCurveSegmentBase& departure = back.OriginStation->DepartureSegment();
    const float behind = departure.previousSegmentData.empty() ? 0 : departure.previousSegmentData.front()->curveLength;
    EXPECT_NEAR(vehicle.DistanceFromLegStart(), fromStart + 9.0f * float(past) - length + behind, oneFrame);

    // Ten seconds away on the way back: the same way back, ten seconds further along and no further.
    ASSERT_LT(vehicle.CurrentDistance() + 9 * 10, back.TargetDistance - vehicle.RootComponent()->Length());
    left = vehicle.CurrentDistance();
    Away(10);
    ASSERT_TRUE(vehicle.IsActive());
    EXPECT_EQ(vehicle.VehicleData()->DispatchType, ETrafficDispatchType::City);
    EXPECT_NEAR(vehicle.CurrentDistance(), left + 9 * 10, oneFrame);
}

}  // namespace
}  // namespace Brinmoor::Testing
