/*
 * Decides when a pop-up offer opens without the player asking for it. The end of the first load
 * and the arrival of new offers both lead to TryEnqueueDynamicPack, which takes the first offer
 * that is due and puts one delayed action into the start-up queue. That action carries its own
 * checks, since the offer may change while it waits, and on running it notes the time of showing
 * before it opens the menu. Construct has to run before Initialize, which uses the scene loader
 * and the store unchecked.
 */
#include "game/shop/ui/CSpecialPacksTrigger.h"

#include "engine/base/CPlayerPrefsX.h"
#include "game/core/base/CObjectList.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/scene/CStartupAction.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/IGameScenes.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CPurchasingBq.h"
#include "game/shop/ui/CShopMenuItemBase.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/shop/CInAppPricer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Brinmoor {

using namespace ServerData;

DEFINE_COMPONENT(CSpecialPacksTrigger)
SCENE_OBJECT(Base, CSpecialPacksTrigger);

int CSpecialPacksTrigger::ProductToMenu(EProductId product) {
    // OpenSpecialPackMenu picks the menu's class by the id returned here, so the two have to be
    // changed together.
    switch (product) {
    case EProductId::StarterPack: return int(EGlobalMenuId::StarterPack);
    case EProductId::SpecialOffer_ZizudSupportPack: return int(EGlobalMenuId::SpecialDispatchersPack);
    default: return 0;
    }
}

void CSpecialPacksTrigger::Construct(CMenuManagerGlobal& menus, CMenuStartupQueue& queue,
                                     CPlayerDataStoreManager& storeManager, CPlayerDataProgressManager& progressManager,
                                     const CInAppPricer& pricer, ISceneLoader& scenes) {
    // The pointers are borrowed, not owned: the objects behind them must outlive this component,
    // or at least its last callback.
    menuManager = &menus;
    startupQueue = &queue;
    store = &storeManager;
    progress = &progressManager;
    inAppPricer = &pricer;
    sceneLoader = &scenes;
}

void CSpecialPacksTrigger::Initialize() {
    sceneLoader->OnLoadingDone().AddListener(this, &CSpecialPacksTrigger::OnLoadingDone);
    store->OnPopUpOffersChanged.AddListener(this, &CSpecialPacksTrigger::OnPopUpOffersChanged);
}

void CSpecialPacksTrigger::Dispose() {
    // Once the base game is gone the scene loader is left alone. The null tests let Dispose run
    // even if Construct never did.
    if (!CBaseGame::IsNull() && sceneLoader)
        sceneLoader->OnLoadingDone().RemoveListenersOf(*this);
    if (store)
        store->OnPopUpOffersChanged.RemoveListenersOf(*this);
}

void CSpecialPacksTrigger::OnLoadingDone([[maybe_unused]] EGameMode mode,
                                         [[maybe_unused]] ServerData::EContinent continent) {
    // Once a scene's life: the loads that follow are the player's own moves.
    sceneLoader->OnLoadingDone().RemoveListenersOf(*this);
    TryEnqueuePack();
}

void CSpecialPacksTrigger::OnPopUpOffersChanged(int added) {
    // A change that only removes offers, or adds none, gives no reason for a pop-up.
    if (added > 0)
        TryEnqueuePack();
}

void CSpecialPacksTrigger::TryEnqueuePack() {
    if (!CConfigDebug::PopupsSuppressed())
        TryEnqueueDynamicPack();
}

std::optional<std::string> CSpecialPacksTrigger::GetDynamicPackToShow() const {
    const CPurchasingBq* purchasing = CBaseGame::IsNull() ? nullptr : &CBaseGame::Instance()->Purchasing();
    if (!purchasing || !purchasing->IsInitialized())
        return std::nullopt;
    const int64_t now = store->ServerNow();
    for (const CDataDynamicOfferSet& set : store->DynamicOffers())
        for (const CDataDynamicOffer& offer : set.Offers) {
            // An offer is due from its pop-up time on, that moment included: with a time of 1000
            // it is skipped at 999 and taken at 1000.
            if (!store->IsDynamicPopUpOfferAvailable(offer.OfferGuid) || now < store->PopUpDynamicTime(offer.OfferGuid))
                continue;
            // A real-money offer whose price the store cannot name yet waits; the next one may go first.
            std::string label;
            // An offer with PriceId None has no store id and passes the price test below as it is.
            // For the others the label is thrown away; only the success of making it counts.
            const std::optional<std::string> storeId =
                offer.Price.PriceId != EInAppPrice::None ? inAppPricer->GetPrice(offer.Price.PriceId) : std::nullopt;
            if (offer.Price.PriceId != EInAppPrice::None &&
                (!storeId || !CShopMenuItemBase::TryGetStoreProductPriceString(*storeId, *purchasing, label)))
                continue;
            return offer.OfferGuid;
        }
    return std::nullopt;
}

bool CSpecialPacksTrigger::TryEnqueueDynamicPack() {
    const std::optional<std::string> guid = GetDynamicPackToShow();
    // The packs' menus show the server's offers too: one of them in use counts as the offers' own menu does.
    const bool offerMenuInUse = std::ranges::any_of(
        std::array{EGlobalMenuId::DynamicOffer, EGlobalMenuId::StarterPack, EGlobalMenuId::SpecialDispatchersPack},
        [this](EGlobalMenuId id) { return menuManager->IsMenuActiveOrInQueue(int(id)); });
    // One action of this type may wait at a time, whichever offer it carries, so two triggers in
    // quick succession cannot queue two pop-ups.
    if (!guid || progress->TutorialState() < ETutorialState::Done || offerMenuInUse ||
        startupQueue->IsActionOfTypeQueued(EStartupActionType::OpenSpecialPack))
        return false;
    const std::string shown = *guid;
    // The lambdas capture the guid by value because the queued action outlives this call.
    // IsDynamicAvailable is asked again from the queue, as the tutorial state, the due time and
    // the picture can differ from what they were at queuing.
    startupQueue->AddDelayedAction(
        std::make_shared<CStartupAction>(
            EStartupActionType::OpenSpecialPack,
            Platform::Action{this,
                             [this, shown] {
                                 // Shown counts as shown, whoever opened it: its icon does not open it again before its
                                 // interval.
                                 OrvelEngine::CPlayerPrefsX::SetLong(
                                     fmt::format("{}{}", CPlayerDataStoreManager::popUpPreferencePrefix, shown),
                                     store->ServerNow());
                                 menuManager->Open<SOpenDynamicPopUpOffer>(shown);
                             }},
            [this, shown] { return IsDynamicAvailable(shown); }, 1,
            // An offer that ended or sold out meanwhile is no longer wanted.
            [this, shown] { return store->IsDynamicPopUpOfferAvailable(shown); }),
        delaySeconds);
    return true;
}

// Stricter than GetDynamicPackToShow: it also wants the background picture ready. An offer can
// therefore be queued while its picture is still missing, and this check fails until the picture
// is there.
bool CSpecialPacksTrigger::IsDynamicAvailable(const std::string& guid) const {
    if (progress->IsInTutorial() || !store->IsDynamicPopUpOfferAvailable(guid))
        return false;
    return store->ServerNow() >= store->PopUpDynamicTime(guid) && store->DynamicPopUpHasBackgroundImageReady(guid);
}

}  // namespace Brinmoor
