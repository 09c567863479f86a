/// The version numbers of the build. `version` goes with every request and chooses the server.
#pragma once

#include "engine/core/CScriptableSingleton.h"
#include "platform/base/Version.h"

namespace OrvelEngine {

class CConfigVersion : public CScriptableSingleton<CConfigVersion> {
public:
    static constexpr CAssetPathAttribute assetPath{"Configs"};

    const std::string& BundleId() const { return bundleId; }
    const std::string& Version() const { return version; }
    int32_t BuildNumber() const { return buildNumber; }
    /// The store's build number.
    int32_t BundleVersion() const { return androidBundleVersion; }
    /// "2.4.0 (130)".
    std::string FullVersion() const { return fmt::format("{} ({})", version, androidBundleVersion); }

    /// The application's identifier.
    std::string bundleId;
    /// Dotted. Left out, it is the version that the build was made as.
    std::string version;
    int32_t buildNumber = 0;
    int32_t androidBundleVersion = 0;
    int32_t iOsBundleVersion = 0;
    DATA_ASSET(CConfigVersion, DataAsset, bundleId, version, buildNumber, androidBundleVersion, iOsBundleVersion)

public:
    void AfterRead() {
        if (version.empty())
            version = GameVersion();
    }
};

}  // namespace OrvelEngine
