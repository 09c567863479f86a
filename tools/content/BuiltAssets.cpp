/*
 * Encodes and hashes assets and keeps them in a map by kind and name, where the first of two with
 * the same name stays and the second is reported at its own origin.
 */
#include "tools/content/BuiltAssets.h"

#include "platform/assets/Checksums.h"
#include "platform/assets/ValueBytes.h"
#include "tools/content/SourceTree.h"

namespace Tools {

BuiltAsset BuiltAsset::From(AssetId id, Value stored, uint32_t origin) {
    // Encoding must come before stored is moved from below. The hash of these bytes is what the
    // checker compares between builds.
    BuiltAsset asset{.id = std::move(id), .origin = origin, .bytes = EncodeValue(stored)};
    asset.hash = ContentHash(asset.bytes);
    asset.stored = std::move(stored);
    return asset;
}

void BuiltAssets::Add(BuiltAsset asset, SourceTree& tree) {
    const AssetId id = asset.id;
    if (const BuiltAsset* const first = Find(id))
        tree.Report(asset.origin, fmt::format("the {} '{}' is already defined at {}", id.first, id.second,
                                              tree.Place(first->origin)));
    else
        assets.emplace(id, std::move(asset));
}

BuiltAsset* BuiltAssets::Find(const AssetId& id) {
    const auto found = assets.find(id);
    return found != assets.end() ? &found->second : nullptr;
}

}  // namespace Tools
