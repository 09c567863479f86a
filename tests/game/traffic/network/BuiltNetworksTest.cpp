#include "game/traffic/network/CTrafficNetwork.h"
#include "game/traffic/network/CTrafficNetworkBuilder.h"
#include "tests/support/content/ContentTest.h"

#include <gtest/gtest.h>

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
    // Every open place has a station for each transport that it takes; the third continent has none open yet.
    size_t contracts = 0;
    for (const STrafficStationRecord& station : asset->stations)
        contracts += station.kind == ETrafficStationType::Contract;
    if (GetParam() == ETrafficWorld::Continent3)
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

INSTANTIATE_TEST_SUITE_P(Continents, BuiltNetworks,
                         ::testing::Values(ETrafficWorld::Continent1, ETrafficWorld::Continent2,
                                           ETrafficWorld::Continent3),
                         [](const auto& info) { return std::string(Platform::EnumName(info.param)); });

}  // namespace
}  // namespace Brinmoor
