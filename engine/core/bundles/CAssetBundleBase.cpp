/*
 * Works out where a bundle lies and what it is called there: in the build, in the game's own data
 * folder, or on the content server. The records supply the file name, and the version config
 * supplies the version part of the server address.
 */
#include "engine/core/bundles/CAssetBundleBase.h"

#include "engine/core/CConfigVersion.h"
#include "engine/core/CPlatform.h"
#include "platform/assets/Assets.h"
#include "platform/base/DataFolder.h"
#include "platform/scene/AssetType.h"

#include <cmath>

namespace OrvelEngine {
namespace {

// Empty when there is no version config.
std::string VersionOfBuild() {
    const std::shared_ptr<CConfigVersion> version = CConfigVersion::Instance();
    return version ? version->Version() : std::string();
}

}  // namespace

std::string CAssetBundlePaths::StreamingAssetsBundlePath() {
    return Assets::Current().Folder().string();
}

std::string CAssetBundlePaths::AssetsBundlePath() {
    return (DataFolder::Current().Path() / "AssetBundles" / PlatformName).string();
}

float CAssetBundleBase::CachedSizeInMb() const {
    // Rounds in units of 100 KB and then scales: 1250 KB gives 12.5, which goes to the even 12 and
    // so to 1.2 MB.
    return static_cast<float>(std::nearbyint(static_cast<double>(sizeInKb) / 100.0) / 10.0);
}

EBundleType CAssetBundleBase::DeliveryType() const {
    return CPlatform::Current().IsAndroidPlatform ? androidDeliveryType : iosDeliveryType;
}

std::string CAssetBundleBase::StreamingAssetsPath() const {
    return CAssetBundlePaths::StreamingAssetsBundlePath() + "/" + filename;
}

std::string CAssetBundleBase::fullBundlePath() const {
    return CAssetBundlePaths::AssetsBundlePath() + "/" + filename;
}

const std::string& CAssetBundleBase::DownloadPath() {
    // Built on first use, in the order server, version, platform, file name. Later changes to
    // those parts no longer alter it.
    if (downloadPath.empty())
        downloadPath =
            fmt::format("{}/{}/{}/{}", bundleServerUrl(), gameVersion(), CAssetBundlePaths::PlatformName, filename);
    return downloadPath;
}

bool CSceneAssetBundleBase::ContainsScene(std::string_view scene) const {
    // The whole name has to match, including its case.
    return std::ranges::find(containingScenes, scene) != containingScenes.end();
}

std::string CAssetBundle::gameVersion() const {
    return VersionOfBuild();
}

std::string CAssetBundleScene::gameVersion() const {
    return VersionOfBuild();
}

DEFINE_ASSET(CAssetBundle)
DEFINE_ASSET(CAssetBundleScene)

}  // namespace OrvelEngine
