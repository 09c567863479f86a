/*
 * Registers the bundle records in two databases keyed by id, one for normal and one for scene
 * bundles, and answers the other calls from them. DoInit has to run first, since an id it has not
 * registered is only logged and treated as absent. DoLoadBundles widens the ids by their
 * dependencies, gives each bundle a loader and starts LoadRoutine, which only brings the bundles
 * onto the device. Opening them is a second step that the caller takes through the request's
 * UnpackBundles. An opened bundle is then held by its CBundleInfo, the shared state behind the
 * loaded checks, Unload and the lookup of single assets.
 */
#include "engine/core/bundles/CBundleManagerBase.h"

#include "engine/base/CDebug.h"
#include "engine/core/CConfigOrvel.h"
#include "platform/assets/Assets.h"
#include "platform/scene/ComponentType.h"

namespace OrvelEngine {
namespace {

/// The switches as a build without the asset has them.
const CConfigOrvel& Switches() {
    // Static, so that the returned reference stays valid after the call.
    static const CConfigOrvel defaults;
    const std::shared_ptr<CConfigOrvel> config = CConfigOrvel::Instance();
    return config ? *config : defaults;
}

}  // namespace

// Registration and queries

void CBundleManagerBase::DoInit() {
    // Without the build's bundles (as in a test with assets of its own) nothing is open and nothing is completed.
    Assets* const assets = dynamic_cast<Assets*>(Stage::Current().Find<AssetSource>());
    const BundleCatalog* const catalog = assets ? &assets->Catalog() : nullptr;
    const auto add = [&](std::map<int, CBundleInfo>& db, const std::shared_ptr<CAssetBundleBase>& record) {
        // A record whose crc is already set keeps its own crc, hash and size; only a crc of 0 is
        // filled in from the catalog.
        if (catalog)
            if (const BundleRecord* const built = catalog->Find(record->filename); built && record->crc == 0) {
                record->crc = built->crc;
                record->currentHash128 = built->hash;
                // Rounds up, so a small bundle does not count as nothing: a size of 1 gives 1,
                // 1000 gives 1 and 2001 gives 3.
                record->sizeInKb = (built->size + 999) / 1000;
            }
        // A second record with the same id in the same list replaces the first one here.
        CBundleInfo& info = db[record->Id()];
        info.OrvelBundle = record;
        // A bundle that is already open counts as loaded from the start.
        info.SetBundle(assets ? assets->FindBundle(record->filename) : nullptr);
    };
    // A scene record in the normal list is logged and left out of the database, so GetBundleInfo
    // finds it only if it is also in the scene list. Neither list may hold a null record, because
    // its id is read without a check.
    for (const std::shared_ptr<CAssetBundleBase>& record : bundles) {
        if (std::dynamic_pointer_cast<CSceneAssetBundleBase>(record))
            CDebug::LogError(fmt::format("Bundle {} je scene budnle, a nemuze by v poli pro klasické bundly",
                                         GetBundleName(record->Id())));
        else
            add(bundlesDb, record);
    }
    for (const std::shared_ptr<CSceneAssetBundleBase>& record : sceneBudnles)
        add(sceneBundlesDb, record);
}

// Normal bundles are searched first, so they win when an id is in both databases. The pointer
// stays good while the manager lives: entries are never erased, and a std::map does not move its
// elements. Loaders rely on this, as they keep a reference to the info.
CBundleManagerBase::CBundleInfo* CBundleManagerBase::GetBundleInfo(int id) {
    if (const auto found = bundlesDb.find(id); found != bundlesDb.end())
        return &found->second;
    if (const auto found = sceneBundlesDb.find(id); found != sceneBundlesDb.end())
        return &found->second;
    CDebug::LogError(fmt::format("Bundle {} není v databázi", GetBundleName(id)));
    return nullptr;
}

bool CBundleManagerBase::UsesBundles() {
    return Switches().UseBundles;
}

// The switches are asked before the delivery service. True does not mean that a remote bundle has
// been fetched: without pack delivery it counts as cached although its loader still goes over
// HTTP.
bool CBundleManagerBase::DoIsBundleCached(int id) {
    const CBundleInfo* const info = GetBundleInfo(id);
    if (!info || !info->OrvelBundle)
        return false;
    const CConfigOrvel& switches = Switches();
    if (switches.BundleOfflineMode || !switches.UseBundles)
        return true;
    if (info->OrvelBundle->DeliveryType() == EBundleType::Local || !switches.AllowBundlePAD)
        return true;
    // A missing service or one that throws means not cached, so the bundle lands in the request's
    // download list instead of breaking the query.
    try {
        return assetDelivery && assetDelivery->IsPackDownloaded(info->OrvelBundle->filename);
    } catch (const std::exception& error) {
        CDebug::LogWarning(error.what());
        return false;
    }
}

bool CBundleManagerBase::DoIsBundleLoaded(int id) {
    // Comes before the lookup, so with bundles off even an unregistered id counts as loaded and
    // nothing is logged.
    if (!UsesBundles())
        return true;
    const CBundleInfo* const info = GetBundleInfo(id);
    return info && info->IsLoaded();
}

// True for an empty list, and stops at the first bundle that is not cached.
bool CBundleManagerBase::AreBundlesCached(std::span<const int> ids) {
    return std::ranges::all_of(ids, [this](int id) { return IsBundleCached(id); });
}

bool CBundleManagerBase::AreBundlesLoaded(std::span<const int> ids) {
    return std::ranges::all_of(ids, [this](int id) { return IsBundleLoaded(id); });
}

// Goes one level deep: the dependencies of a dependency are not followed. Unregistered ids are
// dropped, so callers may dereference GetBundleInfo for every id of the result. A dependency
// shared by two bundles is in the set once, and its size is therefore counted once.
OrderedSet<int> CBundleManagerBase::GetAllBundlesWithDependencies(std::span<const int> ids) {
    OrderedSet<int> all;
    for (const int id : ids) {
        const CBundleInfo* const info = GetBundleInfo(id);
        if (!info)
            continue;
        all.Add(id);
        for (const std::shared_ptr<CAssetBundleBase>& dependency : info->OrvelBundle->Dependencies())
            if (dependency && GetBundleInfo(dependency->Id()))
                all.Add(dependency->Id());
    }
    return all;
}

float CBundleManagerBase::GetBundleSizeExceptLoadedInMb(std::span<const int> ids) {
    float size = 0;
    for (const int id : GetAllBundlesWithDependencies(ids))
        if (!IsBundleCached(id))
            size += GetBundleInfo(id)->OrvelBundle->CachedSizeInMb();
    return size;
}

// Counts every bundle of the set, including those already cached or loaded.
int64_t CBundleManagerBase::GetBundleSize(std::span<const int> ids) {
    int64_t size = 0;
    for (const int id : GetAllBundlesWithDependencies(ids))
        size += GetBundleInfo(id)->OrvelBundle->SizeInKb();
    return size;
}

std::vector<int> CBundleManagerBase::GetLoadedBundleIds() const {
    std::vector<int> ids;
    for (const std::map<int, CBundleInfo>* db : {&bundlesDb, &sceneBundlesDb})
        for (const auto& [id, info] : *db)
            if (info.IsLoaded() && std::ranges::count(ids, id) == 0)
                ids.push_back(id);
    return ids;
}

std::vector<int> CBundleManagerBase::GetAllBundleIds() const {
    std::vector<int> ids;
    for (const std::shared_ptr<CAssetBundleBase>& record : bundles)
        if (bundlesDb.contains(record->Id()))
            ids.push_back(record->Id());
    for (const std::shared_ptr<CSceneAssetBundleBase>& record : sceneBudnles)
        ids.push_back(record->Id());
    return ids;
}

// Nothing for an unregistered id, a normal bundle, or a scene bundle without scenes.
std::optional<std::string> CBundleManagerBase::GetBundleSceneName(int id) {
    const CBundleInfo* const info = GetBundleInfo(id);
    const auto scenes = info ? std::dynamic_pointer_cast<CSceneAssetBundleBase>(info->OrvelBundle) : nullptr;
    if (!scenes || scenes->ContainingScenes().empty())
        return std::nullopt;
    return scenes->RootSceneName();
}

std::optional<std::vector<std::string>> CBundleManagerBase::GetScenesInBundle(int id) const {
    const auto found = sceneBundlesDb.find(id);
    if (found == sceneBundlesDb.end())
        return std::nullopt;
    // The static cast holds because DoInit fills this database from the scene list alone.
    return std::static_pointer_cast<CSceneAssetBundleBase>(found->second.OrvelBundle)->ContainingScenes();
}

void CBundleManagerBase::Unload(int id, bool unloadAll) {
    CBundleInfo* const info = GetBundleInfo(id);
    if (!info || !info->IsLoaded())
        return;
    // The platform's templates always die with their bundle; other assets live on while something holds them.
    static_cast<void>(unloadAll);
    // The bundle is unloaded while the info still refers to it; clearing the info afterwards makes
    // IsLoaded false. Cache entries are not removed here: GetObjectFromCache checks the bundle of
    // each entry before it uses the asset.
    Assets::Current().Unload(*info->Bundle);
    info->SetBundle(nullptr);
}

// Keeps the version named by currentHash128, which DoInit may have to fill in first. Every load
// request runs this, even with bundles off.
void CBundleManagerBase::ClearOldBundles() {
    for (const std::shared_ptr<CAssetBundleBase>& record : bundles)
        BundleRequest::ClearOtherVersions(record->filename, record->currentHash128);
    for (const std::shared_ptr<CSceneAssetBundleBase>& record : sceneBudnles)
        BundleRequest::ClearOtherVersions(record->filename, record->currentHash128);
}

// Requests

std::shared_ptr<CBundleManagerBase::CBundleRequest> CBundleManagerBase::DoLoadBundles(std::vector<int> ids,
                                                                                      bool oneAtATime) {
    ClearOldBundles();
    auto request = std::make_shared<CBundleRequest>(*this);
    // The lists stay unset, so the request is neither processing nor failed, and unpacking it does
    // nothing.
    if (!UsesBundles())
        return request;
    // A dependency that failed to open before must not let a retry pass as done.
    const OrderedSet<int> all = GetAllBundlesWithDependencies(ids);
    const std::vector<int> wanted(all.begin(), all.end());
    // An empty list passes too, so a request for nothing but unregistered ids also returns without
    // loaders.
    if (AreBundlesLoaded(wanted))
        return request;
    auto [load, download] = GetBundleRequests(wanted);
    // Both lists must be set before the routine starts, because it dereferences BundlesToLoad. The
    // routine holds its own share of the request, which therefore outlives a caller that drops the
    // handle.
    request->BundlesToLoad = std::move(load);
    request->BundlesToDownload = std::move(download);
    Start(LoadRoutine(request, oneAtATime));
    return request;
}

std::pair<CBundleManagerBase::Loaders, CBundleManagerBase::Loaders>
CBundleManagerBase::GetBundleRequests(std::span<const int> ids) {
    std::pair<Loaders, Loaders> lists;
    for (const int id : ids) {
        // A bundle that is neither loaded nor cached has this one loader in both lists, so
        // download and load progress describe the same work.
        const std::shared_ptr<CLoadingBundleBase> loader = MakeLoader(*GetBundleInfo(id));
        if (!IsBundleLoaded(id))
            lists.first.push_back(loader);
        if (!IsBundleCached(id))
            lists.second.push_back(loader);
    }
    return lists;
}

// Offline mode overrides the delivery type and reads everything from the build. Otherwise a
// PlayDelivery bundle uses the pack loader only while AllowBundlePAD is on, and goes over HTTP
// like a remote one when it is off.
std::shared_ptr<CBundleManagerBase::CLoadingBundleBase> CBundleManagerBase::MakeLoader(CBundleInfo& info) {
    const CConfigOrvel& switches = Switches();
    const auto legacy = [&](bool web) {
        auto loader = std::make_shared<CLoadingBundleLegacy>(info, *this);
        // Init comes before the loader is handed out, as its StartDownload and progress methods
        // dereference the inner loader.
        loader->Init(web);
        return loader;
    };
    if (switches.BundleOfflineMode)
        return legacy(false);
    switch (info.OrvelBundle->DeliveryType()) {
    case EBundleType::Remote: return legacy(true);
    case EBundleType::PlayDelivery:
        if (switches.AllowBundlePAD)
            return std::make_shared<CLoadingBundlePad>(info, *this);
        return legacy(true);
    case EBundleType::Local: return legacy(false);
    }
    throw std::out_of_range(fmt::format("Bundle {} has no such delivery", GetBundleName(info.OrvelBundle->Id())));
}

// Not a coroutine itself, so an unknown delivery type throws at the call and not when the routine
// is first resumed.
Routine CBundleManagerBase::GetBundleLoadHandle(std::shared_ptr<CLoadingBundleBase> loader) {
    const EBundleType delivery = loader->OrvelBundle()->DeliveryType();
    if (delivery != EBundleType::Local && delivery != EBundleType::PlayDelivery && delivery != EBundleType::Remote)
        throw std::out_of_range(fmt::format("Bundle {} has no such delivery", loader->OrvelBundle()->Id()));
    return DownloadOrPrepareBundleAsync(std::move(loader));
}

// Takes the loader by value, which keeps it alive in the coroutine while the download is
// suspended.
Routine CBundleManagerBase::DownloadOrPrepareBundleAsync(std::shared_ptr<CLoadingBundleBase> loader) {
    loader->StartDownload();
    co_await loader->UpdateDownload();
}

Routine CBundleManagerBase::LoadRoutine(std::shared_ptr<CBundleRequest> request, bool oneAtATime) {
    // The reference stays valid across the waits because the coroutine's own `request` keeps the
    // list's owner alive.
    const std::vector<std::shared_ptr<CLoadingBundleBase>>& loaders = *request->BundlesToLoad;
    for (const std::shared_ptr<CLoadingBundleBase>& loader : loaders) {
        if (oneAtATime)
            co_await GetBundleLoadHandle(loader);
        else
            Start(GetBundleLoadHandle(loader));
    }
    // Polls once a frame until no loader is Running. Loaders are looked at in order and the pass
    // ends at the first running one, so a failure is acted on once all loaders before it have
    // stopped running.
    while (true) {
        bool running = false;
        for (const std::shared_ptr<CLoadingBundleBase>& loader : loaders) {
            if (loader->Result() == EBundleLoadResult::Running) {
                running = true;
                break;
            }
            if (loader->Failed()) {
                // One failure ends the whole attempt: every loader is aborted, including those
                // that had finished.
                for (const std::shared_ptr<CLoadingBundleBase>& other : loaders)
                    other->Abort();
                co_return;
            }
        }
        if (!running)
            co_return;
        co_await NextFrame();
    }
}

// Gives each loader a routine with its own share, so it can finish unpacking without the request's
// list.
Routine CBundleManagerBase::UnpackAlone(std::shared_ptr<CLoadingBundleBase> loader) {
    co_await loader->UnpackBundle();
}

// Requests' state

float CBundleManagerBase::CBundleRequest::SizeOf(const Loaders& loaders) {
    float size = 0;
    if (loaders)
        for (const std::shared_ptr<CLoadingBundleBase>& loader : *loaders)
            size += loader->OrvelBundle()->CachedSizeInMb();
    return size;
}

// An average weighted by size. With 30 MB at 0.5 and 10 MB at 1, done is 15 + 10 = 25 and the
// result 25 / 40 = 0.625. A missing or empty list, or a total of 0, reads as complete, which also
// avoids dividing by zero.
float CBundleManagerBase::CBundleRequest::ProgressOf(const Loaders& loaders, float total,
                                                     float (CLoadingBundleBase::*progress)() const) {
    if (!loaders || loaders->empty() || total <= 0)
        return 1;
    float done = 0;
    for (const std::shared_ptr<CLoadingBundleBase>& loader : *loaders)
        done += ((*loader).*progress)() * loader->OrvelBundle()->CachedSizeInMb();
    return std::clamp(done / total, 0.0f, 1.0f);
}

float CBundleManagerBase::CBundleRequest::DownloadProgress() const {
    return ProgressOf(BundlesToDownload, SizeToDownloadInMb(), &CLoadingBundleBase::DownloadProgress);
}

float CBundleManagerBase::CBundleRequest::LoadProgress() const {
    return ProgressOf(BundlesToLoad, TotalSizeInMb(), &CLoadingBundleBase::LoadProgress);
}

// A loader that still has the result None ends the search, hiding errors of the loaders after it:
// Downloaded, NetworkError gives NetworkError, but None, NetworkError gives None. Failed also asks
// the loaders' flags and so does not depend on this order.
EBundleLoadResult CBundleManagerBase::CBundleRequest::Error() const {
    if (!BundlesToLoad || !BundlesToDownload)
        return EBundleLoadResult::None;
    for (const std::shared_ptr<CLoadingBundleBase>& loader : *BundlesToLoad) {
        const EBundleLoadResult result = loader->Result();
        if (result == EBundleLoadResult::None)
            return EBundleLoadResult::None;
        if (result != EBundleLoadResult::Running && result != EBundleLoadResult::Downloaded &&
            result != EBundleLoadResult::Done)
            return result;
    }
    return EBundleLoadResult::None;
}

bool CBundleManagerBase::CBundleRequest::Failed() const {
    if (!BundlesToLoad || !BundlesToDownload || BundlesToLoad->empty())
        return false;
    // Both are needed: the flag belongs to the loader itself, while a legacy loader's Result comes
    // from its inner loader, so an error can show in one and not the other.
    return std::ranges::any_of(*BundlesToLoad, &CLoadingBundleBase::Failed) || Error() != EBundleLoadResult::None;
}

// False as soon as there is an error, even while other loaders are still Running. It therefore
// does not mean success; callers check Failed next.
bool CBundleManagerBase::CBundleRequest::IsProcessing() const {
    if (Error() != EBundleLoadResult::None || !BundlesToLoad || Failed())
        return false;
    return std::ranges::any_of(*BundlesToLoad, [](const std::shared_ptr<CLoadingBundleBase>& loader) {
        return loader->Result() == EBundleLoadResult::Running;
    });
}

// Uses the request after each wait, so the caller must keep the request alive until this ends.
// Bundles opened before an error stay open.
Routine CBundleManagerBase::CBundleRequest::UnpackBundles() {
    if (!BundlesToLoad)
        co_return;
    // A copy, so the loop and its loaders survive a change of BundlesToLoad during a wait.
    const std::vector<std::shared_ptr<CLoadingBundleBase>> loaders = *BundlesToLoad;
    for (const std::shared_ptr<CLoadingBundleBase>& loader : loaders) {
        // The bundle may have been opened since the request was made, for example through another
        // request.
        if (bundleManager.IsBundleLoaded(loader->OrvelBundle()->Id()))
            continue;
        co_await loader->UnpackBundle();
        if (Error() != EBundleLoadResult::None)
            co_return;
    }
}

// Starts all the unpacking at once, so unlike UnpackBundles an error in one does not keep the
// others from starting.
void CBundleManagerBase::CBundleRequest::UnpackBundlesNonBlocking() {
    if (!BundlesToLoad)
        return;
    for (const std::shared_ptr<CLoadingBundleBase>& loader : *BundlesToLoad)
        if (!bundleManager.IsBundleLoaded(loader->OrvelBundle()->Id()))
            bundleManager.Start(bundleManager.UnpackAlone(loader));
}

void CBundleManagerBase::CBundleRequest::Abort() {
    if (BundlesToLoad)
        for (const std::shared_ptr<CLoadingBundleBase>& loader : *BundlesToLoad)
            loader->Abort();
}

// Single assets

Platform::Bundle* CBundleManagerBase::FindLoadedBundle(const SBundleLink& link, std::string_view typeName,
                                                       bool forAsync) {
    // Looked up before the switch is tested, so an unregistered id is logged even with bundles
    // off. With bundles off the null result gets no message of its own.
    CBundleInfo* const info = GetBundleInfo(link.BundleId);
    if (!UsesBundles())
        return nullptr;
    if (info && info->IsLoaded())
        return info->Bundle.Get();
    // The messages end with the stack trace, which the platform does not keep.
    constexpr std::string_view stackTrace;
    if (forAsync)
        CDebug::LogError(fmt::format("Nepodařilo se najít bundle {} pro {} {}", GetBundleName(link.BundleId),
                                     link.Object.FileName(), stackTrace));
    else
        CDebug::LogError(fmt::format("Object {0} typu {1} Nepodařilo se najít bundle {2} pro {3} {4}",
                                     link.Object.FileName(), typeName, GetBundleName(link.BundleId),
                                     link.Object.FileName(), stackTrace));
    return nullptr;
}

void CBundleManagerBase::LogMissing(const SBundleLink& link, std::string_view typeName, bool async) const {
    if (async)
        CDebug::LogError(fmt::format("object {0} typu {1} nebyl nalezen v bundu {2}", link.Object.FileName(), typeName,
                                     GetBundleName(link.BundleId)));
    else
        CDebug::LogError(fmt::format("Object {0} typu {1} nebyl nalezen v bundu {2}", link.Object.FileName(), typeName,
                                     GetBundleName(link.BundleId)));
}

// The span looks into the cache's own vector, so it must be used before anything is added to or
// cleared from that cache. The type None has no cache and yields an empty span.
std::span<const CBundleManagerBase::SCachedObject> CBundleManagerBase::CachedObjects(const SBundleLink& link,
                                                                                     EBundleCacheType cacheType) const {
    const ObjectCache* const cache = cacheType == EBundleCacheType::Persistent       ? &persistentCache
                                     : cacheType == EBundleCacheType::TemporaryCache ? &temporalryCache
                                                                                     : nullptr;
    if (!cache)
        return {};
    const auto bundle = cache->find(link.BundleId);
    if (bundle == cache->end())
        return {};
    const auto objects = bundle->second.find(link.Object.FileName());
    if (objects == bundle->second.end())
        return {};
    return objects->second;
}

void CBundleManagerBase::AddToCache(const SBundleLink& link, const std::shared_ptr<Asset>& asset,
                                    Platform::Bundle& from, EBundleCacheType cacheType) {
    if (!asset || cacheType == EBundleCacheType::None)
        return;
    ObjectCache& cache = cacheType == EBundleCacheType::Persistent ? persistentCache : temporalryCache;
    const std::string& key = cacheType == EBundleCacheType::Persistent ? link.Object.FileName() : asset->name;
    std::vector<SCachedObject>& objects = cache[link.BundleId][key];
    const SCachedObject entry{asset, &from};
    // Entries compare by asset alone, so loading the same asset again does not add it twice.
    if (std::ranges::count(objects, entry) == 0)
        objects.push_back(entry);
}

// Releases only the cache's share of each asset; other holders keep theirs. None clears nothing.
void CBundleManagerBase::ClearCache(EBundleCacheType cacheType) {
    if (cacheType == EBundleCacheType::Persistent)
        persistentCache.clear();
    else if (cacheType == EBundleCacheType::TemporaryCache)
        temporalryCache.clear();
}

// Empties the caches but does not close the open bundles.
void CBundleManagerBase::OnDestroy() {
    persistentCache.clear();
    temporalryCache.clear();
}

DEFINE_COMPONENT(CBundleManagerBase)

}  // namespace OrvelEngine
