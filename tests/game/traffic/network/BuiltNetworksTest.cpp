#include "game/traffic/network/CTrafficNetwork.h"
#include "game/traffic/network/CTrafficNetworkBuilder.h"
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

TEST_F(BuiltNetworks, TheCityHasEveryGarageAndCityStationOnTheNetworkOfItsKind) {
    const auto asset = Load<STrafficNetworkAsset>(STrafficNetworkAsset::AssetName(ETrafficWorld::City));
    ASSERT_TRUE(asset);
    std::map<ETrafficGaragePosition, const STrafficStationRecord*> garages;
    std::map<ETrafficCityPosition, const STrafficStationRecord*> city;
    for (const STrafficStationRecord& station : asset->stations) {
        if (station.kind == ETrafficStationType::Garage)
            EXPECT_TRUE(garages.emplace(station.garagePosition, &station).second)
                << Platform::EnumName(station.garagePosition);
        if (station.kind == ETrafficStationType::City)
            EXPECT_TRUE(city.emplace(station.cityPosition, &station).second)
                << Platform::EnumName(station.cityPosition);
    }
    for (const ETrafficGaragePosition position : Platform::EnumValues<ETrafficGaragePosition>())
        EXPECT_EQ(garages.contains(position), position != ETrafficGaragePosition::None) << Platform::EnumName(position);
    for (const ETrafficCityPosition position : Platform::EnumValues<ETrafficCityPosition>())
        EXPECT_EQ(city.contains(position), position != ETrafficCityPosition::None) << Platform::EnumName(position);
    ASSERT_EQ(garages.size(), 7u);
    ASSERT_EQ(city.size(), 12u);

    // The square's first two lots share each other; the highway's stations are trucks', the sky's aircraft's.
    EXPECT_EQ(garages[ETrafficGaragePosition::Position_01]->sharedGarage, ETrafficGaragePosition::Position_02);
    EXPECT_EQ(garages[ETrafficGaragePosition::Position_02]->sharedGarage, ETrafficGaragePosition::Position_01);
    EXPECT_EQ(garages[ETrafficGaragePosition::Position_03]->sharedGarage, ETrafficGaragePosition::None);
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
