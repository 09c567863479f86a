#include "game/traffic/network/CTrafficNetwork.h"
#include "game/traffic/network/CTrafficNetworkBuilder.h"
#include "platform/scene/Prefab.h"
#include "tests/support/content/ContentTest.h"

#include <gtest/gtest.h>

#include <map>

namespace Brinmoor {
namespace {

/// The networks as the build made them, read back as the game reads them.
class BuiltNetworks : public Testing::ContentTest, public ::testing::WithParamInterface<ETrafficWorld> {};

TEST_P(BuiltNetworks, EveryPlaceAndMaterialCanBeReachedThereAndBack) {
    const auto asset = Load<STrafficNetworkAsset>(STrafficNetworkAsset::AssetName(GetParam()));
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->world, GetParam());
    for (const STrafficUnreachable& station : FindUnreachableStations(*asset)) {
        const STrafficStationRecord& record = asset->stations[size_t(station.station)];
        ADD_FAILURE() << fmt::format("the {} station of {} {} on the {} network has no way {}", record.kind,
                                     record.contractPosition, record.material, record.trafficType,
                                     station.noWayThere ? "there" : "back");
    }
    for (const STrafficUnreachable& station : FindStationsBehindLaterGates(*asset)) {
        const STrafficStationRecord& record = asset->stations[size_t(station.station)];
        ADD_FAILURE() << fmt::format("the {} station of {} {} on the {} network waits for a story of {}", record.kind,
                                     record.contractPosition, record.material, record.trafficType, record.region);
    }
    // Every open place has a station for each transport that it takes; the third continent has none open yet, and
    // the city has no places.
    size_t contracts = 0;
    for (const STrafficStationRecord& station : asset->stations)
        contracts += station.kind == ETrafficStationType::Contract;
    if (GetParam() == ETrafficWorld::Continent3 || GetParam() == ETrafficWorld::City)
        EXPECT_EQ(contracts, 0u);
    else
        EXPECT_GT(contracts, 100u) << "about two for each place";
    for (const ETrafficVehicleType type :
         {ETrafficVehicleType::Truck, ETrafficVehicleType::Train, ETrafficVehicleType::Ship, ETrafficVehicleType::Plane,
          ETrafficVehicleType::Helicopter})
        EXPECT_TRUE(std::ranges::any_of(
            asset->worldData,
            [&](const STrafficWorldDataRecord& data) { return data.type == type && !data.vehicleStations.empty(); }))
            << "trips of every kind enter the world: " << Platform::EnumName(type);
}

/// The network that each curve belongs to: what can be reached either way from where its vehicles enter the world.
std::map<int, ETrafficVehicleType> TypesOfCurves(const STrafficNetworkAsset& asset) {
    std::map<int, ETrafficVehicleType> types;
    for (const STrafficWorldDataRecord& data : asset.worldData) {
        std::vector<int> open;
        for (const int station : data.vehicleStations)
            open.push_back(asset.stations[size_t(station)].segment);
        while (!open.empty()) {
            const int curve = open.back();
            open.pop_back();
            if (!types.emplace(curve, data.type).second)
                continue;
            const STrafficSegmentRecord& segment = asset.segments[size_t(curve)];
            open.insert(open.end(), segment.next.begin(), segment.next.end());
            open.insert(open.end(), segment.previous.begin(), segment.previous.end());
        }
    }
    return types;
}

TEST_F(BuiltNetworks, WaysThatCrossWaitForEachOtherByTheSignalsThatTheirKindsNeed) {
    // Ships' ways up the rivers and channels lift the continents' bridges, planes land where places take them, and
    // the city's roads give way where they join its highway.
    using EKind = ETrafficSignalKind;
    const std::map<ETrafficWorld, std::vector<EKind>> needed = {
        {ETrafficWorld::Continent1, {EKind::LevelCrossing, EKind::BasculeBridge, EKind::LiftingBridge, EKind::Airport}},
        {ETrafficWorld::Continent2, {EKind::LevelCrossing, EKind::BasculeBridge, EKind::LiftingBridge, EKind::Airport}},
        {ETrafficWorld::City, {EKind::Priority, EKind::Airport}},
    };
    std::map<ETrafficInjectType, int> injected;
    for (const auto& [world, kinds] : needed) {
        SCOPED_TRACE(Platform::EnumName(world));
        const auto asset = Load<STrafficNetworkAsset>(STrafficNetworkAsset::AssetName(world));
        ASSERT_TRUE(asset);
        const std::map<int, ETrafficVehicleType> types = TypesOfCurves(*asset);
        const auto typeOf = [&](int curve) {
            const auto found = types.find(curve);
            return found == types.end() ? ETrafficVehicleType::None : found->second;
        };
        for (const EKind kind : kinds)
            EXPECT_NE(std::ranges::find(asset->signals, kind, &STrafficSignalRecord::kind), asset->signals.end())
                << Platform::EnumName(kind);
        for (const STrafficSignalRecord& signal : asset->signals) {
            ++injected[signal.injectType];
            if (signal.kind != EKind::BasculeBridge && signal.kind != EKind::LiftingBridge)
                continue;
            // A bridge blocks the road or rail over the water while ships come.
            const ETrafficVehicleType waits =
                signal.kind == EKind::BasculeBridge ? ETrafficVehicleType::Truck : ETrafficVehicleType::Train;
            ASSERT_FALSE(signal.blockedCurves.empty()) << signal.key;
            for (const int curve : signal.blockedCurves)
                EXPECT_EQ(typeOf(curve), waits) << signal.key;
            for (const int curve : signal.priorityCurves)
                EXPECT_EQ(typeOf(curve), ETrafficVehicleType::Ship) << signal.key;
        }
    }
    // The regions whose scenes bring a bridge's moving parts each have one bridge that takes them.
    for (const ETrafficInjectType type : Platform::EnumValues<ETrafficInjectType>())
        if (type != ETrafficInjectType::None)
            EXPECT_EQ(injected[type], 1) << Platform::EnumName(type);
}

TEST_F(BuiltNetworks, EverySignalThatIsSeenHasItsGraphicsUnderItsScenesTraffic) {
    // The city's country road crosses its railway, so the city has a level crossing whose barriers must come down.
    using EKind = ETrafficSignalKind;
    const std::pair<ETrafficWorld, std::string> scenes[] = {{ETrafficWorld::Continent1, "continent1"},
                                                            {ETrafficWorld::Continent2, "continent2"},
                                                            {ETrafficWorld::City, "city"}};
    for (const auto& [world, scene] : scenes) {
        SCOPED_TRACE(scene);
        const auto asset = Load<STrafficNetworkAsset>(STrafficNetworkAsset::AssetName(world));
        EXPECT_NE(std::ranges::find(asset->signals, EKind::LevelCrossing, &STrafficSignalRecord::kind),
                  asset->signals.end());
        const Platform::Value& traffic = Load<Platform::SceneAsset>(scene)->description.At("children").At("Traffic");
        const Platform::Value* const children = traffic.Find("children");
        ASSERT_TRUE(children && children->Find("Signals"));
        const Platform::Value& drawn = children->At("Signals").At("children");
        for (const STrafficSignalRecord& signal : asset->signals) {
            // Only these have parts to be seen: a plain junction, a priority road and an airfield have none.
            if (signal.kind == EKind::None || signal.kind == EKind::Simple || signal.kind == EKind::Priority ||
                signal.kind == EKind::Airport)
                continue;
            const Platform::Value* const node = drawn.Find(signal.key);
            ASSERT_TRUE(node) << signal.key;
            if (signal.kind == EKind::LevelCrossing)
                EXPECT_EQ(node->At("children").AsMap().size(), signal.blockedCurves.size()) << "a barrier a lane";
        }
    }
}

TEST_F(BuiltNetworks, ASecondRegistrationOfAWorldKeepsItsIds) {
    // Registered twice, as when the world's scene is loaded again, it keeps its ids; the next world counts on.
    const auto first = Load<STrafficNetworkAsset>(STrafficNetworkAsset::AssetName(ETrafficWorld::Continent1));
    CTrafficNetworkRegistry registry;
    CTrafficNetwork& network = registry.Register(first);
    const int last = network.Curves().back()->CurveId;
    EXPECT_EQ(
        &registry.Register(Load<STrafficNetworkAsset>(STrafficNetworkAsset::AssetName(ETrafficWorld::Continent1))),
        &network);
    EXPECT_EQ(network.Curves().back()->CurveId, last);
    EXPECT_EQ(registry.NextCurveId(), int(first->segments.size()));
    CTrafficNetwork& second =
        registry.Register(Load<STrafficNetworkAsset>(STrafficNetworkAsset::AssetName(ETrafficWorld::Continent2)));
    EXPECT_EQ(second.Curves().front()->CurveId, last + 1);
}

TEST_F(BuiltNetworks, TheCityHasEveryGarageOfEachKindAndEveryCityStationOnTheNetworkOfItsKind) {
    const auto asset = Load<STrafficNetworkAsset>(STrafficNetworkAsset::AssetName(ETrafficWorld::City));
    ASSERT_TRUE(asset);
    std::map<ETrafficVehicleType, std::map<ETrafficGaragePosition, const STrafficStationRecord*>> garages;
    std::map<ETrafficCityPosition, const STrafficStationRecord*> city;
    for (const STrafficStationRecord& station : asset->stations) {
        if (station.kind == ETrafficStationType::Garage)
            EXPECT_TRUE(garages[station.trafficType].emplace(station.garagePosition, &station).second)
                << Platform::EnumName(station.trafficType) << " " << Platform::EnumName(station.garagePosition);
        if (station.kind == ETrafficStationType::City)
            EXPECT_TRUE(city.emplace(station.cityPosition, &station).second)
                << Platform::EnumName(station.cityPosition);
    }
    // Each kind that trips show in the city has a garage at every position, so that as many of its trips as there
    // are positions can be out at once.
    const ETrafficVehicleType kindsWithTrips[] = {ETrafficVehicleType::Truck, ETrafficVehicleType::Train,
                                                  ETrafficVehicleType::Ship, ETrafficVehicleType::Plane,
                                                  ETrafficVehicleType::Helicopter};
    ASSERT_EQ(garages.size(), std::size(kindsWithTrips));
    for (const ETrafficVehicleType kind : kindsWithTrips)
        for (const ETrafficGaragePosition position : Platform::EnumValues<ETrafficGaragePosition>())
            EXPECT_EQ(garages[kind].contains(position), position != ETrafficGaragePosition::None)
                << Platform::EnumName(kind) << " " << Platform::EnumName(position);
    for (const ETrafficCityPosition position : Platform::EnumValues<ETrafficCityPosition>())
        EXPECT_EQ(city.contains(position), position != ETrafficCityPosition::None) << Platform::EnumName(position);
    ASSERT_EQ(city.size(), 12u);

    // The first two truck lots share each other; the highway's stations are trucks', the sky's aircraft's.
    std::map<ETrafficGaragePosition, const STrafficStationRecord*>& lots = garages[ETrafficVehicleType::Truck];
    EXPECT_EQ(lots[ETrafficGaragePosition::Position_01]->sharedGarage, ETrafficGaragePosition::Position_02);
    EXPECT_EQ(lots[ETrafficGaragePosition::Position_02]->sharedGarage, ETrafficGaragePosition::Position_01);
    EXPECT_EQ(lots[ETrafficGaragePosition::Position_03]->sharedGarage, ETrafficGaragePosition::None);
    EXPECT_EQ(garages[ETrafficVehicleType::Ship][ETrafficGaragePosition::Position_01]->sharedGarage,
              ETrafficGaragePosition::None);
    const std::pair<ETrafficCityPosition, ETrafficVehicleType> kinds[] = {
        {ETrafficCityPosition::Highway_East_Fast, ETrafficVehicleType::Truck},
        {ETrafficCityPosition::Tunnel, ETrafficVehicleType::Truck},
        {ETrafficCityPosition::Sea, ETrafficVehicleType::Ship},
        {ETrafficCityPosition::Railway, ETrafficVehicleType::Train},
        {ETrafficCityPosition::Air_Mountains, ETrafficVehicleType::Plane},
        {ETrafficCityPosition::Air_Helicopter, ETrafficVehicleType::Helicopter},
    };
    for (const auto& [position, type] : kinds)
        EXPECT_EQ(city[position]->trafficType, type) << Platform::EnumName(position);
}

INSTANTIATE_TEST_SUITE_P(Worlds, BuiltNetworks,
                         ::testing::Values(ETrafficWorld::Continent1, ETrafficWorld::Continent2,
                                           ETrafficWorld::Continent3, ETrafficWorld::City),
                         [](const auto& info) { return std::string(Platform::EnumName(info.param)); });

}  // namespace
}  // namespace Brinmoor
