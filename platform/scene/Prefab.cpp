/*
 * Turns a parsed map into a tree of nodes with components. `AddNode` walks the map recursively and
 * makes child nodes and components at once, but only notes where the fields of each component lie;
 * `ReadFields` fills them in once the whole tree stands. A prefab is built while it loads and kept
 * as a template, whereas a scene asset just copies its description.
 */
#include "platform/scene/Prefab.h"

#include "platform/scene/AssetKind.h"
#include "platform/scene/ComponentType.h"

#include <cctype>

namespace Platform {
namespace {

/// Makes the whole tree first and reads the components' fields afterwards, so that references may point forwards.
class TreeBuilder {
public:
    void AddNode(Node& node, const Value& description) {
        // A child without a description has already been created by `AddChildren`, and simply
        // stays empty.
        if (description.IsNull())
            return;
        for (const auto& [key, value] : description.AsMap()) {
            // The cast keeps `isupper` defined for bytes above 127, which are negative where
            // `char` is signed.
            if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front())))
                AddComponent(node, key, value);
            else if (key == "children")
                AddChildren(node, value);
            else
                SetProperty(node, key, value);
        }
    }

    void ReadFields(AssetSource& assets) const {
        ContentContext context(assets);
        for (const auto& [component, fields] : pending) {
            // A component written without fields is read all the same, from an empty map that
            // keeps the origin of the null value.
            Value none = Value::Map();
            none.origin = fields->origin;
            // One context serves all components, so its node must be set before each read:
            // relative paths start there.
            context.node = &component->Owner();
            component->Type().read(*component, fields->IsNull() ? none : *fields, context);
        }
    }

private:
    void AddComponent(Node& node, std::string_view key, const Value& fields) {
        // "CRewardRow#2" gives "CRewardRow". Without a '#', `find` returns `npos` and the whole
        // key remains.
        const std::string_view name = key.substr(0, key.find('#'));
        const ComponentType* const type = Registry<ComponentType>::Find(name);
        if (!type)
            fields.Fail(fmt::format("there is no component '{}'", name));
        // The pointer leads into the description, which must therefore outlive `ReadFields`. The
        // node must be inactive, or the component would be created and enabled before its fields
        // are read.
        pending.emplace_back(&node.Add(*type), &fields);
    }

    void AddChildren(Node& node, const Value& children) {
        for (const auto& [key, description] : children.AsMap())
            AddNode(Node::Create(key.substr(0, key.find('#')), &node), description);
    }

    static void SetProperty(Node& node, std::string_view key, const Value& value) {
        if (key == "position")
            node.SetLocalPosition(FromValue<Vec3>(value));
        else if (key == "rotation")
            node.SetLocalRotation(FromValue<Quat>(value));
        else if (key == "scale")
            node.SetLocalScale(FromValue<Vec3>(value));
        else if (key == "active")
            node.SetActive(value.AsBool());
        else if (key == "tag")
            node.tag = value.AsText();
        else if (key == "layer")
            node.layer = ReadLayer(value);
        else
            value.Fail(fmt::format("a node has no property '{}'", key));
    }

    static int ReadLayer(const Value& value) {
        const int layer = FromValue<int>(value);
        if (layer < 0 || layer > 31)
            value.Fail("a layer is a number from 0 to 31");
        return layer;
    }

    std::vector<std::pair<Component*, const Value*>> pending;
};

}  // namespace

void BuildNode(Node& node, const Value& description, AssetSource& assets) {
    TreeBuilder builder;
    builder.AddNode(node, description);
    builder.ReadFields(assets);
}

DEFINE_ASSET_KIND(Prefab)
DEFINE_ASSET_KIND(SceneAsset)

std::shared_ptr<Prefab> Prefab::Load(std::string_view name, const Value& description, AssetSource& assets) {
    // "shop/rows/Claim" gives "Claim". Without a slash, `npos + 1` wraps to 0 and the whole name
    // is kept.
    auto root = std::make_unique<Node>(std::string(name.substr(name.rfind('/') + 1)));
    BuildNode(*root, description, assets);
    return std::make_shared<Prefab>(std::move(root));
}

std::shared_ptr<SceneAsset> SceneAsset::Load(std::string_view, const Value& description, AssetSource&) {
    auto scene = std::make_shared<SceneAsset>();
    // Nothing is checked here: an unknown component or property in the description fails only when
    // nodes are built from it.
    scene->description = description;
    return scene;
}

}  // namespace Platform
