/// The scene-object pools of a game mode, named by an enumeration, each filled with the pool-id templates that chosen
/// asset bundles hold.
#pragma once

#include "engine/core/CAsyncAsset.h"
#include "engine/core/CConfigOrvel.h"
#include "engine/core/CPoolControllerBase.h"

#include <set>

namespace OrvelEngine {

template <class TId>
class CPoolHolder {
public:
    struct CPoolWrapper {
        TId id{};
        CPoolControllerBase controller;
        std::vector<SBundleLink> bundleLinks;
        FIELDS(id, controller, bundleLinks)
    };

    /// Done as soon as it is made; a routine can await it.
    class CGetPoolIdsResult {
    public:
        /// Without an allowed set every link counts.
        CGetPoolIdsResult(CBundleManagerBase& bundleManager, std::span<const SBundleLink> links,
                          const std::set<int>* allowed) {
            for (const SBundleLink& link : links)
                if (!allowed || allowed->contains(link.BundleId))
                    if (CPoolIdBase* const found =
                            bundleManager.LoadItem<CPoolIdBase>(link, EBundleCacheType::Persistent))
                        Result.push_back(found);
            isDone = true;
        }

        bool IsDone() const { return isDone; }

        std::vector<CPoolIdBase*> Result;

    private:
        bool isDone = false;
    };

    virtual ~CPoolHolder() = default;

    void Construct(IBundleManagerSource& game) { bundleManagerSource = &game; }

    /// Fills every pool with the templates of these bundles, and of all bundles while bundles are off.
    void InitPool(std::span<const int> bundleIds) {
        const std::set<int> allowed = AllowedBundles(bundleIds);
        for (CPoolWrapper& wrapper : pools) {
            const CGetPoolIdsResult ids(Bundles(), wrapper.bundleLinks, &allowed);
            wrapper.controller.Init(ids.Result, true);
        }
    }

    /// The same, a pool a frame, then calls back.
    Routine InitPoolAsync(std::vector<int> bundleIds, Action onComplete) {
        const std::set<int> allowed = AllowedBundles(bundleIds);
        for (CPoolWrapper& wrapper : pools) {
            const CGetPoolIdsResult ids(Bundles(), wrapper.bundleLinks, &allowed);
            co_await ids;
            wrapper.controller.Init(ids.Result, true);
        }
        onComplete();
    }

    /// Loaded without caching, in link order.
    std::vector<CPoolIdBase*> GetPoolIdsFromBundle(std::span<const SBundleLink> links) {
        std::vector<CPoolIdBase*> ids;
        for (const SBundleLink& link : links)
            if (CPoolIdBase* const found = Bundles().template LoadItem<CPoolIdBase>(link))
                ids.push_back(found);
        return ids;
    }

    virtual std::vector<SBundleLink> GetBundleLinks() const {
        std::vector<SBundleLink> links;
        for (const CPoolWrapper& wrapper : pools)
            links.insert(links.end(), wrapper.bundleLinks.begin(), wrapper.bundleLinks.end());
        return links;
    }

    /// That of the first pool of the id; null when none has it.
    CPoolControllerBase* GetPoolController(TId id) {
        const auto found = std::ranges::find(pools, id, &CPoolWrapper::id);
        return found != pools.end() ? &found->controller : nullptr;
    }

    void Reset() {
        for (CPoolWrapper& wrapper : pools)
            wrapper.controller.Reset();
    }

    void Reinit() {
        for (CPoolWrapper& wrapper : pools)
            wrapper.controller.ReInit();
    }

    std::vector<CPoolWrapper> pools;
    FIELDS(pools)

private:
    CBundleManagerBase& Bundles() const { return bundleManagerSource->BundleManager(); }

    std::set<int> AllowedBundles(std::span<const int> bundleIds) const {
        std::set<int> allowed(bundleIds.begin(), bundleIds.end());
        const std::shared_ptr<CConfigOrvel> switches = CConfigOrvel::Instance();
        if (switches && !switches->UseBundles)
            for (const int id : Bundles().GetAllBundleIds())
                allowed.insert(id);
        return allowed;
    }

    IBundleManagerSource* bundleManagerSource = nullptr;
};

}  // namespace OrvelEngine
