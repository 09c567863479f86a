/// Templates and scenes as content describes them. A node is a map:
///
///     position: [0, 2, 0]         # also: rotation, scale, active, layer, tag
///     CRewardRow: {group: .}      # a key with a capital is a component; "Name#2" adds a second one
///     children:
///       Claim: {...}             # "Claim#2" is a second node named Claim
#pragma once

#include "platform/base/Value.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Node.h"

#include <memory>

namespace Platform {

/// Gives `node`, which must not be active, what `description` describes. Throws `DataError`.
void BuildNode(Node& node, const Value& description, AssetSource& assets);

/// A template: a tree in which nothing runs, to be copied with `Instantiate`. References to it last as long as it does.
class Prefab : public Asset {
public:
    static constexpr std::string_view kind = "prefab";

    static std::shared_ptr<Prefab> Load(std::string_view name, const Value& description, AssetSource& assets);

    explicit Prefab(std::unique_ptr<Node> root) : root(std::move(root)) {}

    Node& Root() const { return *root; }

private:
    std::unique_ptr<Node> root;
};

/// A scene that can be loaded. It is described as a node whose children are the scene's roots.
class SceneAsset : public Asset {
public:
    static constexpr std::string_view kind = "scene";

    /// Only keeps the description: the nodes are built when the scene is loaded.
    static std::shared_ptr<SceneAsset> Load(std::string_view name, const Value& description, AssetSource& assets);

    Value description;
};

}  // namespace Platform
