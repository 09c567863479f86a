/// Parts of traffic vehicles and factory buildings whose models lie in bundles: a slot shows a placeholder while its
/// model loads, then a copy of the model placed exactly on it. Copies are shared through one `CAssetsPool` per game, by
/// the model's name; only the first request for a name loads the model.
#pragma once

#include "engine/core/bundles/CBundleManagerBase.h"
#include "platform/particles/ParticleSystem.h"

#include <deque>
#include <map>

namespace OrvelEngine {

/// What reaches the game's bundle manager for those below the game.
class IBundleManagerSource {
public:
    virtual ~IBundleManagerSource() = default;
    virtual CBundleManagerBase& BundleManager() = 0;
};

/// Whatever names the bundle links that it needs, so that lists of them can be gathered.
class IIHaveBundleLinks {
public:
    virtual ~IIHaveBundleLinks() = default;
    virtual std::vector<SBundleLink> GetBundleLinks() const = 0;
};

/// Shows a placeholder while the model of its link loads.
class IWantPlaceholderGraphics {
public:
    virtual ~IWantPlaceholderGraphics() = default;
    virtual const SBundleLink& BundleLink() const = 0;
};

/// Marks what stands in for a model.
class CAssetPlaceholder : public Component {
    COMPONENT(CAssetPlaceholder, Component)
};

/// Spare copies of one model, and the model they are made from.
class CAssetPoolResource {
public:
    explicit CAssetPoolResource(Node& original) : templateNode(&original) {}

    /// The oldest spare copy, or a new one.
    Node& Get();
    void Add(Node& copy);
    /// Forgets the spare copies, which stay where they are.
    void Clear() { items.clear(); }

    /// Game time of the last take or give-back.
    float LastUseTime = 0;

private:
    std::deque<Ref<Node>> items;
    Ref<Node> templateNode;
};

class CAssetsPool {
public:
    /// Forgotten after this long without use, in seconds of game time.
    static constexpr float unusedSeconds = 300;

    /// Null while the name has no model.
    Node* Get(const std::string& assetPath);
    /// Ignored for a name without a model.
    void Return(const std::string& assetPath, Node& copy);
    /// The first model of a name stays.
    void AddNewPool(const std::string& assetPath, Node& original);
    void TryClearOldAssets();

private:
    std::map<std::string, CAssetPoolResource, std::less<>> pool;
};

/// Shows and hides what stands in for the model while it loads.
class CAsyncAssetPlaceholder : public Component {
public:
    void Init() { Owner().SetActive(false); }
    /// Showing plays `particles`; hiding stops them and waits `disableDelay` seconds, so that those already out play
    /// on.
    void SetActive(bool state);

    std::vector<OptionalRef<ParticleSystem>> particles;
    float disableDelay = 0;

private:
    Routine HideLater(float seconds);
    void PlayParticles(bool play);

    COMPONENT(CAsyncAssetPlaceholder, Component, particles, disableDelay)

    RoutineHandle hiding;
};

class CAsyncAsset : public Component, public IWantPlaceholderGraphics, public IIHaveBundleLinks {
public:
    void Construct(IBundleManagerSource& game) { bundleManagerSource = &game; }
    void Init(CAssetsPool& assetsPool);
    /// Calls back with this slot's node once a copy is in place. Without a model, the placeholder stays.
    void DoLoad(Callback<Node*> onComplete);
    void ReturnObject();
    /// A model that arrives later is still pooled and shown, without the call back.
    void CancelLoad() { onCompleteLoadAction = nullptr; }
    void SetActivePlaceholderGraphics(bool state);

    const SBundleLink& BundleLink() const override { return bundleLink; }
    std::vector<SBundleLink> GetBundleLinks() const override { return {bundleLink}; }
    const std::string& AssetPath() const { return bundleLink.Object.FileName(); }
    Node* CurrentObject() const { return currentObject.Get(); }

    SBundleLink bundleLink;
    OptionalRef<CAsyncAssetPlaceholder> placeholderGraphics;

private:
    void OnDestroy() override;
    void ModelArrived(Node* model);

    COMPONENT(CAsyncAsset, Component, bundleLink, placeholderGraphics)

    IBundleManagerSource* bundleManagerSource = nullptr;
    CAssetsPool* pool = nullptr;
    Ref<Node> currentObject;
    bool destroyed = false;
    Callback<Node*> onCompleteLoadAction;
};

}  // namespace OrvelEngine
