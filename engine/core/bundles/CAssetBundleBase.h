/// What the build says about one asset bundle: its file, how it reaches each platform, its checksum and version, its
/// size and the bundles it needs. What the content leaves out of the checksum, the version and the size, the build's
/// catalog supplies when the bundle manager registers the record.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Enum.h"
#include "platform/scene/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace OrvelEngine {

/// How a bundle reaches the device.
ENUM(EBundleType, Local = 0, PlayDelivery = 1, Remote = 2);

/// Where the bundles lie.
struct CAssetBundlePaths {
    /// Those that come with the build.
    static std::string StreamingAssetsBundlePath();
    /// The game's own copy, beside its data.
    static std::string AssetsBundlePath();
    static constexpr std::string_view PlatformName = "Android";
};

class CAssetBundleBase : public DataAsset {
public:
    virtual std::string bundleServerUrl() const = 0;
    virtual std::string gameVersion() const = 0;
    virtual int Id() const = 0;

    const std::string& Filename() const { return filename; }
    uint32_t Crc() const { return crc; }
    int64_t SizeInKb() const { return sizeInKb; }
    const std::vector<std::shared_ptr<CAssetBundleBase>>& Dependencies() const { return dependencies; }
    /// 1 MB is 1000 KB; rounded to one decimal, a half to the even neighbour.
    float CachedSizeInMb() const;
    /// Names the version in the bundle cache.
    const std::string& Hash128() const { return currentHash128; }
    /// `androidDeliveryType` on Android, else `iosDeliveryType`.
    EBundleType DeliveryType() const;
    std::string StreamingAssetsPath() const;
    std::string fullBundlePath() const;
    /// The explicit address, or the content server's for this version of the game, which is kept from then on.
    const std::string& DownloadPath();

    EBundleType androidDeliveryType = EBundleType::Local;
    EBundleType iosDeliveryType = EBundleType::Local;
    /// Also the name of its app-store asset pack.
    std::string filename;
    uint32_t crc = 0;
    std::string currentHash128;
    int64_t sizeInKb = 0;
    /// Direct ones only.
    std::vector<std::shared_ptr<CAssetBundleBase>> dependencies;
    std::string downloadPath;
    DERIVED_FIELDS(CAssetBundleBase, DataAsset, androidDeliveryType, iosDeliveryType, filename, crc, currentHash128,
                   sizeInKb, dependencies, downloadPath)
};

/// A bundle that holds scenes, the first of them its root.
class CSceneAssetBundleBase : public CAssetBundleBase {
public:
    const std::vector<std::string>& ContainingScenes() const { return containingScenes; }
    const std::shared_ptr<CAssetBundleBase>& LinkedBundle() const { return linkedBundle; }
    const std::string& RootSceneName() const { return containingScenes.at(0); }
    bool ContainsScene(std::string_view scene) const;

    std::vector<std::string> containingScenes;
    /// A normal bundle that goes with the scenes.
    std::shared_ptr<CAssetBundleBase> linkedBundle;
    DERIVED_FIELDS(CSceneAssetBundleBase, CAssetBundleBase, containingScenes, linkedBundle)
};

/// The records that content writes. Ids are those of the game's bundle enumeration.
class CAssetBundle : public CAssetBundleBase {
public:
    /// The content server; its path is "/Data".
    static constexpr std::string_view BUNDLE_SERVER_CDN_URL = "https://content.brinmoor.invalid/Data";

    std::string bundleServerUrl() const override { return std::string(BUNDLE_SERVER_CDN_URL); }
    std::string gameVersion() const override;
    int Id() const override { return bundleId; }

    int bundleId = 0;
    DATA_ASSET(CAssetBundle, CAssetBundleBase, bundleId)
};

class CAssetBundleScene : public CSceneAssetBundleBase {
public:
    std::string bundleServerUrl() const override { return std::string(CAssetBundle::BUNDLE_SERVER_CDN_URL); }
    std::string gameVersion() const override;
    int Id() const override { return bundleId; }

    int bundleId = 0;
    DATA_ASSET(CAssetBundleScene, CSceneAssetBundleBase, bundleId)
};

/// One asset inside a bundle, by its name there.
struct SBundleObject {
    static SBundleObject CrateFromAssetName(std::string name) { return {std::move(name)}; }

    bool IsAssigned() const { return !fileName.empty(); }
    const std::string& FileName() const { return fileName; }

    std::string fileName;
    FIELDS(fileName)
};

/// One asset of one bundle. Without a name it stands for none.
struct SBundleLink {
    int BundleId = 0;
    SBundleObject Object;
    FIELDS(BundleId, Object)
};

}  // namespace OrvelEngine
