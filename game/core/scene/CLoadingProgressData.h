/// Where one load stands: its bundle request and the scene operations that follow it. The scene manager and the
/// start-up's font step fill it in; the loading screen reads it every frame.
#pragma once

#include "engine/core/bundles/CBundleManagerBase.h"
#include "platform/scene/Scenes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brinmoor {

/// One scene's load or unload. Its progress never goes down.
class CSceneLoadProgress {
public:
    float Progress();
    std::string ToString();

    std::shared_ptr<Platform::SceneOperation> LoadOperation;
    bool IsDone = false;

private:
    float lastProgress = 0;
};

class CLoadingProgressData {
public:
    using CBundleRequest = OrvelEngine::CBundleManagerBase::CBundleRequest;

    float SizeToDownloadInMb() const { return BundleLoadProgress ? BundleLoadProgress->SizeToDownloadInMb() : 0; }
    float BundleDownloadProgress() const;
    bool BundleDownloadProcessing() const;
    float BundleUnpackProgress() const;
    float SceneLoadProgress();
    bool AllScenesLoaded() { return SceneLoadProgress() >= 1 && OnLoadingDoneFired; }

    std::shared_ptr<CBundleRequest> BundleLoadProgress;
    bool LoadProcessFailed = false;
    /// The failure has shown its own dialog (too little disk space): the loading screen must not replace it.
    bool FailureDialogShown = false;
    bool BundleDownloadSuccess = false;
    bool BundleUnpackSuccess = false;
    bool OnLoadingDoneFired = false;
    /// One entry for each scene to unload and each to load; an empty entry counts nothing.
    std::optional<std::vector<std::shared_ptr<CSceneLoadProgress>>> SceneLoadOperations;
};

}  // namespace Brinmoor
