/// A level crossing and a bascule bridge on networks from the game's builder: trains close the crossing and ships lift
/// the bridge, trucks wait before them and go on once the train or the ship has passed. And an airport that serves
/// only until a story contract is finished.
#include "game/traffic/scene/signals/CTrafficCrossings.h"
#include "tests/game/traffic/scene/CTrafficRig.h"
#include "tests/support/LogCapture.h"

namespace Brinmoor::Testing {
namespace {

using ServerData::EMaterialId;
using Builder = CTrafficNetworkBuilder;
constexpr ETrafficVehicleType truck = ETrafficVehicleType::Truck;
constexpr ETrafficVehicleType train = ETrafficVehicleType::Train;
constexpr ETrafficVehicleType ship = ETrafficVehicleType::Ship;

/// A road from west to east over a railway (or a ship's way) from north to south, each with a tunnel (or the open sea)
/// at one end and a mine at the other.
std::shared_ptr<STrafficNetworkAsset> Crossing(ETrafficVehicleType crossed = train) {
    Builder builder(ETrafficWorld::Continent1);
    builder.AddRoute({.type = truck, .points = {{{-150, 0, 0}, "West"}, {{150, 0, 0}, "East"}}});
    builder.AddRoute({.type = crossed, .points = {{{0, 0, -200}, "North"}, {{0, 0, 200}, "South"}}});
    for (const auto& [type, from, to] : {std::tuple{truck, Platform::Vec3(-150, 0, 0), Platform::Vec3(150, 0, 0)},
                                         std::tuple{crossed, Platform::Vec3(0, 0, -200), Platform::Vec3(0, 0, 200)}}) {
        builder.AddStop({.type = type, .at = from, .vehicleStation = true});
        builder.AddStop({.type = type,
                         .at = to,
                         .station = {.kind = ETrafficStationType::Material, .material = EMaterialId::Coal}});
    }
    return std::make_shared<STrafficNetworkAsset>(builder.Build());
}

class TrafficCrossingTest : public CTrafficRig {
protected:
    TrafficCrossingTest() {
        content.AddEnviro(ETrafficEnviroType::Van, truck, 1);
        content.AddEnviro(ETrafficEnviroType::Bus, train, 1);
        content.AddEnviro(ETrafficEnviroType::Sedan, ship, 1);
    }

    void SetUp() override {
        MakeTraffic(true);
        LoadWorld(Crossing(crossed));
        modes.Switch(EGameMode::World);
        crossing = dynamic_cast<CTrafficSemaphoreIntersection*>(
            traffic->Signals().Find(ETrafficWorld::Continent1, crossed == train ? "Crossing.1" : "Bridge.1"));
    }

    /// An ambient vehicle of the type from its tunnel towards its mine, `distance` on from where a start puts it.
    CTrafficVehicleBase& Send(ETrafficVehicleType type, float distance) {
        CTrafficVehicleBase& vehicle = *traffic->GetVehicleManager(type)->GetEnviro(0.5f);
        CTrafficStationBase& from = *traffic->VehicleStations(type).front();
        CTrafficStationBase& to = *traffic->GetStationManager(type)->GetMaterialStation(EMaterialId::Coal);
        CTrafficPath path = traffic->FindPath(from.DepartureSegment(), to.CurveSegment());
        auto leg = std::make_shared<CTrafficVehicleData>(from, to, path, CTrafficManager::EvaluatePathDistance(*path),
                                                         EMaterialId::None);
        leg->SetVehicleDistance(distance, ETrafficDistanceType::Offset);
        vehicle.ConnectVehicleComponents({});
        vehicle.InitVehicleSimulation(leg);
        return vehicle;
    }

    /// Where the first segment that the crossing blocks starts and ends along the vehicle's path.
    std::pair<float, float> BlockedStretch(const CTrafficVehicleBase& vehicle) const {
        float start = 0;
        for (const CCurveSegmentBase* segment : vehicle.VehicleData()->Path()) {
            for (const STrafficCollision& block : crossing->GetActiveCollisions())
                if (block.CurveSegment == segment)
                    return {start, start + segment->curveLength};
            start += segment->curveLength;
        }
        return {-1, -1};
    }

    /// What the road crosses.
    ETrafficVehicleType crossed = train;
    CTrafficSemaphoreIntersection* crossing = nullptr;
};

class TrafficBridgeTest : public TrafficCrossingTest {
protected:
    TrafficBridgeTest() { crossed = ship; }
};

TEST_F(TrafficCrossingTest, ATrainClosesTheCrossingAndTrucksWaitBeforeItUntilItHasPassed) {
    ASSERT_TRUE(dynamic_cast<CTrafficSemaphoreLevelCrossing*>(crossing));
    // The train starts some 80 short of the road, the truck 60 short of the rails.
    CTrafficVehicleBase& locomotive = Send(train, 110);
    CTrafficVehicleBase& lorry = Send(truck, 80);
    ASSERT_TRUE(FramesUntil([&] { return crossing->State() == ETrafficCrossingState::Close; }, 2));
    const auto [blockedFrom, blockedTo] = BlockedStretch(lorry);
    ASSERT_GT(blockedFrom, lorry.CurrentDistance());

    // The truck comes to a stand before the blocked piece while the train goes over.
    ASSERT_TRUE(FramesUntil([&] { return lorry.CurrentSpeed() < 0.1f && lorry.CurrentDistance() > 100; }, 30));
    EXPECT_LT(lorry.CurrentDistance(), blockedFrom);
    EXPECT_EQ(crossing->State(), ETrafficCrossingState::Close);

    // Once the train is through, the crossing opens, and after its release time the truck crosses.
    ASSERT_TRUE(FramesUntil([&] { return crossing->State() == ETrafficCrossingState::Open; }, 60));
    EXPECT_GT(locomotive.CurrentDistance(), 230) << "the whole train is beyond the road";
    ASSERT_TRUE(FramesUntil([&] { return lorry.CurrentDistance() > blockedTo; }, 30));
    EXPECT_TRUE(crossing->GetActiveCollisions().empty());
}

TEST_F(TrafficBridgeTest, AShipLiftsTheBridgeAndTrucksWaitBeforeItUntilItHasPassedBelow) {
    ASSERT_TRUE(dynamic_cast<CTrafficSemaphoreBasculeBridge*>(crossing));
    CTrafficVehicleBase& vessel = Send(ship, 110);
    CTrafficVehicleBase& lorry = Send(truck, 80);
    ASSERT_TRUE(FramesUntil([&] { return crossing->State() == ETrafficCrossingState::Close; }, 10));
    const auto [blockedFrom, blockedTo] = BlockedStretch(lorry);
    ASSERT_GT(blockedFrom, lorry.CurrentDistance());

    ASSERT_TRUE(FramesUntil([&] { return lorry.CurrentSpeed() < 0.1f && lorry.CurrentDistance() > 100; }, 60));
    EXPECT_LT(lorry.CurrentDistance(), blockedFrom);
    EXPECT_EQ(crossing->State(), ETrafficCrossingState::Close);

    ASSERT_TRUE(FramesUntil([&] { return crossing->State() == ETrafficCrossingState::Open; }, 120));
    EXPECT_TRUE(vessel.IsActive());
    ASSERT_TRUE(FramesUntil([&] { return lorry.CurrentDistance() > blockedTo; }, 30));
    EXPECT_TRUE(crossing->GetActiveCollisions().empty());
}

TEST_F(TrafficCrossingTest, ACrossingWhereThePlayerHasNotBeenIsUnseenButTrucksStillStopForTrains) {
    ASSERT_TRUE(crossing);
    // The builder's crossing belongs to no region; one in a region beyond the player's is locked.
    auto asset = Crossing();
    asset->world = ETrafficWorld::Continent2;
    asset->signals.front().requiredRegion = ServerData::ERegion::Region6;
    {
        ::Testing::LogCapture log;  // its mines are the first world's again, which the station managers refuse
        LoadWorld(asset);
    }
    auto* locked =
        dynamic_cast<CTrafficSemaphoreLevelCrossing*>(traffic->Signals().Find(ETrafficWorld::Continent2, "Crossing.1"));
    ASSERT_TRUE(locked);
    const CTrafficNetwork& network = *traffic->TrafficData().Network(ETrafficWorld::Continent2);
    locked->CreateRequest(1, *network.Segment(asset->signals.front().priorityCurves.front()), 0);
    EXPECT_EQ(locked->State(), ETrafficCrossingState::None);
    EXPECT_FALSE(locked->GetActiveCollisions().empty()) << "trucks stop all the same";
    for (int i = 0; i < CTrafficSemaphoreIntersection::FrameSync + 1; ++i)
        Frames(1);
    EXPECT_TRUE(locked->GetActiveCollisions().empty()) << "no release time where it is unseen";
}

class TrafficTemporaryAirportTest : public CTrafficRig {};

/// A temporary airport holds planes until its contract is finished; the next registration of its world, such as the
/// world map's scene loading again, leaves it out.
TEST_F(TrafficTemporaryAirportTest, AFinishedContractDropsItsAirportAtTheNextRegistration) {
    constexpr ETrafficVehicleType plane = ETrafficVehicleType::Plane;
    constexpr ServerData::EStoryContract contract = ServerData::EStoryContract::Region1_BuildBridgeRight;
    MakeTraffic(true);
    Builder builder(ETrafficWorld::Continent1);
    builder.AddRoute({.type = plane, .points = {{{-300, 0, 0}, "Hangar"}, {{300, 0, 0}, "Field"}}});
    builder.AddStop({.type = plane, .at = {-300, 0, 0}, .vehicleStation = true});
    builder.AddStop({.type = plane,
                     .at = {300, 0, 0},
                     .station = {.kind = ETrafficStationType::Material, .material = EMaterialId::Coal}});
    auto asset = std::make_shared<STrafficNetworkAsset>(builder.Build());
    const auto record = std::ranges::find(asset->signals, ETrafficSignalKind::Airport, &STrafficSignalRecord::kind);
    ASSERT_NE(record, asset->signals.end());
    record->temporaryContract = contract;
    ASSERT_FALSE(traffic->IsStoryContractFinished(contract));

    LoadWorld(asset);
    const CTrafficCollisionManager& planes = *traffic->GetVehicleManager(plane)->CollisionManager();
    const CTrafficSemaphoreBase* airport = traffic->Signals().Find(ETrafficWorld::Continent1, record->key);
    ASSERT_NE(airport, nullptr);
    EXPECT_EQ(std::ranges::count(planes.Semaphores(), airport), 1) << "in use while the contract runs";

    playing->playerData.Contracts().FinishedStoryContracts.Collection.push_back(contract);
    LoadWorld(asset);
    EXPECT_EQ(std::ranges::count(planes.Semaphores(), airport), 0) << "left out once it is finished";
}

}  // namespace
}  // namespace Brinmoor::Testing
