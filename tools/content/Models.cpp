// Models: each entry of a .model.yaml file is the recipe of one model (tools/content/models/Recipe.h), made of the
// parts and colours of the .parts.yaml files. It yields
//
//     mesh `name`                 the body, flat-shaded and coloured in its vertices
//     mesh `name.Piece`           each piece around its pivot, such as a rotor; `Piece2` and on for its copies.
//                                 A piece without shapes only marks a place, such as where smoke leaves a funnel
//     prefab `name.model`         the body with a node at each pivot that shows its piece, inside the piece that
//                                 carries it
//     sprite `name`               a picture at the three-quarter angle of all menus, on a texture `name.picture`
//
// Beside its shapes a recipe may say `picture: [width, height]` (256 by 256 unless given) or `picture: false`.
#include "platform/base/MathCodec.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Prefab.h"
#include "tools/content/Importer.h"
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

void ImportModels(Import& import) {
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
