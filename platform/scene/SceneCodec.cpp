/*
 * Resolves the references that content makes to nodes and assets, and reads data assets.
 * `ResolveNode` takes a prefab's root for a path with '@', and otherwise searches from the node
 * set in the context. `ResolveAsset` asks the asset source, or reads a data asset that is written
 * in place. A lookup that finds nothing fails on the value that named it.
 */
#include "platform/scene/SceneCodec.h"

#include "platform/scene/AssetKind.h"
#include "platform/scene/AssetType.h"
#include "platform/scene/Prefab.h"

namespace Platform {
namespace {

/// The one node below `from`, at any depth, at which `path` can start.
Node* FindFurtherDown(Node& from, const Value& path) {
    Node* found = nullptr;
    // "Header/Title" is found even if it lies at "Window/Header/Title" below `from`. The exchange
    // returns the previous match, so a second one fails instead of being chosen by tree order.
    from.VisitTree(Search::IncludeInactive, [&](Node& node) {
        Node* const match = node.Find(path.AsText());
        if (match && std::exchange(found, match))
            path.Fail(fmt::format("more than one node below {} fits '{}'", from.Path(), path.AsText()));
    });
    return found;
}

Node& TopOf(Node& node) {
    Node* const above = node.Find("..");
    return above ? TopOf(*above) : node;
}

}  // namespace

ContentContext& ContentContext::Of(ReadContext& context, const Value& source) {
    auto* const content = dynamic_cast<ContentContext*>(&context);
    if (!content)
        source.Fail("only content can refer to nodes and assets");
    return *content;
}

Node& ContentContext::ResolveNode(const Value& path) const {
    const std::string_view text = path.AsText();
    if (text.starts_with('@')) {
        const std::shared_ptr<Prefab> prefab = assets.Find<Prefab>(text.substr(1));
        if (!prefab)
            path.Fail(fmt::format("there is no prefab '{}'", text.substr(1)));
        return prefab->Root();
    }
    // `ReadDataAsset` leaves the context without a node, so there is nowhere for a path to start.
    if (!node)
        path.Fail(fmt::format("a data asset can only refer to templates; did you mean '@{}'?", text));

    // "/" is the top node itself, and "/Canvas/Close" is looked up from that node, so its own name
    // is not part of the path.
    Node* found = text == "/"             ? &TopOf(*node)
                  : text.starts_with('/') ? TopOf(*node).Find(text.substr(1))
                                          : node->Find(text);
    // Only a plain path is searched for at any depth, and only when it does not fit directly from
    // the node. A leading '/' or '.' fixes the starting point.
    if (!found && !text.starts_with('/') && !text.starts_with('.'))
        found = FindFurtherDown(*node, path);
    if (!found)
        path.Fail(fmt::format("there is no node '{}' from {}", text, node->Path()));
    return *found;
}

std::shared_ptr<Asset> ContentContext::ResolveAsset(std::string_view kind, const Value& nameOrFields) {
    if (kind == DataAsset::kind && nameOrFields.IsMap())
        return ReadDataAsset(nameOrFields, assets);
    std::shared_ptr<Asset> asset = assets.FindAsset(kind, nameOrFields.AsText());
    if (!asset)
        nameOrFields.Fail(fmt::format("there is no {} '{}'", kind, nameOrFields.AsText()));
    return asset;
}

std::shared_ptr<DataAsset> ReadDataAsset(const Value& description, AssetSource& assets) {
    const Value& typeName = description.At("type");
    const AssetType* const type = Registry<AssetType>::Find(typeName.AsText());
    if (!type)
        typeName.Fail(fmt::format("there is no data asset class '{}'", typeName.AsText()));

    // "type" chose the class and is not one of its fields. It is removed from a copy, as the
    // description belongs to the caller.
    Value fields = description;
    std::erase_if(fields.AsMap(), [](const Value::Member& member) { return member.key == "type"; });
    ContentContext context(assets);
    return type->read(fields, context);
}

DEFINE_ASSET_KIND(DataAsset)

std::shared_ptr<DataAsset> DataAsset::Load(std::string_view, const Value& stored, AssetSource& assets) {
    return ReadDataAsset(stored, assets);
}

std::shared_ptr<DataAsset> CopyDataAsset(const DataAsset& original) {
    std::shared_ptr<DataAsset> copy = original.Type().copy(original);
    copy->name = original.name;
    return copy;
}

}  // namespace Platform
