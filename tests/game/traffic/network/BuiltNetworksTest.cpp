#include "game/traffic/network/CTrafficNetwork.h"
#include "game/traffic/network/CTrafficNetworkBuilder.h"
#include "tests/support/content/ContentTest.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

/// The networks as the build made them, read back as the game reads them.
class BuiltNetworks : public Testing::ContentTest {};

TEST_F(BuiltNetworks, EveryPlaceAndMaterialCanBeReachedThereAndBackOnTheFirstContinent) {
    const auto asset = Load<STrafficNetworkAsset>(STrafficNetworkAsset::AssetName(ETrafficWorld::Continent1));
    EXPECT_EQ(asset->world, ETrafficWorld::Continent1);
    for (const STrafficUnreachable& station : FindUnreachableStations(*asset)) {
        const STrafficStationRecord& record = asset->stations[size_t(station.station)];
        ADD_FAILURE() << fmt::format("the {} station of {} {} on the {} network has no way {}", record.kind,
                                     record.contractPosition, record.material, record.trafficType,
                                     station.noWayThere ? "there" : "back");
    }
    size_t contracts = 0;
    for (const STrafficStationRecord& station : asset->stations)
        contracts += station.kind == ETrafficStationType::Contract;
    EXPECT_GT(contracts, 100u) << "every place of the three regions, once for each kind of transport it takes";

    // Registered twice, as when the world's scene is loaded again, it keeps its ids.
    CTrafficNetworkRegistry registry;
    CTrafficNetwork& network = registry.Register(asset);
    const int last = network.Curves().back()->CurveId;
    EXPECT_EQ(
        &registry.Register(Load<STrafficNetworkAsset>(STrafficNetworkAsset::AssetName(ETrafficWorld::Continent1))),
        &network);
    EXPECT_EQ(network.Curves().back()->CurveId, last);
    EXPECT_EQ(registry.NextCurveId(), int(asset->segments.size()));
}

}  // namespace
}  // namespace Brinmoor
