/*
 * Runs the shop menu: how it is opened, which tab it shows and how outside requests reach the
 * content of a tab. The free functions at the top are registered as the global manager's openers
 * and end in CShopMenu's own methods. A pointing request switches the tab first and then calls
 * that tab's content; those that go through RunWhenOpened are held in onOpenActions until
 * MenuOpenEnd runs them, and MenuCloseEnd drops what is left. The default tab is worked out anew
 * at each opening from the locks on the tab buttons.
 */
#include "game/shop/ui/CShopMenu.h"

#include "engine/ui/CMenuManagerBase.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/core/ui/IGameScenes.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/ui/CGoToHandlerShop.h"
#include "game/shop/ui/CShopMenuCurrencyContent.h"
#include "game/shop/ui/CShopMenuDailyDealsContent.h"
#include "game/shop/ui/CShopMenuDispatchersContent.h"
#include "game/shop/ui/CShopMenuMarkersController.h"
#include "game/shop/ui/CShopMenuSpecialOffersContent.h"
#include "game/shop/ui/CShopMenuVehiclesContent.h"
#include "game/ui/effects/CUiLockAnim.h"
#include "game/ui/tutorial/CGoToController.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "serverdata/config/ids/Tutorials.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::EMenuState;

DEFINE_COMPONENT(CShopTabButton)
DEFINE_COMPONENT(CShopMenu)

// --- the global manager's operation, which the menu registers

namespace {

// The warehouse menu is told to close first, even if the shop is already showing. An active shop
// is not opened again: it switches to the wanted tab, or stays where it is for None.
void OpenShop(CMenuManagerGlobal& menus, EShopMenuTab tab) {
    menus.Open<SCloseWarehouseMenu>();
    CShopMenu* existing = menus.GetExistingMenu<CShopMenu>(int(EGlobalMenuId::Shop));
    if (existing && existing->IsActive()) {
        if (tab != EShopMenuTab::None)
            existing->SwitchTab(int(tab));
        return;
    }
    // The tab is handed over as an override for this opening, so it can win over the default tab.
    // The callback copes with a null menu, and None leaves the default in force.
    menus.OpenMenu<CShopMenu>(int(EGlobalMenuId::Shop), Unowned([tab](CShopMenu* menu) {
                                  if (menu && tab != EShopMenuTab::None)
                                      menu->OverrideTabIndexOnMenuOpen(int(tab));
                              }));
}

// The menu is looked up again after the opening, since OpenShop returns nothing. If there is none,
// the pulse is dropped.
void OpenShopForKeys(CMenuManagerGlobal& menus, ServerData::ECurrency keyType) {
    OpenShop(menus, EShopMenuTab::Vehicles);
    if (CShopMenu* shop = menus.GetExistingMenu<CShopMenu>(int(EGlobalMenuId::Shop)))
        shop->PulseKeyButtons(keyType);
}

// The scroll may be asked for while the shop is still opening, because ScrollToCurrency holds it
// back until the opening ends.
void OpenShopForCurrency(CMenuManagerGlobal& menus, ServerData::ECurrency currency) {
    OpenShop(menus, EShopMenuTab::DollarsAndCoins);
    if (CShopMenu* shop = menus.GetExistingMenu<CShopMenu>(int(EGlobalMenuId::Shop)))
        shop->ScrollToCurrency(currency);
}

}  // namespace

// Links each request type to its function, so that callers can open the shop through the manager
// without including this menu.
REGISTER_MENU_OPENER(SOpenShop, OpenShop)
REGISTER_MENU_OPENER(SOpenShopForKeys, OpenShopForKeys)
REGISTER_MENU_OPENER(SOpenShopForCurrency, OpenShopForCurrency)

// --- tab button

int CShopTabButton::UnlockLevel(EShopMenuTab tab) {
    switch (tab) {
    case EShopMenuTab::BestOffer: return ServerData::CConfigStaticStoreSortiment::SPECIAL_OFFERS_UNLOCK_LEVEL;
    case EShopMenuTab::DailyDeals: return ServerData::CConfigStaticStoreSortiment::DAILY_DEALS_UNLOCK_LEVEL;
    // Level 0 means that the tab has no level to wait for.
    default: return 0;
    }
}

ServerData::ECustomPlayerData CShopTabButton::TabUnlockSeenFlag() const {
    switch (tab) {
    case EShopMenuTab::BestOffer: return ServerData::ECustomPlayerData::SpecialOffersUnlockSeen;
    case EShopMenuTab::DailyDeals: return ServerData::ECustomPlayerData::DailyDealsUnlockSeen;
    // Goes with UnlockLevel: a tab without an unlock level has no flag for its unlock having been
    // seen. A new level-locked tab needs a case in both switches.
    default: return ServerData::ECustomPlayerData::None;
    }
}

void CShopTabButton::SetState(ETabMenuState state) {
    CLockedTabButton::SetState(state);
    // The tab's enum value doubles as its place among its siblings, so the order of EShopMenuTab
    // must match the row. This runs after the base class, whose state change may have moved the
    // button, and leaves a button that is already in place alone.
    if (tab != EShopMenuTab::None && Owner().SiblingIndex() != int(tab))
        Owner().SetSiblingIndex(int(tab));
}

// --- menu

void CShopMenu::Construct(CPlayerDataProgressManager& progressManager, CGameModeManager& gameModeManager,
                          CGoToController& goToController, CMenuManagerGlobal& menuManagerGlobal,
                          CPlayerDataPurchasesManager* purchasesManager, ISceneLoader* sceneLoader,
                          CPlayerDataStoreManager* storeManager, CPlayerDataCurrencyManager* currencyManager) {
    progress = &progressManager;
    modes = &gameModeManager;
    goTo = &goToController;
    menus = &menuManagerGlobal;
    // The pointers from here on may be null, as their defaults in the declaration allow; the
    // references above are required.
    playerDataPurchasesManager = purchasesManager;
    scenes = sceneLoader;
    store = storeManager;
    currencies = currencyManager;
}

OrvelEngine::CMenuBase& CShopMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    closeButton->Clicked.Add(this, [this] { QueuCloseThisMenu(); });
    OrvelEngine::CMenuBase& result = CTabMenuBase::Init(owner);
    // The handler keeps working on this menu, so go-to requests for the shop end in the pointing
    // methods below. The store and the currencies may be null here.
    goTo->AddHandler<CGoToShop>(std::make_unique<CGoToHandlerShop>(*goTo, *this, store, currencies));
    const std::shared_ptr<CConfigDebug> debug = CConfigDebug::Instance();
    // The figures need all three: a debug configuration, its design switch and the purchases
    // manager. The text is hidden otherwise, which also makes RefreshStatistics return early.
    const bool designInfo = debug && debug->EnableDesignInfo && playerDataPurchasesManager;
    if (purchasesDebugText)
        purchasesDebugText->Owner().SetActive(designInfo);
    if (designInfo && purchasesDebugText && !followingPurchases.IsOn())
        followingPurchases.Add(playerDataPurchasesManager->OnDataChanged, this, [this] { RefreshStatistics(); });
    RefreshStatistics();
    if (scenes)
        scenes->OnLoadingStart().AddListener(this, &CShopMenu::OnLoadingStart);
    return result;
}

void CShopMenu::OnLoadingStart(EGameMode mode) {
    // Only a shop that was showing comes back: a closed one stays as its manager left it.
    // Its veil goes and comes with it: left under the crate opening's menus, it would take their touches.
    CMenuUnderlay* const veil = menus ? menus->Underlay() : nullptr;
    CMenuUnderlay::HideWhileModeRuns(*this, veil, mode == EGameMode::CrateOpening, Owner().IsActiveSelf(),
                                     hiddenForCrate);
}

void CShopMenu::OnDestroy() {
    // Undoes the listener added in Init, so that the loader does not call a destroyed menu.
    if (scenes)
        scenes->OnLoadingStart().RemoveListenersOf(*this);
    // The contents are disposed of before the base class tears down, while the tabs can still be
    // asked for them.
    if (CShopMenuVehiclesContent* vehicles = VehiclesContent())
        vehicles->Dispose();
    if (CShopMenuDailyDealsContent* deals = DailyDealsContent())
        deals->Dispose();
    if (CShopMenuSpecialOffersContent* offers = SpecialOffersContent())
        offers->Dispose();
    CTabMenuBase::OnDestroy();
}

void CShopMenu::RefreshStatistics() {
    // An inactive text also stands for design information being switched off, so the setting need
    // not be read again.
    if (!playerDataPurchasesManager || !purchasesDebugText || !purchasesDebugText->Owner().IsActiveSelf())
        return;
    const ServerData::SPlayerPurchasesInfo& info = playerDataPurchasesManager->CurrentData;
    purchasesDebugText->SetText(fmt::format("M: {0}\nQ: {1}\n45d: {2}\nT: {3}", info.PurchasesInPastMonth,
                                            info.PurchasesInPastQuarter, info.PurchasesInPast45Days,
                                            info.PurchasesTotal));
}

void CShopMenu::OnDisable() {
    CTabMenuBase::OnDisable();
    // Once the menu has been switched off, its figures follow only its openings.
    followingPurchases.Stop();
}

EShopMenuTab CShopMenu::GetAppropriateDefaultTab() const {
    for (const EShopMenuTab tab : {EShopMenuTab::BestOffer, EShopMenuTab::DailyDeals}) {
        // The size check comes before the index, and a button of another type gives null. Either
        // way the tab is passed over: with the best offer locked and the daily deals open, the
        // result is DailyDeals; with both locked it is Vehicles.
        const auto* button =
            tabs.size() > size_t(tab) ? dynamic_cast<const CShopTabButton*>(tabs[size_t(tab)].Button.Get()) : nullptr;
        if (button && !button->IsLocked())
            return tab;
    }
    return EShopMenuTab::Vehicles;
}

void CShopMenu::MenuOpenStart() {
    const int defaultTab = int(GetAppropriateDefaultTab());
    // The player may have reached a new level since the last opening. The new default is in place
    // before the base class starts the opening, and an unchanged one costs no switch.
    if (defaultTab != defaultTabIndex) {
        SetDefaultTab(defaultTab);
        SwitchTab(defaultTab);
    }
    CTabMenuBase::MenuOpenStart();
    if (markersController)
        markersController->SetActive(true);
    SetTabAnimations(true);
    RefreshStatistics();
}

void CShopMenu::SetTabAnimations(bool state) {
    // Tabs whose button is not a CShopTabButton are skipped.
    for (const SMenuTab& each : tabs)
        if (auto* button = dynamic_cast<CShopTabButton*>(each.Button.Get()))
            button->SetAnimationsEnabled(state);
}

void CShopMenu::MenuOpenEnd() {
    CTabMenuBase::MenuOpenEnd();
    // The list is emptied before the actions run, so one that queues another adds to the member
    // and not to the vector being walked.
    std::vector<std::function<void()>> waiting = std::exchange(onOpenActions, {});
    for (const std::function<void()>& action : waiting)
        action();
    // Raised after the waiting requests, so listeners find the tab that those have chosen.
    OnMenuOpenEnd.Invoke();
}

void CShopMenu::MenuCloseEnd() {
    // A request that waited for an opening that was cut short must not fire at the next one.
    onOpenActions.clear();
    if (markersController)
        markersController->SetActive(false);
    SetTabAnimations(false);
    CTabMenuBase::MenuCloseEnd();
}

bool CShopMenu::CanBeClosedByEscape() const {
    // Until the first train is claimed the back key must not lead out of the shop. After that the
    // base class may still refuse, and so do the two game modes below.
    if (progress->TutorialState() < ServerData::ETutorialState::TrainClaimed)
        return false;
    if (!CTabMenuBase::CanBeClosedByEscape())
        return false;
    const EGameMode mode = modes->ActiveGameMode();
    return mode != EGameMode::VehicleLive && mode != EGameMode::CrateOpening;
}

// Anything but Opened counts as not open, so an action that comes during the closing is queued
// too, and MenuCloseEnd then discards it.
void CShopMenu::RunWhenOpened(std::function<void()> action) {
    if (MenuState() == EMenuState::Opened)
        action();
    else
        onOpenActions.push_back(std::move(action));
}

void CShopMenu::PulseDispatchers(std::vector<ServerData::EDispatcher> dispatchers) {
    // The list is moved into the action, which may run long after the caller's own copy is gone.
    RunWhenOpened([this, dispatchers = std::move(dispatchers)] {
        SwitchTab(int(EShopMenuTab::Dispatchers));
        if (CShopMenuDispatchersContent* content = DispatchersContent())
            content->PulseDispatchers(dispatchers);
    });
}

void CShopMenu::ScrollToCurrency(ServerData::ECurrency currency) {
    RunWhenOpened([this, currency] {
        SwitchTab(int(EShopMenuTab::DollarsAndCoins));
        if (CShopMenuCurrencyContent* content = CurrencyContent())
            content->ScrollToCurrency(currency);
    });
}

void CShopMenu::PulseSoftCurrency() {
    RunWhenOpened([this] {
        SwitchTab(int(EShopMenuTab::DollarsAndCoins));
        if (CShopMenuCurrencyContent* content = CurrencyContent())
            content->PulseSoftCurrencyItems();
    });
}

// The switch comes first, so that the pulse plays on a visible tab. If the tab has no such
// content, the pulse is left out and the switch stands.
void CShopMenu::OnVehiclesTab(std::function<void(CShopMenuVehiclesContent&)> pulse) {
    SwitchTab(int(EShopMenuTab::Vehicles));
    if (CShopMenuVehiclesContent* content = VehiclesContent())
        pulse(*content);
}

void CShopMenu::PulseKeyButtons(ServerData::ECurrency keyType) {
    OnVehiclesTab([keyType](CShopMenuVehiclesContent& content) { content.PulseKeyButtons(keyType); });
}

void CShopMenu::PulseScrewsBoxes(bool freeBoxOnly, bool hcBoxOnly) {
    OnVehiclesTab([=](CShopMenuVehiclesContent& content) { content.PulseScrewsBoxes(freeBoxOnly, hcBoxOnly); });
}

void CShopMenu::PulseSpecialBox() {
    OnVehiclesTab([](CShopMenuVehiclesContent& content) { content.PulseSpecialBox(); });
}

void CShopMenu::PulseVehicleBoxes(bool ignoreAdvancedVehicleBox, bool ignorePremium) {
    OnVehiclesTab([=](CShopMenuVehiclesContent& content) {
        // Each flag governs its own call: the first is passed on to the content, while the second
        // decides here whether the premium box pulses as well.
        content.PulseVehicleBoxes(ignoreAdvancedVehicleBox);
        if (!ignorePremium)
            content.PulsePremiumVehicleBox();
    });
}

CShopMenuVehiclesContent* CShopMenu::VehiclesContent() const {
    // Callers must check the result for null, as must those of the other content getters.
    return GetTab<CShopMenuVehiclesContent>(int(EShopMenuTab::Vehicles));
}

void CShopMenu::PulseDailyDeals(bool pulseOnlyFreeDailyDeal) {
    SwitchTab(int(EShopMenuTab::DailyDeals));
    // The content decides which cards pulse; the flag narrows them to the free deal.
    if (CShopMenuDailyDealsContent* content = DailyDealsContent())
        content->PulseDailyDeals(pulseOnlyFreeDailyDeal);
}

void CShopMenu::PulseDailyDeal(ServerData::EDailyDealType dealType) {
    SwitchTab(int(EShopMenuTab::DailyDeals));
    if (CShopMenuDailyDealsContent* content = DailyDealsContent())
        content->PulseDailyDeal(dealType);
}

CShopMenuDailyDealsContent* CShopMenu::DailyDealsContent() const {
    return GetTab<CShopMenuDailyDealsContent>(int(EShopMenuTab::DailyDeals));
}

CShopMenuCurrencyContent* CShopMenu::CurrencyContent() const {
    return GetTab<CShopMenuCurrencyContent>(int(EShopMenuTab::DollarsAndCoins));
}

void CShopMenu::PulseSpecialOfferPack(ServerData::EProductId productId) {
    // The product is captured by value, since the request may wait for the end of the opening.
    RunWhenOpened([this, productId] {
        SwitchTab(int(EShopMenuTab::BestOffer));
        if (CShopMenuSpecialOffersContent* content = SpecialOffersContent())
            content->PointAtSpecialOfferPack(productId);
    });
}

void CShopMenu::MoveToHiddenOffer() {
    // Which offer is still hidden is settled when the action runs, not when it is queued, so the
    // content answers for its state at that moment.
    RunWhenOpened([this] {
        SwitchTab(int(EShopMenuTab::BestOffer));
        if (CShopMenuSpecialOffersContent* content = SpecialOffersContent())
            content->MoveToHiddenOffer();
    });
}

CShopMenuSpecialOffersContent* CShopMenu::SpecialOffersContent() const {
    return GetTab<CShopMenuSpecialOffersContent>(int(EShopMenuTab::BestOffer));
}

CShopMenuDispatchersContent* CShopMenu::DispatchersContent() const {
    return GetTab<CShopMenuDispatchersContent>(int(EShopMenuTab::Dispatchers));
}

}  // namespace Brinmoor
