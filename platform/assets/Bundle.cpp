/*
 * Loads the assets of one open bundle on demand and keeps them in a map by kind and then by name,
 * so that later lookups get the same object. A lookup goes to the map first, then to the file, and
 * hands the stored value to the loader registered for its kind, which can ask `assets` for what
 * the asset names. The remaining methods walk the same map to drop entries or to call the memory
 * hooks of each kind.
 */
#include "platform/assets/Bundle.h"

#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/scene/AssetKind.h"
#include "platform/scene/Prefab.h"

namespace Platform {

std::shared_ptr<Asset> Bundle::FindAsset(std::string_view kind, std::string_view assetName) {
    if (const auto ofKind = loaded.find(kind); ofKind != loaded.end()) {
        // A null entry means that `Load` is still at work on this asset further up the stack. If A
        // names B and B names A, the second lookup of A ends here instead of recursing without
        // end.
        if (const auto found = ofKind->second.find(assetName); found != ofKind->second.end())
            return found->second ? found->second : throw DataError(fmt::format("'{}' refers to itself", assetName));
    }
    try {
        const std::optional<Value> stored = file.Read(kind, assetName);
        return stored ? Load(kind, assetName, *stored) : nullptr;
    } catch (const DataError& error) {
        throw DataError(fmt::format("{} '{}' of the bundle {}: {}", kind, assetName, name, error.what()));
    }
}

void Bundle::FindAssetLater(std::string_view kind, std::string assetName, Callback<std::shared_ptr<Asset>> done) {
    // The `Ref` tells in the next frame whether the bundle still exists. `kind` stays a view, so
    // it must point to text that lasts until then, as a `T::kind` constant does.
    assets.nextFrame.push_back([self = Ref<Bundle>(this), kind, assetName = std::move(assetName), done] {
        std::shared_ptr<Asset> asset;
        if (self)
            Log::Guard([&] { asset = self->FindAsset(kind, assetName); });
        done(asset);
    });
}

std::shared_ptr<Asset> Bundle::Load(std::string_view kind, std::string_view assetName, const Value& stored) {
    const AssetKind* const loader = Registry<AssetKind>::Find(kind);
    if (!loader)
        throw DataError("this program cannot load that kind of asset");

    auto& ofKind = loaded[std::string(kind)];
    // The null placeholder goes in before the loader runs, since that is how `FindAsset` notices a
    // cycle. Nested loads may add to the same map meanwhile; map iterators and references stay
    // valid through that.
    const auto place = ofKind.emplace(assetName, nullptr).first;
    try {
        return place->second = loader->load(assetName, stored, assets);
    } catch (...) {
        // A placeholder left behind would make each later lookup claim that the asset refers to
        // itself, instead of trying to load it again.
        ofKind.erase(place);
        throw;
    }
}

bool Bundle::DropUnusedAssets() {
    size_t dropped = 0;
    // A count of 1 means that only this map holds the asset. Dropping one can release another
    // whose entry was already passed, which only a further pass finds; the result tells the caller
    // whether one may be worthwhile.
    for (auto& [kind, ofKind] : loaded)
        if (kind != Prefab::kind)  // templates are held by `Ref`, which leaves no count
            dropped += std::erase_if(ofKind, [](const auto& entry) { return entry.second.use_count() == 1; });
    return dropped > 0;
}

size_t Bundle::LetUnusedBytesGo() {
    return SumOverAssets(&AssetKind::letUnusedBytesGo);
}

size_t Bundle::LetIdleCopiesGo() {
    return SumOverAssets(&AssetKind::letIdleCopyGo);
}

// `hook` points to a member of `AssetKind` that is itself a function pointer. Kinds that leave it
// null are skipped, and so are assets still being loaded.
size_t Bundle::SumOverAssets(size_t (*AssetKind::*hook)(Asset&)) {
    size_t bytes = 0;
    for (auto& [kind, ofKind] : loaded)
        if (const AssetKind* const loader = Registry<AssetKind>::Find(kind); loader && loader->*hook)
            for (auto& [assetName, asset] : ofKind)
                if (asset)
                    bytes += (loader->*hook)(*asset);
    return bytes;
}

void Bundle::ReadBackBeforeClosing() {
    for (auto& [kind, ofKind] : loaded)
        if (const AssetKind* const loader = Registry<AssetKind>::Find(kind); loader && loader->readBackBeforeClosing)
            for (auto& [assetName, asset] : ofKind)
                if (asset && asset.use_count() > 1)  // what nothing else holds dies with the bundle
                    Log::Guard([&] { loader->readBackBeforeClosing(*asset); });
}

}  // namespace Platform
