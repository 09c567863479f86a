/// Hands out the building models' templates: each is loaded once for all the buildings that need it, and requests
/// for a model already on its way wait for that one load. Every building makes its own copy. A model that the bundles
/// lack is handed over as null, so that no building waits for it for ever.
#pragma once

#include "engine/core/bundles/CAssetBundleBase.h"
#include "platform/base/Callback.h"
#include "platform/base/Lifetime.h"
#include "serverdata/config/ids/City.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace OrvelEngine {
class CBundleManagerBase;
}

namespace Brinmoor {

class CCityBuildingVariant;

/// Where the models' templates come from: the bundles in the game, the test's own templates in a test.
class ICityBuildingModels {
public:
    virtual ~ICityBuildingModels() = default;
    /// Null when there is none.
    virtual CCityBuildingVariant* Load(const OrvelEngine::SBundleLink& link) = 0;
    /// Calls back, a later frame or at once, with null when there is none.
    virtual void LoadAsync(const OrvelEngine::SBundleLink& link, Platform::Callback<CCityBuildingVariant*> done) = 0;
};

class CCityBuildingLoader : public Platform::Tracked {
public:
    static constexpr int DataSize = 50;
    static constexpr int RequestSize = 100;
    /// Whose template it is: kind, variant and visual, in 64 bits, for the kinds' ids run past 40,000.
    static int64_t GetBuildingVariantId(ServerData::ECityBuildingId kind, ServerData::ECityBuildingVariant variant,
                                        ServerData::EBuildingVisual visual) {
        return 7 * (int64_t{static_cast<int>(kind)} * 10000 + int64_t{static_cast<int>(variant)} * 10 +
                    static_cast<int>(visual));
    }
    static ServerData::ECityBuildingId GetBuildingScaffoldingId(ServerData::ECityBuildingId kind) { return kind; }
    using COnTemplate = Platform::Callback<CCityBuildingVariant*>;

    explicit CCityBuildingLoader(OrvelEngine::CBundleManagerBase* bundles = nullptr);
    void SetBundleManager(OrvelEngine::CBundleManagerBase* bundles) { bundleManager = bundles; }
    OrvelEngine::CBundleManagerBase* BundleManager() const { return bundleManager; }
    /// In place of the bundles.
    void SetModels(ICityBuildingModels* pModels) { models = pModels; }

    void LoadBuildingVariantAsync(int64_t id, const OrvelEngine::SBundleLink& link, COnTemplate onComplete);
    void LoadBuildingVariant(int64_t id, const OrvelEngine::SBundleLink& link, COnTemplate onComplete);
    bool IsWaiting(int64_t id) const { return buildingVariantRequests.contains(id); }

private:
    /// Every request that waits for the model; `alone` when none waits (the model was loaded before).
    void Arrive(int64_t id, CCityBuildingVariant* model, const COnTemplate& alone);

    OrvelEngine::CBundleManagerBase* bundleManager = nullptr;
    ICityBuildingModels* models = nullptr;
    std::unordered_map<int64_t, std::vector<COnTemplate>> buildingVariantRequests;
    std::unordered_set<int64_t> loadedVariants;
};

}  // namespace Brinmoor
