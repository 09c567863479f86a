/*
 * Fills a slot with a copy of its model, taken from a pool kept by name. When the pool has no such
 * name, the slot shows its placeholder and asks the bundle manager; the arriving model founds the
 * pool entry, and the load runs again, now finding it. `Init` must come before a load, as it sets
 * the pool. Copies given back wait in the pool for the next slot, until a long time without use
 * clears them.
 */
#include "engine/core/CAsyncAsset.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

namespace OrvelEngine {

// The pool

Node& CAssetPoolResource::Get() {
    LastUseTime = Time::Now();
    while (!items.empty()) {
        const Ref<Node> spare = items.front();
        items.pop_front();
        // A spare whose node is gone by now is dropped, and the next one is tried.
        if (spare)
            return *spare;
    }
    return Platform::Instantiate(*templateNode);
}

void CAssetPoolResource::Add(Node& copy) {
    LastUseTime = Time::Now();
    items.emplace_back(copy);
}

Node* CAssetsPool::Get(const std::string& assetPath) {
    const auto found = pool.find(assetPath);
    return found != pool.end() ? &found->second.Get() : nullptr;
}

void CAssetsPool::Return(const std::string& assetPath, Node& copy) {
    if (const auto found = pool.find(assetPath); found != pool.end())
        found->second.Add(copy);
}

void CAssetsPool::AddNewPool(const std::string& assetPath, Node& original) {
    pool.try_emplace(assetPath, original);
}

void CAssetsPool::TryClearOldAssets() {
    const float now = Time::Now();
    // Only the spares go. The entry and its model stay, so the name can still be served without
    // another load.
    for (auto& [path, resource] : pool)
        if (now > resource.LastUseTime + unusedSeconds)
            resource.Clear();
}

// The placeholder

void CAsyncAssetPlaceholder::SetActive(bool state) {
    // A hide still waiting from before would otherwise switch off a placeholder that has just been
    // shown again.
    hiding.Stop();
    if (state) {
        Owner().SetActive(true);
        PlayParticles(true);
    } else if (disableDelay > 0 && Owner().IsActive()) {
        PlayParticles(false);
        hiding = Start(HideLater(disableDelay));
    } else {
        Owner().SetActive(false);
    }
}

void CAsyncAssetPlaceholder::PlayParticles(bool play) {
    for (const OptionalRef<ParticleSystem>& system : particles)
        if (system)
            play ? system->Play() : system->Stop(StopBehavior::StopEmitting);
}

Routine CAsyncAssetPlaceholder::HideLater(float seconds) {
    co_await WaitSeconds(seconds);
    Owner().SetActive(false);
}

// The slot

void CAsyncAsset::Init(CAssetsPool& assetsPool) {
    pool = &assetsPool;
    if (placeholderGraphics)
        placeholderGraphics->Init();
}

void CAsyncAsset::DoLoad(Callback<Node*> onComplete) {
    onCompleteLoadAction = std::move(onComplete);
    // The old copy goes back first, so this same load may take it out again.
    ReturnObject();
    Node* const copy = pool->Get(AssetPath());
    if (!copy) {
        SetActivePlaceholderGraphics(true);
        bundleManagerSource->BundleManager().LoadItemAsync<Node>(
            bundleLink, {this, [this](Node* model, std::shared_ptr<void>) { ModelArrived(model); }});
        return;
    }
    SetActivePlaceholderGraphics(false);
    copy->SetParent(&Owner(), Keep::LocalPose);
    copy->SetLocalRotation(noRotation);
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalScale(Vec3(1));
    currentObject = copy;
    // The field is emptied before the call, so that a callback which starts another load does not
    // have its new callback wiped afterwards.
    std::exchange(onCompleteLoadAction, nullptr)(&Owner());
}

void CAsyncAsset::ModelArrived(Node* model) {
    if (destroyed)
        return;
    if (!model)
        return;  // nothing to pool: the placeholder stays, and a later load asks again
    // If another slot's request for the same name arrived earlier, its model stays and this one is
    // not used.
    pool->AddNewPool(AssetPath(), *model);
    DoLoad(onCompleteLoadAction);
}

void CAsyncAsset::ReturnObject() {
    // The copy is filed under the name that the link has now, so `bundleLink` must not change
    // while a copy is out.
    if (currentObject)
        pool->Return(AssetPath(), *currentObject);
    currentObject = nullptr;
}

void CAsyncAsset::SetActivePlaceholderGraphics(bool state) {
    if (placeholderGraphics)
        placeholderGraphics->SetActive(state);
}

void CAsyncAsset::OnDestroy() {
    destroyed = true;
    onCompleteLoadAction = nullptr;
}

DEFINE_COMPONENT(CAsyncAsset)
DEFINE_COMPONENT(CAssetPlaceholder)
DEFINE_COMPONENT(CAsyncAssetPlaceholder)

}  // namespace OrvelEngine
