/*
 * Builds the ground, woods, clouds, light probes, props and scenes of one small continent and
 * checks where things stand and how the scene descriptions refer to each other. A JSON description
 * is read into a layout, the ground is shaped from the layout, and both go with a library of plain
 * box parts into the generator. Expected positions are worked out by hand from the coordinates in
 * the description, so changing a number there means revisiting the tests. Layout points are pairs
 * whose second number becomes z in the world, with y as the height. The later tests check the
 * layout against the game's tables and each site against the water or hill it must cross.
 */
#include "tools/content/layout/World.h"

#include "platform/base/Json.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "tests/support/LogCapture.h"
#include "tools/content/layout/Crossings.h"
#include "tools/content/layout/Dressing.h"
#include "tools/content/layout/Ground.h"
#include "tools/content/layout/Looks.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace Tools {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// The third continent, whose regions are not open yet: a stand-in place each and the player's third city.
constexpr std::string_view eastlands = R"j({
    "size": [1000, 800],
    "seed": 4,
    "coast": [[[-400, -300], [400, -300], [400, 300], [-400, 300]]],
    "rivers": [{"path": [[0, 300], [0, -400]], "width": 20, "sea": true}],
    "hills": [{"at": [250, 150], "radius": 120, "height": 40, "snow": 30}],
    "regions": {
        "Region7": {"look": "Clouded", "woods": 30, "outline": [[-500, -400], [-100, -400], [-100, 400], [-500, 400]]},
        "Region8": {"look": "Clouded", "outline": [[-100, -400], [500, -400], [500, 0], [-100, 0]]},
        "Region9": {"look": "Clouded", "outline": [[-100, 0], [500, 0], [500, 400], [-100, 400]]}},
    "towns": {"Easthold": {"at": [-250, 150], "radius": 30, "homes": 10}},
    "places": {
        "Region7_TestPosition": {"at": [-250, -150], "facing": 90},
        "Region8_TestPosition": {"at": [200, -150]},
        "Region9_TestPosition": {"at": [100, 150]}},
    "buildings": {"PlayerCity_Continent3": {"at": [-300, 0]}},
    "points": {"North": [-250, 290], "South": [-250, -290]},
    "roads": [{"via": ["North", "South"]}]})j";

/// Plain stand-ins for the world's parts, so that the test counts what it places.
PartsLibrary Parts() {
    // Each tree is a single box, near and far, because the woods tests step through the vertices
    // one box at a time. The sizes of the pad and the city return as expected collider sizes.
    PartsLibrary parts;
    parts.Add(ParseJson(R"j({
        "woodTree": {"params": {"h": 6, "r": 2, "pine": 0, "leaves": "#00FF00", "trunk": "#884400"},
                     "shapes": [{"color": "leaves", "box": ["r", "h", "r"]}]},
        "townHouse": {"params": {"w": 6, "l": 5, "floors": 1, "wall": "#FFFFFF", "roof": "#FF0000"},
                      "shapes": [{"color": "roof", "box": ["w", "floors * 3", "l"]}]},
        "townTower": {"params": {"w": 8, "l": 8, "floors": 5, "wall": "#FFFFFF"},
                      "shapes": [{"color": "wall", "box": ["w", "floors * 3", "l"]}]},
        "placePad": {"shapes": [{"color": "#888888", "box": [14, 4, 12]}]},
        "worldPlayerCity_Continent3": {"shapes": [{"color": "#444444", "box": [30, 10, 20]}]},
        "woodTreeFar": {"params": {"h": 6, "r": 2, "leaves": "#00FF00"},
                        "shapes": [{"color": "leaves", "box": ["r", "h", "r"]}]},
        "cloudPuff": {"params": {"r": 50}, "shapes": [{"color": "#FFFFFF", "box": ["r", 10, "r"]}]},
        "propWindmill": {"shapes": [{"color": "#FFFFFF", "box": [8, 16, 8]}]},
        "propWindmillSails": {"shapes": [{"color": "#884400", "box": [14, 14, 1]}]},
        "propCrane": {"shapes": [{"color": "#FFFF00", "box": [2, 22, 2]}]},
        "propCraneJib": {"shapes": [{"color": "#FFFF00", "box": [1, 1, 20]}]},
        "propBoat": {"shapes": [{"color": "#0000FF", "box": [3, 2, 9]}]}})j"));
    return parts;
}

// The test framework makes a new fixture for each test, so a test may edit the description or the
// layout without touching the others. After an edit the layout has to be read again, as it does
// not follow the description by itself.
class WorldTest : public ::testing::Test {
protected:
    Value description = ParseJson(eastlands);
    // Members are initialised in the order of their declaration, so the description must stay
    // above the layout that is read from it.
    Layout layout = ReadLayout("continent3", description);
    PartsLibrary parts = Parts();
};

TEST_F(WorldTest, TheGroundRisesFromTheSeaLevelWhereThingsStandAndSinksUnderRivers) {
    const Ground ground(layout);
    // The coast ends at x = -400, so this point is 80 units out to sea yet still inside the map,
    // which reaches to -500.
    EXPECT_LT(ground.SurfaceAt({-480, 0}), layout.seaLevel - 4) << "open sea";
    EXPECT_GT(ground.SurfaceAt({250, 150}), 30) << "the hill's top";
    EXPECT_LT(ground.SurfaceAt({0, -100}), layout.seaLevel) << "the river's bed";
    EXPECT_TRUE(ground.IsWater({0, -100}));
    // The river is 20 wide about x = 0, so its edge lies at -10 and this point is 50 units beyond
    // it.
    EXPECT_GT(ground.SurfaceAt({-60, -100}), layout.seaLevel) << "beyond the river's banks";
    for (const auto& [position, place] : layout.places)
        EXPECT_NEAR(ground.SurfaceAt(place.at), 0, 0.01f) << EnumName(position) << " stands on level ground";

    // The chunk spans -200 to 0 both ways. Cells of 10 units make 20 by 20 of them, and two
    // triangles of three indices each give 2400.
    const MeshData land = ground.ChunkMesh({-1, -1});
    EXPECT_EQ(land.indices.size(), 3u * 2 * 20 * 20) << "two triangles a cell of a chunk with land";
    // A step of 2 doubles the cell's side, which leaves a quarter of the triangles: 600 indices.
    EXPECT_EQ(ground.ChunkMesh({-1, -1}, 2).indices.size(), 3u * 2 * 10 * 10) << "the far form";
    // This chunk covers x from -600 to -400, wholly past the coast, so one quad of two triangles
    // is enough.
    EXPECT_EQ(ground.ChunkMesh({-3, -2}).indices.size(), 6u) << "open sea is one floor";
}

/// The city's ground: finer cells, and level at the plain's height over its flat box, which reaches a cell beyond
/// the city's, even on a hill's flank, while the water in the box stays water.
TEST(CityGroundTest, AFlatIsLevelLandAndACityCellIsFiner) {
    // The coast doubles back to cut an inlet 20 units wide, between z = -30 and z = -10, that
    // reaches into the flat. The hill's radius of 80 also overlaps the flat, so both meet the
    // levelled box.
    const Value description = ParseJson(R"j({
        "size": [400, 400],
        "groundCell": 5,
        "coast": [[[-180, -180], [180, -180], [180, 180], [-180, 180], [-180, -10], [-20, -10], [-20, -30],
                   [-180, -30]]],
        "hills": [{"at": [40, 120], "radius": 80, "height": 40}],
        "flats": [{"from": [-55, -55], "to": [55, 55]}]})j");
    const Layout layout = ReadLayout("city", description);
    const Ground ground(layout);
    EXPECT_GT(ground.SurfaceAt({40, 120}), 30) << "the hill beyond the flat";
    // The point (40, 50) is 70 units from the hill's centre, inside its radius of 80, so it is
    // level only because the flat overrides the hill.
    for (const Vec2 at : {Vec2(-50, -50), Vec2(0, 0), Vec2(40, 50), Vec2(50, 10), Vec2(-10, 50)})
        EXPECT_NEAR(ground.SurfaceAt(at), 0, 0.01f) << at.x << ", " << at.y;
    EXPECT_TRUE(ground.IsWater({-40, -20})) << "the inlet through the flat";
    // The chunk is still 200 units across, so cells of 5 make 40 by 40.
    EXPECT_EQ(ground.ChunkMesh({-1, -1}).indices.size(), 3u * 2 * 40 * 40) << "cells of five units";

    // In squares of six cells, as the city draws its ground: 7 by 7 of them, those of the far row and column four
    // cells across, each within its square, and together the chunk's triangles, corners and colours alike.
    const auto corners = [](const MeshData& mesh) {
        // Following the indices writes out each triangle's corners in full, and sorting them
        // removes the order. Two meshes then compare equal even if they share vertices differently
        // or list their triangles in another sequence.
        std::vector<std::tuple<float, float, float, uint32_t>> all;
        for (const uint32_t index : mesh.indices) {
            const Vertex& corner = mesh.vertices[index];
            all.emplace_back(corner.position.x, corner.position.y, corner.position.z, corner.color);
        }
        std::ranges::sort(all);
        return all;
    };
    const std::vector<MeshData> pieces = ground.ChunkPieces({-1, -1}, 6);
    // A row has 40 cells, which is six squares of 6 and a rest of 4, hence 7 squares a row and 49
    // in all.
    ASSERT_EQ(pieces.size(), 49u);
    MeshData joined;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Pieces come row by row with x running fastest. Piece 8 is column 1 of row 1, so its low
        // corner is (-170, -170). The y of these pairs is compared with the world's z.
        const Vec2 low = Vec2(-200) + Vec2(float(i % 7), float(i / 7)) * 30.f;
        // The chunk ends at 0, so the last column runs from -20 to 0 instead of to 10, which is
        // its four cells of 5.
        const Vec2 high = glm::min(low + 30.f, Vec2(0));
        for (const Vertex& corner : pieces[i].vertices) {
            EXPECT_TRUE(corner.position.x >= low.x && corner.position.x <= high.x) << "piece " << i;
            EXPECT_TRUE(corner.position.z >= low.y && corner.position.z <= high.y) << "piece " << i;
        }
        // The identity matrix leaves the corners where they are, since the pieces already carry
        // the chunk's own coordinates.
        joined.Append(pieces[i], Mat4(1));
    }
    EXPECT_EQ(pieces[6].indices.size(), 3u * 2 * 4 * 6) << "the last of a row, four cells wide";
    // The floats are compared exactly: a corner on a seam must come out the same in both forms, or
    // neighbouring pieces could show a gap.
    EXPECT_EQ(corners(joined), corners(ground.ChunkMesh({-1, -1})));
}

TEST_F(WorldTest, WoodsKeepOffTheWaterTheRoutesAndThePlaces) {
    const Ground ground(layout);
    // The clearances are worked out once from the layout and the ground, then handed to the woods
    // as the rule for where a tree may stand.
    const Clearances free(layout, ground);
    const auto woods = Woods(layout, ground, free, parts, ERegion::Region7);
    ASSERT_FALSE(woods.empty());
    size_t trees = 0;
    for (const auto& [chunk, wood] : woods) {
        // Near and far trees are both one box here, so equal vertex counts mean equal numbers of
        // trees.
        EXPECT_EQ(wood.far.vertices.size(), wood.mesh.vertices.size()) << "the same trees afar";
        for (size_t i = 0; i < wood.mesh.vertices.size(); i += 24, ++trees) {  // a box is 24 corners
            // This is a corner of the tree's box and not its middle, so the limits below leave
            // some slack. The region ends at x = -100, for instance, but the check allows up to
            // -95.
            const Vec3 corner = wood.mesh.vertices[i].position;
            const Vec2 at(corner.x, corner.z);
            EXPECT_GT(ground.CoastDistance(at), Ground::beach) << "no tree on the beach";
            // The road runs from North to South along x = -250, so the distance from it is simply
            // the difference in x.
            EXPECT_GT(std::abs(at.x + 250), 9) << "no tree on the road";
            EXPECT_GT(glm::distance(at, Vec2(-250, -150)), 20) << "no tree on the place";
            EXPECT_LT(at.x, -95) << "no tree beyond its region";
        }
    }
    EXPECT_GT(trees, 20u);
    EXPECT_EQ(Woods(layout, ground, free, parts, ERegion::Region7).size(), woods.size()) << "the same every time";
}

/// A cloud covers its region to the edge and never hangs over a neighbour, where an open region's places may stand
/// right beside the outline, also along the long sides of a narrow region.
TEST_F(WorldTest, ACloudStaysWithinItsRegion) {
    // Region7 is the narrow one, 400 by 800 units, while Region8 is 600 by 400 and lies the other
    // way.
    for (const ERegion region : {ERegion::Region7, ERegion::Region8}) {
        const Outline& outline = layout.regions.At(region).outline;
        const Cloud cloud = CloudOver(layout, parts, region);
        ASSERT_FALSE(cloud.mesh.vertices.empty()) << EnumName(region);
        float nearestToEdge = std::numeric_limits<float>::max();
        for (const auto& vertex : cloud.mesh.vertices) {
            // The cloud's vertices are relative to its middle, which has to be added back before
            // they can be compared with the outline.
            const Vec2 at(vertex.position.x + cloud.middle.x, vertex.position.z + cloud.middle.z);
            EXPECT_TRUE(IsInside(outline, at)) << EnumName(region) << " at " << at.x << "," << at.y;
            // Keeps the least distance over the whole cloud. It starts at the largest float, so
            // the first vertex always replaces it.
            nearestToEdge = std::min(nearestToEdge, DistanceToLine(outline, at, true));
        }
        EXPECT_LT(nearestToEdge, 40) << EnumName(region) << ": the edge is covered";
    }
}

TEST_F(WorldTest, ScenesHoldTheTappablePlacesTheSitesAndTheClouds) {
    const Ground ground(layout);
    MeshData road;
    // A strip 4 units wide along the road at x = -250, just above the ground. It is passed in as a
    // ready mesh, and the test then looks for its name in the region's scene.
    road.AddQuad({-252, 0.1f, -290}, {-252, 0.1f, 290}, {-248, 0.1f, 290}, {-248, 0.1f, -290}, Color::black);
    // One depot, 10 units east of Region7's place. The traffic is given by pointer, and the tests
    // that have none pass null.
    const SceneTraffic traffic{
        .world = "Continent3",
        .network = "TrafficNetwork.Continent3",
        .depots = {{ERegion::Region7, EContractPosition::Region7_TestPosition, "Truck", {-240, 0, -150}, 90}}};
    const GeneratedWorld world =
        GenerateWorld(layout, ground, parts, {{ERegion::Region7, "region7.Roads.-1.0", road, std::nullopt}}, &traffic);
    // The continent comes first and its three regions follow in order, so scenes[1] is Region7 and
    // scenes[2] is Region8. The later tests count on these positions too.
    ASSERT_EQ(world.scenes.size(), 4u);
    EXPECT_EQ(world.scenes[0].name, "continent3");
    EXPECT_EQ(world.scenes[1].name, "region7");

    const Value& continent = world.scenes[0].description.At("children");
    EXPECT_EQ(continent.At("Clouds").At("children").AsMap().size(), 3u);
    EXPECT_EQ(continent.At("Sea").At("Water").At("land").AsText(), "../Ground");

    const Value& region = world.scenes[1].description.At("children").At("Region").At("children").At("Content");
    const Value& place = region.At("children").At("Places").At("children").At("Region7_TestPosition");
    EXPECT_EQ(place.At("layer").AsInteger(), 11) << "on the layer that taps reach";
    EXPECT_EQ(FromValue<Vec3>(place.At("BoxCollider").At("size")), Vec3(14, 4, 12)) << "the box of its model";
    // The pad's box is 4 high, so a tag at 7 floats 3 units over it.
    EXPECT_EQ(FromValue<Vec3>(place.At("children").At("NameTag").At("position")).y, 7) << "above its top";
    // The site has no spot of its own in this layout, so it stands on the place and its lot
    // replaces the pad.
    EXPECT_FALSE(place.At("children").Find("Model")) << "the story site on it is what is seen";
    EXPECT_THAT(region.At("children").At("Places").At("children").AsMap(), ::testing::SizeIs(1))
        << "each region holds its own";

    const Value& site = region.At("children").At("Sites").At("children").At("Region7_Test");
    // The layout's pair (-250, -150) turns into x and z, with the ground's level of 0 between
    // them.
    EXPECT_EQ(FromValue<Vec3>(site.At("position")), Vec3(-250, 0, -150)) << "at its contract's place";
    EXPECT_EQ(site.At("children").AsMap().size(), 6u) << "viewpoints A to F";
    // Its controller shows the lot, a stage of its model for each task and the finished work, and its camera intro
    // flies round the viewpoints; the region's holder lists it.
    const Value& controller = site.At("CStoryContractController");
    EXPECT_EQ(controller.At("contractId").AsText(), "Region7_Test");
    EXPECT_EQ(controller.At("baseAsset").At("Object").At("fileName").AsText(), "Region7_Test.Stage0.model");
    EXPECT_EQ(controller.At("finalLevelAsset").At("levelAsset").At("Object").At("fileName").AsText(),
              "Region7_Test.model");
    // The expected tasks and films are taken from the game's own table row, so a change to the
    // story there does not need a change here.
    const auto* story =
        ServerData::CConfigStatic::StoryContracts().GetStoryContract(ServerData::EStoryContract::Region7_Test);
    ASSERT_TRUE(story);
    EXPECT_EQ(controller.At("tasks").AsList().size(), size_t(story->GetLastTask()));
    // The entry must be there exactly when the story has intro effects, so one that appears
    // needlessly fails as well as one that is missing.
    EXPECT_EQ(controller.Find("introAnimation") != nullptr, !story->CameraIntroEffects.empty())
        << "the finished work stands on the lot during an intro, and a site without one shows its first stage";
    EXPECT_EQ(site.At("CStoryContractCameraIntro").At("positionData").AsList().size(), 6u);
    const Value* filmSound = site.At("CStoryContractCameraIntro").Find("sound");
    // A missing sound counts as an empty text, which lets one comparison cover both cases. Either
    // an intro or an outro is enough to call for the sound.
    EXPECT_EQ(filmSound ? filmSound->AsText() : "",
              story->CameraIntroEffects.empty() && story->CameraOutroEffects.empty() ? "" : "OpeningAmbient")
        << "a site with a film has its sound";
    EXPECT_EQ(region.At("children").At("Sites").At("CRegionStoryContractsManager").At("storyContracts").AsList().size(),
              1u);
    const Value* city = region.At("children").At("Buildings").At("children").Find("PlayerCity_Continent3");
    ASSERT_TRUE(city);
    EXPECT_EQ(FromValue<Vec3>(city->At("BoxCollider").At("size")), Vec3(30, 10, 20)) << "the box of its own part";
    EXPECT_EQ(region.At("children").At("Routes").At("children").At("Roads_-1_0").At("MeshRenderer").At("mesh").AsText(),
              "region7.Roads.-1.0")
        << "the drawn network in its region";
    // The depots stand in their region's content, under the injector that the region's controller hands to the
    // traffic, each with its cargo slots.
    const Value& depot = region.At("children").At("Depots").At("children").At("Region7_TestPosition_Truck");
    EXPECT_EQ(depot.At("CTrafficDepot").At("type").AsText(), "Truck");
    EXPECT_EQ(depot.At("CTrafficDepot").At("materialTransforms").AsList().size(), 4u);
    // The slots are counted from 0, so Slot3 is the last of the four.
    EXPECT_TRUE(depot.At("children").Find("Slot3"));
    EXPECT_TRUE(region.At("children").At("Depots").Find("CTrafficDepotInject"));
    // This is a path within the scene and must match the node checked above. Renaming either one
    // alone would break the link.
    EXPECT_EQ(world.scenes[1]
                  .description.At("children")
                  .At("Region")
                  .At("CRegionController")
                  .At("depots")
                  .AsList()
                  .front()
                  .AsText(),
              "Content/Depots");
    EXPECT_FALSE(world.scenes[2]
                     .description.At("children")
                     .At("Region")
                     .At("children")
                     .At("Content")
                     .At("children")
                     .At("Depots")
                     .At("children")
                     .Find("Region7_TestPosition_Truck"))
        << "only in its own region";

    // Scenes refer to meshes by name alone, so two meshes of one name could not be told apart.
    // Inserting a name that is already in the set reports false.
    std::set<std::string> names;
    for (const GeneratedWorld::NamedMesh& mesh : world.meshes)
        EXPECT_TRUE(names.insert(mesh.name).second) << mesh.name << " twice";
}

/// Each region lends the continent a light probe over its middle, in its own look's light, and the continent's data
/// lists them in the regions' order for the sun's tint.
TEST_F(WorldTest, EachRegionHasALightProbeOverItsMiddleInItsLooksLight) {
    // The description gives all three regions the same look, under which a probe with a
    // neighbour's light would still match. Changing one region makes such a mix-up show.
    description["regions"]["Region8"]["look"] = "DryCoast";
    layout = ReadLayout("continent3", description);
    const Ground ground(layout);
    const GeneratedWorld world = GenerateWorld(layout, ground, parts, {}, nullptr);
    const Value& continent = world.scenes[0].description.At("children");
    const Value::List& listed = continent.At("Continent").At("CContinentData").At("lightProbes").AsList();
    ASSERT_EQ(listed.size(), 3u);
    const Value& probes = continent.At("LightProbes").At("children");
    size_t i = 0;
    // The index moves along with the layout's regions, so this checks the order of the list as
    // well as its paths.
    for (const auto& [region, row] : layout.regions) {
        const std::string name(EnumName(region));
        EXPECT_EQ(listed[i++].AsText(), "/LightProbes/" + name);
        EXPECT_EQ(FromValue<Color>(probes.At(name).At("CLightProbe").At("lightColor")), LookOf(row.look).light) << name;
    }
    EXPECT_NE(LookOf(ERegionLook::DryCoast).light, LookOf(ERegionLook::Clouded).light) << "the test tells them apart";
    const Vec3 middle = FromValue<Vec3>(probes.At("Region7").At("position"));
    // Region7 spans x from -500 to -100 and z from -400 to 400, so its middle is (-300, 0).
    EXPECT_EQ(Vec2(middle.x, middle.z), Vec2(-300, 0));
    // The height follows the ground but does not go below 0, which matters where a region's middle
    // lies under water.
    EXPECT_NEAR(middle.y, std::max(ground.SurfaceAt({-300, 0}), 0.f), 1e-4f) << "on the ground";
}

/// A region of open country has windmills in the fields round its towns and boats at anchor off its coast, each
/// looping under the region's manager of props; they keep off the water or the land, the road and the places, the
/// same in every build, and the woods keep off them. A region under cloud has none.
TEST_F(WorldTest, ARegionsLookBringsItsLoopingPropsWhereTheyMayStand) {
    // Only Region7 gets open country. Region8 stays clouded and serves at the end as the region
    // that must have no props.
    description["regions"]["Region7"]["look"] = "Farmland";
    layout = ReadLayout("continent3", description);
    const Ground ground(layout);
    const GeneratedWorld world = GenerateWorld(layout, ground, parts, {}, nullptr);
    const Value& root = world.scenes[1].description.At("children").At("Region");
    EXPECT_EQ(root.At("CRegionController").At("regionDynamicPropsMovementManager").AsText(), "Content/Props");
    const Value& props = root.At("children").At("Content").At("children").At("Props");
    ASSERT_TRUE(props.Find("CRegionDynamicPropsMovementManager"));
    std::map<std::string, int> looks;
    std::vector<Vec2> spots;
    for (const Value::Member& prop : props.At("children").AsMap()) {
        // Cuts the key at its first digit, so that numbered props of one kind are counted
        // together. A key without digits is kept whole.
        const std::string look = prop.key.substr(0, prop.key.find_first_of("0123456789"));
        ++looks[look];
        const Vec3 position = FromValue<Vec3>(prop.value.At("position"));
        const Vec2 at(position.x, position.z);
        spots.push_back(at);
        // Region7's eastern edge is x = -100, so a smaller x means that the prop has not strayed
        // into a neighbour.
        EXPECT_LT(at.x, -100) << prop.key << " stands in its region";
        // The equality works both ways: a boat must be on water, and anything else must be on
        // land.
        EXPECT_EQ(ground.IsWater(at), look == "Boat") << prop.key;
        EXPECT_GT(std::abs(at.x + 250), 10) << prop.key << " keeps off the road";
        EXPECT_GT(glm::distance(at, Vec2(-250, -150)), 26) << prop.key << " keeps off the place";
        // Anything but a boat is expected to turn like a windmill, so a prop of a third kind in
        // this region would fail here.
        EXPECT_EQ(prop.value.At("ClipPlayer").At("clips").AsList().at(0).AsText(),
                  look == "Boat" ? "PropBoatBob" : "PropWindmillTurn");
        EXPECT_TRUE(prop.value.At("children").Find("Moving")) << "what the clip moves";
        // A windmill has a part that stays put while its sails turn, whereas a boat moves as a
        // whole and has none.
        EXPECT_EQ(prop.value.At("children").Find("Still") != nullptr, look != "Boat");
    }
    EXPECT_GE(looks["Windmill"], 1);
    EXPECT_LE(looks["Windmill"], 3);
    EXPECT_EQ(looks["Boat"], 1);
    // Looks only at the near meshes of Region7's woods, and steps 24 vertices at a time to take
    // one corner of each tree.
    for (const GeneratedWorld::NamedMesh& mesh : world.meshes)
        if (mesh.name.starts_with("region7.Woods.") && !mesh.name.ends_with(".Far"))
            for (size_t i = 0; i < mesh.data.vertices.size(); i += 24)
                for (const Vec2 spot : spots)
                    EXPECT_GT(
                        glm::distance(Vec2(mesh.data.vertices[i].position.x, mesh.data.vertices[i].position.z), spot),
                        8)
                        << "a tree in a prop";
    // Generates the world a second time from the same input and compares the region's whole
    // description, so a random choice that does not repeat would show.
    EXPECT_EQ(GenerateWorld(layout, ground, parts, {}, nullptr).scenes[1].description, world.scenes[1].description)
        << "the same every time";
    EXPECT_TRUE(world.scenes[2]
                    .description.At("children")
                    .At("Region")
                    .At("children")
                    .At("Content")
                    .At("children")
                    .At("Props")
                    .At("children")
                    .AsMap()
                    .empty())
        << "none under cloud";
}

/// A site may stand at a spot of its own, on the crossing or the shore that its name calls for; its place then shows
/// its own pad unless the site's lot would cover it.
TEST_F(WorldTest, ASiteStandsAtItsOwnSpotWithItsOwnFacing) {
    const Ground ground(layout);
    const struct {
        std::string_view name;
        Vec2 at;
        bool padShown;
    } cases[] = {
        {"far from its place", {-250, 50}, true},
        {"so near that its lot covers the pad", {-240, -150}, false},
    };
    for (const auto& spot : cases) {
        SCOPED_TRACE(spot.name);
        // Works on a copy, so the site moved in one case does not carry over into the next.
        Layout moved = layout;
        moved.sites[ServerData::EStoryContract::Region7_Test] = LayoutSite{.span = 30, .at = spot.at, .facing = 37};
        const GeneratedWorld world = GenerateWorld(moved, ground, parts, {}, nullptr);
        const Value& content = world.scenes[1].description.At("children").At("Region").At("children").At("Content");
        const Value& site = content.At("children").At("Sites").At("children").At("Region7_Test");
        const Vec3 position = FromValue<Vec3>(site.At("position"));
        EXPECT_EQ(Vec2(position.x, position.z), spot.at);
        EXPECT_EQ(FromValue<Vec3>(site.At("rotation")).y, 37);
        const Value& place = content.At("children").At("Places").At("children").At("Region7_TestPosition");
        EXPECT_EQ(place.At("children").Find("Model") != nullptr, spot.padShown);
    }
}

TEST_F(WorldTest, TheTablesAndTheLayoutAgreeOnEveryPlace) {
    // The unchanged description has to pass first; only then can a failure below be put down to
    // the one entry that its case changes.
    EXPECT_NO_THROW(CheckAgainstTables(layout, description));

    // A case without a value removes its key, and a case with one puts that value in its place.
    // The spot (-300, 100) used below lies in Region7, since Region9 begins at x = -100.
    const struct {
        std::string_view name, section, key;
        Value value;
        std::string_view problem;
    } cases[] = {
        {"a row without its place", "places", "Region8_TestPosition", {}, "Region8_TestPosition has no place"},
        {"a place of another continent", "places", "Region1_Road", ParseJson(R"({"at": [0, 0]})"), "another continent"},
        {"a place outside its region", "places", "Region9_TestPosition", ParseJson(R"({"at": [-300, 100]})"),
         "outside the outline of Region9"},
        {"a building without its place",
         "buildings",
         "PlayerCity_Continent3",
         {},
         "PlayerCity_Continent3 has no place"},
        {"a site of another continent", "sites", "Region1_RoadClosed", ParseJson(R"({"look": "road"})"),
         "no row on this continent"},
        {"a site moved out of its region", "sites", "Region9_Test", ParseJson(R"({"at": [-300, 100]})"),
         "outside the outline of Region9"},
        {"a region without its outline", "regions", "Region9", {}, "Region9 has no outline"},
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(fault.name);
        Value changed = description;
        // The description has no sites section, so it has to be made a map before a member can be
        // added to it.
        if (changed[fault.section].IsNull())
            changed[fault.section] = Value::Map();
        Value::Map& members = changed[fault.section].AsMap();
        // The old member goes first, because adding to the list would otherwise leave two entries
        // with the same key.
        std::erase_if(members, [&](const Value::Member& member) { return member.key == fault.key; });
        if (!fault.value.IsNull())
            members.push_back({std::string(fault.key), fault.value});
        // Reading and checking both happen inside the call, so the expected error may come from
        // either step.
        EXPECT_THAT([&] { CheckAgainstTables(ReadLayout("continent3", changed), changed); },
                    ThrowsMessage<DataError>(HasSubstr(std::string(fault.problem))));
    }
}

TEST_F(WorldTest, TheRecipesOfBridgesDamsAndTunnelsSayWhatTheirSitesCross) {
    PartsLibrary library;
    // The shapes are left empty because the crossings depend only on a part's name and parameters.
    library.Add(ParseJson(R"j({
        "siteBridge": {"params": {"len": 44}, "shapes": []},
        "sitePower": {"params": {"kind": 0}, "shapes": []},
        "siteTunnel": {"params": {}, "shapes": []},
        "siteStadium": {"params": {}, "shapes": []}})j"));
    // A recipe's own number wins over its part's default: Region7_Test asks for 50 and gets it,
    // while Region1_RoadClosed names none and falls back to 44. For the power part the kind
    // decides, so 3 crosses water and 1 crosses nothing.
    const auto crossings = CrossingsOf(ParseJson(R"j({
        "Region7_Test": {"part": "siteBridge", "len": 50, "stages": 4},
        "Region8_Test": {"part": "sitePower", "kind": 3},
        "Region9_Test": {"part": "siteTunnel"},
        "Region1_RoadClosed": {"part": "siteBridge"},
        "Region1_SpaceXRamp": {"part": "sitePower", "kind": 1},
        "Region1_Road": {"part": "siteStadium"}})j"),
                                       library);
    using ServerData::EStoryContract;
    ASSERT_EQ(crossings.size(), 4u) << "wind turbines and a stadium cross nothing";
    EXPECT_EQ(crossings.At(EStoryContract::Region7_Test).crosses, ECrossing::Water);
    EXPECT_EQ(crossings.At(EStoryContract::Region7_Test).length, 50);
    EXPECT_EQ(crossings.At(EStoryContract::Region1_RoadClosed).length, 44) << "the part's own length";
    EXPECT_EQ(crossings.At(EStoryContract::Region8_Test).crosses, ECrossing::Water) << "a dam";
    EXPECT_EQ(crossings.At(EStoryContract::Region9_Test).crosses, ECrossing::Hill);
}

/// The river runs north to south along x = 0; the hill stands at (250, 150) with a radius of 120.
TEST_F(WorldTest, ABridgeSpansItsWaterAndATunnelOpensOutOfItsHillside) {
    const Ground ground(layout);
    // The second number is the length to be spanned. A tunnel has only its mouth to place, so it
    // gets 0.
    const SiteCrossing bridge{ECrossing::Water, 44}, tunnel{ECrossing::Hill, 0};
    // At facing 0 a bridge lies along x. With a length of 44 its ends reach x = -22 and 22, clear
    // of the river's edges at -10 and 10, but with 16 they stop at -8 and 8, in the water. Facing
    // 90 lays it along the river. The tunnel at (180, 150) is on the hill's western flank, 70
    // units from the centre, so it opens outwards at 270, to the west, and into the rising slope
    // at 90.
    const struct {
        std::string_view name;
        SiteCrossing crossing;
        Vec2 at;
        float facing;
        std::string_view fault;
    } cases[] = {
        {"a bridge across the river", bridge, {0, 150}, 0, ""},
        {"a bridge beside the river", bridge, {60, 150}, 0, "units from the water"},
        {"a bridge along the river", bridge, {0, 150}, 90, "stands in the water"},
        {"a bridge too short for the river", {ECrossing::Water, 16}, {0, 150}, 0, "stands in the water"},
        {"a tunnel out of the hill's flank", tunnel, {180, 150}, 270, ""},
        {"a tunnel with its back to the open", tunnel, {180, 150}, 90, "rises"},
        {"a tunnel on the plain", tunnel, {-300, 100}, 0, "rises"},
        {"a tunnel in the river", tunnel, {0, 150}, 0, "in the water"},
    };
    for (const auto& site : cases) {
        SCOPED_TRACE(site.name);
        // The fault comes back as text, and an empty text means that the site fits its crossing.
        const std::string fault = CrossingFault(ground, site.crossing, site.at, site.facing);
        if (site.fault.empty())
            EXPECT_EQ(fault, "");
        else
            EXPECT_THAT(fault, HasSubstr(std::string(site.fault)));
    }
    // The river's middle is 60 units away. Taking off half its width and the bank leaves 45, give
    // or take 4.
    EXPECT_NEAR(DistanceToWater(ground, {60, 150}, 400), 60 - 10 - 5, 4) << "to the water's edge beyond the bank";
}

TEST_F(WorldTest, TheBuildFailsAtASiteThatIsOffItsCrossing) {
    const Ground ground(layout);
    // Only Region9's site is listed, so the other sites have no part in the outcome.
    const OrderedMap<ServerData::EStoryContract, SiteCrossing> crossings{
        {ServerData::EStoryContract::Region9_Test, {ECrossing::Water, 44}}};
    Value on = description;
    // The spot is on the river's middle line and still inside Region9, which starts at x = -100.
    // The span of 44 then reaches both banks.
    on["sites"] = ParseJson(R"({"Region9_Test": {"at": [0, 150], "facing": 0, "span": 44}})");
    EXPECT_NO_THROW(CheckCrossings(ReadLayout("continent3", on), ground, crossings, on));
    // Without a spot of its own the site stands on its place, 100 units east of the river.
    EXPECT_THAT([&] { CheckCrossings(layout, ground, crossings, description); },
                ThrowsMessage<DataError>(HasSubstr("the span of Region9_Test is off its crossing: it stands")));
    // A recipe named after a story that has no row stands nowhere, and is passed over without a word.
    const Testing::LogCapture log;
    EXPECT_NO_THROW(CheckCrossings(layout, ground,
                                   {{ServerData::EStoryContract::Region6_TidalPowerStation, {ECrossing::Water, 34}}},
                                   description));
    // Not throwing is only half of it: the recipe must not leave an error in the log either.
    EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Tools
