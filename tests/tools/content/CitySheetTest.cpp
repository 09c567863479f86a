#include "engine/ui/CTranslation.h"
#include "game/city/scene/CPoolHolderCity.h"
#include "game/city/scene/builder/CBuildingParticleSystem.h"
#include "game/city/scene/builder/CBuildingPedestalManager.h"
#include "game/city/scene/builder/CUiBuildingHammer.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/buildings/CCityBuildingBatcher.h"
#include "game/city/scene/buildings/CCityBuildingScaffoldingManager.h"
#include "game/city/scene/buildings/CCityBuildingVariant.h"
#include "platform/assets/Assets.h"
#include "platform/motion/StateMachine.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Prefab.h"
#include "serverdata/config/ids/Bundles.h"
#include "serverdata/config/ids/City.h"
#include "tests/support/content/ContentTest.h"
#include "tests/support/render/RenderTest.h"
#include "tools/content/CityBuildings.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

/// A city view holds at most 60,000 triangles with its ground, roads, factories and tags; a big city places some
/// dozens of buildings, most of them in the middle stages.
constexpr int mostTriangles = 1100;
/// Beyond the far distance, where a view of the whole city sees most of its buildings.
constexpr int mostFarTriangles = 350;
/// Between two models on the sheet, in cells.
constexpr float sheetStep = 6.5f;
constexpr int kindsInARow = 4;
constexpr int sheetStages[] = {1, 3, 6};

/// The city's buildings as the build has made them.
class CitySheetTest : public Testing::RenderTest {
protected:
    CitySheetTest() : RenderTest({1600, 1200}) {
        stage.Get<BackgroundWork>().awaited = true;
        assets.Open("resources");
        assets.Open("city");
        RunFrames(2);
    }

    std::shared_ptr<Mesh> MeshOf(const std::string& name) {
        std::shared_ptr<Mesh> mesh = assets.Find<Mesh>(name);
        if (!mesh)
            ADD_FAILURE() << "there is no mesh " << name;
        return mesh;
    }

    /// The model that stands for a kind at a stage: its variant A, or a vehicle building's level of that number.
    static std::string ModelName(const CityBuildingKind& kind, int stage) {
        return kind.vehicle ? fmt::format("{}.Level{}", kind.name, std::min(stage, kind.levels))
                            : fmt::format("{}.A{}", kind.name, stage);
    }

    Platform::Assets& assets = Platform::Assets::Install();
};

TEST_F(CitySheetTest, EveryBuildingGrowsOnItsCellsThroughItsStages) {
    std::vector<int> finished, far;
    for (const CityBuildingKind& kind : CityBuildingKinds()) {
        if (kind.vehicle)
            continue;
        SCOPED_TRACE(kind.name);
        std::set<uint32_t> colours;
        for (int variant = 1; variant <= kind.variants; ++variant) {
            int triangles = 0;
            std::set<uint32_t> own;
            for (int stage = 1; stage <= 6; ++stage) {
                const std::string name =
                    fmt::format("{}.{}{}", kind.name, EnumName(ServerData::ECityBuildingVariant(variant)), stage);
                const std::shared_ptr<Mesh> mesh = MeshOf(name);
                if (!mesh)
                    continue;
                const Bounds bounds = mesh->GetBounds();
                EXPECT_NEAR(bounds.min.y, 0, 0.01f) << name << " stands on the ground";
                EXPECT_LE(bounds.max.x, float(kind.size.x) / 2 + 0.05f) << name;
                EXPECT_GE(bounds.min.x, -float(kind.size.x) / 2 - 0.05f) << name;
                EXPECT_LE(bounds.max.z, float(kind.size.y) / 2 + 0.05f) << name;
                EXPECT_GE(bounds.min.z, -float(kind.size.y) / 2 - 0.05f) << name;
                EXPECT_GT(mesh->TriangleCount(), triangles) << name << " shows more than the stage before";
                EXPECT_LE(mesh->TriangleCount(), mostTriangles) << name;
                triangles = mesh->TriangleCount();
                if (stage == 6) {
                    finished.push_back(triangles);
                    if (const std::shared_ptr<Mesh> simpler = MeshOf(name + ".Far"))
                        far.push_back(simpler->TriangleCount());
                    for (const Vertex& vertex : mesh->Vertices())
                        own.insert(vertex.color);
                }
                if (const std::shared_ptr<Mesh> far = MeshOf(name + ".Far"))
                    EXPECT_LE(far->TriangleCount(), std::max(mostFarTriangles, mesh->TriangleCount() * 6 / 10))
                        << name << " is simpler from afar";
                const std::shared_ptr<Mesh> shadow = MeshOf(name + ".Shadow");
                if (shadow)
                    EXPECT_LE(shadow->TriangleCount(), 10) << "its shadow is one block";
            }
            if (variant > 1)
                EXPECT_NE(own, colours) << "variant " << variant << " has colours of its own";
            colours = own;
        }
    }
    std::ranges::sort(finished);
    ASSERT_FALSE(finished.empty());
    fmt::print("triangles of a finished building: least {}, median {}, most {}\n", finished.front(),
               finished[finished.size() / 2], finished.back());
    std::ranges::sort(far);
    fmt::print("triangles of a finished building from afar: least {}, median {}, most {}\n", far.front(),
               far[far.size() / 2], far.back());
}

/// What the game reads of the built templates: the pool's id and the building's kind, a link for every variant and
/// stage to a model that shows them, with one box that takes taps and one static and one shadow mesh for the batches,
/// a stand-in for each stage and a scaffolding set with a piece for each stage but the last.
TEST_F(CitySheetTest, EveryTemplateLinksItsModelsAndTheirParts) {
    using namespace Brinmoor;
    const auto prefab = [&](const OrvelEngine::SBundleLink& link) {
        EXPECT_EQ(link.BundleId, int(ServerData::EBundleId::Scene_City));
        std::shared_ptr<Prefab> found = assets.Find<Prefab>(link.Object.fileName);
        EXPECT_TRUE(found) << link.Object.fileName;
        return found;
    };
    for (const CityBuildingKind& kind : CityBuildingKinds()) {
        if (kind.vehicle)
            continue;
        SCOPED_TRACE(kind.name);
        const std::shared_ptr<Prefab> building = assets.Find<Prefab>(kind.name + ".building");
        ASSERT_TRUE(building);
        const Node& root = building->Root();
        ASSERT_TRUE(root.Get<CPoolIdBuilding>() && root.Get<CCityBuildingBase>() &&
                    root.Get<CCityBuildingScaffoldingManager>() && root.Get<CBuildingHammerController>());
        const CCityBuildingBase& base = *root.Get<CCityBuildingBase>();
        EXPECT_EQ(EnumName(root.Get<CPoolIdBuilding>()->poolId), kind.name);
        EXPECT_EQ(EnumName(base.cityBuildingId), kind.name);
        EXPECT_EQ(base.buildingData.size(), size_t(kind.variants * 6));
        for (const CCityBuildingData& data : base.buildingData) {
            const std::shared_ptr<Prefab> model = prefab(data.ModelLink);
            if (!model)
                continue;
            Node& top = model->Root();
            const CCityBuildingVariant* variant = top.Get<CCityBuildingVariant>();
            ASSERT_TRUE(variant);
            EXPECT_EQ(variant->buildingVariant, data.BuildingVariant);
            EXPECT_EQ(variant->buildingVisual, data.BuildingVisual);
            EXPECT_TRUE(variant->nameTagPosition);
            EXPECT_TRUE(top.Get<CCityBuildingBatchBase>());
            EXPECT_EQ(top.GetAllInChildren<CCityBuildingCollider>(Search::IncludeInactive).size(), 1u);
            std::map<ECityBuildingComponentType, int> parts;
            for (const CCityBuildingComponent* part :
                 top.GetAllInChildren<CCityBuildingComponent>(Search::IncludeInactive))
                ++parts[part->type];
            EXPECT_EQ(parts, (std::map<ECityBuildingComponentType, int>{{ECityBuildingComponentType::StaticMesh, 1},
                                                                        {ECityBuildingComponentType::ShadowMesh, 1}}));
        }
        EXPECT_EQ(base.impostorData.size(), 6u);
        for (const CCityBuildingImpostor& impostor : base.impostorData)
            prefab(impostor.ModelLink);
        if (const std::shared_ptr<Prefab> set = prefab(base.scaffoldings)) {
            EXPECT_TRUE(set->Root().Get<CCityBuildingScaffoldingWrapper>());
            EXPECT_EQ(set->Root().GetAllInChildren<CCityBuildingScaffolding>(Search::IncludeInactive).size(), 5u);
        }
    }
}

/// The builder's marks and effects: the pooled pedestal and outlines, the hammer widget with its two looks, and the
/// three particle effects by their types.
TEST_F(CitySheetTest, TheBuildersMarksAndEffectsAreThere) {
    using namespace Brinmoor;
    const auto root = [&](std::string_view name) -> Node& {
        const std::shared_ptr<Prefab> prefab = assets.Find<Prefab>(name);
        if (!prefab)
            throw std::runtime_error(fmt::format("there is no prefab {}", name));
        return prefab->Root();
    };
    const struct {
        std::string_view prefab;
        EPoolOthers id;
    } pooled[] = {{"BuildingPedestal", EPoolOthers::BuildingPedestal},
                  {"BuildingOutline", EPoolOthers::BuildingOutline},
                  {"HammerOutline", EPoolOthers::HammerOutline}};
    for (const auto& [prefab, id] : pooled) {
        ASSERT_TRUE(root(prefab).Get<CPoolIdOthers>()) << prefab;
        EXPECT_EQ(root(prefab).Get<CPoolIdOthers>()->poolId, id);
        EXPECT_TRUE(root(prefab).Get<MeshRenderer>()) << prefab;
    }
    EXPECT_TRUE(root("BuildingPedestal").Get<CBuildingPedestal>());
    EXPECT_TRUE(root("BuildingHammer").Get<CUiBuildingHammer>());
    const std::shared_ptr<StateMachine> looks = assets.Find<StateMachine>("BuildingHammer");
    ASSERT_TRUE(looks && !looks->layers.empty());
    for (const EBuildingHammerState state : {EBuildingHammerState::Base, EBuildingHammerState::Error})
        EXPECT_TRUE(looks->layers[0].states.Contains(EnumName(state))) << "the hammer plays its looks by name";
    const struct {
        std::string_view prefab;
        EBuildingParticleType type;
    } effects[] = {{"BuildingParticlesDrop", EBuildingParticleType::Drop},
                   {"BuildingParticlesScaffolding", EBuildingParticleType::Scaffolding},
                   {"BuildingParticlesUpgrade", EBuildingParticleType::Upgrade}};
    for (const auto& [prefab, type] : effects) {
        const CBuildingParticleSystem* system = root(prefab).Get<CBuildingParticleSystem>();
        ASSERT_TRUE(system) << prefab;
        EXPECT_EQ(system->Type(), type);
    }
    const auto* upgrade = root("BuildingParticlesUpgrade").Get<CBuildingParticleSystemActivation>();
    ASSERT_TRUE(upgrade);
    EXPECT_TRUE(upgrade->activation && upgrade->cubes && upgrade->glow);
}

/// A road piece's pavement leaves its side open exactly where its asphalt runs out to the cell's edge, which the road
/// builder always joins to the next piece: a side left open anywhere else would show a slit of ground under the
/// pavement's edge, and one kept there is never seen.
TEST_F(CitySheetTest, ARoadPieceIsOpenExactlyWhereItsAsphaltRunsOnIntoTheNext) {
    const char* const pieces[] = {"CityRoadSingle", "CityRoadEnd",  "CityRoadStraight", "CityRoadStraightDrain",
                                  "CityRoadStraightZebra", "CityRoadTurn", "CityRoadTShape", "CityRoadXShape"};
    constexpr float pavementTop = 0.05f;
    for (const char* name : pieces) {
        const std::shared_ptr<Mesh> mesh = MeshOf(name);
        if (!mesh)
            continue;
        const std::span<const Vertex> vertices = mesh->Vertices();
        const std::span<const uint32_t> indices = mesh->Indices();
        for (const Vec3 outwards : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
            const auto onEdge = [&](uint32_t index) {
                return std::abs(glm::dot(vertices[index].position, outwards) - 0.5f) < 1e-3f;
            };
            bool walled = false, paved = false;
            for (size_t i = 0; i < indices.size(); i += 3) {
                const Vertex& corner = vertices[indices[i]];
                const bool allOnEdge = onEdge(indices[i]) && onEdge(indices[i + 1]) && onEdge(indices[i + 2]);
                walled = walled || (glm::dot(corner.normal, outwards) > 0.999f && allOnEdge);
                paved = paved || (corner.normal.y > 0.999f && corner.position.y > pavementTop + 1e-3f &&
                                  (onEdge(indices[i]) || onEdge(indices[i + 1]) || onEdge(indices[i + 2])));
            }
            EXPECT_NE(walled, paved) << name << " towards " << outwards.x << ", " << outwards.z;
        }
    }
}

/// The city's own hammer widget is the template, with the two looks that a press plays.
TEST_F(CitySheetTest, TheCitysHammerWearsItsTemplate) {
    const std::shared_ptr<SceneAsset> city = assets.Find<SceneAsset>("city");
    ASSERT_TRUE(city);
    std::vector<const Value*> hammers;
    const auto visit = [&](const auto& self, const Value& value) -> void {
        if (value.IsMap()) {
            if (value.Find("CUiBuildingHammer"))
                hammers.push_back(&value);
            for (const Value::Member& member : value.AsMap())
                self(self, member.value);
        } else if (value.IsList()) {
            for (const Value& item : value.AsList())
                self(self, item);
        }
    };
    visit(visit, city->description);
    ASSERT_EQ(hammers.size(), 1u);
    const Value* animator = hammers[0]->Find("Animator");
    ASSERT_TRUE(animator) << "a bare widget never shows its looks";
    EXPECT_EQ(animator->At("machine").AsText(), "BuildingHammer");
    const Value* children = hammers[0]->Find("children");
    ASSERT_TRUE(children);
    EXPECT_TRUE(children->Find("Hammer") && children->Find("Error"));
}

/// What the city's buildings, tags and build menu say by tooltip has its English text.
TEST_F(CitySheetTest, TheCitysTooltipsHaveTheirTexts) {
    const OrvelEngine::CTranslation& texts = *OrvelEngine::CTranslation::Instance();
    for (const std::string_view key :
         {"BuildingStateNameTag.Error", "BuildBuildingMenu.Error", "BuildBuildingMenu.StashError",
          "BuildBuildingMenu.Edit", "BuildBuildingMenu.View", "Generic.WarehouseFull"})
        EXPECT_TRUE(texts.KeyExists(key)) << key;
}

/// The looks that the builder gives the city while it holds a building: the held one in the construction material, with
/// its stripes and bent the way it is dragged, and the rest greyed out through the city material's own keyword.
TEST_F(CitySheetTest, TheBuilderGreysTheCityOutAndDrawsTheHeldBuildingUnderConstruction) {
    Testing::LightAsTheMap();
    const std::shared_ptr<Material> city = assets.Find<Material>("city");
    const std::shared_ptr<Material> construction = assets.Find<Material>("city.construction");
    ASSERT_TRUE(city && construction);
    EXPECT_TRUE(construction->HasKeyword("_SCROLL"));
    std::shared_ptr<Material> greyed = city->Copy();
    greyed->SetKeyword("_DESATURATE", true);
    greyed->SetFloat("_DesaturationAmount", 1);
    std::shared_ptr<Material> bent = construction->Copy();
    bent->SetVector("_ObjectMovement", Vec4(0.5f, 0, 0, 0));
    bent->SetFloat("_ObjectMovementIntensity", 0.5f);

    Camera& camera = Make<Camera>();
    camera.background = *Color::Parse("#CFE3F0");
    camera.Owner().SetPosition(Vec3(0, 7, 14));
    camera.Owner().LookAt(Vec3(0, 1, 0));
    Node& model = Node::Create("Model");
    MeshRenderer& renderer = model.Add<MeshRenderer>();
    renderer.mesh = MeshOf("ClassicTownhouse.B6");
    const auto draw = [&](std::shared_ptr<Material> material) {
        renderer.material = std::move(material);
        RunFrames(1);
        return Shot();
    };
    const Pixels plain = draw(city), grey = draw(greyed), held = draw(construction), dragged = draw(bent);
    model.SetActive(false);
    RunFrames(1);
    const Pixels sky = Shot();
    const auto differs = [](const Pixels& a, const Pixels& b, Int2 at) {
        return glm::distance(a.At(at).ToVector(), b.At(at).ToVector()) > 0.05f;
    };
    const auto count = [&](const Pixels& a, const Pixels& b) {
        int found = 0;
        for (int y = 0; y < a.size.y; y += 2)
            for (int x = 0; x < a.size.x; x += 2)
                found += differs(a, b, {x, y});
        return found;
    };
    // How colourful the building is at its most, where it stands before the sky.
    const auto saturation = [&](const Pixels& pixels) {
        float most = 0;
        for (int y = 0; y < pixels.size.y; y += 2)
            for (int x = 0; x < pixels.size.x; x += 2)
                if (differs(pixels, sky, {x, y})) {
                    const Vec4 c = pixels.At({x, y}).ToVector();
                    most = std::max(most, std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}));
                }
        return most;
    };
    ASSERT_GT(count(plain, sky), 1000) << "the building is in the view";
    EXPECT_GT(saturation(plain), 0.3f);
    EXPECT_LT(saturation(grey), 0.15f) << "greyed out, it keeps no colour";
    EXPECT_GT(count(plain, held), 300) << "the held building shows its stripes";
    EXPECT_GT(count(held, dragged), 300) << "and leans as it is dragged";

    // The four side by side, for a person to judge: as built, greyed out, held, and held while dragged to the right.
    model.SetActive(true);
    renderer.material = city;
    const std::shared_ptr<Material> looks[] = {greyed, construction, bent};
    for (size_t i = 0; i < std::size(looks); ++i) {
        Node& copy = Node::Create("Look", &model);
        copy.SetPosition(Vec3(-4.5f * float(i + 1), 0, 0));
        MeshRenderer& shown = copy.Add<MeshRenderer>();
        shown.mesh = renderer.mesh;
        shown.material = looks[i];
    }
    model.SetPosition(Vec3(6.75f, 0, 0));
    camera.Owner().SetPosition(Vec3(0, 9, 20));
    camera.Owner().LookAt(Vec3(0, 1, 0));
    RunFrames(1);
    Shot();
}

/// Every kind once, in stages from 1 to 6 in turn, on a grid with a street between them, batched as the city batches
/// them: what the buildings alone add to a view near them and to a view of all of them. They may take half of a view's
/// triangles; the ground, roads, factories and tags take the rest.
TEST_F(CitySheetTest, AFullCityOfBuildingsKeepsWithinItsShareOfTheTriangles) {
    using namespace Brinmoor;
    Testing::LightAsTheMap();
    const std::shared_ptr<Material> material = assets.Find<Material>("city");
    ASSERT_TRUE(material);
    Node& city = Node::Create("City");
    int placed = 0;
    for (const CityBuildingKind& kind : CityBuildingKinds()) {
        if (kind.vehicle)
            continue;
        const std::string name = fmt::format("{}.A{}", kind.name, 1 + placed % 6);
        const std::shared_ptr<Prefab> model = assets.Find<Prefab>(name + ".model");
        ASSERT_TRUE(model) << name;
        Node& building = Node::Create(name, &city);
        building.SetPosition(Vec3(float(placed % 8 - 4) * 7 + 3.5f, 0, float(placed / 8 - 4) * 7 + 3.5f));
        for (const char* part : {"Mesh", "Shadow"}) {
            const MeshRenderer& authored = model->Root().Find(part)->Require<MeshRenderer>();
            MeshRenderer& renderer = Node::Create(part, &building).Add<MeshRenderer>();
            renderer.mesh = authored.mesh;
            renderer.farMesh = authored.farMesh;
            renderer.farDistance = authored.farDistance;
            renderer.shadows = authored.shadows;
            renderer.material = material;
        }
        ++placed;
    }
    CombineStatic(city);
    Camera& camera = Make<Camera>();
    camera.background = *Color::Parse("#CFE3F0");
    camera.fieldOfView = 35;
    camera.farClip = 400;
    RunFrames(2);
    const auto look = [&](float distance, float pitch) {
        camera.Owner().SetPosition(
            Vec3(0, distance * std::sin(glm::radians(pitch)), distance * std::cos(glm::radians(pitch))));
        camera.Owner().LookAt(Vec3(0));
        RunFrames(1);
        return rendering.DrawFrame();
    };
    const DrawStats near = look(45, 40), whole = look(150, 50);
    Shot();
    fmt::print("{} buildings: near {} draws and {} triangles, all of them {} draws and {} triangles\n", placed,
               near.drawCalls, near.triangles, whole.drawCalls, whole.triangles);
    EXPECT_LE(near.triangles, 30000);
    EXPECT_LE(whole.triangles, 30000);
    EXPECT_LE(whole.drawCalls, 20) << "the batches draw them in a few calls";
}

/// The contact sheet of every kind at stages 1, 3 and 6 (a vehicle building at its levels 1, 3 and 6), four kinds to
/// a row in the order of their names, seen as the city's camera sees them. With BRINMOOR_SHOTS set, each half of the
/// sheet is saved there, for a person to judge.
class CitySheetPageTest : public CitySheetTest, public ::testing::WithParamInterface<int> {};

TEST_P(CitySheetPageTest, KindsStandAtStagesOneThreeAndSix) {
    Testing::LightAsTheMap();
    const std::vector<CityBuildingKind> kinds = CityBuildingKinds();
    const size_t half = (kinds.size() + 1) / 2, first = size_t(GetParam()) * half;
    const size_t last = std::min(kinds.size(), first + half);
    const std::shared_ptr<Material> material = assets.Find<Material>("city");
    ASSERT_TRUE(material);
    Node& sheet = Node::Create("Sheet");
    const int rows = int((last - first + kindsInARow - 1) / kindsInARow);
    for (size_t i = first; i < last; ++i) {
        const int column = int(i - first) % kindsInARow, row = int(i - first) / kindsInARow;
        for (size_t s = 0; s < std::size(sheetStages); ++s) {
            const std::string name = ModelName(kinds[i], sheetStages[s]);
            Node& model = Node::Create(name, &sheet);
            // The camera looks at the fronts, which face +z, so the stages run from +x on its left to -x.
            model.SetPosition(Vec3((5.5f - float(column * 3 + int(s))) * sheetStep, 0,
                                   (float(row) - float(rows - 1) / 2) * sheetStep));
            MeshRenderer& renderer = model.Add<MeshRenderer>();
            renderer.mesh = MeshOf(name);
            renderer.material = material;
        }
        fmt::print("row {} column {}: {}\n", i / kindsInARow - first / kindsInARow, column, kinds[i].name);
    }
    Camera& camera = Make<Camera>();
    camera.background = *Color::Parse("#CFE3F0");
    camera.fieldOfView = 30;
    const float depth = float(rows) * sheetStep;
    camera.Owner().SetPosition(Vec3(0, depth * 1.45f, depth * 1.75f));
    camera.Owner().LookAt(Vec3(0, 1, 0));
    RunFrames(2);
    const Pixels shot = Shot();
    // The buildings cover much of the sky behind them.
    int covered = 0;
    for (int y = 0; y < shot.size.y; ++y)
        for (int x = 0; x < shot.size.x; ++x)
            covered += glm::distance(shot.At({x, y}).ToVector(), camera.background.ToVector()) > 0.05f;
    EXPECT_GT(float(covered) / float(shot.size.x * shot.size.y), 0.15f);
}

/// Every design variant of the kinds that have more than one, at stages 1 and 6, a kind to a row: each in colours of
/// its own.
TEST_F(CitySheetTest, VariantsStandSideBySide) {
    Testing::LightAsTheMap();
    const std::shared_ptr<Material> material = assets.Find<Material>("city");
    ASSERT_TRUE(material);
    Node& sheet = Node::Create("Sheet");
    int row = 0;
    for (const CityBuildingKind& kind : CityBuildingKinds()) {
        if (kind.variants < 2)
            continue;
        int column = 0;
        for (int variant = 1; variant <= kind.variants; ++variant)
            for (const int stage : {1, 6}) {
                const std::string name =
                    fmt::format("{}.{}{}", kind.name, EnumName(ServerData::ECityBuildingVariant(variant)), stage);
                Node& model = Node::Create(name, &sheet);
                model.SetPosition(Vec3((2.5f - float(column++)) * sheetStep, 0, (float(row) - 4) * sheetStep));
                MeshRenderer& renderer = model.Add<MeshRenderer>();
                renderer.mesh = MeshOf(name);
                renderer.material = material;
            }
        fmt::print("row {}: {}\n", row++, kind.name);
    }
    EXPECT_EQ(row, 9);
    Camera& camera = Make<Camera>();
    camera.background = *Color::Parse("#CFE3F0");
    camera.fieldOfView = 30;
    camera.Owner().SetPosition(Vec3(0, 52, 62));
    camera.Owner().LookAt(Vec3(0, 1, 0));
    RunFrames(2);
    Shot();
}

INSTANTIATE_TEST_SUITE_P(Halves, CitySheetPageTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "First" : "Second"; });

}  // namespace
}  // namespace Tools
