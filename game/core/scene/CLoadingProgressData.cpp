/*
 * Turns the raw state of a load into fractions from 0 to 1. For the bundle, a success flag
 * outranks what the request reports; for the scenes, the entries are averaged.
 */
#include "game/core/scene/CLoadingProgressData.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brinmoor {

float CSceneLoadProgress::Progress() {
    if (IsDone)
        return 1;
    if (!LoadOperation)
        return 0;
    // An operation that reports 0.6 and then 0.4 still yields 0.6.
    lastProgress = std::max(lastProgress, LoadOperation->Progress());
    return lastProgress;
}

std::string CSceneLoadProgress::ToString() {
    const std::string operation = LoadOperation ? fmt::format("{}", LoadOperation->Progress()) : "";
    const bool done = IsDone;
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}", "LoadOperation", operation, "IsDone", done, "Progress",
                       Progress());
}

float CLoadingProgressData::BundleDownloadProgress() const {
    if (BundleDownloadSuccess)
        return 1;
    return BundleLoadProgress ? BundleLoadProgress->DownloadProgress() : 0;
}

bool CLoadingProgressData::BundleDownloadProcessing() const {
    if (BundleDownloadSuccess)
        return false;
    // No request yet counts as still downloading.
    return !BundleLoadProgress || BundleLoadProgress->DownloadProgress() < 1;
}

float CLoadingProgressData::BundleUnpackProgress() const {
    if (BundleUnpackSuccess)
        return 1;
    return BundleLoadProgress ? BundleLoadProgress->LoadProgress() : 0;
}

float CLoadingProgressData::SceneLoadProgress() {
    // Without entries the result is 0, not 1, so AllScenesLoaded stays false.
    if (!SceneLoadOperations || SceneLoadOperations->empty())
        return 0;
    float sum = 0;
    for (const std::shared_ptr<CSceneLoadProgress>& entry : *SceneLoadOperations)
        sum += entry ? entry->Progress() : 0;
    // An empty entry still counts in the divisor: 1, 0.5 and an empty one give 1.5 / 3 = 0.5.
    return std::clamp(sum / static_cast<float>(SceneLoadOperations->size()), 0.0f, 1.0f);
}

}  // namespace Brinmoor
