/*
 * Keeps the shop's five badges on the main menu up to date. SetActive subscribes to the models
 * that the badges depend on and hands the menu's marker manager one value function per badge; the
 * events then lead to Refresh. Each function reads the models when it is called and gives 0 while
 * the controller is inactive. Construct has to run before SetActive, which uses the stored
 * managers.
 */
#include "game/shop/ui/CShopMenuMarkersController.h"

#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/shop/model/CPlayerDataDailyDeals.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticDispatchers.h"
#include "serverdata/config/ids/Tutorials.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"

namespace Brinmoor {

using namespace ServerData;

DEFINE_COMPONENT(CShopMenuMarkersController)

void CShopMenuMarkersController::Construct(CMainMenu* hud, CPlayerDataStoreManager& storeManager,
                                           CPlayerDataDailyDealsManager& dailyDealsManager,
                                           CPlayerDataProgressManager& progressManager,
                                           CPlayerDataCurrencyManager& currencyManager,
                                           CPlayerDataDispatchersManager& dispatchersManager,
                                           CPlayerDataRefreshUserManager* refreshManager) {
    // This manager and the main menu may be null and are tested before use; the others come as
    // references and are required.
    refresh = refreshManager;
    mainMenu = hud;
    store = &storeManager;
    dailyDeals = &dailyDealsManager;
    progress = &progressManager;
    currencies = &currencyManager;
    dispatchers = &dispatchersManager;
}

void CShopMenuMarkersController::SetActive(bool state) {
    // Calling this again while active adds no second set of listeners, but the markers are still
    // set again below.
    if (state && !listening.IsOn()) {
        listening.Add(store->OnSpecialOffersChanged, this, &CShopMenuMarkersController::Refresh);
        listening.Add(store->OnScrewBoxStateChanged, this, &CShopMenuMarkersController::Refresh);
        listening.Add(dailyDeals->OnDealSynced, this, &CShopMenuMarkersController::Refresh);
        // The event passes a level that Refresh has no use for, so a lambda drops it.
        listening.Add(progress->OnSeenLevelChanged, this, [this](int) { Refresh(); });
        listening.Add(currencies->OnChange, this, &CShopMenuMarkersController::Refresh);
        // A new day's data brings new deals and offers.
        if (refresh)
            listening.Add(refresh->OnNewDataLoaded, this, &CShopMenuMarkersController::Refresh);
    } else if (!state)
        listening.Stop();
    // Also runs when switching off, so that the badges are set once more with functions that now
    // give 0.
    SetMarkers(state);
}

void CShopMenuMarkersController::OnDestroy() {
    // Goes the normal way of switching off, so the listeners are gone and the badges are at 0
    // before the component is.
    SetActive(false);
}

void CShopMenuMarkersController::SetMarkers(bool state) {
    // Set before the markers, because their value functions read it, and before the early return,
    // so that it is right without a main menu too.
    active = state;
    if (!mainMenu)
        return;
    // Holder and marker are references to the controller's members, so work on a row reaches the
    // members themselves and not copies.
    struct SBadge {
        Platform::OptionalRef<Platform::Node>& holder;
        CUiMarker*& marker;
        int (CShopMenuMarkersController::*value)() const;
        EUiMarkerType type;
        EUiMarkerTextType text;
    };
    using Self = CShopMenuMarkersController;
    // The Critical badges print their number. The Info badges show an exclamation mark, so their
    // exact count is not written out. The boxes have one of each kind, with separate holders.
    const SBadge badges[] = {
        {dailyDealsMarkerHolder, dailyDealsMarker, &Self::DailyDealsValue, EUiMarkerType::Critical,
         EUiMarkerTextType::Number},
        {boxMarkerHolder, boxMarker, &Self::BoxValue, EUiMarkerType::Critical, EUiMarkerTextType::Number},
        {boxInfoMarkerHolder, boxInfoMarker, &Self::BoxInfoValue, EUiMarkerType::Info,
         EUiMarkerTextType::ExclamationMark},
        {dispatcherMarkerHolder, dispatcherMarker, &Self::DispatcherValue, EUiMarkerType::Info,
         EUiMarkerTextType::ExclamationMark},
        {specialOffersMarkerHolder, specialOffersMarker, &Self::SpecialOffersValue, EUiMarkerType::Critical,
         EUiMarkerTextType::Number},
    };
    // Badges without a holder are skipped. The lambda copies the method pointer instead of keeping
    // the row, because this table is gone once the method returns while the function may be called
    // later.
    for (const SBadge& badge : badges)
        if (badge.holder)
            mainMenu->MarkerManager().SetMarker([this, value = badge.value] { return active ? (this->*value)() : 0; },
                                                badge.marker, *badge.holder, badge.type, badge.text);
}

bool CShopMenuMarkersController::PastFirstTrain() const {
    // Relies on the order of ETutorialState: each state from TrainClaimed on counts as past. Only
    // the two Info badges are held back by it.
    return progress->TutorialState() >= ETutorialState::TrainClaimed;
}

int CShopMenuMarkersController::DailyDealsValue() const {
    return dailyDeals->DailyDealsMarkerValue();
}

int CShopMenuMarkersController::BoxValue() const {
    return store->CratesMarkerValue();
}

int CShopMenuMarkersController::BoxInfoValue() const {
    if (!PastFirstTrain())
        return 0;
    // Counts the box kinds whose price the player can pay. Each is tested alone against the same
    // balance, so a result of 2 does not mean that both can be bought together. A box missing from
    // the config is skipped.
    int payable = 0;
    for (const EProductId box :
         {EProductId::VehicleBoxKeys, EProductId::AdvancedVehicleBoxKeys, EProductId::SpecialItemBoxKeys})
        if (const auto* product = CConfigStatic::StoreSortiment().GetProduct<CProductInternalStore>(box))
            payable += currencies->HaveCurrency(product->price) ? 1 : 0;
    return payable;
}

int CShopMenuMarkersController::DispatcherValue() const {
    if (!PastFirstTrain())
        return 0;
    // Only the next permanent dispatcher for sale counts, so the result is at most 1. None skips
    // the config lookup and gives 0.
    const EDispatcher next = dispatchers->NextDispatcherForSale(EDispatcherType::Permanent);
    const CConfigStaticDispatcher* config = next != EDispatcher::None ? CConfigStatic::Dispatchers()[next] : nullptr;
    // The unlock level itself is enough: a dispatcher that unlocks at 5 gives 1 at level 5 and 0
    // at level 4.
    return config && config->unlockLevel <= progress->Level() ? 1 : 0;
}

// Like the other Critical values, this is the model's own count, passed on without the tutorial
// test.
int CShopMenuMarkersController::SpecialOffersValue() const {
    return store->SpecialOffersMarkerValue();
}

}  // namespace Brinmoor
