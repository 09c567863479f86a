/// One coal trip from end to end: the dispatchers send a truck, the traffic shows it driving from the tunnel to the
/// mine and back while the trip lasts, and a visit elsewhere finds it where it would be by then.
#include "game/core/camera/CMovement.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "tests/game/traffic/scene/CTrafficRig.h"

namespace Brinmoor::Testing {
namespace {

using ServerData::EMaterialId;
using testing::ElementsAre;
using Builder = CTrafficNetworkBuilder;
constexpr ETrafficVehicleType truck = ETrafficVehicleType::Truck;

/// A tunnel mouth where trucks enter, a short road through a junction of three ways, and the coal mine at its end.
std::shared_ptr<STrafficNetworkAsset> CoalNetwork() {
    Builder builder(ETrafficWorld::Continent1);
    builder.AddRoute({.type = truck, .points = {{{0, 0, 0}, "Tunnel"}, {{0, 0, 16}, "Junction"}}});
    builder.AddRoute({.type = truck, .points = {{{0, 0, 16}, "Junction"}, {{0, 0, 32}, "CoalMine"}}});
    builder.AddRoute({.type = truck, .points = {{{0, 0, 16}, "Junction"}, {{24, 0, 16}, "East"}}});
    builder.AddStop({.type = truck, .at = {0, 0, 0}, .vehicleStation = true, .name = "Tunnel"});
    builder.AddStop({.type = truck,
                     .at = {0, 0, 32},
                     .station = {.kind = ETrafficStationType::Material, .material = EMaterialId::Coal},
                     .name = "CoalMine"});
    return std::make_shared<STrafficNetworkAsset>(builder.Build());
}

/// The global menus as far as following goes: the follow-vehicle menu shows one vehicle while it is open.
class CFollowMenus final : public ICameraMenus {
public:
    void CloseFollowVehicleMenu() override { shown = ServerData::EVehicleId::None; }
    void OpenFollowVehicle(ServerData::EVehicleId vehicle) override { shown = vehicle; }
    ServerData::EVehicleId FollowVehicleMenuShows() const override { return shown; }

    ServerData::EVehicleId shown = ServerData::EVehicleId::None;
};

class TrafficTripTest : public CTrafficRig {
protected:
    TrafficTripTest() : CTrafficRig("tutorial-skipped", OpenTheCoalMine) {}
    /// Frames until the server's clock reaches `time`, noting each new state and each new leg of the truck.
    void WatchUntil(int64_t time) {
        CTrafficVehicleBase& vehicle = Truck();
        while (game.Hits().ServerTime().EpochTime < time) {
            Frames(1);
            if (vehicle.ActiveState() != states.back())
                states.push_back(vehicle.ActiveState());
            if (vehicle.IsActive() && vehicle.VehicleData().get() != leg) {
                leg = vehicle.VehicleData().get();
                legs.push_back(leg->DispatchType);
            }
        }
    }

    CPlayerDataDispatcherDecorator& SendTruck() {
        CPlayerDataDispatcherDecorator* trip = nullptr;
        EXPECT_EQ(client.managers.dispatchers.DispatchVehicleForMaterial(truckId, EMaterialId::Coal, &trip),
                  EDispatcherErrorState::EverythingOk);
        return *trip;
    }

    std::vector<ETrafficVehicleState> states{ETrafficVehicleState::None};
    std::vector<ETrafficDispatchType> legs;
    const CTrafficVehicleData* leg = nullptr;
};

/// A vehicle that comes in a bundle of its own, such as an offer's, drives in traffic once that bundle is there,
/// though the player does not own it; while it is not, the vehicle stays out.
TEST_F(TrafficTripTest, AVehicleOfABundleOfItsOwnDrivesOnceItsBundleIsThere) {
    using ServerData::EVehicleId;
    CTrafficManager& traffic = MakeTraffic();
    const auto drives = [&](EVehicleId id) {
        return std::ranges::count(traffic.GetTrafficVehicles(ServerData::ETransportType::Rail), id) > 0;
    };
    EXPECT_FALSE(drives(EVehicleId::Maglev));
    content.loadedBundles.insert(int(ServerData::EBundleId::Offer_VehicleMaglev));
    EXPECT_TRUE(drives(EVehicleId::Maglev));
    EXPECT_FALSE(drives(EVehicleId::Quarterback)) << "its own bundle is not there";
}

TEST_F(TrafficTripTest, ACoalTripShuttlesFromTheTunnelToTheMineWhileItLastsAndEndsWithTheServersClock) {
    MakeTraffic();
    LoadWorld(CoalNetwork());
    modes.Switch(EGameMode::World);

    // The truck shows at once, leaves the tunnel, loads at the mine, comes back, and goes out again while the trip
    // lasts. Once the server says the trip is over it finishes its way back and is gone.
    CPlayerDataDispatcherDecorator& trip = SendTruck();
    CTrafficVehicleBase& vehicle = Truck();
    ASSERT_TRUE(vehicle.IsActive());
    const int64_t end = trip.Data().CompletionTime.LocalValue;
    WatchUntil(end + 30);
    EXPECT_FALSE(vehicle.IsActive());
    EXPECT_THAT(legs, ElementsAre(ETrafficDispatchType::Material, ETrafficDispatchType::City,
                                  ETrafficDispatchType::Material, ETrafficDispatchType::City));
    ASSERT_GE(states.size(), 5u);
    EXPECT_THAT(std::vector(states.begin() + 1, states.begin() + 5),
                ElementsAre(ETrafficVehicleState::Spawn, ETrafficVehicleState::Move, ETrafficVehicleState::Wait,
                            ETrafficVehicleState::Release));
    EXPECT_EQ(states.back(), ETrafficVehicleState::None);
}

TEST_F(TrafficTripTest, ASpedUpTripsTruckShrinksOnItsWayAndGoesWithNoNextLeg) {
    MakeTraffic();
    LoadWorld(CoalNetwork());
    modes.Switch(EGameMode::World);
    CPlayerDataDispatcherDecorator& trip = SendTruck();
    CTrafficVehicleBase& vehicle = Truck();
    ASSERT_TRUE(FramesUntil([&] { return vehicle.ActiveState() == ETrafficVehicleState::Move; }, 3));
    const float at = vehicle.CurrentDistance();

    client.managers.currencies.ForceCurrencyAmount(ECurrency::HardCurrency, 100, EPlayerDataType::All);
    ASSERT_EQ(client.managers.dispatchers.SpeedUp(trip), EDispatcherErrorState::EverythingOk);
    EXPECT_EQ(vehicle.ActiveState(), ETrafficVehicleState::SpeedUp);
    // It shrinks where it is, in half a second and the gaps between its parts, and is gone.
    const Platform::Node& body = vehicle.RootComponent()->Owner();
    std::vector<float> scales;
    while (vehicle.IsActive() && scales.size() < 60) {
        Frames(1);
        scales.push_back(body.LocalScale().x);
    }
    EXPECT_FALSE(vehicle.IsActive());
    EXPECT_GE(scales.size(), 30u);
    EXPECT_LT(scales.size(), 45u);
    ASSERT_GE(scales.size(), 2u);
    EXPECT_LT(scales[scales.size() - 2], 0.2f) << "nearly nothing in its last frame";
    EXPECT_LT(vehicle.CurrentDistance() - at, 10) << "it shrank on its way, not at the mine";
    // The trip is over, so no leg follows, neither back from the mine nor out again.
    const size_t legsBefore = legs.size();
    WatchUntil(trip.Data().CompletionTime.LocalValue + 30);
    EXPECT_FALSE(vehicle.IsActive());
    EXPECT_EQ(legs.size(), legsBefore);
}

TEST_F(TrafficTripTest, ATruckOfALaterRegionThatThePlayerGetsAfterTheStartShowsOnItsFirstTrip) {
    using ServerData::EVehicleId;
    content.AddVehicle(EVehicleId::NL10320, truck);
    MakeTraffic();
    LoadWorld(CoalNetwork());
    modes.Switch(EGameMode::World);
    ASSERT_EQ(traffic->GetVehicle(EVehicleId::NL10320), nullptr) << "the second region's truck has no instance yet";

    // Out of a crate, say.
    client.managers.vehicles.AddVehicle(EVehicleId::NL10320, ServerData::ERegion::None);
    ASSERT_EQ(client.managers.dispatchers.DispatchVehicleForMaterial(EVehicleId::NL10320, EMaterialId::Coal),
              EDispatcherErrorState::EverythingOk);
    CTrafficVehicleBase* vehicle = traffic->GetVehicle(EVehicleId::NL10320);
    ASSERT_NE(vehicle, nullptr);
    EXPECT_TRUE(vehicle->IsActive());
    EXPECT_EQ(vehicle->VehicleData()->DispatchType, ETrafficDispatchType::Material);
}

TEST_F(TrafficTripTest, AFollowedTruckIsLetGoWithItsMenuWhenItsTripEnds) {
    CFollowMenus followMenu;
    menus = &followMenu;
    MakeTraffic();
    LoadWorld(CoalNetwork());
    // The world map's camera movement, kept still: only what it follows counts here.
    Platform::Node& camera = Platform::Node::Create("Movement");
    camera.SetActive(false);
    CMovement& movement = camera.Add<CMovement>();
    traffic->RegisterMovement(EGameMode::World, movement);
    modes.Switch(EGameMode::World);
    CPlayerDataDispatcherDecorator& trip = SendTruck();
    CTrafficVehicleBase& vehicle = Truck();
    Platform::Node* const followed = &vehicle.RootComponent()->Owner();

    // Followed without the menu, as the tutorial does, only a forced release lets it go.
    traffic->FollowVehicle(truckId, false);
    EXPECT_EQ(movement.FollowedTransform(), followed);
    traffic->ReleaseVehicleFollow(truckId, false);
    EXPECT_EQ(movement.FollowedTransform(), followed);
    traffic->ReleaseVehicleFollow(truckId, true);
    EXPECT_EQ(movement.FollowedTransform(), nullptr);

    // With its menu open, another vehicle's release leaves it be, and the end of its own trip closes the menu and
    // stops the camera.
    traffic->FollowVehicle(truckId, true);
    EXPECT_EQ(followMenu.shown, truckId);
    EXPECT_EQ(movement.FollowedTransform(), followed);
    traffic->ReleaseVehicleFollow(ServerData::EVehicleId::PereMarquette1225, false);
    EXPECT_EQ(followMenu.shown, truckId);
    WatchUntil(trip.Data().CompletionTime.LocalValue + 30);
    EXPECT_FALSE(vehicle.IsActive());
    EXPECT_EQ(followMenu.shown, ServerData::EVehicleId::None);
    EXPECT_EQ(movement.FollowedTransform(), nullptr);
}

TEST_F(TrafficTripTest, AVisitElsewhereKeepsTheNetworkAndFindsTheTruckWhereItWouldBeByThen) {
    MakeTraffic();
    const auto network = CoalNetwork();
    CTrafficWorld* world = &LoadWorld(network);
    const int curveIds = traffic->TrafficData().CurveId();
    const CTrafficStationMaterial* mine = traffic->GetStationManager(truck)->GetMaterialStation(EMaterialId::Coal);
    ASSERT_NE(mine, nullptr);
    modes.Switch(EGameMode::World);

    // Two seconds into the trip the player leaves for the city, and the continent's scene goes.
    SendTruck();
    CTrafficVehicleBase& vehicle = Truck();
    Frames(120);
    ASSERT_TRUE(vehicle.IsActive());
    // Measured, as a placement is, from where the leg put the truck at its start.
    const float left = vehicle.DistanceFromLegStart();
    const float length = vehicle.VehicleData()->PathDistance;
    modes.Switch(EGameMode::City);
    EXPECT_FALSE(vehicle.IsActive());
    world->Owner().Destroy();
    Frames(1);
    world = &LoadWorld(network);
    EXPECT_EQ(traffic->TrafficData().CurveId(), curveIds) << "a second registration gives no new ids";
    EXPECT_EQ(traffic->GetStationManager(truck)->GetMaterialStation(EMaterialId::Coal), mine);

    // Twenty seconds later the truck would have passed the mine: it shows on its way back, as far along as it
    // would have come at its top speed.
    clock.Advance(std::chrono::seconds(20));
    game.Hits().ServerTime().Update();
    client.timers.Advance(20);
    modes.Switch(EGameMode::World);
    ASSERT_TRUE(vehicle.IsActive());
    const CTrafficVehicleData& back = *vehicle.VehicleData();
    EXPECT_EQ(back.DispatchType, ETrafficDispatchType::City);
    EXPECT_EQ(back.OriginStation, mine);
    const CCurveSegmentBase& departure = mine->DepartureSegment();
    const float behind = departure.previousSegmentData.empty() ? 0 : departure.previousSegmentData.front()->curveLength;
    ASSERT_TRUE(back.VehicleDistance);
    EXPECT_NEAR(*back.VehicleDistance, left + std::min(9.0f * 20, length) - length + behind, 0.01f);
}

}  // namespace
}  // namespace Brinmoor::Testing
