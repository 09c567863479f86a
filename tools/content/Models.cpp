// Models: each entry of a .model.yaml file is the recipe of one model (tools/content/models/Recipe.h), made of the
// parts and colours of the .parts.yaml files. It yields
//
//     mesh `name`                 the body, flat-shaded and coloured in its vertices
//     mesh `name.Piece`           each piece around its pivot, such as a rotor; `Piece2` and on for its copies.
//                                 A piece without shapes only marks a place, such as where smoke leaves a funnel
//     prefab `name.model`         the body with a node at each pivot that shows its piece, inside the piece that
//                                 carries it
//     sprite `name`               a picture at the three-quarter angle of all menus, on a texture `name.picture`
//     prefab `name.traffic`       for a model that a presentation row drives in the traffic, the vehicle of its
//                                 traffic type with the model as its parts, or a trailer or wagon of its kind;
//                                 and for a recipe that says `asCargo: Bulk` or `Solid`, the piece of cargo
//     mesh `name.Whole`           the body with its wheels, as the traffic draws it (and `name.Whole.Piece` for a
//                                 piece that carries wheels)
//
// The `name.model` of a player's vehicle also carries what shows it large: its wheels for the rotator, and its smoke
// and a ship's foam as the effects of their types.
//
// Beside its shapes a recipe may say `picture: [width, height]` (256 by 256 unless given) or `picture: false`.
//
// A story site grows in stages. Its recipe is one part with a parameter `stage` and says `stages: N`; it yields the
// finished work as above (stage N) and, for each earlier stage K from the fenced lot (0) on, the mesh `name.StageK`
// and the prefab `name.StageK.model`, without a picture. The prefabs of a staged recipe, and of one that says
// `bake: true` (the depots beside a site), say on their root that their body joins the world's static batches. The
// finished work of a site whose contract opens a showcase material carries that material's showcase as well.
#include "platform/base/MathCodec.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Prefab.h"
#include "tools/content/Importer.h"
#include "tools/content/Yaml.h"
#include "tools/content/layout/Sites.h"
#include "tools/content/models/Picture.h"
#include "tools/content/models/Recipe.h"

#include <functional>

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

/// The recipe without its cargo kind, which it has when it is a piece of cargo that traffic vehicles carry.
std::optional<std::string> TakeCargo(Value& recipe) {
    if (!recipe.IsMap())
        return std::nullopt;
    const auto found = std::ranges::find(recipe.AsMap(), "asCargo", &Value::Member::key);
    if (found == recipe.AsMap().end())
        return std::nullopt;
    const Value kind = std::move(found->value);
    recipe.AsMap().erase(found);
    if (kind.GetKind() != Value::Kind::Text || (kind.AsText() != "Bulk" && kind.AsText() != "Solid"))
        kind.Fail("asCargo is Bulk or Solid");
    return kind.AsText();
}

/// The recipe without one of its numbers; `fallback` when it has none.
int TakeCount(Value& recipe, std::string_view key, int fallback, int most) {
    if (!recipe.IsMap())
        return fallback;
    const auto found = std::ranges::find(recipe.AsMap(), key, &Value::Member::key);
    if (found == recipe.AsMap().end())
        return fallback;
    const Value count = std::move(found->value);
    recipe.AsMap().erase(found);
    const int value = count.GetKind() == Value::Kind::Bool ? int(count.AsBool()) : FromValue<int>(count);
    if (value < 0 || value > most)
        count.Fail(fmt::format("{} is from 0 to {}", key, most));
    return value;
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

/// The meshes that a prefab's body and pieces show, by the pieces' order; empty for a piece that only marks a place.
struct MeshNames {
    std::string body;
    std::vector<std::string> pieces;
};

MeshNames MeshNamesOf(const std::string& name, const Model& model, std::span<const std::string> pieceNames) {
    MeshNames meshes{.body = name, .pieces = {}};
    for (size_t i = 0; i < model.pieces.size(); ++i)
        meshes.pieces.push_back(model.pieces[i].faces.empty() ? std::string()
                                                              : fmt::format("{}.{}", name, pieceNames[i]));
    return meshes;
}

/// The nodes of the pieces that `within` carries, each where its pivot is.
Value PiecesWithin(const Model& model, std::span<const std::string> pieceNames, const MeshNames& meshes,
                   std::optional<size_t> within) {
    const Vec3 origin = within ? model.pieces[*within].pivot : Vec3(0);
    Value children = Value::Map();
    for (size_t i = 0; i < model.pieces.size(); ++i) {
        if (model.pieces[i].within != within)
            continue;
        Value child;
        child["position"] = ToValue(model.pieces[i].pivot - origin);
        if (!meshes.pieces[i].empty())
            child["MeshRenderer"] = Value::Map{{"mesh", meshes.pieces[i]}, {"material", material}};
        if (Value inner = PiecesWithin(model, pieceNames, meshes, i); !inner.AsMap().empty())
            child["children"] = std::move(inner);
        children[pieceNames[i]] = std::move(child);
    }
    return children;
}

Value PrefabOf(const Model& model, std::span<const std::string> pieceNames, const MeshNames& meshes) {
    Value root;
    root["MeshRenderer"] = Value::Map{{"mesh", meshes.body}, {"material", material}};
    if (Value children = PiecesWithin(model, pieceNames, meshes, std::nullopt); !children.AsMap().empty())
        root["children"] = std::move(children);
    return root;
}

Value PrefabOf(const std::string& name, const Model& model, std::span<const std::string> pieceNames) {
    return PrefabOf(model, pieceNames, MeshNamesOf(name, model, pieceNames));
}

/// Wheels are pieces, which turn in the views that show a vehicle large.
constexpr std::string_view wheelPiece = "Wheel";

bool IsWheel(const Model::Piece& piece) {
    return piece.name == wheelPiece;
}

/// A model whose wheels are drawn as part of what carries them, as the traffic draws them: one mesh for the body and
/// its wheels rather than one more for each wheel. The body, and each piece that took wheels in, then show a mesh of
/// their own, `name.Whole` and `name.Whole.PIECE`.
struct FoldedModel {
    Model model;
    std::vector<std::string> pieceNames;
    MeshNames meshes;
    /// Whether the body took wheels in, and which of the pieces did.
    bool bodyChanged = false;
    std::vector<bool> changed;
};

FoldedModel FoldWheels(const std::string& name, const Model& model, std::span<const std::string> pieceNames) {
    FoldedModel folded;
    folded.model.body = model.body;
    std::vector<Solid> faces;
    std::vector<bool> changed(model.pieces.size(), false);
    for (const Model::Piece& piece : model.pieces)
        faces.push_back(piece.faces);
    for (const Model::Piece& piece : model.pieces) {
        if (!IsWheel(piece))
            continue;
        Solid placed = piece.faces;
        const Vec3 carrier = piece.within ? model.pieces[*piece.within].pivot : Vec3(0);
        Transform(placed, glm::translate(Mat4(1), piece.pivot - carrier));
        Solid& into = piece.within ? faces[*piece.within] : folded.model.body;
        into.insert(into.end(), placed.begin(), placed.end());
        if (piece.within)
            changed[*piece.within] = true;
        else
            folded.bodyChanged = true;
    }
    std::vector<std::optional<size_t>> kept(model.pieces.size());
    for (size_t i = 0; i < model.pieces.size(); ++i) {
        if (IsWheel(model.pieces[i]))
            continue;
        kept[i] = folded.model.pieces.size();
        folded.model.pieces.push_back({.name = model.pieces[i].name,
                                       .pivot = model.pieces[i].pivot,
                                       .faces = std::move(faces[i]),
                                       .within = model.pieces[i].within});
        folded.pieceNames.push_back(pieceNames[i]);
        folded.changed.push_back(changed[i]);
    }
    // A piece's carrier comes after it, so the new places are all known by now.
    for (Model::Piece& piece : folded.model.pieces)
        if (piece.within)
            piece.within = kept[*piece.within];
    const std::string whole = name + ".Whole";
    folded.meshes.body = folded.bodyChanged ? whole : name;
    for (size_t i = 0; i < folded.model.pieces.size(); ++i)
        folded.meshes.pieces.push_back(
            folded.model.pieces[i].faces.empty()
                ? std::string()
                : fmt::format("{}.{}", folded.changed[i] ? whole : name, folded.pieceNames[i]));
    return folded;
}

/// What the traffic makes of a model: the front part of a vehicle of a traffic type, or a trailer or wagon of a kind.
struct TrafficUse {
    std::string vehicleType;
    std::string trailerKind;
    bool ambient = false;
    /// A player's vehicle, which the live view and the crates' showcase show large.
    bool shownLarge = false;
};

/// The tables whose rows name the models that drive in the traffic: the field of the link, and whether its rows are
/// ambient vehicles or the trailers and wagons that loaded vehicles pull.
constexpr struct {
    std::string_view file, link;
    bool ambient, trailer;
} trafficTables[] = {{"config/resources/vehicles.data.yaml", "inGameModel", false, false},
                     {"config/resources/trafficenviro.data.yaml", "vehicle", true, false},
                     {"config/resources/trafficcomponents.data.yaml", "component", false, true}};
constexpr std::string_view trafficSuffix = ".traffic";
/// A lorry's own trailer, which the traffic leaves out.
constexpr std::string_view trailerPiece = "Trailer";

/// Of each model that a row drives in the traffic, by the model's name, what the row makes of it.
std::map<std::string, TrafficUse> TrafficUses(Import& import) {
    std::map<std::string, TrafficUse> uses;
    for (const auto& [file, link, ambient, trailer] : trafficTables) {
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
                const Value* type = row.Find(trailer ? "id" : "trafficType");
                if (!model || !type)
                    continue;
                std::string name = model->At("Object").At("fileName").AsText();
                if (!name.ends_with(trafficSuffix))
                    continue;
                TrafficUse& use = uses[name.substr(0, name.size() - trafficSuffix.size())];
                (trailer ? use.trailerKind : use.vehicleType) = type->AsText();
                use.ambient = ambient;
                use.shownLarge = !ambient && !trailer;
            }
    }
    return uses;
}

/// Whether piece `i` is `ancestor` or lies inside it.
bool Inside(const Model& model, std::optional<size_t> i, size_t ancestor) {
    for (; i; i = model.pieces[*i].within)
        if (*i == ancestor)
            return true;
    return false;
}

/// Front and rear reach along z of what the model draws, counting only the pieces that `counts` takes.
std::pair<float, float> Reach(const Model& model, const std::function<bool(std::optional<size_t>)>& counts) {
    float front = std::numeric_limits<float>::lowest(), back = std::numeric_limits<float>::max();
    const auto take = [&](const Solid& faces, Vec3 offset) {
        for (const Face& face : faces)
            for (const Vec3 corner : face.corners) {
                front = std::max(front, corner.z + offset.z);
                back = std::min(back, corner.z + offset.z);
            }
    };
    if (counts(std::nullopt))
        take(model.body, Vec3(0));
    for (size_t i = 0; i < model.pieces.size(); ++i)
        if (counts(i))
            take(model.pieces[i].faces, model.pieces[i].pivot);
    if (front < back)
        return {1, -1};
    return {front, back};
}

/// The slots for cargo are pieces that only mark a place, named by the kind of cargo that rides there.
constexpr std::string_view cargoKinds[] = {"Bulk", "Solid"};

/// The paths from `node` to the pieces below it that are slots for cargo, by the cargo's kind.
void FindSlots(const Value& node, const std::string& path, std::map<std::string, Value::List>& slots) {
    const Value* children = node.Find("children");
    if (!children)
        return;
    for (const auto& [piece, child] : children->AsMap()) {
        const std::string below = path.empty() ? piece : path + "/" + piece;
        for (const std::string_view kind : cargoKinds)
            if (piece.starts_with(kind))
                slots[std::string(kind)].push_back(below);
        FindSlots(child, below, slots);
    }
}

/// The body holds its cargo slots, of a single kind, in the order they were drawn.
void AddCargoHolder(Value& body, uint32_t origin) {
    std::map<std::string, Value::List> slots;
    FindSlots(body, "", slots);
    if (slots.size() > 1)
        throw DataError("a part of a vehicle holds one kind of cargo", origin);
    if (slots.empty())
        return;
    body["CTrafficMaterialHolder"] =
        Value::Map{{"type", slots.begin()->first}, {"materialTransforms", std::move(slots.begin()->second)}};
}

/// A part of the vehicle's chain around `body`, whose reach is `front` to `back`. The traffic keeps a part's node
/// midway between its two axles, so the body is centred on it; the axles stand at four fifths of the length and the
/// rest is room before and behind.
Value PartOf(std::string_view component, Value body, std::pair<float, float> reach, int order,
             std::string_view kind = {}) {
    const auto [front, back] = reach;
    const float length = std::max(front - back, 1.0f);
    const Vec3 at = body.Find("position") ? FromValue<Vec3>(body.At("position")) : Vec3(0);
    body["position"] = ToValue(at - Vec3(0, 0, (front + back) / 2));
    Value fields = Value::Map{{"vehicleOrder", order},
                              {"holderDistance", length * 0.8f},
                              {"frontSpace", length * 0.1f},
                              {"backSpace", length * 0.1f}};
    if (!kind.empty())
        fields["type"] = std::string(kind);
    Value part;
    part[std::string(component)] = std::move(fields);
    part["children"]["Model"] = std::move(body);
    return part;
}

/// The axis about which a moving piece turns, by its name: a rotor lies flat, a tail rotor on its side, a propeller
/// faces forwards. Other pieces stand still.
std::optional<Vec3> TurnOf(std::string_view piece) {
    constexpr float turnsPerSecond = 3 * 360;
    if (piece.starts_with("TailRotor"))
        return Vec3(turnsPerSecond, 0, 0);
    if (piece.starts_with("Rotor"))
        return Vec3(0, turnsPerSecond, 0);
    if (piece.starts_with("Propeller"))
        return Vec3(0, 0, turnsPerSecond);
    return std::nullopt;
}

/// Gives each moving piece among `children`, and among theirs, an engine that turns it while the vehicle drives, and
/// each place where smoke leaves a funnel or a stack the holder of the smoke.
void AddPieceParts(Value& children) {
    for (auto& [piece, node] : children.AsMap()) {
        if (const std::optional<Vec3> turn = TurnOf(piece))
            node["CTrafficEngine"] =
                Value::Map{{"rotationVector", ToValue(*turn)}, {"eulerRotation", ToValue(Vec3(0))}};
        if (piece.starts_with("Smoke"))
            node["CTrafficParticleHolder"] = Value::Map{{"type", "SmokeBlack"}};
        if (Value* inner = node.Find("children"))
            AddPieceParts(*inner);
    }
}

/// The places of the effects that a vehicle's type trails from its shape rather than from a piece: a ship's foam at its
/// bow and stern, the wind from an aeroplane's wing tips, a helicopter's wash on the ground below its rotor.
void AddShapeEffects(Value& body, const Model& model, const std::string& type) {
    const auto holder = [&](const std::string& name, Vec3 at, std::string_view kind) {
        Value node;
        node["position"] = ToValue(at);
        node["CTrafficParticleHolder"] = Value::Map{{"type", std::string(kind)}};
        body["children"][name] = std::move(node);
    };
    const Solid faces = model.AllFaces();
    Vec3 front(0, 0, std::numeric_limits<float>::lowest()), back(0, 0, std::numeric_limits<float>::max()), tip(0);
    for (const Face& face : faces)
        for (const Vec3 corner : face.corners) {
            if (corner.z > front.z)
                front = corner;
            if (corner.z < back.z)
                back = corner;
            if (corner.x > tip.x)
                tip = corner;
        }
    if (type == "Ship") {
        holder("FoamFront", Vec3(0, 0.2f, front.z), "FoamFront");
        holder("FoamBack", Vec3(0, 0.2f, back.z), "FoamBack");
    } else if (type == "Plane" && tip.x > 0) {
        holder("WindRight", tip, "Wind");
        holder("WindLeft", Vec3(-tip.x, tip.y, tip.z), "Wind");
    } else if (type == "Helicopter") {
        holder("Wash", Vec3(0, 0, (front.z + back.z) / 2), "Wind");
    }
}

/// The effects of a vehicle shown large, which stands still while its way passes by: smoke that drifts back from a
/// funnel or a stack, spray at a ship's bow and the wake behind its stern.
constexpr std::string_view largeSmoke = R"(
rotation: [-90, 0, 0]
ParticleSystem:
  playOnAwake: false
  startLifetime: [1.4, 2.2]
  startSpeed: [1, 1.6]
  startSize: [0.5, 0.8]
  gravity: [0, 0.6, -5]
  drag: 0.4
  space: World
  maxParticles: 60
  emission: {rateOverTime: 14}
  shape: {shape: Cone, radius: 0.12, angle: 10}
  startColor: ["#5A5F66", "#80858C"]
  colorOverLifetime: [[0, "#FFFFFFC8"], [0.6, "#FFFFFF80"], [1, "#FFFFFF00"]]
  sizeOverLifetime: [[0, 0.6], [1, 2.4]]
  sprite: TrafficPuff
)";
constexpr std::string_view largeSpray = R"(
ParticleSystem:
  playOnAwake: false
  startLifetime: [0.5, 0.9]
  startSpeed: [1.5, 2.5]
  startSize: [0.7, 1.2]
  gravity: [0, -4, -6]
  space: World
  maxParticles: 50
  emission: {rateOverTime: 24}
  shape: {shape: Sphere, radius: 0.8}
  startColor: ["#FFFFFF", "#E4F1F8"]
  colorOverLifetime: [[0, "#FFFFFFE0"], [1, "#FFFFFF00"]]
  sizeOverLifetime: [[0, 0.7], [1, 1.6]]
  sprite: TrafficPuff
)";
constexpr std::string_view largeWake = R"(
ParticleSystem:
  playOnAwake: false
  startLifetime: [1.6, 2.4]
  startSpeed: [0.2, 0.5]
  startSize: [1, 1.6]
  gravity: [0, 0, -8]
  space: World
  maxParticles: 70
  emission: {rateOverTime: 26}
  shape: {shape: Box, size: [1.6, 0.1, 0.6]}
  startColor: ["#FFFFFF", "#DCEEF7"]
  colorOverLifetime: [[0, "#FFFFFFD0"], [1, "#FFFFFF00"]]
  sizeOverLifetime: [[0, 0.8], [1, 2.6]]
  sprite: TrafficPuff
)";

/// The paths below `node` of its wheels, of its smoke's places and of every node that draws a mesh.
void FindLargeParts(Value& node, const std::string& path, Value::List& wheels, Value::List& smoke,
                    Value::List& renderers) {
    if (node.Find("MeshRenderer"))
        renderers.push_back(path.empty() ? std::string(".") : path);
    Value* children = node.Find("children");
    if (!children)
        return;
    for (auto& [piece, child] : children->AsMap()) {
        const std::string below = path.empty() ? piece : path + "/" + piece;
        if (piece.starts_with(wheelPiece))
            wheels.push_back(below);
        if (piece.starts_with("Smoke")) {
            child["children"]["Puff"] = ParseYaml(std::string(largeSmoke));
            smoke.push_back(below + "/Puff");
        }
        FindLargeParts(child, below, wheels, smoke, renderers);
    }
}

/// What a player's vehicle needs to be shown large: its wheels, which the rotator turns about x, and its smoke and
/// foam, each an entry of its type.
void AddLargeParts(Value& prefab, const Model& model, const TrafficUse& use) {
    Value::List wheels, smoke, renderers;
    FindLargeParts(prefab, "", wheels, smoke, renderers);
    Value::List particles;
    if (!smoke.empty())
        particles.push_back(Value::Map{{"particleType", "Smoke"}, {"particleSystems", std::move(smoke)}});
    if (use.vehicleType == "Ship") {
        float front = std::numeric_limits<float>::lowest(), back = std::numeric_limits<float>::max();
        for (const Face& face : model.AllFaces())
            for (const Vec3 corner : face.corners) {
                front = std::max(front, corner.z);
                back = std::min(back, corner.z);
            }
        Value spray = ParseYaml(std::string(largeSpray));
        spray["position"] = ToValue(Vec3(0, 0.3f, front));
        Value wake = ParseYaml(std::string(largeWake));
        wake["position"] = ToValue(Vec3(0, 0.3f, back));
        prefab["children"]["FoamFront"] = std::move(spray);
        prefab["children"]["FoamBack"] = std::move(wake);
        particles.push_back(
            Value::Map{{"particleType", "FoamTrail"}, {"particleSystems", Value::List{"FoamFront", "FoamBack"}}});
    }
    Value::List materials(renderers.size(), Value(std::string(material)));
    prefab["CVehicleWheelRotator"] = Value::Map{{"axis", "X"}};
    prefab["CVehicleParticlesController"] = Value::Map{{"particles", std::move(particles)}};
    prefab["CVehicleModelController"] = Value::Map{{"wheelRotator", "."},
                                                   {"particlesController", "."},
                                                   {"wheels", std::move(wheels)},
                                                   {"renderers", std::move(renderers)},
                                                   {"sharedMaterials", std::move(materials)}};
}

std::string_view FrontPartOf(const TrafficUse& use) {
    if (use.ambient)
        return "CTrafficVehicleComponentEnviro";
    if (use.vehicleType == "Helicopter")
        return "CTrafficVehicleComponentHelicopter";
    if (use.vehicleType == "Plane")
        return "CTrafficVehicleComponentPlane";
    return "CTrafficVehicleComponent";
}

/// The one rule by which a drawn model becomes a traffic vehicle. A vehicle's root carries the class of its type and
/// its body as the front part. A lorry's `Trailer` piece stays in its picture and menus but not in the traffic, which
/// hitches the trailer that the load needs behind the cab. A trailer or wagon that loaded vehicles pull is one part
/// of its kind. Rotors and propellers turn with the speed.
Value TrafficPrefabOf(const Model& model, std::span<const std::string> pieceNames, const MeshNames& meshes,
                      const TrafficUse& use, uint32_t origin) {
    Value body = PrefabOf(model, pieceNames, meshes);
    if (Value* children = body.Find("children"))
        AddPieceParts(*children);
    AddShapeEffects(body, model, use.vehicleType);
    const auto all = [](std::optional<size_t>) { return true; };
    if (use.vehicleType.empty()) {
        AddCargoHolder(body, origin);
        return PartOf("CTrafficVehicleComponentTrailer", std::move(body), Reach(model, all), 0, use.trailerKind);
    }

    const auto trailer = std::ranges::find_if(
        model.pieces, [](const Model::Piece& piece) { return piece.name == trailerPiece && !piece.within; });
    std::function<bool(std::optional<size_t>)> counts = all;
    if (trailer != model.pieces.end()) {
        const auto index = size_t(trailer - model.pieces.begin());
        counts = [&model, index](std::optional<size_t> i) { return !Inside(model, i, index); };
        Value::Map& pieces = body["children"].AsMap();
        pieces.erase(std::ranges::find(pieces, trailerPiece, &Value::Member::key));
        if (pieces.empty())
            body.AsMap().erase(std::ranges::find(body.AsMap(), "children", &Value::Member::key));
    }
    AddCargoHolder(body, origin);
    Value root;
    root[fmt::format("CTrafficVehicle{}", use.vehicleType)] = Value::Map();
    root["children"]["Part"] = PartOf(FrontPartOf(use), std::move(body), Reach(model, counts), 0);
    return root;
}

/// Every renderer of a node and of the nodes within it casts no shadow of its own.
void CastNoShadows(Value& node) {
    if (Value* renderer = node.Find("MeshRenderer"))
        (*renderer)["shadows"] = "Off";
    if (Value* children = node.Find("children"))
        for (auto& [name, child] : children->AsMap())
            CastNoShadows(child);
}

/// The suffix of a recipe that casts a model's shadow in the traffic in its place: a few of its shapes, without its
/// wheels and trims, inside those that show.
constexpr std::string_view casterSuffix = "Caster";

/// A traffic vehicle whose file has a recipe `NAMECaster` casts its shadow from that mesh, a shadow-only child of its
/// model, and its own renderers cast none.
void UseCaster(Value& traffic, const std::string& caster) {
    // A vehicle's front part is its root's child; a trailer or wagon is the part itself.
    Value* part = &traffic;
    if (Value* children = traffic.Find("children"); children && children->Find("Part"))
        part = children->Find("Part");
    Value& shown = (*part)["children"]["Model"];
    CastNoShadows(shown);
    shown["children"]["Caster"] =
        Value::Map{{"MeshRenderer", Value::Map{{"mesh", caster}, {"material", material}, {"shadows", "Only"}}}};
}

/// A piece of cargo: its kind on the root, which the pools and the holders go by, and the model standing on it.
Value CargoPrefabOf(const std::string& name, const Model& model, std::span<const std::string> pieceNames,
                    const std::string& kind) {
    Value root;
    root["CTrafficMaterial"] = Value::Map{{"type", kind}};
    root["children"]["Model"] = PrefabOf(name, model, pieceNames);
    return root;
}

/// The body's mesh and each piece's.
void AddMeshes(Import& import, const std::string& name, const Model& model, std::span<const std::string> pieceNames,
               uint32_t origin) {
    import.Add(Mesh::kind, name, Mesh::Store(MeshOf(model.body)), origin);
    for (size_t i = 0; i < model.pieces.size(); ++i)
        if (!model.pieces[i].faces.empty())
            import.Add(Mesh::kind, fmt::format("{}.{}", name, pieceNames[i]),
                       Mesh::Store(MeshOf(model.pieces[i].faces)), origin);
}

/// The meshes of the body and the pieces that took wheels in.
void AddFoldedMeshes(Import& import, const FoldedModel& folded, uint32_t origin) {
    if (folded.bodyChanged)
        import.Add(Mesh::kind, folded.meshes.body, Mesh::Store(MeshOf(folded.model.body)), origin);
    for (size_t i = 0; i < folded.model.pieces.size(); ++i)
        if (folded.changed[i] && !folded.meshes.pieces[i].empty())
            import.Add(Mesh::kind, folded.meshes.pieces[i], Mesh::Store(MeshOf(folded.model.pieces[i].faces)), origin);
}

/// A site's stage, which the world's static batches take in: its body, and the shadow that the body casts.
Value BakedPrefabOf(const std::string& name, const Model& model, std::span<const std::string> pieceNames) {
    Value root = PrefabOf(name, model, pieceNames);
    root["CStoryContractTierGraphics"] = Value::Map{{"objectsToBake", Value::List{"."}}, {"shadows", Value::List{"."}}};
    return root;
}

constexpr int mostStages = 9;

/// The stages before the finished work of a staged recipe: their meshes and prefabs.
void ImportStages(Import& import, const std::string& name, const Value& recipe, int stages,
                  const PartsLibrary& library) {
    if (!recipe.IsMap() || !recipe.Find("part"))
        recipe.Fail("a recipe in stages is one part, which takes the stage");
    for (int stage = 0; stage < stages; ++stage) {
        Value staged = recipe;
        staged["stage"] = stage;
        const Model model = BuildModel(staged, library);
        const std::string stageName = fmt::format("{}.Stage{}", name, stage);
        const std::vector<std::string> pieceNames = NamesOfPieces(model);
        AddMeshes(import, stageName, model, pieceNames, recipe.origin);
        import.Add(Prefab::kind, stageName + ".model", BakedPrefabOf(stageName, model, pieceNames), recipe.origin);
    }
}

void ImportModels(Import& import) {
    const std::map<std::string, TrafficUse> trafficUses = TrafficUses(import);
    PartsLibrary library;
    for (const SourceFile* parts : import.Library())
        library.Add(parts->document);

    for (const auto& [name, description] : import.Source().document.AsMap()) {
        Value recipe = description;
        const std::optional<Int2> picture = TakePicture(recipe);
        const std::optional<std::string> cargo = TakeCargo(recipe);
        const int stages = TakeCount(recipe, "stages", 0, mostStages);
        const bool baked = TakeCount(recipe, "bake", 0, 1) || stages > 0;
        if (stages > 0) {
            ImportStages(import, name, recipe, stages, library);
            recipe["stage"] = stages;
        }
        const Model model = BuildModel(recipe, library);
        const uint32_t origin = description.origin;

        const std::vector<std::string> pieceNames = NamesOfPieces(model);
        AddMeshes(import, name, model, pieceNames, origin);
        Value prefab = baked ? BakedPrefabOf(name, model, pieceNames) : PrefabOf(name, model, pieceNames);
        if (stages > 0)
            AddSiteShowcase(name, prefab);
        const auto use = trafficUses.find(name);
        if (use != trafficUses.end() && use->second.shownLarge)
            AddLargeParts(prefab, model, use->second);
        import.Add(Prefab::kind, name + ".model", std::move(prefab), origin);
        if (use != trafficUses.end() && cargo)
            throw DataError(fmt::format("{} is cargo and cannot drive in the traffic", name), origin);
        if (use != trafficUses.end()) {
            const FoldedModel folded = FoldWheels(name, model, pieceNames);
            AddFoldedMeshes(import, folded, origin);
            Value traffic = TrafficPrefabOf(folded.model, folded.pieceNames, folded.meshes, use->second, origin);
            const std::string caster = name + std::string(casterSuffix);
            if (std::ranges::find(import.Source().document.AsMap(), caster, &Value::Member::key) !=
                import.Source().document.AsMap().end())
                UseCaster(traffic, caster);
            import.Add(Prefab::kind, name + std::string(trafficSuffix), std::move(traffic), origin);
        } else if (cargo)
            import.Add(Prefab::kind, name + std::string(trafficSuffix), CargoPrefabOf(name, model, pieceNames, *cargo),
                       origin);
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
