/// Knows every asset bundle of the game, and brings a set of them, with their direct dependencies, onto the device and
/// into memory on request; then takes single assets out of them, keeping what it loaded in one of two caches.
///
///     std::shared_ptr<CBundleRequest> request = manager.LoadBundles({coreId});
///     co_await While([&] { return request->IsProcessing(); });
///     if (!request->Failed())
///         co_await request->UnpackBundles();
///
/// A request is for one attempt: the manager never retries, and callers make a new request to try again.
#pragma once

#include "engine/core/bundles/CAssetBundleBase.h"
#include "engine/core/bundles/IAssetPackDelivery.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/BundleRequest.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/scene/Prefab.h"

#include <map>
#include <optional>
#include <span>

namespace OrvelEngine {

/// Where a loader stands, and why a request failed.
ENUM(EBundleLoadResult, None = 0, Running = 1, Downloaded = 2, Done = 3, NetworkError = 4, FileDontExist = 5,
     InvalidBundle = 6, Aborted = 7, UnpackFailed = 8);

/// Which cache keeps a loaded asset.
ENUM(EBundleCacheType, None = 0, TemporaryCache = 1, Persistent = 2);

/// A scene object comes out of a bundle as a template: the node, or a component on its root.
template <class T>
concept SceneItem = std::same_as<T, Node> || std::derived_from<T, Component>;

template <class T>
using LoadedItem = std::conditional_t<SceneItem<T>, T*, std::shared_ptr<T>>;

class CBundleManagerBase : public Component {
public:
    class CLoadingBundleBase;
    class CLoadingBundleLegacy;
    class CLoadingBundleLocal;
    class CLoadingBundleWeb;
    class CLoadingBundlePad;
    class CBundleRequest;

    struct CBundleInfo {
        bool IsLoaded() const { return Bundle != nullptr; }
        void SetBundle(Platform::Bundle* bundle) { Bundle = bundle; }

        Ref<Platform::Bundle> Bundle;
        std::shared_ptr<CAssetBundleBase> OrvelBundle;
    };

    template <class T>
    using BundleAsyncResult = Callback<LoadedItem<T>, std::shared_ptr<void>>;

    /// Registers the records. Once, before anything else.
    void Init() { DoInit(); }
    /// The app store's delivery; without one, packs are unavailable.
    void SetAssetDelivery(IAssetPackDelivery* service) { assetDelivery = service; }
    IAssetPackDelivery* AssetDelivery() const { return assetDelivery; }

    /// With `oneAtATime` each bundle is fetched after the one before; otherwise all together.
    std::shared_ptr<CBundleRequest> LoadBundles(std::vector<int> ids, bool oneAtATime = false) {
        return DoLoadBundles(std::move(ids), oneAtATime);
    }
    /// Whether it needs no download from the app store.
    bool IsBundleCached(int id) { return DoIsBundleCached(id); }
    bool AreBundlesCached(std::span<const int> ids);
    /// Everything is, while bundles are off.
    bool IsBundleLoaded(int id) { return DoIsBundleLoaded(id); }
    bool AreBundlesLoaded(std::span<const int> ids);
    /// What the bundles and their dependencies still need on the device.
    float GetBundleSizeExceptLoadedInMb(std::span<const int> ids);
    int64_t GetBundleSize(std::span<const int> ids);
    /// Normal bundles first, then scene bundles.
    std::vector<int> GetLoadedBundleIds() const;
    std::vector<int> GetAllBundleIds() const;
    std::optional<std::string> GetBundleSceneName(int id);
    std::optional<std::vector<std::string>> GetScenesInBundle(int id) const;
    /// With `unloadAll` its templates die too.
    void Unload(int id, bool unloadAll);
    /// Drops from the cache every version of each bundle but the current one.
    void ClearOldBundles();
    /// Null, after logging, for an id that is not registered.
    CBundleInfo* GetBundleInfo(int id);

    virtual bool UseFallback() const { return true; }
    /// The bundle's name in every message.
    virtual std::string GetBundleName(int id) const { return std::to_string(id); }

    // Single assets

    template <class T>
    LoadedItem<T> LoadItem(const SBundleLink& link, EBundleCacheType cacheType = EBundleCacheType::None,
                           bool subAssets = false) {
        return DoLoadItem<T>(link, cacheType, subAssets);
    }
    /// A cache hit calls back before this returns; otherwise a later frame does, with null when there is nothing.
    template <class T>
    void LoadItemAsync(const SBundleLink& link, BundleAsyncResult<T> result,
                       EBundleCacheType cacheType = EBundleCacheType::None, bool subAssets = false,
                       std::shared_ptr<void> customData = nullptr) {
        DoLoadItemAsync<T>(link, std::move(result), cacheType, subAssets, std::move(customData));
    }
    /// A copy of the template, below `parent` or at the top of the scene. Null when there is no template.
    template <SceneItem T>
    T* Instantiate(const SBundleLink& link, Node* parent = nullptr, EBundleCacheType cacheType = EBundleCacheType::None,
                   bool subAssets = false) {
        return DoInstantiate<T>(link, parent, cacheType, subAssets);
    }
    void ClearCache(EBundleCacheType cacheType);

    std::vector<std::shared_ptr<CAssetBundleBase>> bundles;
    std::vector<std::shared_ptr<CSceneAssetBundleBase>> sceneBudnles;

protected:
    virtual void DoInit();
    std::shared_ptr<CBundleRequest> DoLoadBundles(std::vector<int> ids, bool oneAtATime);
    bool DoIsBundleCached(int id);
    bool DoIsBundleLoaded(int id);

    template <class T>
    LoadedItem<T> DoLoadItem(const SBundleLink& link, EBundleCacheType cacheType, bool subAssets);
    template <class T>
    void DoLoadItemAsync(const SBundleLink& link, BundleAsyncResult<T> result, EBundleCacheType cacheType,
                         bool subAssets, std::shared_ptr<void> customData);
    template <SceneItem T>
    T* DoInstantiate(const SBundleLink& link, Node* parent, EBundleCacheType cacheType, bool subAssets);

private:
    /// An asset as a cache keeps it: alive while the bundle that it came from is open.
    struct SCachedObject {
        std::shared_ptr<Asset> asset;
        Ref<Platform::Bundle> from;
        bool operator==(const SCachedObject& other) const { return asset == other.asset; }
    };
    using ObjectCache = std::map<int, std::map<std::string, std::vector<SCachedObject>, std::less<>>>;

    OrderedSet<int> GetAllBundlesWithDependencies(std::span<const int> ids);
    using Loaders = std::vector<std::shared_ptr<CLoadingBundleBase>>;
    /// One loader a bundle: those to load and those to download, in the order of the ids.
    std::pair<Loaders, Loaders> GetBundleRequests(std::span<const int> ids);
    std::shared_ptr<CLoadingBundleBase> MakeLoader(CBundleInfo& info);
    Routine GetBundleLoadHandle(std::shared_ptr<CLoadingBundleBase> loader);
    Routine DownloadOrPrepareBundleAsync(std::shared_ptr<CLoadingBundleBase> loader);
    Routine LoadRoutine(std::shared_ptr<CBundleRequest> request, bool oneAtATime);
    Routine UnpackAlone(std::shared_ptr<CLoadingBundleBase> loader);

    /// The open bundle of a registered id, or null after logging why there is none.
    Platform::Bundle* FindLoadedBundle(const SBundleLink& link, std::string_view typeName, bool forAsync);
    std::span<const SCachedObject> CachedObjects(const SBundleLink& link, EBundleCacheType cacheType) const;
    /// The first live object of the cache's set that gives a `T`.
    template <class T>
    LoadedItem<T> GetObjectFromCache(const SBundleLink& link, EBundleCacheType cacheType) const {
        for (const SCachedObject& cached : CachedObjects(link, cacheType))
            if (LoadedItem<T> item = cached.from ? ItemOf<T>(cached.asset) : nullptr)
                return item;
        return nullptr;
    }
    void AddToCache(const SBundleLink& link, const std::shared_ptr<Asset>& asset, Platform::Bundle& from,
                    EBundleCacheType cacheType);
    void LogMissing(const SBundleLink& link, std::string_view typeName, bool async) const;
    static bool UsesBundles();

    template <class T>
    static constexpr std::string_view KindOf() {
        if constexpr (SceneItem<T>)
            return Prefab::kind;
        else
            return T::kind;
    }

    /// The item that an asset gives, or null.
    template <class T>
    static LoadedItem<T> ItemOf(const std::shared_ptr<Asset>& asset) {
        if constexpr (std::same_as<T, Node>) {
            const auto prefab = std::dynamic_pointer_cast<Prefab>(asset);
            return prefab ? &prefab->Root() : nullptr;
        } else if constexpr (SceneItem<T>) {
            const auto prefab = std::dynamic_pointer_cast<Prefab>(asset);
            return prefab ? prefab->Root().Get<T>() : nullptr;
        } else {
            return std::dynamic_pointer_cast<T>(asset);
        }
    }

    void OnDestroy() override;

    COMPONENT(CBundleManagerBase, Component, bundles, sceneBudnles)

    std::map<int, CBundleInfo> bundlesDb;
    std::map<int, CBundleInfo> sceneBundlesDb;
    ObjectCache persistentCache;
    ObjectCache temporalryCache;
    IAssetPackDelivery* assetDelivery = nullptr;
};

/// One bundle of one request: brings it onto the device, then opens it.
class CBundleManagerBase::CLoadingBundleBase {
public:
    CLoadingBundleBase(CBundleInfo& bundleInfo, CBundleManagerBase& bundleManager);
    virtual ~CLoadingBundleBase() = default;

    const std::shared_ptr<CAssetBundleBase>& OrvelBundle() const { return bundleInfo.OrvelBundle; }
    /// Set by an error result, and never cleared.
    bool Failed() const { return failed; }

    virtual std::string ToString() const;
    virtual float DownloadProgress() const = 0;
    virtual float LoadProgress() const = 0;
    virtual EBundleLoadResult Result() const { return result; }
    virtual Routine UpdateDownload() = 0;
    virtual void StartDownload() = 0;
    virtual Routine UnpackBundle() = 0;
    virtual void Abort() = 0;

protected:
    void SetResult(EBundleLoadResult state, std::string_view exception = {});
    /// Takes the opened bundle into the bundle info; a failed open is `failure`.
    void FinishOpen(BundleRequest& request, EBundleLoadResult failure);

    CBundleInfo& bundleInfo;
    CBundleManagerBase& bundleManager;

private:
    EBundleLoadResult result = EBundleLoadResult::None;
    bool failed = false;
};

/// A bundle that comes with the build or over HTTP, through an inner loader of either kind.
class CBundleManagerBase::CLoadingBundleLegacy final : public CLoadingBundleBase {
public:
    using CLoadingBundleBase::CLoadingBundleBase;

    /// Over HTTP from the download address; otherwise from the build, which an Android device reads as a web address.
    CLoadingBundleLegacy& Init(bool web);
    void SetAsWebBundle(const std::string& url);
    void SetAsLocalBundle();

    float DownloadProgress() const override { return loadingBundle->DownloadProgress(); }
    float LoadProgress() const override { return loadingBundle->LoadProgress(); }
    EBundleLoadResult Result() const override { return loadingBundle ? loadingBundle->Result() : OwnResult(); }
    void StartDownload() override { loadingBundle->StartDownload(); }
    Routine UpdateDownload() override;
    Routine UnpackBundle() override;
    void Abort() override { loadingBundle->Abort(); }

private:
    EBundleLoadResult OwnResult() const { return CLoadingBundleBase::Result(); }

    std::unique_ptr<CLoadingBundleBase> loadingBundle;
};

/// A bundle file that comes with the build.
class CBundleManagerBase::CLoadingBundleLocal final : public CLoadingBundleBase {
public:
    CLoadingBundleLocal(CBundleInfo& bundleInfo, CBundleManagerBase& bundleManager);

    float DownloadProgress() const override { return 1; }
    float LoadProgress() const override;
    void StartDownload() override { SetResult(EBundleLoadResult::Running); }
    Routine UpdateDownload() override;
    Routine UnpackBundle() override;
    void Abort() override {}

private:
    std::shared_ptr<BundleRequest> request;
};

/// A bundle fetched into the bundle cache over HTTP, or read from a local path.
class CBundleManagerBase::CLoadingBundleWeb final : public CLoadingBundleBase {
public:
    CLoadingBundleWeb(CBundleInfo& bundleInfo, CBundleManagerBase& bundleManager, std::string url);

    float DownloadProgress() const override;
    float LoadProgress() const override { return isBundleLoaded ? 1 : 0; }
    void StartDownload() override;
    Routine UpdateDownload() override;
    Routine UnpackBundle() override;
    void Abort() override;

private:
    std::shared_ptr<BundleRequest> webRequest;
    std::string downloadUrl;
    bool isBundleLoaded = false;
};

/// A bundle from the app store's asset delivery, which falls back to HTTP where the manager allows it.
class CBundleManagerBase::CLoadingBundlePad final : public CLoadingBundleBase {
public:
    using CLoadingBundleBase::CLoadingBundleBase;

    float DownloadProgress() const override;
    float LoadProgress() const override;
    EBundleLoadResult Result() const override;
    void StartDownload() override;
    Routine UpdateDownload() override;
    Routine UpdateFallback();
    Routine UnpackBundle() override;
    void Abort() override;

private:
    /// Once, and kept.
    void StartFallback();

    std::shared_ptr<IAssetPackRequest> downloadRequest;
    std::shared_ptr<BundleRequest> loadRequest;
    std::unique_ptr<CLoadingBundleLegacy> fallbackLoader;
};

/// The handle of one `LoadBundles`, which the caller polls. A request that needed nothing has no loaders and reads as
/// finished.
class CBundleManagerBase::CBundleRequest {
public:
    explicit CBundleRequest(CBundleManagerBase& bundleManager) : bundleManager(bundleManager) {}

    float SizeToDownloadInMb() const { return SizeOf(BundlesToDownload); }
    float TotalSizeInMb() const { return SizeOf(BundlesToLoad); }
    float DownloadProgress() const;
    float LoadProgress() const;
    bool IsProcessing() const;
    /// The first error of the loaders, in order.
    EBundleLoadResult Error() const;
    bool Failed() const;

    /// Opens the downloaded bundles one after another; stops at the first error.
    Routine UnpackBundles();
    void UnpackBundlesNonBlocking();
    void Abort();

    /// One for each bundle that is not loaded, requested ones before their dependencies.
    std::optional<std::vector<std::shared_ptr<CLoadingBundleBase>>> BundlesToLoad;
    /// One for each that is not cached; the same loader as in `BundlesToLoad`.
    std::optional<std::vector<std::shared_ptr<CLoadingBundleBase>>> BundlesToDownload;

private:
    using Loaders = std::optional<std::vector<std::shared_ptr<CLoadingBundleBase>>>;
    static float SizeOf(const Loaders& loaders);
    static float ProgressOf(const Loaders& loaders, float total, float (CLoadingBundleBase::*progress)() const);

    CBundleManagerBase& bundleManager;
};

// Single assets

template <class T>
LoadedItem<T> CBundleManagerBase::DoLoadItem(const SBundleLink& link, EBundleCacheType cacheType, bool) {
    if (LoadedItem<T> cached = GetObjectFromCache<T>(link, cacheType))
        return cached;
    Platform::Bundle* const bundle = FindLoadedBundle(link, TypeName<T>(), false);
    if (!bundle)
        return nullptr;
    // Names are unique within a kind, so an asset has no others under its name that could hold a `T`.
    const std::shared_ptr<Asset> asset = bundle->FindAsset(KindOf<T>(), link.Object.FileName());
    LoadedItem<T> item = ItemOf<T>(asset);
    if (!item) {
        LogMissing(link, TypeName<T>(), false);
        return nullptr;
    }
    AddToCache(link, asset, *bundle, cacheType);
    return item;
}

template <class T>
void CBundleManagerBase::DoLoadItemAsync(const SBundleLink& link, BundleAsyncResult<T> result,
                                         EBundleCacheType cacheType, bool, std::shared_ptr<void> customData) {
    if (LoadedItem<T> cached = GetObjectFromCache<T>(link, cacheType)) {
        result(cached, customData);
        return;
    }
    Platform::Bundle* const bundle = FindLoadedBundle(link, TypeName<T>(), true);
    if (!bundle) {
        result(nullptr, customData);  // also with bundles off, so that no caller waits for ever
        return;
    }
    using Stored = std::conditional_t<SceneItem<T>, Prefab, T>;
    const Ref<Platform::Bundle> from = bundle;
    bundle->FindLater<Stored>(link.Object.FileName(),
                              {this, [this, link, result, cacheType, customData, from](std::shared_ptr<Stored> asset) {
                                   LoadedItem<T> item = ItemOf<T>(asset);
                                   if (item && from)
                                       AddToCache(link, asset, *from, cacheType);
                                   else
                                       LogMissing(link, TypeName<T>(), true);
                                   result(item, customData);
                               }});
}

template <SceneItem T>
T* CBundleManagerBase::DoInstantiate(const SBundleLink& link, Node* parent, EBundleCacheType cacheType,
                                     bool subAssets) {
    T* const original = DoLoadItem<T>(link, cacheType, subAssets);
    if (!original)
        return nullptr;
    return &Platform::Instantiate(*original, parent);
}

}  // namespace OrvelEngine
