/// Trips of every kind on the first continent's network as the build made it, for a player of the real local server:
/// a truck, a train, a ship and an aircraft each shuttle between where they enter the world and their material while
/// the trip lasts, and are gone once the server's clock ends it; after a visit to the city, or a restart of the game,
/// the vehicle shows again where the time that passed puts it. Seen from the city, the same trips drive to the city's
/// garages and back.
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "platform/scene/BackgroundWork.h"
#include "tests/game/traffic/scene/CTrafficRig.h"
#include "tests/support/LogCapture.h"

#include <set>

namespace Brinmoor::Testing {
namespace {

using ServerData::EMaterialId;
using ServerData::ETransportType;
using ServerData::EVehicleId;

struct STripKind {
    ETransportType transport;
    ETrafficVehicleType type;
    EMaterialId material;
};

void PrintTo(const STripKind& kind, std::ostream* out) {
    *out << Platform::EnumName(kind.type) << " for " << Platform::EnumName(kind.material);
}

class TrafficOnTheContinentTest : public CTrafficRig, public ::testing::WithParamInterface<STripKind> {
protected:
    /// A player who has reached the second region, with a vehicle of every transport type.
    TrafficOnTheContinentTest() : CTrafficRig("level30") {
        stage.Get<Platform::BackgroundWork>().awaited = true;
        assets.Open("world");
        // Every vehicle that traffic may show is one part on the network of its type; the player's first of each
        // transport type makes the trips.
        content.AddEveryVehicle();
        vehicles = FirstOfEachTransport();
    }

    void LoadContinent() { LoadBuiltWorld(assets, ETrafficWorld::Continent1); }

    CTrafficVehicleBase& Vehicle(ETransportType transport) const {
        return *traffic->GetVehicle(vehicles.at(transport));
    }

    CPlayerDataDispatcherDecorator& Send(ETransportType transport, EMaterialId material) {
        CPlayerDataDispatcherDecorator* trip = nullptr;
        EXPECT_EQ(playing->managers.dispatchers.DispatchVehicleForMaterial(vehicles.at(transport), material, &trip),
                  EDispatcherErrorState::EverythingOk);
        return *trip;
    }

    int64_t Now() { return game.Hits().ServerTime().EpochTime; }

    /// Time passes with the game closed or elsewhere: every clock moves on at once.
    void Pass(int seconds) {
        clock.Advance(std::chrono::seconds(seconds));
        game.Hits().ServerTime().Update();
        playing->timers.Advance(float(seconds));
    }

    Platform::Assets& assets = Platform::Assets::Install();
    std::map<ETransportType, EVehicleId> vehicles;
    /// The player's managers after a restart.
    std::optional<CLocalManagers> restarted;
};

TEST_P(TrafficOnTheContinentTest, AVehicleShuttlesWhileItsTripLastsAndIsGoneWhenTheServersClockEndsIt) {
    const STripKind kind = GetParam();
    MakeTraffic(true);
    LoadContinent();
    modes.Switch(EGameMode::World);

    // A vehicle that waits in its pool is drawn nowhere.
    EXPECT_FALSE(Vehicle(kind.transport).RootComponent()->Owner().IsActiveSelf());
    CPlayerDataDispatcherDecorator& trip = Send(kind.transport, kind.material);
    CTrafficVehicleBase& vehicle = Vehicle(kind.transport);
    ASSERT_TRUE(vehicle.IsActive()) << "it shows at once; the trip lasts "
                                    << trip.Data().CompletionTime.LocalValue - Now() << " s";
    EXPECT_EQ(vehicle.TrafficType(), kind.type);
    const int64_t end = trip.Data().CompletionTime.LocalValue;

    // Out to the material and back, again and again while the trip lasts, from one leg straight into the next. Once
    // no more rounds fit into the time left it stays away: it never shows again after a pause.
    std::vector<ETrafficDispatchType> legs;
    const CTrafficVehicleData* leg = nullptr;
    int hidden = 0;
    bool cameBack = false;
    while (Now() < end) {
        Frames(1);
        cameBack = cameBack || (vehicle.IsActive() && hidden > 2);
        hidden = vehicle.IsActive() ? 0 : hidden + 1;
        if (vehicle.IsActive() && vehicle.VehicleData().get() != leg) {
            leg = vehicle.VehicleData().get();
            legs.push_back(leg->DispatchType);
            EXPECT_EQ(leg->DestinationStation->Type(),
                      legs.size() % 2 ? ETrafficStationType::Material : ETrafficStationType::Vehicle);
        }
    }
    EXPECT_FALSE(cameBack);
    ASSERT_GE(legs.size(), 2u) << "there and back at least";
    EXPECT_EQ(legs.front(), ETrafficDispatchType::Material);
    EXPECT_EQ(legs[1], ETrafficDispatchType::City);

    // The trip is over by the server's clock: the vehicle finishes the way it is on, and starts no other.
    const size_t legsByTheEnd = legs.size();
    EXPECT_TRUE(FramesUntil(
        [&] {
            if (vehicle.IsActive() && vehicle.VehicleData().get() != leg)
                legs.push_back(vehicle.VehicleData()->DispatchType);
            return !vehicle.IsActive();
        },
        300));
    EXPECT_EQ(legs.size(), legsByTheEnd);
    Frames(120);
    EXPECT_FALSE(vehicle.IsActive());
    EXPECT_FALSE(vehicle.RootComponent()->Owner().IsActiveSelf()) << "put away, it is drawn nowhere";
}

TEST_F(TrafficOnTheContinentTest, AfterAVisitToTheCityATruckShowsOnItsWayAsFarAsTheTimeAwayTookIt) {
    MakeTraffic(true);
    LoadContinent();
    modes.Switch(EGameMode::World);
    Send(ETransportType::Road, EMaterialId::Coal);
    CTrafficVehicleBase& truck = Vehicle(ETransportType::Road);
    Frames(60);
    ASSERT_TRUE(truck.IsActive());
    const CTrafficVehicleData* left = truck.VehicleData().get();
    const float distance = truck.CurrentDistance();

    modes.Switch(EGameMode::City);
    EXPECT_FALSE(truck.IsActive()) << "the continent's traffic is put away";
    Pass(3);
    modes.Switch(EGameMode::World);
    ASSERT_TRUE(truck.IsActive());
    // On the leg it was on, further along by what three seconds at its top speed make, or on its way back.
    if (truck.VehicleData()->DispatchType == ETrafficDispatchType::Material) {
        EXPECT_EQ(truck.VehicleData()->DestinationStation, left->DestinationStation);
        ASSERT_TRUE(truck.VehicleData()->VehicleDistance);
        EXPECT_NEAR(*truck.VehicleData()->VehicleDistance, distance + 3 * truck.MaxSpeed(), 1);
    } else {
        EXPECT_EQ(truck.VehicleData()->OriginStation, left->DestinationStation);
    }
}

TEST_F(TrafficOnTheContinentTest, AfterARestartAnAircraftOnALongTripSetsOutAgainFromTheSky) {
    MakeTraffic(true);
    LoadContinent();
    modes.Switch(EGameMode::World);
    const int64_t end = Send(ETransportType::Air, EMaterialId::CrudeOil).Data().CompletionTime.LocalValue;
    Frames(120);
    ASSERT_TRUE(Vehicle(ETransportType::Air).IsActive());

    // The game closes and starts again a few seconds later: a new traffic with no record of the trip, on the
    // player's state as the server keeps it.
    traffic->Owner().Destroy();
    Frames(1);
    Pass(5);
    ASSERT_TRUE(game.Reconnect());
    restarted.emplace(game);
    playing = &*restarted;
    MakeTraffic(true);
    LoadContinent();
    modes.Switch(EGameMode::World);
    CTrafficVehicleBase& plane = Vehicle(ETransportType::Air);
    ASSERT_TRUE(plane.IsActive()) << "the trip has " << end - Now() << " s left, time for a round at full speed";
    EXPECT_EQ(plane.VehicleData()->DispatchType, ETrafficDispatchType::Material);
    EXPECT_EQ(plane.VehicleData()->OriginStation->Type(), ETrafficStationType::Vehicle) << "out of the sky";
    ASSERT_TRUE(plane.VehicleData()->VehicleDistance);
    EXPECT_EQ(*plane.VehicleData()->VehicleDistance, 0) << "from the start of its way";
    EXPECT_TRUE(FramesUntil([&] { return plane.ActiveState() == ETrafficVehicleState::Wait; }, float(end - Now())))
        << "it reaches the oil field before the trip ends";
}

const STripKind everyKind[] = {
    {ETransportType::Road, ETrafficVehicleType::Truck, EMaterialId::Coal},
    {ETransportType::Rail, ETrafficVehicleType::Train, EMaterialId::IronOre},
    {ETransportType::Sea, ETrafficVehicleType::Ship, EMaterialId::CrudeOil},
    {ETransportType::Air, ETrafficVehicleType::Plane, EMaterialId::CrudeOil},
};

std::string KindName(const ::testing::TestParamInfo<STripKind>& info) {
    return std::string(Platform::EnumName(info.param.type));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TrafficOnTheContinentTest, ::testing::ValuesIn(everyKind), KindName);

/// The same trips seen from the city, on the city's network as the build made it: a vehicle on a trip drives between
/// where its kind enters the city (the highway's ends, the railway's, the open sea, the sky) and a garage of its kind,
/// there and back, at the city's small scale.
class TrafficInTheCityTest : public TrafficOnTheContinentTest {
protected:
    TrafficInTheCityTest() { assets.Open("city"); }
};

TEST_P(TrafficInTheCityTest, AVehicleOnATripDrivesBetweenAGarageOfItsKindAndWhereItsKindEntersTheCity) {
    const STripKind trip = GetParam();
    MakeTraffic(true);
    LoadBuiltWorld(assets, ETrafficWorld::City);
    CPlayerDataDispatcherDecorator* dispatcher = nullptr;
    ASSERT_EQ(playing->managers.dispatchers.DispatchVehicleForMaterial(vehicles.at(trip.transport), trip.material,
                                                                       &dispatcher),
              EDispatcherErrorState::EverythingOk);
    modes.Switch(EGameMode::City);
    EXPECT_FLOAT_EQ(STrafficFloat::TrafficScale, 0.26f);

    CTrafficVehicleBase& vehicle = *traffic->GetVehicle(vehicles.at(trip.transport));
    ASSERT_TRUE(vehicle.IsActive()) << "it shows in the city at once";
    EXPECT_EQ(vehicle.TrafficType(), trip.type);
    // It drives between where its kind enters the city and a garage of its kind: out to the garage, or, on a long
    // trip seen again, from it; and it gets to the end of that way.
    const std::shared_ptr<CTrafficVehicleData> leg = vehicle.VehicleData();
    const bool toGarage = leg->DestinationStation->Type() == ETrafficStationType::Garage;
    CTrafficStationBase& garage = toGarage ? *leg->DestinationStation : *leg->OriginStation;
    ASSERT_EQ(garage.Type(), ETrafficStationType::Garage);
    EXPECT_EQ((toGarage ? leg->OriginStation : leg->DestinationStation)->Type(), ETrafficStationType::Vehicle);
    const int64_t end = dispatcher->Data().CompletionTime.LocalValue;
    if (toGarage) {
        // It stops a little short of the lot's end, by a share of the way in.
        const Platform::Vec3 lot = garage.CurveSegment().EvaluatePosition(1);
        const float near = garage.CurveSegment().curveLength * 0.06f + 1.5f;
        EXPECT_TRUE(FramesUntil([&] { return glm::distance(vehicle.RootComponent()->Owner().Position(), lot) < near; },
                                float(end - game.Hits().ServerTime().EpochTime) + 10))
            << "it drives onto its lot";
    } else {
        EXPECT_TRUE(FramesUntil([&] { return vehicle.VehicleData() != leg; },
                                float(end - game.Hits().ServerTime().EpochTime) + 10))
            << "it leaves the city";
    }
    // Between the garage and every place where its kind enters and leaves the city there are ways both ways.
    for (CTrafficStationBase* station : traffic->VehicleStations(trip.type)) {
        EXPECT_TRUE(traffic->FindPath(garage.DepartureSegment(), station->CurveSegment()));
        EXPECT_TRUE(traffic->FindPath(station->DepartureSegment(), garage.CurveSegment()));
    }
}

TEST_P(TrafficInTheCityTest, EveryVehicleOfAKindOutAtOnceDrivesToAGarageOfItsOwn) {
    const STripKind trip = GetParam();
    ::Testing::LogCapture log;
    MakeTraffic(true);
    LoadBuiltWorld(assets, ETrafficWorld::City);
    std::vector<EVehicleId> sent;
    int64_t end = 0;
    for (const EVehicleId id : playing->managers.vehicles.GetAllVehicleIds()) {
        CPlayerDataDispatcherDecorator* dispatcher = nullptr;
        if (ServerData::CConfigStatic::Vehicles().GetVehicle(id)->Type == trip.transport &&
            playing->managers.dispatchers.DispatchVehicleForMaterial(id, trip.material, &dispatcher) ==
                EDispatcherErrorState::EverythingOk) {
            sent.push_back(id);
            end = std::max(end, dispatcher->Data().CompletionTime.LocalValue);
        }
    }
    ASSERT_GE(sent.size(), 2u) << "the player has several of the kind, and a dispatcher for each";
    // Near the trips' end none is shown leaving its garage at once: each drives to one.
    Pass(int(std::max<int64_t>(0, end - Now() - 60)));

    modes.Switch(EGameMode::City);
    std::set<const CTrafficStationBase*> garages;
    for (const EVehicleId id : sent) {
        const CTrafficVehicleBase& vehicle = *traffic->GetVehicle(id);
        ASSERT_TRUE(vehicle.IsActive()) << Platform::EnumName(id);
        const CTrafficStationBase* garage = vehicle.VehicleData()->DestinationStation;
        ASSERT_EQ(garage->Type(), ETrafficStationType::Garage) << Platform::EnumName(id);
        EXPECT_TRUE(garages.insert(garage).second) << Platform::EnumName(id) << " shares its garage";
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, TrafficInTheCityTest, ::testing::ValuesIn(everyKind), KindName);

}  // namespace
}  // namespace Brinmoor::Testing
