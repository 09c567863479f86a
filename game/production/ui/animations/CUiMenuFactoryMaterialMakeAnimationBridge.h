/// Between the factory menu and the factories' animated cut-aways: it makes each factory's cut-away when it is first
/// needed, keeps one active, and tells it what is in production.
#pragma once

#include "engine/core/IMenuPart.h"
#include "engine/core/bundles/CAssetBundleBase.h"
#include "game/production/ui/animations/CMenuFactoryMaterialInProduction.h"
#include "game/production/ui/menu/IFactoryMenuItem.h"
#include "platform/base/Callback.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Signal.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Materials.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace OrvelEngine {
class CBundleManagerBase;
}

namespace Platform {
class Container;
class RectTransform;
}  // namespace Platform

namespace Brinmoor {

class CBaseGame;
class CUiMenuFactory;
class CUiMenuFactoryMaterialMakeAnimationBase;

class CUiMenuFactoryMaterialMakeAnimationBridge final : public Platform::Component,
                                                        public IFactoryMenuItem,
                                                        public OrvelEngine::IMenuPartOpenStart,
                                                        public OrvelEngine::IMenuPartCloseEnd {
public:
    /// Which cut-away a factory shows.
    struct CFactoryAnimation {
        ServerData::EFactoryBuildingId factoryId{};
        OrvelEngine::SBundleLink animation;
        FIELDS(factoryId, animation)
    };

    /// The cut-aways are copied from their bundle, through a bundle manager that the scene binds or else the game's,
    /// and then injected as the menu's own parts are.
    void Construct(OrvelEngine::CBundleManagerBase* bundleManager, CBaseGame* game, Platform::Container& container);

    /// Makes the cut-aways of `availableFactories` at once; the others when first shown. The factory that the menu
    /// shows is the one that it last set (`OnFactoryChanged` with `isInitialSet`). The cut-aways' bundle is not built
    /// in: the first cut-away asked for starts its loading, and until it is loaded those asked for wait; then they are
    /// made and the current factory's shows.
    void Init(std::span<const ServerData::EFactoryBuildingId> availableFactories, CUiMenuFactory& factoryMenu);
    void InitFactoryAnimations(std::span<const ServerData::EFactoryBuildingId> factoryIds);
    void SetActiveFactory(ServerData::EFactoryBuildingId factoryId);
    void SetMaterialInProduction(const std::string& materialGuid, bool isInitialSet);
    /// Forgets the shown production, and the active cut-away clears it.
    void ClearCurrent();

    void OnFactoryChanged(CPlayerDataFactoryDecorator& factory, const CFactoryDataPrototype& before, bool isInitialSet,
                          bool repaintVisuals) override;
    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// The active cut-away's start point, where tickets fly to.
    Platform::RectTransform* GetStartPoint() const;
    Platform::RectTransform* GetFinalMaterialsQueueWrapper() const;
    Platform::RectTransform* GetFinalMaterialsQueueStartPoint() const;
    /// Those of every cut-away, in the list's order.
    std::vector<OrvelEngine::SBundleLink> GetBundleLinks() const;
    void PlayOpenAnim(const Platform::Action& onComplete) { onComplete(); }

    const std::vector<CFactoryAnimation>& Animations() const { return animations; }
    CUiMenuFactoryMaterialMakeAnimationBase* ActiveAnimation() const { return activeAnimation.Get(); }
    /// Null before it is first made.
    CUiMenuFactoryMaterialMakeAnimationBase* AnimationOf(ServerData::EFactoryBuildingId factoryId) const;
    const std::optional<CMenuFactoryMaterialInProduction>& MaterialInProduction() const { return materialInProduction; }

    /// A factory's cut-away has become the active one, also when it arrived only after its bundle had loaded: what
    /// the menu keeps inside the active cut-away (the row of finished materials) moves into it.
    Platform::Signal<> ActiveAnimationShown;

private:
    /// The bundles that the links name.
    std::vector<int> CutawayBundles() const;
    /// Runs on the bundle manager, which outlives the menu.
    static Platform::Routine LoadCutaways(Platform::Ref<CUiMenuFactoryMaterialMakeAnimationBridge> bridge,
                                          OrvelEngine::CBundleManagerBase* manager, std::vector<int> ids);
    void OnCutawaysLoaded(bool loaded);
    void OnDisable() override;
    /// Whether the shown production is still the one that `factory` makes.
    bool IsShownProductionValid(const CPlayerDataFactoryDecorator& factory) const;

    std::vector<CFactoryAnimation> animations;
    Platform::Ref<Platform::RectTransform> enviromentsParentTransform;
    Platform::OptionalRef<Platform::RectTransform> factoryGraphicsWrapper;
    COMPONENT(CUiMenuFactoryMaterialMakeAnimationBridge, Platform::Component, animations, enviromentsParentTransform,
              factoryGraphicsWrapper)

    OrvelEngine::CBundleManagerBase* bundles = nullptr;
    Platform::Container* services = nullptr;
    std::optional<CMenuFactoryMaterialInProduction> materialInProduction;
    Platform::OrderedMap<ServerData::EFactoryBuildingId, Platform::Ref<CUiMenuFactoryMaterialMakeAnimationBase>>
        animationsDb;
    Platform::Ref<CUiMenuFactoryMaterialMakeAnimationBase> activeAnimation;
    /// The menu's current factory.
    Platform::Ref<CPlayerDataFactoryDecorator> currentFactory;
    bool loadingCutaways = false;
    /// Those asked for while the bundle loads.
    std::vector<ServerData::EFactoryBuildingId> waitingFactories;
};

}  // namespace Brinmoor
