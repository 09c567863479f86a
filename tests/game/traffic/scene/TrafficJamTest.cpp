/// Ten minutes of each continent's and of the city's traffic at the highest quality, on the networks that the build
/// made, with every story of the continent finished: the ambient trucks, and on a continent the player's trains and
/// ships going to their stations and back. No vehicle that is not at a station stands for good, at crossings,
/// bridges, lights and where the city's roads give way to its highway alike, and trains and ships do close crossings
/// and lift bridges on the way.
#include "game/traffic/scene/signals/CTrafficCrossings.h"
#include "platform/assets/Assets.h"
#include "platform/scene/BackgroundWork.h"
#include "tests/game/traffic/scene/CTrafficRig.h"
#include "tests/support/LogCapture.h"

#include <random>

namespace Brinmoor::Testing {
namespace {

constexpr ETrafficVehicleType truck = ETrafficVehicleType::Truck;
constexpr ETrafficVehicleType train = ETrafficVehicleType::Train;
constexpr ETrafficVehicleType ship = ETrafficVehicleType::Ship;
/// Standing longer than this is a jam.
constexpr float JamSeconds = 60;

struct SJamWorld {
    ETrafficWorld world;
    EGameMode mode;
    /// The continent that the world map shows; None for the city.
    ServerData::EContinent continent;
    /// Where the camera stands and what it looks at: the middle of the world's busiest part.
    Platform::Vec3 eye;
    Platform::Vec3 target;
    /// Whether trains close a level crossing and ships lift a bridge there during the ten minutes.
    bool crossings = true;
};

void PrintTo(const SJamWorld& world, std::ostream* out) {
    *out << Platform::EnumName(world.world);
}

class TrafficJamTest : public CTrafficRig, public testing::WithParamInterface<SJamWorld> {
protected:
    TrafficJamTest() : CTrafficRig("level350") {
        for (const auto& [type, density] : {std::pair{ETrafficEnviroType::Van, 40},
                                            {ETrafficEnviroType::Sedan, 30},
                                            {ETrafficEnviroType::Bus, 20},
                                            {ETrafficEnviroType::DeliveryGuy, 10}})
            content.AddEnviro(type, truck, density);
        video.quality = EQualitySettings::VeryHigh;
    }

    /// The network as the build made it and the game loads it.
    static std::shared_ptr<STrafficNetworkAsset> BuiltNetwork(ETrafficWorld world) {
        Platform::Assets& assets = Platform::Assets::Install();
        for (const Platform::BundleRecord& record : assets.Catalog().bundles)
            assets.Open(record.name);
        return assets.Find<STrafficNetworkAsset>(STrafficNetworkAsset::AssetName(world));
    }

    /// The player's idle vehicles of the type, each sent in turn from an entry of its network to one of its material
    /// stations, from where the traffic brings it back by itself.
    struct SFleet {
        ETrafficVehicleType type;
        std::vector<CTrafficVehicleBase*> vehicles;
        std::vector<CTrafficStationBase*> stations;
        int legs = 0;
    };

    SFleet Fleet(ETrafficVehicleType type, const STrafficNetworkAsset& network, size_t size) {
        SFleet fleet{.type = type};
        for (const ServerData::EVehicleId id : playing->managers.vehicles.GetAllVehicleIds())
            if (CTrafficVehicleBase* vehicle = traffic->GetVehicle(id);
                vehicle && vehicle->TrafficType() == type && fleet.vehicles.size() < size)
                fleet.vehicles.push_back(vehicle);
        for (const STrafficStationRecord& record : network.stations)
            if (record.trafficType == type && record.kind == ETrafficStationType::Material)
                if (CTrafficStationBase* station =
                        traffic->GetStationManager(type)->GetMaterialStation(record.material))
                    fleet.stations.push_back(station);
        return fleet;
    }

    /// One idle vehicle of the fleet sets out, on a path to a station drawn at random.
    void SendOne(SFleet& fleet, std::mt19937& draw) {
        const std::vector<CTrafficStationBase*>& entries = traffic->VehicleStations(fleet.type);
        const auto idle = std::ranges::find_if(fleet.vehicles, [](auto* vehicle) { return !vehicle->IsActive(); });
        if (idle == fleet.vehicles.end() || entries.empty() || fleet.stations.empty())
            return;
        CTrafficStationBase& from = *entries[draw() % entries.size()];
        CTrafficStationBase& to = *fleet.stations[draw() % fleet.stations.size()];
        CTrafficPath path = traffic->FindPath(from.DepartureSegment(), to.CurveSegment());
        if (!path)
            return;
        auto leg = std::make_shared<CTrafficVehicleData>(from, to, path, CTrafficManager::EvaluatePathDistance(*path),
                                                         ServerData::EMaterialId::None);
        (*idle)->ConnectVehicleComponents({});
        (*idle)->InitVehicleSimulation(leg);
        ++fleet.legs;
    }
};

TEST_P(TrafficJamTest, TenMinutesAtTheHighestQualityLeaveNoVehicleStandingForGood) {
    const SJamWorld& jam = GetParam();
    stage.Get<Platform::BackgroundWork>().awaited = true;
    const std::shared_ptr<STrafficNetworkAsset> network = BuiltNetwork(jam.world);
    ASSERT_TRUE(network);
    content.AddEveryVehicle();
    ::Testing::LogCapture log;
    // What stands out of the camera's view may leave its jam, as in the game.
    MakeCamera(jam.eye, jam.target);
    if (jam.continent != ServerData::EContinent::None)
        ShowContinent(jam.continent);
    MakeTraffic(true);
    LoadWorld(network);
    modes.Switch(jam.mode);
    ASSERT_EQ(traffic->ActiveWorld, jam.world);
    ASSERT_GT(traffic->TrafficDensity, 20);
    std::vector<SFleet> fleets;
    if (jam.crossings)
        fleets = {Fleet(train, *network, 4), Fleet(ship, *network, 3)};
    for (const SFleet& fleet : fleets) {
        ASSERT_FALSE(fleet.vehicles.empty()) << Platform::EnumName(fleet.type);
        ASSERT_FALSE(fleet.stations.empty()) << Platform::EnumName(fleet.type);
    }

    // The crossings and bridges of the world, and whether each has closed.
    std::map<const CTrafficSemaphoreIntersection*, bool> closed;
    for (const STrafficSignalRecord& record : network->signals)
        if (record.kind >= ETrafficSignalKind::LevelCrossing)
            if (auto* signal =
                    dynamic_cast<CTrafficSemaphoreIntersection*>(traffic->Signals().Find(jam.world, record.key)))
                closed[signal] = false;

    struct SStand {
        const CTrafficVehicleData* leg = nullptr;
        float seconds = 0;
    };
    std::map<std::pair<ETrafficVehicleType, int>, SStand> standing;
    std::mt19937 draw(13);
    int longest = 0;
    int culled = 0;
    for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
        // One vehicle of each fleet sets out every five seconds, while one is idle.
        if (frame % 300 == 0)
            for (SFleet& fleet : fleets)
                SendOne(fleet, draw);
        RunFrames(1);
        for (auto& [signal, was] : closed)
            was = was || signal->State() == ETrafficCrossingState::Close;
        for (const ETrafficVehicleType type : {truck, train, ship})
            for (const CTrafficVehicleBase* vehicle : traffic->GetVehicleManager(type)->GetActiveVehicles()) {
                SStand& stand = standing[{type, vehicle->TrafficId()}];
                if (stand.leg != vehicle->VehicleData().get() || vehicle->CurrentSpeed() >= 0.1f ||
                    vehicle->IsAtStation() || vehicle->ActiveState() != ETrafficVehicleState::Move)
                    stand = {vehicle->VehicleData().get(), 0};
                else
                    stand.seconds += 1.0f / 60;
                ASSERT_LE(stand.seconds, JamSeconds)
                    << fmt::format("{} {} stands at {} of {} since a minute, {}", type, vehicle->TrafficId(),
                                   vehicle->CurrentDistance(), vehicle->VehicleData()->PathDistance,
                                   vehicle->IsCulled ? "out of view" : "in view");
                longest = std::max(longest, int(stand.seconds));
            }
        culled += int(std::ranges::count_if(Trucks().GetActiveVehicles(), &CTrafficVehicleBase::IsCulled));
    }
    EXPECT_GT(culled, 0) << "some of the traffic was out of view";
    EXPECT_GE(int(Trucks().GetActiveVehicles().size()), traffic->TrafficDensity - 1);
    for (const SFleet& fleet : fleets)
        EXPECT_GT(fleet.legs, int(fleet.vehicles.size()))
            << Platform::EnumName(fleet.type) << " came back and went again";
    if (jam.crossings) {
        const auto closedOne = [&](auto kind) {
            return std::ranges::any_of(closed,
                                       [&](const auto& entry) { return entry.second && entry.first->Kind() == kind; });
        };
        EXPECT_TRUE(closedOne(ETrafficSignalKind::LevelCrossing)) << "a train closed a level crossing";
        EXPECT_TRUE(closedOne(ETrafficSignalKind::BasculeBridge) || closedOne(ETrafficSignalKind::LiftingBridge) ||
                    closedOne(ETrafficSignalKind::BridgeCustom))
            << "a ship lifted a bridge";
    }
    RecordProperty("longest_stand_seconds", longest);
    EXPECT_THAT(log.Errors(), testing::Each(testing::HasSubstr("has no client configuration")));
}

INSTANTIATE_TEST_SUITE_P(Worlds, TrafficJamTest,
                         testing::Values(SJamWorld{ETrafficWorld::Continent1,
                                                   EGameMode::World,
                                                   ServerData::EContinent::Continent1_America,
                                                   {-500, 300, -600},
                                                   {-500, 0, -200}},
                                         SJamWorld{ETrafficWorld::Continent2,
                                                   EGameMode::World,
                                                   ServerData::EContinent::Continent2_Europe,
                                                   {-100, 300, -50},
                                                   {-100, 0, 350}},
                                         SJamWorld{ETrafficWorld::City,
                                                   EGameMode::City,
                                                   ServerData::EContinent::None,
                                                   {-60, 60, -60},
                                                   {0, 0, 0},
                                                   false}),
                         [](const auto& info) { return std::string(Platform::EnumName(info.param.world)); });

}  // namespace
}  // namespace Brinmoor::Testing
