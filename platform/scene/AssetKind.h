/// How an asset comes out of a bundle. Whatever its kind, it is stored as one `Value`, with bulk data such as pixels or
/// vertices as texts of raw bytes. The class that declares the kind has
///
///     static std::shared_ptr<Mesh> Load(std::string_view name, const Value& stored, AssetSource& assets);
///
/// and its .cpp file says `DEFINE_ASSET_KIND(Mesh)`. `Load` throws `DataError` for what it cannot use. It needs no
/// stage, GL context or audio device, for the content builder checks every asset by loading it.
#pragma once

#include "platform/base/Value.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Registry.h"

#define DEFINE_ASSET_KIND(Class) REGISTER(::Platform::AssetKind, ::Platform::assetKindOf<Class>)

namespace Platform {

struct AssetKind {
    std::string_view name;
    std::shared_ptr<Asset> (*load)(std::string_view name, const Value& stored, AssetSource& assets);
    /// For a kind that can read its large part again from its bundle when it is wanted: lets that part go if nothing
    /// has used it since it was loaded, and returns the bytes let go.
    size_t (*letUnusedBytesGo)(Asset& asset) = nullptr;
    /// For a kind whose GPU copy can be made again from its bundle: lets that copy go if nothing has drawn it for a
    /// while, and returns the bytes let go.
    size_t (*letIdleCopyGo)(Asset& asset) = nullptr;
    /// Its bundle is about to close: reads back what `letUnusedBytesGo` let go, for it cannot be read later.
    void (*readBackBeforeClosing)(Asset& asset) = nullptr;
};

template <class T>
inline constexpr AssetKind assetKindOf{
    .name = T::kind,
    .load = [](std::string_view name, const Value& stored, AssetSource& assets) -> std::shared_ptr<Asset> {
        std::shared_ptr<T> asset = T::Load(name, stored, assets);
        asset->name = name;
        return asset;
    },
};

}  // namespace Platform
