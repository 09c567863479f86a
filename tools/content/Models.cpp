// Models: each entry of a .model.yaml file is the recipe of one model (tools/content/models/Recipe.h), made of the
// parts and colours of the .parts.yaml files. It yields
//
//     mesh `name`                 the body, flat-shaded and coloured in its vertices
//     mesh `name.Piece`           each piece around its pivot, such as a rotor
//     prefab `name.model`         the body with a child node at each pivot that shows its piece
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

Value PrefabOf(const std::string& name, const Model& model) {
    Value root;
    root["MeshRenderer"] = Value::Map{{"mesh", name}, {"material", material}};
    Value children = Value::Map();
    for (const Model::Piece& piece : model.pieces) {
        Value child;
        child["position"] = ToValue(piece.pivot);
        child["MeshRenderer"] = Value::Map{{"mesh", fmt::format("{}.{}", name, piece.name)}, {"material", material}};
        children[piece.name] = std::move(child);
    }
    if (!model.pieces.empty())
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

        import.Add(Mesh::kind, name, Mesh::Store(MeshOf(model.body)), origin);
        for (const Model::Piece& piece : model.pieces)
            import.Add(Mesh::kind, fmt::format("{}.{}", name, piece.name), Mesh::Store(MeshOf(piece.faces)), origin);
        import.Add(Prefab::kind, name + ".model", PrefabOf(name, model), origin);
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
