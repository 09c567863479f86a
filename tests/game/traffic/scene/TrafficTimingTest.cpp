/// How the traffic times a trip that the server owns: whether it can still be shown, how far along it must start, how
/// dense ambient traffic is, and which ambient vehicle comes next.
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "tests/game/traffic/scene/CTrafficRig.h"
#include "tests/support/LogCapture.h"

namespace Brinmoor::Testing {
namespace {

class TrafficTimingTest : public CTrafficRig {};

/// A player who may send trucks to the coal mine.
class TrafficTimingWithTripsTest : public CTrafficRig {
protected:
    TrafficTimingWithTripsTest() : CTrafficRig("tutorial-skipped", OpenTheCoalMine) {}
};

TEST_F(TrafficTimingTest, TheTimeTestsPlaceATripSoThatItArrivesWhenTheServerSays) {
    MakeTraffic();
    const int64_t now = traffic->Now();
    struct SCase {
        const char* what;
        float distance;
        float speed;
        int64_t started;
        int64_t left;
        bool timedOut;
        bool low;
        float interpolation;
    };
    const SCase cases[] = {
        // Just sent, 300 to go at 10 with 19 s left after the margin: start 110 along, at half speed.
        {"a contract trip just sent", 300, 10, 0, 20, false, true, 110},
        // The same as a material trip counts the way 2.4 times.
        {"a material trip just sent", 720, 10, 0, 20, false, true, 530},
        {"enough time", 100, 10, 0, 20, false, false, 0},
        {"too young to time out, though too slow", 300, 10, -1, 20, false, true, 110},
        {"five seconds in and too slow", 300, 10, -5, 20, true, false, 0},
        {"five seconds in with time", 100, 10, -5, 20, false, false, 0},
        {"no time left with a way to go", 10, 10, -5, 1, true, false, 0},
        {"past its end", 10, 10, -5, -3, true, false, 0},
        {"no time left just after the start", 10, 10, 0, 1, false, true, 10},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.what);
        const int64_t start = now + row.started;
        const int64_t end = now + row.left;
        EXPECT_EQ(traffic->IsTimeOut(row.distance, row.speed, start, end), row.timedOut);
        float interpolation = -1;
        EXPECT_EQ(traffic->IsTimeLow(row.distance, row.speed, start, end, interpolation, false), row.low);
        EXPECT_FLOAT_EQ(interpolation, row.interpolation);
    }
    // A continuous test is low also for an old trip; a negative remaining time is never low.
    float interpolation = 0;
    EXPECT_TRUE(traffic->IsTimeLow(300, 10, now - 60, now + 20, interpolation, true));
    EXPECT_FLOAT_EQ(interpolation, 110);
    EXPECT_FALSE(traffic->IsTimeLow(300, 10, now, now - 5, interpolation, true));
}

TEST_F(TrafficTimingTest, AmbientDensityFollowsTheQualityAndTheWorld) {
    MakeTraffic();
    const CTrafficManagerData& data = traffic->TrafficData();
    EXPECT_EQ(data.GetTrafficDensity(EQualitySettings::High, ETrafficWorld::None), 15);
    EXPECT_EQ(data.GetTrafficDensity(EQualitySettings::Low, ETrafficWorld::Continent1), 0);
    // A new player has finished no story contract: the continent's base density alone.
    EXPECT_FLOAT_EQ(data.GetWorldDensity(ETrafficWorld::Continent1), 0.5f);
    EXPECT_EQ(data.GetTrafficDensity(EQualitySettings::VeryHigh, ETrafficWorld::Continent1), 10);
    EXPECT_EQ(data.GetTrafficDensity(EQualitySettings::Medium, ETrafficWorld::City), 0);
    EXPECT_FLOAT_EQ(data.GetTrafficScale(EGameMode::City), 0.26f);
    EXPECT_FLOAT_EQ(data.GetTrafficScale(EGameMode::CrateOpening), 1);
    EXPECT_FLOAT_EQ(data.GetCityScaleModifier(ETrafficVehicleType::Ship), 1.4f);
    EXPECT_EQ(traffic->TrafficDensity, 7) << "the default quality's count with no world";
}

TEST_F(TrafficTimingTest, AmbientVehiclesComeByTheirKindsWeightsFromPoolsOfTheHighestDensity) {
    content.AddEnviro(ETrafficEnviroType::Van, ETrafficVehicleType::Truck, 1);
    content.AddEnviro(ETrafficEnviroType::Bus, ETrafficVehicleType::Truck, 3);
    video.quality = EQualitySettings::Low;
    MakeTraffic();
    CTrafficVehicleManager& trucks = Trucks();
    ASSERT_EQ(trucks.EnviroData().size(), 2u);
    EXPECT_EQ(trucks.EnviroData()[0].Type, ETrafficEnviroType::Bus);
    EXPECT_FLOAT_EQ(trucks.EnviroData()[0].Density, 0.75f);
    EXPECT_FLOAT_EQ(trucks.EnviroData()[1].Density, 0.25f);

    CTrafficVehicleBase* van = trucks.GetEnviro(0.8f);
    ASSERT_NE(van, nullptr);
    EXPECT_EQ(van->EnviroType(), ETrafficEnviroType::Van);
    EXPECT_EQ(van->TrafficId(), 3 * 100000);
    // Twenty of each kind even at the lowest quality; with the buses gone, a draw that would be a bus is a van.
    int buses = 0;
    while (trucks.GetEnviro(0.1f) && ++buses < 100) {
    }
    EXPECT_EQ(buses, 20 + 19);
    EXPECT_EQ(trucks.GetEnviro(0.5f), nullptr);
}

TEST_F(TrafficTimingWithTripsTest, AmbientTrucksKeepToTheDensityAndTheLowestQualityTakesThemAllButTheTripTrucks) {
    content.AddEnviro(ETrafficEnviroType::Van, ETrafficVehicleType::Truck, 1);
    video.quality = EQualitySettings::VeryHigh;
    MakeTraffic();
    using Kind = ETrafficStationType;
    CTrafficNetworkBuilder builder(ETrafficWorld::Continent1);
    builder.AddRoute({.type = ETrafficVehicleType::Truck, .points = {{{0, 0, 0}, "Town"}, {{0, 0, 300}, "Plant"}}});
    builder.AddStop({.type = ETrafficVehicleType::Truck, .at = {0, 0, 0}, .vehicleStation = true, .name = "Tunnel"});
    builder.AddStop({.type = ETrafficVehicleType::Truck,
                     .at = {12, 0, 100},
                     .station = {.kind = Kind::Enviro,
                                 .enviroPosition = ETrafficEnviroPosition::Region1_City,
                                 .activeRegion = ServerData::ERegion::Region1},
                     .name = "Town"});
    builder.AddStop({.type = ETrafficVehicleType::Truck,
                     .at = {12, 0, 200},
                     .station = {.kind = Kind::Enviro,
                                 .enviroPosition = ETrafficEnviroPosition::Region1_ChemicalPlant,
                                 .activeRegion = ServerData::ERegion::Region1},
                     .name = "Plant"});
    builder.AddStop({.type = ETrafficVehicleType::Truck,
                     .at = {0, 0, 300},
                     .station = {.kind = Kind::Material, .material = ServerData::EMaterialId::Coal},
                     .name = "Mine"});
    LoadWorld(std::make_shared<STrafficNetworkAsset>(builder.Build()));
    modes.Switch(EGameMode::World);
    ASSERT_EQ(client.managers.dispatchers.DispatchVehicleForMaterial(truckId, ServerData::EMaterialId::Coal),
              EDispatcherErrorState::EverythingOk);

    // A new player's first continent: floor(0.5 x 20) trucks, the trip's truck among them. Entering the world sent
    // ten ambient trucks, of which those that drew two different ends set out; when all ten did, the trip's truck
    // makes eleven, and the top-up sends none while the count is at the density or above. Below it, one more comes
    // a frame.
    EXPECT_EQ(traffic->TrafficDensity, 10);
    const size_t atStart = Trucks().GetActiveVehicles().size();
    ASSERT_GE(atStart, 1u);
    Frames(30);
    EXPECT_EQ(Trucks().GetActiveVehicles().size(), std::max<size_t>(atStart, 10));
    video.quality = EQualitySettings::Low;
    video.OnQualityChange.Invoke(EQualitySettings::Low);
    ASSERT_EQ(Trucks().GetActiveVehicles().size(), 1u);
    EXPECT_EQ(Trucks().GetActiveVehicles().front(), &Truck());
    Frames(10);
    EXPECT_EQ(Trucks().GetActiveVehicles().size(), 1u);
}

TEST_F(TrafficTimingTest, APartWithATakenOrMissingPlaceIsLoggedAndLeftOutOfTheChain) {
    ::Testing::LogCapture log;
    content.partOrders = {0, 0, 1, 7};
    MakeTraffic();
    CTrafficVehicleBase& vehicle = Truck();
    ASSERT_TRUE(vehicle.IsUsable());
    vehicle.ConnectVehicleComponents({});
    EXPECT_EQ(vehicle.Components().size(), 2u);
    for (const CTrafficVehicleComponent* part : vehicle.Components())
        EXPECT_NE(part, nullptr);
    EXPECT_FLOAT_EQ(vehicle.VehicleLength(), 2 * content.length);
    EXPECT_EQ(std::ranges::count_if(log.Errors(),
                                    [](const std::string& line) {
                                        return line.find("has incorrect component order in prefab") !=
                                               std::string::npos;
                                    }),
              2);
}

}  // namespace
}  // namespace Brinmoor::Testing
