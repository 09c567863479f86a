// The city's buildings: tools/content/CityBuildings.h says what a .citybuildings.yaml file yields.
#include "tools/content/CityBuildings.h"

#include "platform/base/MathCodec.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Prefab.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "tools/content/Importer.h"
#include "tools/content/SourceTree.h"
#include "tools/content/Yaml.h"

#include <glm/gtc/matrix_transform.hpp>

#include <map>

namespace Tools {

using namespace ServerData;

namespace {

// Stages count from 1 up to and including this one. RaiseByStage divides by one less, so there
// have to be at least two.
constexpr int stages = 6;
constexpr std::string_view material = "city";
/// The paving at a building's foot casts no shadow worth a draw; what stands on it does.
constexpr float pavingHeight = 0.1f;
/// The top of a plot's paving, a quarter of a unit in the recipes.
constexpr float pavingTop = 0.06f;
/// The scaffolding stands this far out from what it surrounds, and its planks lie this far apart.
constexpr float scaffoldMargin = 0.15f;
// Also the height of the lowest ring and of the net's lower edge.
constexpr float plankStep = 1.2f;

// Each triangle carries its own colour into the mesh, so models of many colours can all name the
// one material.
MeshData MeshOf(const Solid& faces) {
    MeshData data;
    for (const Face& face : faces)
        data.AddTriangle(face.corners[0], face.corners[1], face.corners[2], face.color);
    return data;
}

// Starts inside out, with low above high, so that the first point taken sets both corners. Take
// moves all three axes together, which is why Empty needs to look at x alone.
struct Box3 {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    bool Empty() const { return low.x > high.x; }
    void Take(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
};

// A face counts when its highest corner lies above `above`, and then all its corners count. A wall
// from 0 to 3 measured above 0.1 therefore still gives a box that starts at 0. If no face counts,
// the box comes back Empty, with its corners still inside out.
Box3 BoundsOf(const Solid& faces, float above = std::numeric_limits<float>::lowest()) {
    Box3 box;
    for (const Face& face : faces) {
        const float top = std::max({face.corners[0].y, face.corners[1].y, face.corners[2].y});
        if (top <= above)
            continue;
        for (const Vec3 corner : face.corners)
            box.Take(corner);
    }
    return box;
}

/// A closed block of one colour between two corners, its floor left out, as buildings stand on the ground.
void AddBlock(Solid& faces, Vec3 low, Vec3 high, Color color) {
    Solid block = Box(high - low, Vec2(high.x - low.x, high.z - low.z), Vec2(0), 0);
    // The shift uses the middle of x and z but the bottom of y, as the box is taken to be centred
    // over the origin and standing on it.
    Transform(block, glm::translate(Mat4(1), Vec3((low.x + high.x) / 2, low.y, (low.z + high.z) / 2)));
    // Only a face that looks down and lies at the block's bottom is dropped. The others are
    // appended to what `faces` already holds, so several calls can build one solid.
    for (Face& face : block)
        if (!(face.Normal().y < 0 && std::abs(face.corners[0].y - low.y) < 1e-4f))
            faces.push_back({face.corners, color});
}

/// The colour that covers most of the faces above the paving: the building's main one.
Color MainColorOf(const Solid& faces) {
    // Sums the weight of each colour under its packed value. On a tie max_element returns the
    // first entry, so the lower packed value wins.
    std::map<uint32_t, std::pair<float, Color>> areas;
    for (const Face& face : faces)
        if (std::max({face.corners[0].y, face.corners[1].y, face.corners[2].y}) > pavingHeight * 2) {
            auto& [area, color] = areas[face.color.Packed()];
            // The length of the face's normal serves as its area. The sums are only compared with
            // each other, so a constant factor in it would not matter.
            area += glm::length(face.Normal());
            color = face.color;
        }
    // Nothing rises above the paving, so there is no largest entry to take.
    if (areas.empty())
        return Color::white;
    return std::ranges::max_element(areas, {}, [](const auto& entry) { return entry.second.first; })->second.second;
}

// The number is used directly as the enum's value, so names such as `Kind.A1` rely on the value 1
// being called A.
std::string VariantLetter(int variant) {
    return EnumName(ECityBuildingVariant(variant));
}

// The name has to match, letter for letter, the one under which this import adds the prefab.
Value Link(int bundleId, const std::string& name) {
    return Value::Map{{"BundleId", bundleId}, {"Object", Value::Map{{"fileName", name}}}};
}

// CityImport's constructor sets every field before the first model is made, so these defaults do
// not show in the output.
struct Settings {
    float cellSize = 4;
    int bundleId = 0;
    int layer = 0;
    float farDistance = 0;
};

/// What a model shows, as the building object and the batching take it: its mesh, the block that casts its shadow,
/// its box that takes taps and where its name tags stand.
Value ShownModel(const std::string& mesh, const Model& model, const Settings& settings, bool takesTaps) {
    // The box is taken over all faces, paving included, so a tap on the plot around the building
    // hits it too.
    const Solid faces = model.AllFaces();
    const Box3 bounds = BoundsOf(faces);
    const Vec3 size = bounds.high - bounds.low;
    Value root;
    root["CCityBuildingBatchBase"] = Value::Map();
    // The visible mesh casts no shadow and the Shadow child draws nothing else, so the two belong
    // together. The names with `.Far` and `.Shadow` are those that AddMeshes gives.
    root["children"]["Mesh"] = Value::Map{{"MeshRenderer", Value::Map{{"mesh", mesh},
                                                                      {"material", material},
                                                                      {"shadows", "Off"},
                                                                      {"farMesh", mesh + ".Far"},
                                                                      {"farDistance", settings.farDistance}}},
                                          {"CCityBuildingComponent", Value::Map{{"type", "StaticMesh"}}}};
    root["children"]["Shadow"] = Value::Map{
        {"MeshRenderer", Value::Map{{"mesh", mesh + ".Shadow"}, {"material", material}, {"shadows", "Only"}}},
        {"CCityBuildingComponent", Value::Map{{"type", "ShadowMesh"}}}};
    // The collider wants a size and a middle: a model from 0 to 3 in height gives a size of 3
    // around 1.5.
    root["children"]["Hit"] = Value::Map{
        {"layer", settings.layer},
        {"BoxCollider", Value::Map{{"size", ToValue(size)}, {"center", ToValue((bounds.low + bounds.high) / 2.0f)}}}};
    if (takesTaps)
        root["children"]["Hit"]["CCityBuildingCollider"] = Value::Map();
    // The variant components that AddBuilding and AddVehicleBuilding put on the root refer to this
    // child by its name. It hangs 0.6 above the highest point: a model 2.4 high has its tags at 3.
    root["children"]["NameTag"] = Value::Map{{"position", ToValue(Vec3(0, bounds.high.y + 0.6f, 0))}};
    return root;
}

/// The poles at the corners and along the sides of a box, and a ring of planks at every step up.
Solid ScaffoldingAround(const Box3& around, float height) {
    const Color pole = *Color::Parse("#E8A33A"), plank = *Color::Parse("#B07A4E"), net = *Color::Parse("#4CAF62");
    const Vec3 low = around.low - Vec3(scaffoldMargin, 0, scaffoldMargin);
    // Only the footprint comes from the box. The top is the `height` that the caller chose, which
    // lies above the box's own.
    const Vec3 high = Vec3(around.high.x + scaffoldMargin, height, around.high.z + scaffoldMargin);
    Solid faces;
    constexpr float thin = 0.07f;
    const auto poles = [&](float from, float to, bool alongX, float at) {
        // The gaps are at most 2 units: a side of 5 gets ceil(2.5) + 1 = 4 poles, about 1.67
        // apart. There are at least two poles, as the next step divides by count - 1.
        const int count = std::max(2, int(std::ceil((to - from) / 2.0f)) + 1);
        for (int i = 0; i < count; ++i) {
            const float t = from + (to - from) * float(i) / float(count - 1);
            // `t` runs along the side and `at` is the side's fixed place on the other axis.
            const Vec3 foot = alongX ? Vec3(t, 0, at) : Vec3(at, 0, t);
            AddBlock(faces, foot - Vec3(thin, 0, thin), foot + Vec3(thin, height, thin), pole);
        }
    };
    poles(low.x, high.x, true, low.z);
    poles(low.x, high.x, true, high.z);
    poles(low.z, high.z, false, low.x);
    poles(low.z, high.z, false, high.x);
    // A height of 3 gives rings at 1.2 and 2.4. Stopping 0.1 short of the top keeps the planks,
    // 0.06 thick, from rising above the poles.
    for (float y = plankStep; y < height - 0.1f; y += plankStep) {
        AddBlock(faces, Vec3(low.x, y, high.z - 0.12f), Vec3(high.x, y + 0.06f, high.z + 0.12f), plank);
        AddBlock(faces, Vec3(low.x, y, low.z - 0.12f), Vec3(high.x, y + 0.06f, low.z + 0.12f), plank);
        AddBlock(faces, Vec3(low.x - 0.12f, y, low.z), Vec3(low.x + 0.12f, y + 0.06f, high.z), plank);
        AddBlock(faces, Vec3(high.x - 0.12f, y, low.z), Vec3(high.x + 0.12f, y + 0.06f, high.z), plank);
    }
    // A green net over the back, where the work goes on.
    AddBlock(faces, Vec3(low.x, plankStep, low.z - 0.03f), Vec3(high.x, height * 0.8f, low.z + 0.03f), net);
    return faces;
}

/// What stands on the paving rises from 55% of its height at the first stage to all of it at the last.
void RaiseByStage(Model& model, int stage) {
    // The scale grows evenly with the stage: 0.55 at stage 1, 0.64 at stage 2 and 1 at stage 6,
    // which leaves the model as it was.
    const float scale = 0.55f + 0.45f * float(stage - 1) / float(stages - 1);
    // Heights are scaled from the paving's top, so the paving keeps its thickness and the walls
    // stay joined to it. At stage 1 a point at 2.06 comes down to 0.06 + 2 * 0.55 = 1.16.
    const auto raised = [&](float y) { return y > pavingTop ? pavingTop + (y - pavingTop) * scale : y; };
    // A piece's corners are relative to its pivot, so `base` first makes them heights in the
    // model, and `newBase` makes them relative again. At stage 1 a pivot at 1.06 moves to 0.61,
    // and a corner 0.5 above it goes from 1.56 to 0.885, which is 0.275 above the new pivot.
    const auto raise = [&](Solid& faces, float base, float newBase) {
        for (Face& face : faces)
            for (Vec3& corner : face.corners)
                corner.y = raised(corner.y + base) - newBase;
    };
    raise(model.body, 0, 0);
    for (Model::Piece& piece : model.pieces) {
        // The old height has to be kept, as the pivot is overwritten before its faces are raised
        // from it.
        const float base = piece.pivot.y;
        piece.pivot.y = raised(base);
        raise(piece.faces, base, piece.pivot.y);
    }
}

// One run of the importer. The constructor reads the settings, the recipes and the parts, and Run
// then makes the assets of one kind after another. Between kinds only `growsByItself` changes, and
// it has to be reset for each.
class CityImport {
public:
    explicit CityImport(Import& import) : import(import) {
        const Value& document = import.Source().document;
        settings.cellSize = FromValue<float>(document.At("cellSize"));
        settings.bundleId = FromValue<int>(document.At("bundleId"));
        settings.layer = FromValue<int>(document.At("layer"));
        settings.farDistance = FromValue<float>(document.At("farDistance"));
        // GrowCityModel divides by the cell size, so zero would give no finite model and a
        // negative one would turn it inside out.
        if (settings.cellSize <= 0)
            document.At("cellSize").Fail("a cell is more than 0 units wide");
        if (const Value* classes = document.Find("classes"))
            for (const auto& [kind, component] : classes->AsMap())
                componentClasses[kind] = component.AsText();
        // Kept as a pointer into the import's document, because its origin marks every fault that
        // comes from a recipe.
        recipesPath = &document.At("recipes");
        recipes = ParseYaml(import.ReadFile(*recipesPath));
        // The recipes' lines are those of their own file, which this import cannot point at: a fault of a recipe
        // points at the line that names the file, and says the recipe's own line.
        for (auto& [name, recipe] : recipes.AsMap()) {
            // The line has to be saved before the visit below overwrites the origin of every value
            // in the recipe.
            recipeLines[name] = recipe.origin;
            VisitValues(recipe, [this](Value& value) { value.origin = recipesPath->origin; });
        }
        // The parts keep their own origins, so a fault in one of them points at its own file. Run
        // tells the two cases apart by this.
        for (const SourceFile* parts : import.Library())
            library.Add(parts->document);
    }

    // Goes by the static tables and not by the recipes: a kind without a recipe fails the import,
    // while a recipe whose name belongs to no kind is not used.
    void Run() {
        for (const CityBuildingKind& kind : CityBuildingKinds()) {
            const Value* recipe = recipes.Find(kind.name);
            if (!recipe)
                recipesPath->Fail(fmt::format("the building {} has no recipe there", kind.name));
            try {
                if (kind.vehicle)
                    AddVehicleBuilding(kind, *recipe);
                else
                    AddBuilding(kind, *recipe);
            } catch (const DataError& error) {
                // An origin other than that of the recipes' path means that the fault lies
                // elsewhere, as in a parts file, and already points at the right place.
                if (error.origin != recipesPath->origin)
                    throw;
                // The new message puts the recipes' path and the recipe's saved line before the
                // fault's own text, but keeps the origin, which is the line that names the
                // recipes.
                throw DataError(fmt::format("{}:{}: {}", recipesPath->AsText(), recipeLines[kind.name], error.what()),
                                error.origin);
            }
        }
    }

private:
    uint32_t Origin() const { return import.Source().origin; }

    // Adds the three meshes that ShownModel names, so both must be given the same name. The shadow
    // block is made from the full model and not from the far one.
    void AddMeshes(const std::string& name, const Model& model, const Model& far) {
        const Solid faces = model.AllFaces();
        import.Add(Mesh::kind, name, Mesh::Store(MeshOf(faces)), Origin());
        import.Add(Mesh::kind, name + ".Far", Mesh::Store(MeshOf(far.AllFaces())), Origin());
        import.Add(Mesh::kind, name + ".Shadow", Mesh::Store(MeshOf(ShadowBlockOf(faces))), Origin());
    }

    /// Whether the recipe grows by itself, or stands as high at the first stage as at the last and is raised by the
    /// stage.
    bool GrowsByItself(const Value& recipe) {
        // Calls GrowCityModel directly, as Grow would ask for the very answer that is being worked
        // out here. The first variant, with no level, speaks for all.
        const auto height = [&](int stage) {
            return BoundsOf(GrowCityModel(recipe, library, settings.cellSize, stage, 1).AllFaces()).high.y;
        };
        // The margin keeps small differences from counting as growth: with a last stage 3 high, a
        // first stage below 2.85 grows by itself, and one of 2.9 is raised by RaiseByStage.
        return height(1) < height(stages) * 0.95f;
    }

    // Makes a model in cells, raises it if its recipe does not grow, and then checks it against
    // the plot. The check comes last, so it sees the model as it will be stored, and the far form
    // goes through it as well.
    Model Grow(const CityBuildingKind& kind, const Value& recipe, int stage, int variant, int level = 0,
               bool far = false) {
        // Finding out grows two whole models, so the answer is kept for all stages, variants and
        // levels of the kind.
        if (!growsByItself)
            growsByItself = GrowsByItself(recipe);
        Model model = GrowCityModel(recipe, library, settings.cellSize, stage, variant, level, far);
        if (!*growsByItself)
            RaiseByStage(model, stage);
        // A vehicle building has no size in the tables, so there is no plot to hold it to.
        if (kind.size != Int2(0)) {
            const Box3 bounds = BoundsOf(model.AllFaces());
            // The model is centred on its plot, with 0.05 allowed on each side: 2 by 3 cells let x
            // reach from -1.05 to 1.05 and z from -1.55 to 1.55. The size's y is the depth along
            // z.
            const Vec2 half = Vec2(kind.size) / 2.0f + 0.05f;
            if (bounds.low.x < -half.x || bounds.high.x > half.x || bounds.low.z < -half.y || bounds.high.z > half.y)
                recipe.Fail(
                    fmt::format("{} at stage {} reaches beyond its {} by {} cells: x {:.2f} to {:.2f}, z {:.2f} "
                                "to {:.2f}",
                                kind.name, stage, kind.size.x, kind.size.y, bounds.low.x, bounds.high.x, bounds.low.z,
                                bounds.high.z));
        }
        return model;
    }

    // Makes every pairing of stage and variant, so three variants give 18 models, and gathers
    // their links for the template that is added at the end.
    void AddBuilding(const CityBuildingKind& kind, const Value& recipe) {
        // Without this the kind would take over the answer found for the recipe before it.
        growsByItself.reset();
        Value::List buildingData, impostors;
        std::vector<Box3> stageBounds;
        for (int stage = 1; stage <= stages; ++stage) {
            for (int variant = 1; variant <= kind.variants; ++variant) {
                // The letter comes before the stage, as in `Kind.B3` for the second variant at
                // stage 3. All the meshes and the prefab of this model build on the name.
                const std::string name = fmt::format("{}.{}{}", kind.name, VariantLetter(variant), stage);
                const Model model = Grow(kind, recipe, stage, variant);
                AddMeshes(name, model, Grow(kind, recipe, stage, variant, 0, true));
                Value shown = ShownModel(name, model, settings, true);
                shown["CCityBuildingVariant"] = Value::Map{{"buildingVisual", fmt::format("Visual{}", stage)},
                                                           {"buildingVariant", VariantLetter(variant)},
                                                           {"nameTagPosition", "NameTag"}};
                import.Add(Prefab::kind, name + ".model", std::move(shown), Origin());
                buildingData.push_back(Value::Map{{"BuildingVariant", VariantLetter(variant)},
                                                  {"BuildingVisual", fmt::format("Visual{}", stage)},
                                                  {"ModelLink", Link(settings.bundleId, name + ".model")}});
                // Impostors and scaffolding are made once a stage, from the first variant, and
                // serve the others too. This leaves one box a stage in `stageBounds`, in order, as
                // AddScaffolding expects.
                if (variant == 1) {
                    stageBounds.push_back(BoundsOf(model.AllFaces(), pavingHeight));
                    AddImpostor(kind.name, stage, model, impostors);
                }
            }
        }
        // Has to wait for the loop's end, as each piece also surrounds the stage after it.
        const std::string scaffolding = AddScaffolding(kind.name, stageBounds);

        Value root;
        root["CPoolIdBuilding"] = Value::Map{{"poolId", kind.name}};
        // A kind that the document's `classes` do not name gets the ordinary class.
        const auto own = componentClasses.find(kind.name);
        root[own == componentClasses.end() ? "CCityBuildingBase" : own->second] =
            Value::Map{{"cityBuildingId", kind.name},
                       {"buildingData", std::move(buildingData)},
                       {"impostorData", std::move(impostors)},
                       {"scaffoldings", Link(settings.bundleId, scaffolding)}};
        root["CBuildingHammerController"] = Value::Map();
        root["CCityBuildingScaffoldingManager"] = Value::Map();
        import.Add(Prefab::kind, kind.name + ".building", std::move(root), Origin());
    }

    /// A block of the stage's size in the building's main colour on its paving.
    void AddImpostor(const std::string& kind, int stage, const Model& model, Value::List& impostors) {
        const Solid faces = model.AllFaces();
        // `whole` gives the slab its footprint. `standing` counts only faces that rise above 0.2,
        // so paving and low kerbs do not widen the block.
        const Box3 whole = BoundsOf(faces), standing = BoundsOf(faces, pavingHeight * 2);
        Solid block;
        AddBlock(block, Vec3(whole.low.x, 0, whole.low.z), Vec3(whole.high.x, 0.06f, whole.high.z),
                 *Color::Parse("#C9C2B0"));
        // With nothing tall enough, `standing` is still inside out and would make no proper block,
        // so the slab stays alone.
        if (!standing.Empty())
            AddBlock(block, Vec3(standing.low.x, 0.06f, standing.low.z), standing.high, MainColorOf(faces));
        const std::string name = fmt::format("{}.Impostor{}", kind, stage);
        import.Add(Mesh::kind, name, Mesh::Store(MeshOf(block)), Origin());
        Value prefab;
        prefab["MeshRenderer"] = Value::Map{{"mesh", name}, {"material", material}};
        import.Add(Prefab::kind, name + ".model", std::move(prefab), Origin());
        impostors.push_back(Value::Map{{"BuildingVisual", fmt::format("Visual{}", stage)},
                                       {"ModelLink", Link(settings.bundleId, name + ".model")}});
    }

    /// One piece a stage before the last, around the larger of that stage and the next, standing below the ground by
    /// its height until it rises.
    std::string AddScaffolding(const std::string& kind, const std::vector<Box3>& bounds) {
        Value root;
        root["CCityBuildingScaffoldingWrapper"] = Value::Map();
        // Adding to `i` instead of subtracting from the size keeps an empty list from wrapping
        // around. Six boxes give five pieces, and a single box gives none.
        for (size_t i = 0; i + 1 < bounds.size(); ++i) {
            Box3 around = bounds[i];
            // Taking both corners of the next box makes `around` enclose the two.
            around.Take(bounds[i + 1].low);
            around.Take(bounds[i + 1].high);
            // The poles stand 0.4 above the taller of the two.
            const float height = around.high.y + 0.4f;
            const std::string mesh = fmt::format("{}.Scaffolding{}", kind, i + 1);
            import.Add(Mesh::kind, mesh, Mesh::Store(MeshOf(ScaffoldingAround(around, height))), Origin());
            const int stage = int(i + 1);
            // Sunk by its full height, the piece ends level with the ground. For a vehicle
            // building the boxes are those of levels, so the number in the name and in minLevel
            // and maxLevel is then a level.
            root["children"][fmt::format("Stage{}", stage)] =
                Value::Map{{"position", ToValue(Vec3(0, -height, 0))},
                           {"MeshRenderer", Value::Map{{"mesh", mesh}, {"material", material}}},
                           {"CCityBuildingScaffolding", Value::Map{{"minLevel", stage}, {"maxLevel", stage}}}};
        }
        const std::string name = kind + ".Scaffolding";
        import.Add(Prefab::kind, name, std::move(root), Origin());
        return name;
    }

    /// A model for each level, in the stage of the level's look, or of the last look before it.
    /// The template that the city scene places at the building's fixed cell, with its models and scaffolding.
    void AddVehicleBuilding(const CityBuildingKind& kind, const Value& recipe) {
        growsByItself.reset();
        // Serves for the first levels if the tables name no look for them.
        int stage = 1;
        Value::List levels;
        std::vector<Box3> levelBounds;
        for (int level = 1; level <= kind.levels; ++level) {
            // Looks of 1, 0, 0, 2 give the stages 1, 1, 1, 2. The list needs an entry for every
            // level.
            if (kind.visuals[size_t(level - 1)] > 0)
                stage = kind.visuals[size_t(level - 1)];
            const std::string name = fmt::format("{}.Level{}", kind.name, level);
            // Levels that share a stage can still differ, as the recipe also sees the level.
            const Model model = Grow(kind, recipe, stage, 1, level);
            AddMeshes(name, model, Grow(kind, recipe, stage, 1, level, true));
            Value shown = ShownModel(name, model, settings, false);
            shown["CCityVehicleBuildingVariant"] = Value::Map{{"level", level}, {"nameTagTransform", "NameTag"}};
            import.Add(Prefab::kind, name + ".model", std::move(shown), Origin());
            levels.push_back(Value::Map{{"Level", level}, {"Component", Link(settings.bundleId, name + ".model")}});
            // One box a level, so the scaffolding has a piece for each level but the last.
            levelBounds.push_back(BoundsOf(model.AllFaces(), pavingHeight));
        }
        Value root;
        root["CCityVehicleBuildingBase"] =
            Value::Map{{"cityBuildingId", kind.name},
                       {"buildingData", std::move(levels)},
                       {"scaffoldings", Link(settings.bundleId, AddScaffolding(kind.name, levelBounds))}};
        root["CCityBuildingScaffoldingManager"] = Value::Map();
        import.Add(Prefab::kind, kind.name + ".vehicle", std::move(root), Origin());
    }

    Import& import;
    Settings settings;
    const Value* recipesPath = nullptr;
    Value recipes;
    // By the recipe's name, its line in its own file, for the messages that Run writes.
    std::map<std::string, uint32_t> recipeLines;
    /// The scene object class of a kind that behaves unlike an ordinary building, by the kind's name.
    std::map<std::string, std::string> componentClasses;
    /// Of the kind being made.
    std::optional<bool> growsByItself;
    PartsLibrary library;
};

void ImportCityBuildings(Import& import) {
    CityImport(import).Run();
}

const Importer cityBuildings{.name = ".citybuildings.yaml",
                             .run = ImportCityBuildings,
                             .library = ".parts.yaml",
                             .code = {"tools/content/models", "serverdata/config/city"}};
DEFINE_IMPORTER(cityBuildings)

}  // namespace

// Reads the tables afresh at each call. A building whose table gives no variants still counts as
// having one, or no model would be made for it.
std::vector<CityBuildingKind> CityBuildingKinds() {
    std::vector<CityBuildingKind> kinds;
    for (const CConfigStaticCityBuildingItem* building : CConfigStatic::CityBuildings().GetAllBuildings()) {
        CityBuildingKind kind{.name = EnumName(building->Id),
                              .size = Int2(building->Size.x, building->Size.y),
                              .variants = std::max(1, int(building->MaxVariant)),
                              .levels = building->MaxLevel(),
                              .visuals = {},
                              .vehicle = building->Type == ECityBuildingType::Vehicle};
        for (const auto& level : building->BuildingUpgradeItems)
            kind.visuals.push_back(int(level.Visual));
        kinds.push_back(std::move(kind));
    }
    // Sorting by name makes the order independent of that in the tables.
    std::ranges::sort(kinds, {}, &CityBuildingKind::name);
    return kinds;
}

// The recipe is built in its own units, with the stage and the rest as ambient values, and only
// the finished model is scaled down.
Model GrowCityModel(const Value& recipe, const PartsLibrary& library, float cellSize, int stage, int variant, int level,
                    bool far) {
    AmbientValues ambient;
    ambient.Add("stage", float(stage));
    ambient.Add("variant", float(variant));
    // The parts that have a simpler form for the city's small models take it.
    ambient.Add("city", 1);
    ambient.Add("far", far ? 1.0f : 0.0f);
    // Without a level the name is not defined at all, rather than being 0.
    if (level > 0)
        ambient.Add("level", float(level));
    // From afar round shapes keep half their sides.
    Model model = BuildModel(recipe, library, ambient, far ? 0.5f : 1.0f);
    // With 4 units a cell, a wall 8 long becomes 2.
    const Mat4 toCells = glm::scale(Mat4(1), Vec3(1 / cellSize));
    Transform(model.body, toCells);
    // The faces of a piece are relative to its pivot, so both need the scaling, or the pieces
    // would come apart from the body.
    for (Model::Piece& piece : model.pieces) {
        Transform(piece.faces, toCells);
        piece.pivot /= cellSize;
    }
    return model;
}

Solid ShadowBlockOf(const Solid& faces) {
    // Trees, lamps and planters are left to the block of what stands tall.
    const Box3 whole = BoundsOf(faces);
    // Only faces that rise above 40% of the full height count, or above the paving if that is
    // more: 1.2 for a building 3 high, 0.1 for one 0.2 high. The block still reaches down to the
    // ground, so its shadow meets the building's foot.
    const Box3 standing = BoundsOf(faces, std::max(pavingHeight, whole.high.y * 0.4f));
    Solid block;
    if (!standing.Empty())
        AddBlock(block, Vec3(standing.low.x, 0, standing.low.z), standing.high, Color::white);
    return block;
}

}  // namespace Tools
