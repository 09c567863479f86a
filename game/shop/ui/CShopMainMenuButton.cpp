/*
 * Ties the shop's HUD button to the data behind its badge. Construct must run before Init, because
 * Init subscribes through the stored managers and then draws the first state. Every subscribed
 * event leads to Refresh, which counts again through MarkerValue instead of adjusting a stored
 * number, so events may arrive in any order. Dispose takes the click handler and the subscriptions
 * off again, and a click goes to the global menu manager.
 */
#include "game/shop/ui/CShopMainMenuButton.h"

#include "engine/ui/CUiWrappers.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/shop/model/CPlayerDataDailyDeals.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "serverdata/config/ids/Tutorials.h"

#include <algorithm>

namespace Brinmoor {

DEFINE_COMPONENT(CShopMainMenuButton)

void CShopMainMenuButton::Construct(CMenuManagerGlobal& menuManager, CMainMenu& hud,
                                    CPlayerDataProgressManager& progressManager,
                                    CPlayerDataDailyDealsManager& dailyDealsManager,
                                    CPlayerDataStoreManager& storeManager,
                                    CPlayerDataRefreshUserManager& refreshManager,
                                    CPlayerDataCurrencyManager& currencyManager) {
    menus = &menuManager;
    mainMenu = &hud;
    progress = &progressManager;
    dailyDeals = &dailyDealsManager;
    store = &storeManager;
    refresh = &refreshManager;
    currencies = &currencyManager;
}

void CShopMainMenuButton::Init() {
    btn = &Owner().Require<Platform::Button>();
    btn->Clicked.Add(this, &CShopMainMenuButton::OnClick);
    if (icon)
        icon->Init();
    // A repeated Init while the subscriptions are on must not add them twice, or each event would
    // refresh the badge more than once.
    if (!listening.IsOn()) {
        listening.Add(store->OnSpecialOffersChanged, this, &CShopMainMenuButton::Refresh);
        listening.Add(store->OnScrewBoxStateChanged, this, &CShopMainMenuButton::Refresh);
        listening.Add(dailyDeals->OnDealSynced, this, &CShopMainMenuButton::Refresh);
        // This event carries a level that Refresh has no use for, so the lambda drops it.
        listening.Add(progress->OnSeenLevelChanged, this, [this](int) { Refresh(); });
        listening.Add(currencies->OnChange, this, &CShopMainMenuButton::Refresh);
        listening.Add(refresh->OnNewDataLoaded, this, &CShopMainMenuButton::Refresh);
    }
    Refresh();
}

void CShopMainMenuButton::Dispose() {
    // Null when the button is disposed of without Init having run.
    if (btn)
        btn->Clicked.RemoveAllOf(*this);
    listening.Stop();
}

int CShopMainMenuButton::MarkerValue() const {
    // Relies on the order of the tutorial states: anything before TrainClaimed shows no badge,
    // whatever is waiting in the shop.
    if (progress->TutorialState() < ServerData::ETutorialState::TrainClaimed)
        return 0;
    return dailyDeals->DailyDealsMarkerValue() + store->CratesMarkerValue() + store->SpecialOffersMarkerValue();
}

void CShopMainMenuButton::Refresh() {
    const int value = MarkerValue();
    // The icon has one picture for nothing waiting and one for something: a value of 5 gives image
    // 1, and 0 gives image 0.
    if (icon)
        icon->SetImage(std::clamp(value, 0, 1));
    // The marker gets a function, not the number just computed, and that function captures this
    // button.
    if (markerHolder)
        mainMenu->MarkerManager().SetMarker([this] { return MarkerValue(); }, marker, *markerHolder,
                                            EUiMarkerType::Critical, EUiMarkerTextType::Number);
}

void CShopMainMenuButton::OnClick() {
    ShopUi::PlayClick();
    // None names no tab, which leaves the choice to the shop.
    menus->OpenShop(EShopMenuTab::None);
}

}  // namespace Brinmoor
