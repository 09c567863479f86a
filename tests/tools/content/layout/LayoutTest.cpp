/*
 * Feeds small JSON layouts to the reader and checks the regions, named points and routes that come
 * back, or the error that is thrown. One valid island serves as the main file throughout, and the
 * tests vary the network file joined to it, so a refusal comes from the network text alone. The
 * last check varies the continent's name instead.
 */
#include "tools/content/layout/Layout.h"

#include "platform/base/Json.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

using ::testing::HasSubstr;

// The two regions share the border x = 0 and together fill the coast, from -300 to 300 across. The
// network snippets below refer to the names given here, so renaming one breaks those tests.
constexpr std::string_view island = R"j({
    "size": [800, 600],
    "coast": [[[-300, -200], [300, -200], [300, 200], [-300, 200]]],
    "regions": {
        "Region1": {"outline": [[-300, -200], [0, -200], [0, 200], [-300, 200]], "look": "RiverValley"},
        "Region2": {"outline": [[0, -200], [300, -200], [300, 200], [0, 200]], "look": "DryCoast", "woods": 4}},
    "towns": {"Millbrook": {"at": [-150, 50], "homes": 12}},
    "places": {"Region1_VipPosition01": {"at": [-100, -100], "facing": 90}},
    "buildings": {"CoalMine": {"at": [120, 40]}}})j";

// An empty network text stands for no network file: it is never parsed, and the reader gets a null
// pointer instead of an empty value.
Layout Read(std::string_view layout, std::string_view network = "") {
    const Value networkEntry = network.empty() ? Value() : ParseJson(network);
    return ReadLayout("continent1", ParseJson(layout), network.empty() ? nullptr : &networkEntry);
}

TEST(LayoutTest, ReadsTheContinentAndFindsItsNamedPoints) {
    const Layout layout = Read(island);
    EXPECT_EQ(layout.continent, EContinent::Continent1_America);
    EXPECT_EQ(layout.regions.At(ERegion::Region2).woods, 4);
    // These points lie 10 units either side of the shared border, while x = 500 is past both
    // outlines and yields None.
    EXPECT_EQ(layout.RegionAt({-10, 0}), ERegion::Region1);
    EXPECT_EQ(layout.RegionAt({10, 0}), ERegion::Region2);
    EXPECT_EQ(layout.RegionAt({500, 0}), ERegion::None);
    EXPECT_EQ(layout.FindPoint("Millbrook"), Vec2(-150, 50));
    EXPECT_EQ(layout.FindPoint("Region1_VipPosition01"), Vec2(-100, -100));
    EXPECT_EQ(layout.FindPoint("CoalMine"), Vec2(120, 40));
    EXPECT_EQ(layout.FindPoint("Nowhere"), std::nullopt);
}

TEST(LayoutTest, JoinsTheNetworkFileIntoTheLayout) {
    // The road runs from a town through a junction to a building, so it resolves only if points of
    // both files are looked up together.
    const Layout layout = Read(island, R"j({
        "points": {"Junction1": [0, 0]},
        "places": {"Region1_Road": {"at": [-50, -100]}},
        "roads": [{"via": ["Millbrook", "Junction1", "CoalMine"], "gate": "Region1_RoadClosed"}],
        "traffic": {"vehicleStations": {"Truck": ["Junction1"]}, "enviro": {"Region1_City": "Millbrook"}}})j");
    // One place comes from each file. The road gives no lane count, so the 2 below is the default.
    EXPECT_EQ(layout.places.size(), 2u);
    ASSERT_EQ(layout.roads.size(), 1u);
    EXPECT_EQ(layout.roads[0].gate, EStoryContract::Region1_RoadClosed);
    EXPECT_EQ(layout.roads[0].lanes, 2);
    EXPECT_EQ(layout.traffic.enviro.At("Region1_City"), "Millbrook");
}

TEST(LayoutTest, RefusesWhatItCannotPlace) {
    const struct {
        std::string_view name, network, problem;
    } cases[] = {
        {"an unknown section", R"({"forests": []})", "forests"},
        {"a misspelt place", R"({"places": {"Region1_Nowhere": {"at": [0, 0]}}})", "Region1_Nowhere"},
        {"a region of another continent", R"({"regions": {"Region4": {"outline": [[0, 0], [1, 0], [1, 1]],
             "look": "Farmland"}}})",
         "another continent"},
        {"a route through an unknown point", R"({"roads": [{"via": ["Millbrook", "Junction9"]}]})", "Junction9"},
        {"a route of one point", R"({"rails": [{"via": ["Millbrook"]}]})", "two points"},
        {"a traffic key at an unknown point", R"({"traffic": {"premium": {"Region1_Fast": "Harbour"}}})", "Harbour"},
        {"a single value that both files give", R"({"size": [10, 10]})", "already"},
        {"a place that both files give", R"({"places": {"Region1_VipPosition01": {"at": [0, 0]}}})", "already"},
    };
    // Each message must contain the offending name or a telling phrase, so that an error of
    // another kind does not pass for the expected one.
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.name);
        EXPECT_THAT([&] { Read(island, fault.network); },
                    ::testing::ThrowsMessage<DataError>(HasSubstr(std::string(fault.problem))));
    }
    EXPECT_THAT([] { ReadLayout("continent4", ParseJson(island)); },
                ::testing::ThrowsMessage<DataError>(HasSubstr("continent4")));
}

}  // namespace
}  // namespace Tools
