/*
 * Runs the import of the city's buildings on simple recipes and checks the prefabs and meshes that
 * come out. `ImportInto` hands a run its parts, recipes and settings; the results lie in
 * `run.added` by kind and name, where `Added` and `MeshOf` look them up, so a test has to import
 * before it reads. The recipes are generated from the same list of kinds that the tests walk
 * through. The last test grows single models without an import.
 */
#include "tools/content/CityBuildings.h"

#include "platform/base/MathCodec.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Prefab.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"
#include "tests/tools/content/ImportRun.h"
#include "tools/content/Yaml.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

using testing::HasSubstr;

/// A block on its plot that is as tall as its stage, with a chimney from stage 3 on, in its variant's colour.
constexpr std::string_view parts = R"yaml(
red: "#D2493F"
blue: "#2A7FC9"
green: "#2E9149"
sand: "#D9C59A"
block:
  params: {cx: 3, cz: 3, stage: 6, variant: 1, wall: "pick(variant - 1, red, blue, green)"}
  shapes:
    - {color: sand, box: ["cx * 4 - 0.2", 0.24, "cz * 4 - 0.2"]}
    - {color: wall, box: ["cx * 2", "stage * 2", "cz * 2"], at: [0, 0.24, 0]}
    - {if: stage > 2, color: wall, box: [1, 2, 1], at: [1, "stage * 2 + 0.24", 0]}
)yaml";

// The tests find these numbers again in the results: bundle 4 in the links, layer 11 on the Hit
// node, 85 on the mesh renderer. The parts above draw a cell 4 units wide, and with cellSize 4 it
// comes out as 1 unit.
constexpr std::string_view settings = R"(
recipes: models/buildings.model.yaml
cellSize: 4
bundleId: 4
layer: 11
farDistance: 85
)";

/// A recipe for every kind of the static tables, each filling its cells, unless `recipes` has one of its own.
std::string RecipesOfAllKinds(const std::map<std::string, std::string>& recipes = {}) {
    // Each line reads like "SmallPark: {part: block, cx: 3, cz: 3}". An entry of `recipes` holds
    // just the text after the colon; a name that is no kind is ignored.
    std::string text;
    for (const CityBuildingKind& kind : CityBuildingKinds()) {
        const auto own = recipes.find(kind.name);
        // A vehicle's building gets 5 by 4 cells here, whatever size its kind states.
        const Int2 cells = kind.vehicle ? Int2(5, 4) : kind.size;
        text += own != recipes.end()
                    ? fmt::format("{}: {}\n", kind.name, own->second)
                    : fmt::format("{}: {{part: block, cx: {}, cz: {}}}\n", kind.name, cells.x, cells.y);
    }
    return text;
}

// The path of the recipes must be the one that the settings name. What the import throws passes
// through to the caller, on which the test of refusals relies.
void ImportInto(Testing::ImportRun& run, const std::string& recipes) {
    run.File("models/city.parts.yaml", std::string(parts))
        .File("models/buildings.model.yaml", recipes)
        .File("city/buildings.citybuildings.yaml", std::string(settings));
    run.Run(".citybuildings.yaml");
}

// Brings a stage, a run and an asset source of its own to each test, so no test sees the results
// of another.
class CityBuildingsTest : public Testing::StageTest {
protected:
    void Import() { ImportInto(run, RecipesOfAllKinds()); }

    // Returns a value that the import added. A missing one is noted as a failure and answered with
    // an empty map, so the caller still gets a valid reference.
    const Value& Added(std::string_view kind, const std::string& name) {
        const auto found = run.added.find({std::string(kind), name});
        if (found == run.added.end()) {
            ADD_FAILURE() << "no " << kind << " " << name;
            // Static because a reference to it leaves the function.
            static const Value none = Value::Map();
            return none;
        }
        return found->second;
    }

    // Loads the mesh anew from the imported value on every call, so the tests measure what a
    // reader of the asset would get.
    std::shared_ptr<Mesh> MeshOf(const std::string& name) { return Mesh::Load(name, Added(Mesh::kind, name), assets); }

    /// Every link of a template names a prefab that the import made, in the city's bundle.
    void ExpectLinked(const Value& link) {
        EXPECT_EQ(FromValue<int>(link.At("BundleId")), 4);
        EXPECT_TRUE(run.added.contains({std::string(Prefab::kind), link.At("Object").At("fileName").AsText()}))
            << link.At("Object").At("fileName").AsText();
    }

    Testing::ImportRun run;
    // The stage belongs to the base class and is therefore built before this member installs the
    // source.
    Testing::InlineAssets& assets = Testing::InlineAssets::Install();
};

TEST_F(CityBuildingsTest, EveryKindHasAModelOfEachVariantAndStageThatItsTemplateLinks) {
    Import();
    const std::vector<CityBuildingKind> kinds = CityBuildingKinds();
    // Fixed counts, so a kind added to or lost from the tables shows up here; the loops below
    // would simply follow the list.
    EXPECT_EQ(std::ranges::count(kinds, false, &CityBuildingKind::vehicle), 68);
    EXPECT_EQ(std::ranges::count(kinds, true, &CityBuildingKind::vehicle), 4);
    for (const CityBuildingKind& kind : kinds) {
        // Vehicles have no such template; a test of their own covers them.
        if (kind.vehicle)
            continue;
        SCOPED_TRACE(kind.name);
        const Value& base = Added(Prefab::kind, kind.name + ".building").At("CCityBuildingBase");
        EXPECT_EQ(base.At("cityBuildingId").AsText(), kind.name);
        EXPECT_EQ(Added(Prefab::kind, kind.name + ".building").At("CPoolIdBuilding").At("poolId").AsText(), kind.name);
        // A set, so that a repeated pair cannot stand in for a missing one: a kind with 3 variants
        // needs 18 different pairs.
        std::set<std::pair<std::string, std::string>> pairs;
        for (const Value& data : base.At("buildingData").AsList()) {
            pairs.emplace(data.At("BuildingVariant").AsText(), data.At("BuildingVisual").AsText());
            ExpectLinked(data.At("ModelLink"));
            const Value& model = Added(Prefab::kind, data.At("ModelLink").At("Object").At("fileName").AsText());
            // The template and the model it links must agree on variant and stage, or a link could
            // lead to the wrong model unnoticed.
            EXPECT_EQ(model.At("CCityBuildingVariant").At("buildingVariant"), data.At("BuildingVariant"));
            EXPECT_EQ(model.At("CCityBuildingVariant").At("buildingVisual"), data.At("BuildingVisual"));
        }
        EXPECT_EQ(pairs.size(), size_t(kind.variants * 6)) << "one model for every variant and stage, once";
        // The letter of the last variant follows from their number, so the letters have to run on
        // from A without a gap.
        EXPECT_TRUE(pairs.contains({kind.variants == 1 ? "A" : kind.variants == 2 ? "B" : "C", "Visual6"}));
        // Impostors are made for each stage and not for each variant, so there are 6 even where
        // there are 18 models.
        EXPECT_EQ(base.At("impostorData").AsList().size(), 6u);
        for (const Value& impostor : base.At("impostorData").AsList())
            ExpectLinked(impostor.At("ModelLink"));
        ExpectLinked(base.At("scaffoldings"));
    }
}

TEST_F(CityBuildingsTest, AModelHasOneStaticMeshOneShadowMeshABoxThatTakesTapsAndATagAnchor) {
    Import();
    // Variant B at stage 3, the first stage at which the block has its chimney.
    const Value& model = Added(Prefab::kind, "ClassicTownhouse.B3.model");
    EXPECT_TRUE(model.Find("CCityBuildingBatchBase"));
    EXPECT_EQ(model.At("CCityBuildingVariant").At("nameTagPosition").AsText(), "NameTag");
    std::map<std::string, int> parts;
    // Children without the component, such as Hit and NameTag, are passed over.
    for (const auto& [name, child] : model.At("children").AsMap())
        if (const Value* part = child.Find("CCityBuildingComponent")) {
            ++parts[part->At("type").AsText()];
            EXPECT_EQ(child.At("MeshRenderer").At("material").AsText(), "city");
            // The two meshes share the work: one is seen and casts nothing, the other does nothing
            // but cast.
            EXPECT_EQ(child.At("MeshRenderer").At("shadows").AsText(),
                      part->At("type").AsText() == "ShadowMesh" ? "Only" : "Off");
        }
    EXPECT_EQ(parts, (std::map<std::string, int>{{"ShadowMesh", 1}, {"StaticMesh", 1}}));
    const Value& renderer = model.At("children").At("Mesh").At("MeshRenderer");
    EXPECT_EQ(renderer.At("farMesh").AsText(), "ClassicTownhouse.B3.Far") << "afar it shows a simpler form";
    EXPECT_EQ(FromValue<float>(renderer.At("farDistance")), 85);
    EXPECT_TRUE(MeshOf("ClassicTownhouse.B3.Far"));

    // At one unit a cell the block of stage 3 stands 1.56 high on its 3 by 3 cells, its chimney half a unit above.
    const Bounds bounds = MeshOf("ClassicTownhouse.B3")->GetBounds();
    EXPECT_NEAR(bounds.min.y, 0, 1e-4f);
    // The paving is the widest shape: 3 * 4 - 0.2 = 11.8 units in the recipe, divided by 4.
    EXPECT_NEAR(bounds.Size().x, 2.95f, 0.01f);
    // The chimney ends at 0.24 + 3 * 2 + 2 = 8.24 units in the recipe, which makes 2.06.
    EXPECT_NEAR(bounds.max.y, 2.06f, 0.01f);
    const Value& hit = model.At("children").At("Hit");
    EXPECT_EQ(FromValue<int>(hit.At("layer")), 11);
    EXPECT_TRUE(hit.Find("CCityBuildingCollider"));
    // The box for taps reaches up to the chimney's top, not just to the roof.
    EXPECT_NEAR(FromValue<Vec3>(hit.At("BoxCollider").At("size")).y, 2.06f, 0.01f);
    EXPECT_GT(FromValue<Vec3>(model.At("children").At("NameTag").At("position")).y, bounds.max.y);

    // The shadow is one block without its floor and without the paving.
    const std::shared_ptr<Mesh> shadow = MeshOf("ClassicTownhouse.B3.Shadow");
    // Five faces of two triangles each, so the chimney is left out as well.
    EXPECT_EQ(shadow->TriangleCount(), 10);
    // The block is 6 / 4 = 1.5 wide and the paving 2.95, so this bound tells them apart.
    EXPECT_LT(shadow->GetBounds().Size().x, 1.6f);
}

TEST_F(CityBuildingsTest, StagesGrowAndVariantsTakeTheirOwnColours) {
    Import();
    float height = 0;
    // Each stage must be strictly higher than the last: stage 2 ends at 4.24 / 4 = 1.06, stage 3
    // with its chimney at 2.06.
    for (int stage = 1; stage <= 6; ++stage) {
        const float top = MeshOf(fmt::format("ModernTownhouse.A{}", stage))->GetBounds().max.y;
        EXPECT_GT(top, height) << "stage " << stage;
        height = top;
    }
    // Collects the distinct vertex colours of a mesh. The sand of the paving is in each of them,
    // so two sets differ only by the wall, which `pick` chooses by variant.
    const auto colours = [&](const std::string& name) {
        std::set<uint32_t> seen;
        const std::shared_ptr<Mesh> mesh = MeshOf(name);
        for (const Vertex& vertex : mesh->Vertices())
            seen.insert(vertex.color);
        return seen;
    };
    EXPECT_NE(colours("ClassicTownhouse.A2"), colours("ClassicTownhouse.B2"));
    EXPECT_NE(colours("ClassicTownhouse.B2"), colours("ClassicTownhouse.C2"));
}

TEST_F(CityBuildingsTest, ImpostorsAndScaffoldingFollowTheStages) {
    Import();
    const Value& base = Added(Prefab::kind, "SmallPark.building").At("CCityBuildingBase");
    const Value::List& impostors = base.At("impostorData").AsList();
    for (int stage = 1; stage <= 6; ++stage) {
        // The list runs in the order of the stages: index 0 holds Visual1.
        const Value& impostor = impostors[size_t(stage - 1)];
        EXPECT_EQ(impostor.At("BuildingVisual").AsText(), fmt::format("Visual{}", stage));
        // A plain block, lighter than the model.
        const std::shared_ptr<Mesh> mesh = MeshOf(fmt::format("SmallPark.Impostor{}", stage));
        EXPECT_LE(mesh->TriangleCount(), 20);
        // As high as the model it stands for, chimney included, so the change between them does
        // not alter the height.
        EXPECT_NEAR(mesh->GetBounds().max.y, MeshOf(fmt::format("SmallPark.A{}", stage))->GetBounds().max.y, 0.01f);
    }

    // A piece for each stage but the last, below the ground by its height, higher than the next stage it surrounds.
    const Value& wrapper = Added(Prefab::kind, "SmallPark.Scaffolding");
    EXPECT_TRUE(wrapper.Find("CCityBuildingScaffoldingWrapper"));
    const Value::Map& pieces = wrapper.At("children").AsMap();
    // Five pieces for six stages: nothing is left to build after the last.
    ASSERT_EQ(pieces.size(), 5u);
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        const Value& piece = wrapper.At("children").At(fmt::format("Stage{}", stage));
        // Both ends of the range are the same, so each piece belongs to a single stage.
        EXPECT_EQ(FromValue<int>(piece.At("CCityBuildingScaffolding").At("minLevel")), stage);
        EXPECT_EQ(FromValue<int>(piece.At("CCityBuildingScaffolding").At("maxLevel")), stage);
        const Bounds scaffold = MeshOf(piece.At("MeshRenderer").At("mesh").AsText())->GetBounds();
        // Sunk by its full height, the piece has its top exactly at the ground: one that is 1.5
        // high lies at -1.5.
        EXPECT_NEAR(FromValue<Vec3>(piece.At("position")).y, -scaffold.max.y, 1e-3f);
        // The piece of stage 1 has to rise above the 1.06 of stage 2, and so on up to stage 6.
        EXPECT_GT(scaffold.max.y, MeshOf(fmt::format("SmallPark.A{}", stage + 1))->GetBounds().max.y);
    }
}

TEST_F(CityBuildingsTest, AVehicleBuildingHasAModelForEachLevelThatDoesNotMove) {
    Import();
    for (const CityBuildingKind& kind : CityBuildingKinds()) {
        if (!kind.vehicle)
            continue;
        SCOPED_TRACE(kind.name);
        EXPECT_GE(kind.levels, 2);
        for (int level = 1; level <= kind.levels; ++level) {
            const Value& model = Added(Prefab::kind, fmt::format("{}.Level{}.model", kind.name, level));
            // The Hit node is still there, but without the component that a plain building's box
            // carries.
            EXPECT_FALSE(model.At("children").At("Hit").Find("CCityBuildingCollider"))
                << "its own object takes its taps";
        }
        EXPECT_FALSE(run.added.contains({std::string(Prefab::kind), kind.name + ".building"}));
        // The level after the last must be absent, so the number of models is exactly that of the
        // levels.
        EXPECT_FALSE(run.added.contains(
            {std::string(Prefab::kind), fmt::format("{}.Level{}.model", kind.name, kind.levels + 1)}));
    }
}

TEST_F(CityBuildingsTest, RefusesAKindWithoutARecipeOrOneThatLeavesItsCells) {
    // A block of 4 cells is 15.8 / 4 = 3.95 wide and cannot stand on 3. An empty list is a recipe,
    // but one without a shape.
    const struct {
        std::map<std::string, std::string> recipes;
        std::string_view message;
    } cases[] = {
        {{{"SmallPark", "{part: block, cx: 4, cz: 3}"}}, "SmallPark at stage 1 reaches beyond its 3 by 3 cells"},
        {{{"Church", "[]"}}, "the model is empty"},
    };
    for (const auto& [recipes, message] : cases) {
        // A run for each case, so that nothing of a refused import reaches the next.
        Testing::ImportRun failing;
        EXPECT_THAT([&] { ImportInto(failing, RecipesOfAllKinds(recipes)); },
                    testing::ThrowsMessage<DataError>(HasSubstr(std::string(message))));
    }
    std::string withoutOne = RecipesOfAllKinds();
    // Cuts the line of OneWtc from its name through its line break; the 1 takes in the break, so
    // no empty line stays behind.
    withoutOne.erase(withoutOne.find("OneWtc:"),
                     withoutOne.find('\n', withoutOne.find("OneWtc:")) + 1 - withoutOne.find("OneWtc:"));
    EXPECT_THAT([&] { ImportInto(run, withoutOne); },
                testing::ThrowsMessage<DataError>(HasSubstr("the building OneWtc has no recipe there")));
}

// Needs no stage, as the models are measured straight from their faces. The part's `h` takes its
// default from `stage`, so its height shows which stage reached it.
TEST(CityModelTest, TheStageReachesEveryShapeAndEveryPartThatTakesIt) {
    PartsLibrary library;
    library.Add(ParseYaml(R"(
grey: "#808080"
post:
  params: {stage: 6, h: stage}
  shapes: [{color: grey, box: [1, h, 1]}]
)"));
    // Returns the highest corner of the grown model. The 2 halves all sizes, so a post of stage 4
    // comes out 2 high; the part's default of 6 would give 3.
    const auto height = [&](std::string_view recipe, int stage) {
        const Model model = GrowCityModel(ParseYaml(std::string(recipe)), library, 2, stage, 1);
        float top = 0;
        for (const Face& face : model.AllFaces())
            for (const Vec3 corner : face.corners)
                top = std::max(top, corner.y);
        return top;
    };
    EXPECT_FLOAT_EQ(height("{part: post}", 4), 2) << "a part that takes the stage, at half the size";
    // A stage written in the recipe wins over the one passed in: 2 / 2 = 1, though the model is
    // grown at stage 4.
    EXPECT_FLOAT_EQ(height("{part: post, stage: 2}", 4), 1) << "unless its caller gives its own";
    EXPECT_FLOAT_EQ(height("{color: grey, box: [1, stage, 1]}", 3), 1.5f) << "and every shape sees it";
}

}  // namespace
}  // namespace Tools
