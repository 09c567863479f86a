/// How traffic vehicles keep their distance and follow their speed model along a leg.
#include "tests/game/traffic/scene/CTrafficRig.h"

namespace Brinmoor::Testing {
namespace {

using ServerData::EMaterialId;
using Builder = CTrafficNetworkBuilder;
constexpr ETrafficVehicleType truck = ETrafficVehicleType::Truck;

/// A straight road north from a tunnel to a mine at its end.
std::shared_ptr<STrafficNetworkAsset> StraightRoad() {
    Builder builder(ETrafficWorld::Continent1);
    builder.AddRoute({.type = truck, .points = {{{0, 0, 0}, "Tunnel"}, {{0, 0, 200}, "Mine"}}});
    builder.AddStop({.type = truck, .at = {0, 0, 0}, .vehicleStation = true, .name = "Tunnel"});
    builder.AddStop({.type = truck,
                     .at = {0, 0, 200},
                     .station = {.kind = ETrafficStationType::Material, .material = EMaterialId::Coal},
                     .name = "Mine"});
    return std::make_shared<STrafficNetworkAsset>(builder.Build());
}

class TrafficMotionTest : public CTrafficRig {
protected:
    TrafficMotionTest() { content.AddEnviro(ETrafficEnviroType::Van, truck, 1); }

    void SetUp() override {
        MakeTraffic();
        LoadWorld(StraightRoad());
        modes.Switch(EGameMode::World);
        CTrafficStationManager& stations = *traffic->GetStationManager(truck);
        tunnel = traffic->VehicleStations(truck).empty() ? nullptr : traffic->VehicleStations(truck).front();
        mine = stations.GetMaterialStation(EMaterialId::Coal);
    }

    /// An ambient van on the way from the tunnel to the mine, `distance` further along than a start would put it.
    CTrafficVehicleBase& Van(float distance) {
        CTrafficVehicleBase& van = *Trucks().GetEnviro(0.5f);
        CTrafficPath path = traffic->FindPath(tunnel->DepartureSegment(), mine->CurveSegment());
        const float length = CTrafficManager::EvaluatePathDistance(*path);
        auto leg = std::make_shared<CTrafficVehicleData>(*tunnel, *mine, path, length, EMaterialId::None);
        leg->SetVehicleDistance(distance, ETrafficDistanceType::Offset);
        van.ConnectVehicleComponents({});
        van.InitVehicleSimulation(leg);
        return van;
    }

    CTrafficStationBase* tunnel = nullptr;
    CTrafficStationMaterial* mine = nullptr;
};

TEST_F(TrafficMotionTest, AVehicleBrakesOnlyForWhatIsWithinItsSafeDistanceAhead) {
    ASSERT_TRUE(tunnel && mine);
    struct SCase {
        float gap;
        std::optional<float> distance;
    };
    // The stretch of the van ahead starts a unit behind its rear, and three more are kept clear of it.
    for (const SCase& row : {SCase{20, std::nullopt}, SCase{12, 8}}) {
        SCOPED_TRACE(row.gap);
        CTrafficVehicleBase& ahead = Van(100);
        CTrafficVehicleBase& behind = Van(0);
        const float rear = ahead.CurrentDistance() - ahead.VehicleLength();
        // Put the one behind exactly `gap` short of the rear ahead, as a start further along would.
        traffic->ReturnVehicle(behind);
        CTrafficVehicleBase& follower = Van(100 - ahead.VehicleLength() - row.gap);
        ASSERT_NEAR(rear - follower.CurrentDistance(), row.gap, 0.001f);
        Trucks().InitData();
        const std::optional<float> found = Trucks().RequestDistance(follower);
        EXPECT_EQ(found.has_value(), row.distance.has_value());
        if (found && row.distance)
            EXPECT_NEAR(*found, *row.distance, 0.001f);
        // The vehicle ahead never yields to the one behind.
        EXPECT_EQ(Trucks().RequestDistance(ahead), std::nullopt);
        traffic->ReturnVehicle(follower);
        traffic->ReturnVehicle(ahead);
    }
}

TEST_F(TrafficMotionTest, AVehicleInsideAnotherVehiclesStretchStopsHard) {
    ASSERT_TRUE(tunnel && mine);
    CTrafficVehicleBase& ahead = Van(100);
    CTrafficVehicleBase& inside = Van(100 - 1);
    Trucks().InitData();
    EXPECT_EQ(Trucks().RequestDistance(inside), 0.0f);
    EXPECT_TRUE(inside.IsCollision);
    // Braking at 0 to go: ten times the acceleration a frame, down to standstill, and never backwards.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        ASSERT_GE(inside.CurrentSpeed(), 0.0f);
    }
    EXPECT_LT(inside.CurrentDistance(), ahead.CurrentDistance());
}

}  // namespace
}  // namespace Brinmoor::Testing
