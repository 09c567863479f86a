// Models: each entry of a .model.yaml file is the recipe of one model (tools/content/models/Recipe.h), made of the
// parts and colours of the .parts.yaml files. It yields
//
//     mesh `name`                 the body, flat-shaded and coloured in its vertices
//     mesh `name.Piece`           each piece around its pivot, such as a rotor; `Piece2` and on for its copies.
//                                 A piece without shapes only marks a place, such as where smoke leaves a funnel
//     prefab `name.model`         the body with a node at each pivot that shows its piece, inside the piece that
//                                 carries it
//     sprite `name`               a picture at the three-quarter angle of all menus, on a texture `name.picture`
//     prefab `name.traffic`       for a model that a presentation row drives in the traffic, the model as one part
//                                 of its traffic type's vehicle, the part's node at its nose, facing along +z
//
// Beside its shapes a recipe may say `picture: [width, height]` (256 by 256 unless given) or `picture: false`.
#include "platform/base/MathCodec.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Prefab.h"
#include "tools/content/Importer.h"
#include "tools/content/Yaml.h"
#include "tools/content/models/Picture.h"
#include "tools/content/models/Recipe.h"

namespace Tools {
namespace {

constexpr Int2 defaultPicture(256, 256);
constexpr int largestPicture = 1024;
constexpr std::string_view material = "lit";

MeshData MeshOf(const Solid& faces) {
    MeshData data;
    for (const Face& face : faces)
        data.AddTriangle(face.corners[0], face.corners[1], face.corners[2], face.color);
    return data;
}

/// The recipe without what concerns only the importer; nothing when it has no picture.
std::optional<Int2> TakePicture(Value& recipe) {
    if (!recipe.IsMap())
        return defaultPicture;
    const auto found = std::ranges::find(recipe.AsMap(), "picture", &Value::Member::key);
    if (found == recipe.AsMap().end())
        return defaultPicture;
    const Value picture = std::move(found->value);
    recipe.AsMap().erase(found);
    if (picture.GetKind() == Value::Kind::Bool && !picture.AsBool())
        return std::nullopt;
    const Int2 size = FromValue<Int2>(picture);
    if (glm::any(glm::lessThan(size, Int2(16))) || glm::any(glm::greaterThan(size, Int2(largestPicture))))
        picture.Fail(fmt::format("a picture is from 16 to {} pixels wide and high", largestPicture));
    return size;
}

/// From the premultiplied rows of a picture, counted from the top, to what a texture holds.
Pixels ToTexture(const std::vector<uint8_t>& premultiplied, Int2 size) {
    Pixels pixels(size);
    pixels.bytes = premultiplied;
    for (size_t i = 0; i < pixels.bytes.size(); i += 4)
        if (const uint8_t alpha = pixels.bytes[i + 3]; alpha > 0)
            for (size_t channel = 0; channel < 3; ++channel)
                pixels.bytes[i + channel] =
                    static_cast<uint8_t>(std::min(255, (pixels.bytes[i + channel] * 255 + alpha / 2) / alpha));
    pixels.FlipRows();
    return pixels;
}

/// A piece that is repeated or mirrored occurs more than once.
std::vector<std::string> NamesOfPieces(const Model& model) {
    std::map<std::string, int> seen;
    std::vector<std::string> names;
    for (const Model::Piece& piece : model.pieces) {
        const int count = ++seen[piece.name];
        names.push_back(count == 1 ? piece.name : fmt::format("{}{}", piece.name, count));
    }
    return names;
}

/// The nodes of the pieces that `within` carries, each where its pivot is.
Value PiecesWithin(const std::string& name, const Model& model, std::span<const std::string> pieceNames,
                   std::optional<size_t> within) {
    const Vec3 origin = within ? model.pieces[*within].pivot : Vec3(0);
    Value children = Value::Map();
    for (size_t i = 0; i < model.pieces.size(); ++i) {
        if (model.pieces[i].within != within)
            continue;
        Value child;
        child["position"] = ToValue(model.pieces[i].pivot - origin);
        if (!model.pieces[i].faces.empty())
            child["MeshRenderer"] =
                Value::Map{{"mesh", fmt::format("{}.{}", name, pieceNames[i])}, {"material", material}};
        if (Value inner = PiecesWithin(name, model, pieceNames, i); !inner.AsMap().empty())
            child["children"] = std::move(inner);
        children[pieceNames[i]] = std::move(child);
    }
    return children;
}

Value PrefabOf(const std::string& name, const Model& model, std::span<const std::string> pieceNames) {
    Value root;
    root["MeshRenderer"] = Value::Map{{"mesh", name}, {"material", material}};
    if (Value children = PiecesWithin(name, model, pieceNames, std::nullopt); !children.AsMap().empty())
        root["children"] = std::move(children);
    return root;
}

/// The tables whose rows name the models that drive in the traffic, and the fields of the link and of the type.
constexpr struct {
    std::string_view file, link;
} trafficTables[] = {{"config/resources/vehicles.data.yaml", "inGameModel"},
                     {"config/resources/trafficenviro.data.yaml", "vehicle"}};
constexpr std::string_view trafficSuffix = ".traffic";

/// Of each model that a row drives in the traffic, by the model's name, the traffic type that the row names.
std::map<std::string, std::string> TrafficTypes(Import& import) {
    std::map<std::string, std::string> types;
    for (const auto& [file, link] : trafficTables) {
        Value path = std::string(file);
        path.origin = import.Source().origin;
        // A content tree without the table, such as a test's, drives none of its models.
        std::string text;
        try {
            text = import.ReadFile(path);
        } catch (const DataError&) {
            continue;
        }
        const Value document = ParseYaml(text);
        for (const auto& [table, description] : document.AsMap())
            for (const Value& row : description.At("rows").AsList()) {
                const Value* model = row.Find(link);
                const Value* type = row.Find("trafficType");
                if (!model || !type)
                    continue;
                std::string name = model->At("Object").At("fileName").AsText();
                if (name.ends_with(trafficSuffix))
                    types[name.substr(0, name.size() - trafficSuffix.size())] = type->AsText();
            }
    }
    return types;
}

/// A traffic vehicle of one part: the vehicle's class of its type on the root, and the part, which the traffic moves
/// by its nose along the way, with the model behind it.
Value TrafficPrefabOf(const std::string& name, const Model& model, std::span<const std::string> pieceNames,
                      const std::string& type) {
    float front = std::numeric_limits<float>::lowest(), back = std::numeric_limits<float>::max();
    for (const Face& face : model.AllFaces())
        for (const Vec3 corner : face.corners) {
            front = std::max(front, corner.z);
            back = std::min(back, corner.z);
        }
    constexpr float space = 0.5f;
    Value body = PrefabOf(name, model, pieceNames);
    body["position"] = ToValue(Vec3(0, 0, -front));
    Value part;
    part["CTrafficVehicleComponent"] = Value::Map{{"vehicleOrder", 0},
                                                  {"holderDistance", std::max(front - back - 2 * space, 0.5f)},
                                                  {"frontSpace", space},
                                                  {"backSpace", space}};
    part["children"]["Model"] = std::move(body);
    Value root;
    root[fmt::format("CTrafficVehicle{}", type)] = Value::Map();
    root["children"]["Part"] = std::move(part);
    return root;
}

void ImportModels(Import& import) {
    const std::map<std::string, std::string> trafficTypes = TrafficTypes(import);
    PartsLibrary library;
    for (const SourceFile* parts : import.Library())
        library.Add(parts->document);

    for (const auto& [name, description] : import.Source().document.AsMap()) {
        Value recipe = description;
        const std::optional<Int2> picture = TakePicture(recipe);
        const Model model = BuildModel(recipe, library);
        const uint32_t origin = description.origin;

        const std::vector<std::string> pieceNames = NamesOfPieces(model);
        import.Add(Mesh::kind, name, Mesh::Store(MeshOf(model.body)), origin);
        for (size_t i = 0; i < model.pieces.size(); ++i)
            if (!model.pieces[i].faces.empty())
                import.Add(Mesh::kind, fmt::format("{}.{}", name, pieceNames[i]),
                           Mesh::Store(MeshOf(model.pieces[i].faces)), origin);
        import.Add(Prefab::kind, name + ".model", PrefabOf(name, model, pieceNames), origin);
        if (const auto type = trafficTypes.find(name); type != trafficTypes.end())
            import.Add(Prefab::kind, name + std::string(trafficSuffix),
                       TrafficPrefabOf(name, model, pieceNames, type->second), origin);
        if (picture) {
            const std::string texture = name + ".picture";
            import.Add(Texture::kind, texture,
                       Texture::Store(ToTexture(DrawPicture(model.AllFaces(), *picture), *picture)), origin);
            import.Add(Sprite::kind, name, Sprite::Store(texture), origin);
        }
    }
}

const Importer models{
    .name = ".model.yaml", .run = ImportModels, .library = ".parts.yaml", .code = {"tools/content/models"}};
DEFINE_IMPORTER(models)

}  // namespace
}  // namespace Tools
