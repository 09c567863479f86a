/*
 * Creates the factories' cut-aways from asset bundles when they are asked for, and passes
 * productions and menu events on to the active one. While the bundles load, the requested
 * factories wait in a list; when the load succeeds they are made and the current factory's state
 * is replayed. SetActiveFactory picks the cut-away and OnFactoryChanged the factory, after which
 * SetMaterialInProduction and ClearCurrent start and end what is shown. The shown production is
 * remembered even while there is no cut-away for it.
 */
#include "game/production/ui/animations/CUiMenuFactoryMaterialMakeAnimationBridge.h"

#include "engine/base/CDebug.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/ui/animations/CUiMenuFactoryMaterialMakeAnimationBase.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Container.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::EFactoryBuildingId;

DEFINE_COMPONENT(CUiMenuFactoryMaterialMakeAnimationBridge)

void CUiMenuFactoryMaterialMakeAnimationBridge::Construct(OrvelEngine::CBundleManagerBase* bundleManager,
                                                          CBaseGame* game, Container& container) {
    // The manager passed in comes first, then the game's. With neither, no cut-away is made and
    // the getters below return null.
    bundles = bundleManager ? bundleManager : game ? &game->BundleManager() : nullptr;
    services = &container;
}

void CUiMenuFactoryMaterialMakeAnimationBridge::Init(std::span<const EFactoryBuildingId> availableFactories,
                                                     CUiMenuFactory&) {
    InitFactoryAnimations(availableFactories);
}

std::vector<int> CUiMenuFactoryMaterialMakeAnimationBridge::CutawayBundles() const {
    // Links without an object are left out and each bundle is named once: links into bundles 7, 7
    // and 9 give 7, 9.
    std::vector<int> ids;
    for (const CFactoryAnimation& entry : animations)
        if (entry.animation.Object.IsAssigned() && std::ranges::count(ids, entry.animation.BundleId) == 0)
            ids.push_back(entry.animation.BundleId);
    return ids;
}

// The parameters are copies because this runs on over many frames: the caller's list is gone by
// then, and the bridge may be too, so it is tested before the result is handed over.
Routine CUiMenuFactoryMaterialMakeAnimationBridge::LoadCutaways(Ref<CUiMenuFactoryMaterialMakeAnimationBridge> bridge,
                                                                OrvelEngine::CBundleManagerBase* manager,
                                                                std::vector<int> ids) {
    const std::shared_ptr<OrvelEngine::CBundleManagerBase::CBundleRequest> request = manager->LoadBundles(ids);
    while (request->IsProcessing())
        co_await EndOfFrame();
    if (!request->Failed())
        co_await request->UnpackBundles();
    if (request->Failed())
        OrvelEngine::CDebug::LogError(fmt::format("The factories' cut-aways did not load: {}", request->Error()));
    // A failure is passed on too, because OnCutawaysLoaded is what ends the loading state.
    if (CUiMenuFactoryMaterialMakeAnimationBridge* const self = bridge.Get())
        self->OnCutawaysLoaded(!request->Failed());
}

void CUiMenuFactoryMaterialMakeAnimationBridge::OnCutawaysLoaded(bool loaded) {
    // Cleared before InitFactoryAnimations, which would otherwise put the factories straight back
    // into the waiting list.
    loadingCutaways = false;
    const std::vector<EFactoryBuildingId> waiting = std::exchange(waitingFactories, {});
    // After a failure the next factory shown tries again.
    if (!loaded)
        return;
    InitFactoryAnimations(waiting);
    CPlayerDataFactoryDecorator* const factory = currentFactory.Get();
    if (!factory || activeAnimation)
        return;
    // The menu showed this factory without its cut-away; it shows it now, as the menu would have.
    SetActiveFactory(factory->BuildingId());
    // SetActiveFactory has switched the cut-away on; it goes off again if the bridge is not active
    // by now.
    if (!IsActiveAndEnabled() && activeAnimation)
        activeAnimation->SetActive(false);
    // Forgotten first, because SetMaterialInProduction ignores a production that it already holds,
    // and the new cut-away would then get no StartAnimation.
    materialInProduction.reset();
    OnFactoryChanged(*factory, factory->GetPrototype(), true, true);
}

void CUiMenuFactoryMaterialMakeAnimationBridge::InitFactoryAnimations(std::span<const EFactoryBuildingId> factoryIds) {
    if (!loadingCutaways && bundles) {
        const std::vector<int> ids = CutawayBundles();
        if (!bundles->AreBundlesLoaded(ids)) {
            loadingCutaways = true;
            bundles->Start(LoadCutaways(this, bundles, ids));
        }
    }
    // The call that starts the load waits as well, and a factory is listed once however often it
    // is asked for.
    if (loadingCutaways) {
        for (const EFactoryBuildingId id : factoryIds)
            if (std::ranges::count(waitingFactories, id) == 0)
                waitingFactories.push_back(id);
        return;
    }
    for (const EFactoryBuildingId id : factoryIds) {
        if (AnimationOf(id))
            continue;
        const auto entry = std::ranges::find(animations, id, &CFactoryAnimation::factoryId);
        if (entry == animations.end()) {
            OrvelEngine::CDebug::LogError(fmt::format("Factory {0} nema nadefinovany vizual", id));
            continue;
        }
        if (!entry->animation.Object.IsAssigned() || !bundles)
            continue;
        auto* const animation = bundles->Instantiate<CUiMenuFactoryMaterialMakeAnimationBase>(
            entry->animation, &enviromentsParentTransform->Owner());
        if (!animation)
            continue;
        // Injection comes before Init, so that a kind's Init finds its services in place.
        if (services)
            services->InjectTree(animation->Owner());
        animation->Init();
        animationsDb[id] = animation;
    }
}

void CUiMenuFactoryMaterialMakeAnimationBridge::SetActiveFactory(EFactoryBuildingId factoryId) {
    const EFactoryBuildingId ids[] = {factoryId};
    InitFactoryAnimations(ids);
    CUiMenuFactoryMaterialMakeAnimationBase* const next = AnimationOf(factoryId);
    // `next` is null while the bundles load or if the cut-away could not be made; the previous one
    // goes off all the same, so that it does not stand in for another factory.
    if (CUiMenuFactoryMaterialMakeAnimationBase* const previous = activeAnimation.Get(); previous && previous != next)
        previous->SetActive(false);
    activeAnimation = next;
    if (!next)
        return;
    // Also called if the cut-away was active already, which fills the belts of a running
    // production anew. The signal follows, so its listeners find the cut-away switched on.
    next->SetActive(true);
    ActiveAnimationShown.Raise();
}

void CUiMenuFactoryMaterialMakeAnimationBridge::OnFactoryChanged(CPlayerDataFactoryDecorator& factory,
                                                                 const CFactoryDataPrototype& before, bool isInitialSet,
                                                                 bool) {
    if (isInitialSet) {
        currentFactory = factory;
        // Only looks the cut-away up; making it and switching it on is the work of
        // SetActiveFactory.
        activeAnimation = AnimationOf(factory.BuildingId());
        if (activeAnimation)
            activeAnimation->SetMaxSlotsCount(factory.QueueSlots());
        if (factory.IsMaterialInProcess())
            SetMaterialInProduction(factory.MaterialInProcess()->Guid.LocalValue.value_or(std::string()), true);
        return;
    }
    if (factory.QueueSlots() != before.QueueSlots && activeAnimation)
        activeAnimation->SetMaxSlotsCount(factory.QueueSlots());
    // Ends a production that is finished or replaced but does not start the next, which takes a
    // call of SetMaterialInProduction.
    if (!IsShownProductionValid(factory))
        ClearCurrent();
}

bool CUiMenuFactoryMaterialMakeAnimationBridge::IsShownProductionValid(
    const CPlayerDataFactoryDecorator& factory) const {
    if (!materialInProduction)
        return true;
    if (!factory.IsMaterialInProcess())
        return false;
    return factory.MaterialInProcess()->Guid.LocalValue == materialInProduction->MaterialGuid;
}

void CUiMenuFactoryMaterialMakeAnimationBridge::SetMaterialInProduction(const std::string& materialGuid,
                                                                        bool isInitialSet) {
    CPlayerDataFactoryDecorator* const factory = currentFactory.Get();
    if (!factory)
        return;
    // A shown production gives way only to a different one that the factory is already making:
    // with A shown, a call for B is ignored while A is in process and accepted once B is.
    if (materialInProduction &&
        (materialInProduction->MaterialGuid == materialGuid || !factory->IsMaterialInProcess() ||
         factory->MaterialInProcess()->Guid.LocalValue != materialGuid))
        return;
    // Nothing is stored while the finished materials have no room, so a later call for the same
    // material can still start it.
    if (!factory->IsEnoughSpaceForFinishedMaterials())
        return;
    const std::shared_ptr<CFactoryPlayerMaterial> material = factory->GetFactoryMaterial(materialGuid);
    if (!material)
        return;
    materialInProduction.emplace(materialGuid, material->Id.LocalValue);
    if (activeAnimation)
        activeAnimation->StartAnimation(*materialInProduction, *factory, isInitialSet);
}

void CUiMenuFactoryMaterialMakeAnimationBridge::ClearCurrent() {
    materialInProduction.reset();
    if (activeAnimation)
        activeAnimation->Clear();
}

void CUiMenuFactoryMaterialMakeAnimationBridge::OnMenuOpenStart() {
    if (activeAnimation)
        activeAnimation->SetActive(true);
}

void CUiMenuFactoryMaterialMakeAnimationBridge::OnMenuCloseEnd() {
    if (activeAnimation)
        activeAnimation->SetActive(false);
}

// This and the two getters below give null while no cut-away is active, for instance during the
// load, so callers must check.
RectTransform* CUiMenuFactoryMaterialMakeAnimationBridge::GetStartPoint() const {
    return activeAnimation ? activeAnimation->StartPoint() : nullptr;
}

RectTransform* CUiMenuFactoryMaterialMakeAnimationBridge::GetFinalMaterialsQueueWrapper() const {
    return activeAnimation ? activeAnimation->FinalMaterialsQueueWrapper() : nullptr;
}

RectTransform* CUiMenuFactoryMaterialMakeAnimationBridge::GetFinalMaterialsQueueStartPoint() const {
    return activeAnimation ? activeAnimation->FinalMaterialsQueueStartPoint() : nullptr;
}

// Unassigned links are included and a bundle can occur more than once, unlike in CutawayBundles.
std::vector<OrvelEngine::SBundleLink> CUiMenuFactoryMaterialMakeAnimationBridge::GetBundleLinks() const {
    std::vector<OrvelEngine::SBundleLink> links;
    for (const CFactoryAnimation& entry : animations)
        links.push_back(entry.animation);
    return links;
}

CUiMenuFactoryMaterialMakeAnimationBase*
CUiMenuFactoryMaterialMakeAnimationBridge::AnimationOf(EFactoryBuildingId factoryId) const {
    const Ref<CUiMenuFactoryMaterialMakeAnimationBase>* const found = animationsDb.Find(factoryId);
    return found ? found->Get() : nullptr;
}

void CUiMenuFactoryMaterialMakeAnimationBridge::OnDisable() {
    if (factoryGraphicsWrapper)
        Tweens::Kill(*factoryGraphicsWrapper);
}

}  // namespace Brinmoor
