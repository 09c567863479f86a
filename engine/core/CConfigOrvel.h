/// The engine library's switches, set per build.
#pragma once

#include "engine/core/CScriptableSingleton.h"

#include <vector>

namespace OrvelEngine {

class CConfigOrvel : public CScriptableSingleton<CConfigOrvel> {
public:
    static constexpr CAssetPathAttribute assetPath{"Configs"};

    std::vector<std::string> NonBundledScenes;
    /// Assets come from bundles; otherwise every bundle counts as loaded and none is read.
    bool UseBundles = true;
    /// Bundles are read from the build only, never fetched.
    bool BundleOfflineMode = true;
    /// The app store's asset delivery may bring bundles.
    bool AllowBundlePAD = true;
    /// Extra diagnostic lines.
    bool EnableLogs = false;
    bool EnableTestMaterials = false;
    float AsyncBundleAssetLoadDelay = 1;
    bool UseResourcesManager = false;
    DATA_ASSET(CConfigOrvel, DataAsset, NonBundledScenes, UseBundles, BundleOfflineMode, AllowBundlePAD, EnableLogs,
               EnableTestMaterials, AsyncBundleAssetLoadDelay, UseResourcesManager)
};

}  // namespace OrvelEngine
