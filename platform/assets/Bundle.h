/// An open bundle. An asset is loaded when it is first asked for, and is the same object from then on; what it names
/// may lie in any open bundle. Hold a bundle by `Ref`: it dies when it is unloaded.
#pragma once

#include "platform/assets/BundleFile.h"
#include "platform/base/Callback.h"
#include "platform/scene/Asset.h"

#include <map>

namespace Platform {

struct AssetKind;

class Assets;

class Bundle final : public AssetSource, public Tracked {
public:
    Bundle(std::string name, BundleFile file, Assets& assets)
        : name(std::move(name)), file(std::move(file)), assets(assets) {}

    const std::string& Name() const { return name; }

    std::shared_ptr<Asset> FindAsset(std::string_view kind, std::string_view assetName) override;

    /// Calls back in the next frame: with null when there is no such asset, when the bundle has been unloaded by then,
    /// or when the asset is damaged, which is logged.
    template <class T>
    void FindLater(std::string assetName, Callback<std::shared_ptr<T>> done) {
        FindAssetLater(T::kind, std::move(assetName), Unowned([done](const std::shared_ptr<Asset>& asset) {
                           done(std::dynamic_pointer_cast<T>(asset));
                       }));
    }

private:
    friend class Assets;

    void FindAssetLater(std::string_view kind, std::string assetName, Callback<std::shared_ptr<Asset>> done);
    std::shared_ptr<Asset> Load(std::string_view kind, std::string_view assetName, const Value& stored);
    /// Returns whether there were any.
    bool DropUnusedAssets();
    /// See `AssetKind::letUnusedBytesGo`. Returns the bytes let go.
    size_t LetUnusedBytesGo();
    /// See `AssetKind::letIdleCopyGo`. Returns the bytes let go.
    size_t LetIdleCopiesGo();
    size_t SumOverAssets(size_t (*AssetKind::*hook)(Asset&));
    /// Before the bundle closes, for the assets that outlive it.
    void ReadBackBeforeClosing();

    std::string name;
    BundleFile file;
    Assets& assets;
    /// By kind and name. Null while the asset is being loaded.
    std::map<std::string, std::map<std::string, std::shared_ptr<Asset>, std::less<>>, std::less<>> loaded;
};

}  // namespace Platform
