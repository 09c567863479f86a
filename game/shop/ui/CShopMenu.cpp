#include "game/shop/ui/CShopMenu.h"

#include "engine/ui/CMenuManagerBase.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/scene/NotBuiltYet.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/core/ui/IGameScenes.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/ui/CGoToHandlerShop.h"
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

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::EMenuState;

DEFINE_COMPONENT(CShopTabButton)
DEFINE_COMPONENT(CShopMenu)

// --- the global manager's operation, which the menu registers

namespace {

void OpenShop(CMenuManagerGlobal& menus, EShopMenuTab tab) {
    menus.Open<SCloseWarehouseMenu>();
    CShopMenu* existing = menus.GetExistingMenu<CShopMenu>(int(EGlobalMenuId::Shop));
    if (tab != EShopMenuTab::None && existing) {
        const auto* button = existing->Tabs().size() > size_t(tab)
                                 ? dynamic_cast<const CShopTabButton*>(existing->Tabs()[size_t(tab)].Button.Get())
                                 : nullptr;
        if (!button || !button->IsBuilt()) {
            NotBuiltYet(std::string("shop tab ") + EnumName(tab));
            return;
        }
    }
    if (existing && existing->IsActive()) {
        if (tab != EShopMenuTab::None)
            existing->SwitchTab(int(tab));
        return;
    }
    menus.OpenMenu<CShopMenu>(int(EGlobalMenuId::Shop), Unowned([tab](CShopMenu* menu) {
                                  if (menu && tab != EShopMenuTab::None)
                                      menu->OverrideTabIndexOnMenuOpen(int(tab));
                              }));
}

void OpenShopForKeys(CMenuManagerGlobal& menus, ServerData::ECurrency keyType) {
    OpenShop(menus, EShopMenuTab::Vehicles);
    if (CShopMenu* shop = menus.GetExistingMenu<CShopMenu>(int(EGlobalMenuId::Shop)))
        shop->PulseKeyButtons(keyType);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenShop, OpenShop)
REGISTER_MENU_OPENER(SOpenShopForKeys, OpenShopForKeys)

// --- tab button

int CShopTabButton::UnlockLevel(EShopMenuTab tab) {
    switch (tab) {
    case EShopMenuTab::BestOffer: return 6;
    case EShopMenuTab::DailyDeals: return 5;
    default: return 0;
    }
}

void CShopTabButton::Init(CTabMenuBase& menu, int index) {
    CTabButton::Init(menu, index);
    // A tab without its page is not offered at all; its padlock follows the level all the same.
    Owner().SetActive(IsBuilt());
    InitLock();
}

ServerData::ECustomPlayerData CShopTabButton::TabUnlockSeenFlag() const {
    switch (tab) {
    case EShopMenuTab::BestOffer: return ServerData::ECustomPlayerData::SpecialOffersUnlockSeen;
    case EShopMenuTab::DailyDeals: return ServerData::ECustomPlayerData::DailyDealsUnlockSeen;
    default: return ServerData::ECustomPlayerData::None;
    }
}

void CShopTabButton::SetState(ETabMenuState state) {
    CLockedTabButton::SetState(state);
    if (tab != EShopMenuTab::None && Owner().SiblingIndex() != int(tab))
        Owner().SetSiblingIndex(int(tab));
}

void CShopTabButton::OnClick() {
    if (!IsBuilt() && !isLocked) {
        NotBuiltYet(notBuiltName);
        return;
    }
    CTabButton::OnClick();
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
    playerDataPurchasesManager = purchasesManager;
    scenes = sceneLoader;
    store = storeManager;
    currencies = currencyManager;
}

OrvelEngine::CMenuBase& CShopMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    closeButton->Clicked.Add(this, [this] { QueuCloseThisMenu(); });
    OrvelEngine::CMenuBase& result = CTabMenuBase::Init(owner);
    goTo->AddHandler<CGoToShop>(std::make_unique<CGoToHandlerShop>(*goTo, *this, store, currencies));
    const std::shared_ptr<CConfigDebug> debug = CConfigDebug::Instance();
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
    CMenuUnderlay* const veil = menus ? menus->Owner().GetInChildren<CMenuUnderlay>(Search::IncludeInactive) : nullptr;
    if (mode == EGameMode::CrateOpening) {
        const bool shown = Owner().IsActiveSelf();
        hiddenForCrate = hiddenForCrate || shown;
        if (shown && veil)
            veil->OnMenuClose(*this);
        Owner().SetActive(false);
    } else if (std::exchange(hiddenForCrate, false)) {
        Owner().SetActive(true);
        if (veil)
            veil->OnMenuOpen(*this);
    }
}

void CShopMenu::OnDestroy() {
    if (scenes)
        scenes->OnLoadingStart().RemoveListenersOf(*this);
    if (CShopMenuVehiclesContent* vehicles = VehiclesContent())
        vehicles->Dispose();
    if (CShopMenuSpecialOffersContent* offers = SpecialOffersContent())
        offers->Dispose();
    CTabMenuBase::OnDestroy();
}

void CShopMenu::RefreshStatistics() {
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
    EShopMenuTab choice = EShopMenuTab::Vehicles;
    for (const EShopMenuTab tab : {EShopMenuTab::BestOffer, EShopMenuTab::DailyDeals})
        if (tabs.size() > size_t(tab) && !tabs[size_t(tab)].Button->IsLocked()) {
            choice = tab;
            break;
        }
    const auto* button =
        tabs.size() > size_t(choice) ? dynamic_cast<const CShopTabButton*>(tabs[size_t(choice)].Button.Get()) : nullptr;
    return button && button->IsBuilt() ? choice : EShopMenuTab::Vehicles;
}

void CShopMenu::MenuOpenStart() {
    const int defaultTab = int(GetAppropriateDefaultTab());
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
    for (const SMenuTab& each : tabs)
        if (auto* button = dynamic_cast<CShopTabButton*>(each.Button.Get()))
            button->SetAnimationsEnabled(state);
}

void CShopMenu::MenuOpenEnd() {
    CTabMenuBase::MenuOpenEnd();
    std::vector<std::function<void()>> waiting = std::exchange(onOpenActions, {});
    for (const std::function<void()>& action : waiting)
        action();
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
    if (progress->TutorialState() < ServerData::ETutorialState::TrainClaimed)
        return false;
    if (!CTabMenuBase::CanBeClosedByEscape())
        return false;
    const EGameMode mode = modes->ActiveGameMode();
    return mode != EGameMode::VehicleLive && mode != EGameMode::CrateOpening;
}

void CShopMenu::RunWhenOpened(std::function<void()> action) {
    if (MenuState() == EMenuState::Opened)
        action();
    else
        onOpenActions.push_back(std::move(action));
}

void CShopMenu::PulseDispatchers(std::vector<ServerData::EDispatcher> dispatchers) {
    RunWhenOpened([this, dispatchers = std::move(dispatchers)] {
        SwitchTab(int(EShopMenuTab::Dispatchers));
        if (CShopMenuDispatchersContent* content = DispatchersContent())
            content->PulseDispatchers(dispatchers);
    });
}

void CShopMenu::ScrollToCurrency(ServerData::ECurrency) {
    // The dollars-and-coins tab, whose list would scroll to the currency's packs, is not built yet.
    NotBuiltYet("shop's currency tab");
}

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
        content.PulseVehicleBoxes(ignoreAdvancedVehicleBox);
        if (!ignorePremium)
            content.PulsePremiumVehicleBox();
    });
}

CShopMenuVehiclesContent* CShopMenu::VehiclesContent() const {
    return GetTab<CShopMenuVehiclesContent>(int(EShopMenuTab::Vehicles));
}

void CShopMenu::PulseSpecialOfferPack(ServerData::EProductId productId) {
    RunWhenOpened([this, productId] {
        SwitchTab(int(EShopMenuTab::BestOffer));
        if (CShopMenuSpecialOffersContent* content = SpecialOffersContent())
            content->PointAtSpecialOfferPack(productId);
    });
}

void CShopMenu::MoveToHiddenOffer() {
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
