/// Hands out the building models' templates: each is loaded once for all the buildings that need it, and requests
/// for a model already on its way wait for that one load. Every building makes its own copy.
#pragma once

#include "engine/core/bundles/CAssetBundleBase.h"
#include "platform/base/Callback.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace OrvelEngine {
class CBundleManagerBase;
}

namespace Brinmoor {

class CCityBuildingVariant;

class CCityBuildingLoader {
public:
    static constexpr int DataSize = 50;
    static constexpr int RequestSize = 100;
    using COnTemplate = Platform::Callback<CCityBuildingVariant&>;

    explicit CCityBuildingLoader(OrvelEngine::CBundleManagerBase* bundles = nullptr);
    void SetBundleManager(OrvelEngine::CBundleManagerBase& bundles) { bundleManager = &bundles; }

    void LoadBuildingVariantAsync(int64_t id, const OrvelEngine::SBundleLink& link, COnTemplate onComplete);
    void LoadBuildingVariant(int64_t id, const OrvelEngine::SBundleLink& link, COnTemplate onComplete);

private:
    OrvelEngine::CBundleManagerBase* bundleManager = nullptr;
    std::unordered_map<int64_t, std::vector<COnTemplate>> buildingVariantRequests;
    std::unordered_set<int64_t> loadedVariants;
};

}  // namespace Brinmoor
