/*
 * Keeps one list of callbacks per model id while its first load is under way. The first request
 * for an id opens the list and starts the load; later ones only add themselves. Arrive takes the
 * list and calls its callbacks in the order they came. Once an id counts as loaded, a request
 * carries its own callback through to Arrive instead.
 */
#include "game/city/scene/buildings/CCityBuildingLoader.h"

#include "engine/base/CDebug.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "game/city/scene/buildings/CCityBuildingVariant.h"

namespace Brinmoor {

using OrvelEngine::CDebug;
using OrvelEngine::EBundleCacheType;

CCityBuildingLoader::CCityBuildingLoader(OrvelEngine::CBundleManagerBase* bundles) : bundleManager(bundles) {
    buildingVariantRequests.reserve(DataSize);
}

void CCityBuildingLoader::LoadBuildingVariantAsync(int64_t id, const OrvelEngine::SBundleLink& link,
                                                   COnTemplate onComplete) {
    if (!loadedVariants.contains(id)) {
        const auto waiting = buildingVariantRequests.find(id);
        if (waiting != buildingVariantRequests.end()) {
            waiting->second.push_back(std::move(onComplete));
            return;
        }
        // The list has to exist before the load starts, since LoadAsync may call back at once and
        // Arrive looks for it.
        std::vector<COnTemplate>& list = buildingVariantRequests[id];
        list.reserve(RequestSize);
        list.push_back(std::move(onComplete));
        // A template that was loaded once is in the cache: the same call then answers before it returns.
        onComplete = {};
    }
    if (models) {
        models->LoadAsync(
            link, {this, [this, id, onComplete](CCityBuildingVariant* model) { Arrive(id, model, onComplete); }});
        return;
    }
    if (!bundleManager) {
        CDebug::LogError("The building models have no bundle manager");
        // Null goes through Arrive like any other result, so the list is cleared and the next
        // request tries again.
        Arrive(id, nullptr, std::move(onComplete));
        return;
    }
    bundleManager->LoadItemAsync<CCityBuildingVariant>(
        link,
        {this, [this, id, onComplete](CCityBuildingVariant* model,
                                      const std::shared_ptr<void>&) { Arrive(id, model, onComplete); }},
        EBundleCacheType::TemporaryCache);
}

void CCityBuildingLoader::LoadBuildingVariant(int64_t id, const OrvelEngine::SBundleLink& link,
                                              COnTemplate onComplete) {
    // With neither source set, the callback gets null before this returns.
    CCityBuildingVariant* const model =
        models          ? models->Load(link)
        : bundleManager ? bundleManager->LoadItem<CCityBuildingVariant>(link, EBundleCacheType::TemporaryCache)
                        : nullptr;
    loadedVariants.insert(id);
    onComplete(model);
}

void CCityBuildingLoader::Arrive(int64_t id, CCityBuildingVariant* model, const COnTemplate& alone) {
    const auto waiting = buildingVariantRequests.find(id);
    if (waiting == buildingVariantRequests.end()) {
        if (alone)
            alone(model);
        return;
    }
    // Taken out first: a callback may ask for the same model again.
    std::vector<COnTemplate> callbacks = std::move(waiting->second);
    buildingVariantRequests.erase(waiting);
    // A load that brings null leaves the id unmarked, so the next request opens a new list and
    // loads again.
    if (model)
        loadedVariants.insert(id);
    for (const COnTemplate& callback : callbacks)
        callback(model);
}

}  // namespace Brinmoor
