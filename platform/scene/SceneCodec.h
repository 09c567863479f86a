/// How field lists hold references to nodes, components and assets.
///
/// In content a `Ref` is a path from the component's own node: "." is that node, "Header/Title" and "../Icon" lead
/// down and up, and "/Footer" starts at the top of the template or scene. The first name may also be that of any one
/// node further down. "@ShopMenu" is the template of that name. A `Ref` to a component takes the first one on the node
/// that fits.
#pragma once

#include "platform/base/MathCodec.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Node.h"

#include <unordered_map>

namespace Platform {

/// Reads our own content, strictly.
class ContentContext : public ReadContext {
public:
    explicit ContentContext(AssetSource& assets) : assets(assets) { strict = true; }

    /// Throws unless `context` is one of these: references have no meaning in other data.
    static ContentContext& Of(ReadContext& context, const Value& source);

    // Each of these throws a `DataError` rather than return null.
    Node& ResolveNode(const Value& path) const;
    std::shared_ptr<Asset> ResolveAsset(std::string_view kind, const Value& nameOrFields);

    AssetSource& assets;
    /// The node whose component is being read. Null in a data asset.
    Node* node = nullptr;
};

/// Reads `{type: Class, field: ...}`. Throws `DataError`.
std::shared_ptr<DataAsset> ReadDataAsset(const Value& description, AssetSource& assets);

/// Knows the copy of each object of a subtree that is being cloned.
class Remapper {
public:
    void Add(const SceneObject& original, SceneObject& copy) { copies[original.Lifetime().Identity()] = &copy; }

    /// Null for an object outside the subtree.
    SceneObject* CopyOf(const Life& original) const {
        const auto found = copies.find(original.Identity());
        return found != copies.end() ? found->second : nullptr;
    }

private:
    std::unordered_map<const void*, SceneObject*> copies;
};

template <class T>
struct Codec<Ref<T>> {
    static constexpr bool required = true;

    static void Read(Ref<T>& target, const Value& source, ReadContext& context) {
        Node& node = ContentContext::Of(context, source).ResolveNode(source);
        if constexpr (std::same_as<T, Node>)
            target = node;
        else
            target = node.Get<T>();
        if (!target)
            source.Fail(fmt::format("'{}' has no {}", source.AsText(), TypeName<T>()));
    }

    static void Remap(Ref<T>& target, const Remapper& remapper) {
        if (SceneObject* copy = remapper.CopyOf(target.Lifetime()))
            target = Ref<T>(dynamic_cast<T*>(copy), *copy);
    }
};

template <class T>
struct Codec<OptionalRef<T>> : Codec<Ref<T>> {
    static constexpr bool required = false;

    static void Read(OptionalRef<T>& target, const Value& source, ReadContext& context) {
        target = nullptr;
        if (!source.IsNull())
            Codec<Ref<T>>::Read(target, source, context);
    }
};

template <class T>
    requires std::derived_from<T, Asset>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& target, const Value& source, ReadContext& context) {
        target = nullptr;
        if (source.IsNull())
            return;
        target = std::dynamic_pointer_cast<T>(ContentContext::Of(context, source).ResolveAsset(T::kind, source));
        if (!target)
            source.Fail(fmt::format("the asset is no {}", TypeName<T>()));
    }
};

}  // namespace Platform
