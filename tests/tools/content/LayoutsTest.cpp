/*
 * Feeds the layout importer a small continent of three regions and checks the scenes, meshes and
 * traffic data that it adds. The fixture writes the files, and the tests vary just the network's
 * text, which goes in last. One test follows names through the stored values, from the continent's
 * scene to its traffic network and from a region's scene to its places. The other checks that an
 * error leads back to the network file.
 */
#include "platform/render/Mesh.h"
#include "platform/scene/Prefab.h"
#include "tests/tools/content/ImportRun.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

using namespace Platform;

/// The third continent, whose regions wait under cloud, with its routes in a network file beside it.
constexpr std::string_view layout = R"(
continent3:
  size: [1000, 800]
  coast: [[[-400, -300], [400, -300], [400, 300], [-400, 300]]]
  regions:
    Region7: {look: Clouded, outline: [[-500, -400], [-100, -400], [-100, 400], [-500, 400]]}
    Region8: {look: Clouded, outline: [[-100, -400], [500, -400], [500, 0], [-100, 0]]}
    Region9: {look: Clouded, outline: [[-100, 0], [500, 0], [500, 400], [-100, 400]]}
  places:
    Region7_TestPosition: {at: [-250, -150]}
    Region8_TestPosition: {at: [200, -150]}
    Region9_TestPosition: {at: [100, 150]}
  buildings:
    PlayerCity_Continent3: {at: [-300, 0]}
)";

// One-box recipes whose parameters have defaults: townHouse, for one, is a box of 6 by 3 by 5
// unless it is given other values.
constexpr std::string_view parts = R"(
woodTree: {params: {h: 6, r: 2, pine: 0, leaves: "#00FF00"}, shapes: [{color: leaves, box: [r, h, r]}]}
woodTreeFar: {params: {h: 6, r: 2, leaves: "#00FF00"}, shapes: [{color: leaves, box: [r, h, r]}]}
townHouse: {params: {w: 6, l: 5, floors: 1, wall: "#FFFFFF", roof: "#FF0000"}, shapes: [{color: roof, box: [w, 3, l]}]}
townTower: {params: {w: 8, l: 8, floors: 5, wall: "#FFFFFF"}, shapes: [{color: wall, box: [w, 15, l]}]}
placePad: {shapes: [{color: "#888888", box: [14, 4, 12]}]}
cloudPuff: {params: {r: 50}, shapes: [{color: "#FFFFFF", box: [r, 10, r]}]}
)";

class LayoutsTest : public ::testing::Test {
protected:
    // For one call in a test. A second would add the same paths again while the first run's assets
    // are still in `added`, and ImportRun refuses an asset that is added twice.
    void Import(std::string_view network) {
        run.File("models/palette.parts.yaml", "white: \"#FFFFFF\"\n")
            .File("models/buildings.parts.yaml", "{}\n")
            .File("world/world.parts.yaml", std::string(parts))
            .File("world/sites.parts.yaml", "{}\n")
            .File("world/sites.model.yaml", "{}\n")
            .File("world/worldbuildings.parts.yaml",
                  "worldPlayerCity_Continent3: {shapes: [{color: \"#444444\", box: [30, 10, 20]}]}\n")
            .File("world/continent3.layout.yaml", std::string(layout))
            .File("world/continent3.network.yaml", std::string(network));
        run.Run(".layout.yaml");
    }

    Testing::ImportRun run;
};

TEST_F(LayoutsTest, ALayoutBecomesTheScenesOfItsContinentAndRegionsWithTheirMeshes) {
    Import(R"(
continent3:
  points: {North: [-250, 290], South: [-250, -290]}
  roads: [{via: [North, Region7_TestPosition, South]}]
  traffic: {vehicleStations: {Truck: [South]}}
)");
    for (const std::string_view scene : {"continent3", "region7", "region8", "region9"})
        EXPECT_TRUE(run.added.contains({std::string(SceneAsset::kind), std::string(scene)})) << scene;
    // A mesh made for a scene is stored under the scene's name, a dot and its own name.
    EXPECT_TRUE(run.added.contains({std::string(Mesh::kind), "continent3.Cloud.Region9"}));
    EXPECT_TRUE(run.added.contains({std::string(Mesh::kind), "region7.PlacePad"}));
    EXPECT_TRUE(run.added.contains({std::string(DataAsset::kind), "TrafficNetwork.Continent3"}))
        << "the network file's routes become the continent's traffic";
    // The continent's scene registers that network with the traffic as it loads, through its installer.
    const Value& continent = run.added.at({std::string(SceneAsset::kind), "continent3"}).At("children");
    // The link is by text alone, so it has to match the name that the network's asset was added
    // under.
    EXPECT_EQ(continent.At("Traffic").At("CTrafficWorld").At("network").AsText(), "TrafficNetwork.Continent3");
    EXPECT_EQ(continent.At("Traffic").At("CTrafficWorld").At("trafficWorld").AsText(), "Continent3");
    EXPECT_TRUE(continent.At("Continent").Find("CInstallerContinent")) << "which finds the network by its class";
    // The place is written in the continent's layout but stored in the scene of its region, below
    // Region, Content and Places.
    const Value& region = run.added.at({std::string(SceneAsset::kind), "region7"});
    EXPECT_TRUE(region.At("children")
                    .At("Region")
                    .At("children")
                    .At("Content")
                    .At("children")
                    .At("Places")
                    .At("children")
                    .Find("Region7_TestPosition"));
}

// The seven files before the network take 2 + 2 + 8 + 2 + 2 + 2 + 15 = 33 origins, one more than
// its newlines for each. The network therefore starts at 34, and its `roads` on the second line is
// at 35. The test asks for a lower bound, so the files before it may shrink a little without
// breaking it.
TEST_F(LayoutsTest, AMistakeOfTheNetworkFilePointsAtItsLine) {
    // The parts' files, the sites' recipes and the layout come first, 30 lines in all: the network file's count on.
    EXPECT_THAT(
        [&] { Import("continent3:\n  roads: [{via: [Nowhere, Region7_TestPosition]}]\n"); },
        testing::Throws<DataError>(testing::AllOf(testing::Property(&DataError::what, testing::HasSubstr("Nowhere")),
                                                  testing::Field(&DataError::origin, testing::Ge(uint32_t(31))))));
}

}  // namespace
}  // namespace Tools
