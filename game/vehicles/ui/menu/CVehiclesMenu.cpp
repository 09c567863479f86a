/*
 * Runs the vehicles list, with one tab for each region, and the walk that the detail card's arrows
 * take through it. tabsPools, tabButtons and tabs are filled together, so index i stands for
 * region i + 1 in all three. MakeMissingTabs extends them as regions unlock, and each RebuildTab
 * passes the new order of the cards to the navigation. Construct must come before Init, which
 * already uses the managers. The listeners for the fleet, the soft currency and the game mode run
 * only from the start of an opening to the start of the closing.
 */
#include "game/vehicles/ui/menu/CVehiclesMenu.h"

#include "engine/base/CDebug.h"
#include "engine/core/CExtension.h"
#include "engine/ui/CMenuManagerBase.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/core/ui/IGameScenes.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/detail/CVehicleDetailMenu.h"
#include "game/vehicles/ui/menu/CVehiclesMenuParts.h"
#include "game/vehicles/ui/menu/CVehiclesMenuPoolHandler.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::EMenuState;
using ServerData::ERegion;
using ServerData::ETutorialStateVehicleUpgrade;
using ServerData::EVehicleId;

DEFINE_COMPONENT(CVehiclesMenu)

// --- the global manager's operations, which the menu registers

namespace {

constexpr int MaxRegions = 9;

// The region is captured by value and applied through OverrideTabRegion, where None leaves the
// choice of tab to the menu.
void OpenVehiclesMenu(CMenuManagerGlobal& menus, ERegion overrideTabRegion) {
    menus.OpenMenu<CVehiclesMenu>(int(EGlobalMenuId::Vehicles), Unowned([overrideTabRegion](CVehiclesMenu* menu) {
                                      if (menu)
                                          menu->OverrideTabRegion(overrideTabRegion);
                                  }),
                                  nullptr, true);
}

void ShowVehicleDetail(CMenuManagerGlobal& menus, EVehicleId id) {
    if (CVehiclesMenu* menu = menus.GetMenu<CVehiclesMenu>(int(EGlobalMenuId::Vehicles)))
        menu->ShowVehicleDetail(id);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenVehiclesMenu, OpenVehiclesMenu)
REGISTER_MENU_OPENER(SShowVehicleDetail, ShowVehicleDetail)

// --- the arrows' walk

void CVehiclesMenuNavigation::SetOrder(ERegion of, std::list<EVehicleId> order) {
    // Replacing a whole list is fine at any time, because the walk remembers its place as an id
    // and not as an iterator into the list.
    linkedVehiclesLists[of] = std::move(order);
}

const std::list<EVehicleId>* CVehiclesMenuNavigation::Order(ERegion of) const {
    const auto found = linkedVehiclesLists.find(of);
    return found == linkedVehiclesLists.end() ? nullptr : &found->second;
}

// Region and id are stored before the check, so when the vehicle is missing from the order, Step
// still has an id to stay on. False tells the caller that the arrows have nowhere to go.
bool CVehiclesMenuNavigation::Open(ERegion of, EVehicleId id) {
    regionOfOpenedVehicle = of;
    recentlyOpenedVehicle = id;
    const std::list<EVehicleId>* order = Order(of);
    if (order && std::ranges::find(*order, id) != order->end())
        return true;
    OrvelEngine::CDebug::LogError(
        fmt::format("Found null in linked list of opened vehicle:{0}, vehicle region:{1}", EnumName(id), EnumName(of)));
    return false;
}

// The walk wraps at both ends: in the order A, B, C a step forward from C gives A and a step back
// from A gives C. A list of one vehicle leads back to itself. The result is stored, so the next
// step goes on from there.
EVehicleId CVehiclesMenuNavigation::Step(bool forward) {
    const std::list<EVehicleId>* order = Order(regionOfOpenedVehicle);
    // Without an order this is a default iterator, which must not be compared with anything; the
    // condition below tests `order` first and so never reaches the comparison.
    const auto current =
        order ? std::ranges::find(*order, recentlyOpenedVehicle) : std::list<EVehicleId>::const_iterator();
    // A vehicle that its region's list lacks has no neighbours: the arrows stay on it.
    if (!order || current == order->end()) {
        OrvelEngine::CDebug::LogError("[Darvel] Current vehicle not found.");
        return recentlyOpenedVehicle;
    }
    if (forward) {
        const auto next = std::next(current);
        recentlyOpenedVehicle = next == order->end() ? order->front() : *next;
    } else {
        recentlyOpenedVehicle = current == order->begin() ? order->back() : *std::prev(current);
    }
    return recentlyOpenedVehicle;
}

// --- the menu

int CVehiclesMenu::TabCountFor(ERegion highest) {
    // One tab more than the highest unlocked region, within 1 to 9: region 3 gives 4 tabs, region
    // 9 stays at 9.
    return std::clamp(int(highest) + 1, 1, MaxRegions);
}

// Keeps addresses and owns none of these objects, so they must outlive their use by the menu. The
// HUD and the scene loader may be null, and Init checks both before using them.
void CVehiclesMenu::Construct(CPlayerDataVehiclesManager& vehiclesManager, CPlayerDataProgressManager& progressManager,
                              CPlayerDataCurrencyManager& currencyManager, CMenuManagerGlobal& menuManagerGlobal,
                              CGameModeManager& modes, Container& container, CMainMenu* hud,
                              CGoToController* goToController, CHintArrowController* arrowController,
                              ISceneLoader* sceneLoader) {
    vehicles = &vehiclesManager;
    progress = &progressManager;
    currencies = &currencyManager;
    menus = &menuManagerGlobal;
    gameModes = &modes;
    diContainer = &container;
    mainMenu = hud;
    goTo = goToController;
    arrows = arrowController;
    scenes = sceneLoader;
}

int CVehiclesMenu::GetMenuId() const {
    return int(EGlobalMenuId::Vehicles);
}

// The tabs are made before the base's Init so that it finds them in `tabs`. `initialised` turns
// true only after that call; from then on MakeMissingTabs initialises new tabs itself.
OrvelEngine::CMenuBase& CVehiclesMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    closeButton->Clicked.Add(this, &CVehiclesMenu::OnCloseClicked);
    for (const Ref<CVehiclesMenuCurrencyDisplay>& screw : vehicleMenuScrews)
        screw->Init(*currencies, mainMenu ? &mainMenu->ParticlesManager() : nullptr);
    // The template stays hidden, which is why each copy of it is switched on after it is made.
    tabButtonTemplate->Owner().SetActive(false);
    MakeMissingTabs();
    boxFromPreviousRegion->Init(*this);
    if ((detailMenu = menus->GetMenu<OrvelEngine::CMenuBase>(int(EGlobalMenuId::VehicleDetail)))) {
        vehicleDetailMenu = dynamic_cast<CVehicleDetailMenu*>(detailMenu);
        // The tabs go only once the detail card has fully opened and come back as soon as it
        // starts to close, so they are already there while it leaves the screen.
        detailMenu->OnMenuOpenEnd.AddListener(this, [this](OrvelEngine::CMenuBase&) { HideTabs(true); });
        detailMenu->OnMenuCloseStart.AddListener(this, [this](OrvelEngine::CMenuBase&) { HideTabs(false); });
    }
    RefreshDebugText();
    if (scenes)
        scenes->OnLoadingStart().AddListener(this, &CVehiclesMenu::OnLoadingStart);
    OrvelEngine::CMenuBase& result = CTabMenuBase::Init(owner);
    initialised = true;
    return result;
}

// Adds tabs and never removes any, so it can be called at every opening and for every added
// vehicle. With 2 tabs made and 4 wanted, it makes indexes 2 and 3 and leaves the first two alone.
void CVehiclesMenu::MakeMissingTabs() {
    const int wanted = TabCountFor(progress->HighestUnlockedRegion());
    const int made = int(tabsPools.size());
    if (made >= wanted)
        return;
    // All tabs get the same pool of cards; a new one is created only when the first tab has none
    // yet.
    std::shared_ptr<CVehiclesMenuPoolHandler::Pool> shared = tabPool->GetPoolList();
    if (!shared)
        shared = std::make_shared<CVehiclesMenuPoolHandler::Pool>();
    Node* listsParent = tabPool->Owner().Parent();
    Node* buttonsParent = tabButtonTemplate->Owner().Parent();
    // The first tab's list is the template of the others, kept as it was before it held any card.
    if (!tabTemplate) {
        tabTemplate = &Instantiate(*tabPool, listsParent);
        tabTemplate->Owner().name = "TabTemplate";
        tabTemplate->Owner().SetActive(false);
        // One crate card serves every tab.
        if (auto* crate =
                tabTemplate->Owner().GetInChildren<CVehiclesMenuCrateFromPreviousRegion>(Search::IncludeInactive))
            crate->Owner().Destroy();
    }
    for (int index = made; index < wanted; ++index) {
        // Index 0 uses the list already placed in the scene; the later ones are copies of the
        // inactive template and have to be switched on.
        CVehiclesMenuPoolHandler* tab = tabPool.Get();
        if (index > 0) {
            tab = &Instantiate(*tabTemplate, listsParent, diContainer);
            tab->Owner().name = fmt::format("Region{}", index + 1);
            tab->Owner().SetActive(true);
            tab->SetSafeAreaPadding(tabPool->SafeAreaPadding());
        }
        CVehiclesMenuTabButton& button = Instantiate(*tabButtonTemplate, buttonsParent, diContainer);
        button.Owner().name = fmt::format("Region{}", index + 1);
        button.Owner().SetActive(true);
        tabsPools.emplace_back(tab);
        tabButtons.emplace_back(&button);
        tabs.push_back({Ref<CTabButton>(button), Ref<CTabContent>(*tab->TabContent())});
        if (index > 0)
            tab->Init(ERegion(index + 1), *diContainer, *this, shared);
        // The base's Init has already run for a tab added later, so its button and content are
        // initialised here and the button is registered as a menu part.
        if (initialised) {
            button.Init(*this, index);
            tab->TabContent()->Init(*this);
            AddMenuPart(button);
        }
    }
    // The first tab's list takes the shared pool last, and makes the first cards.
    if (made == 0)
        tabPool->Init(ERegion::Region1, *diContainer, *this, shared);
    // Read only after the new tabs, the first included, have had their Init, so the arrows know
    // each region's order before its first rebuild.
    for (int index = made; index < wanted; ++index)
        navigation.SetOrder(tabsPools[size_t(index)]->MenuTabRegion(), tabsPools[size_t(index)]->Order());
}

// An active detail card also blocks the key here, so the list does not close underneath it.
bool CVehiclesMenu::CanBeClosedByEscape() const {
    // The upgrade tutorial holds the menu while it runs; before it has begun the back key closes the menu as ever.
    return CTabMenuBase::CanBeClosedByEscape() && !IsDetailMenuActive() &&
           progress->TutorialStateStateVehicleUpgrade() != ETutorialStateVehicleUpgrade::Started;
}

bool CVehiclesMenu::IsDetailMenuActive() const {
    return detailMenu && detailMenu->IsActive();
}

// Region 3 is index 2. None or a region whose tab has not been made gives null, which callers must
// check.
CVehiclesMenuPoolHandler* CVehiclesMenu::TabOfRegion(ERegion region) const {
    const int index = int(region) - 1;
    return index >= 0 && index < int(tabsPools.size()) ? tabsPools[size_t(index)].Get() : nullptr;
}

// Null while no tab is active, as before the first opening, when the active index is negative.
CVehiclesMenuPoolHandler* CVehiclesMenu::CurrentTab() const {
    const int index = CurrentActiveTab();
    return index >= 0 && index < int(tabsPools.size()) ? tabsPools[size_t(index)].Get() : nullptr;
}

void CVehiclesMenu::OverrideTabRegion(ERegion region) {
    if (region != ERegion::None)
        OverrideTabIndexOnMenuOpen(int(region) - 1);
}

// TabCount can include a region that is still locked, so the default tab comes from the highest
// unlocked region: region 3 gives index 2, though there are 4 tabs.
void CVehiclesMenu::MenuOpenStart() {
    MakeMissingTabs();
    // The first opening shows the player's newest region.
    if (CurrentActiveTab() < 0)
        SetDefaultTab(std::clamp(int(progress->HighestUnlockedRegion()) - 1, 0, TabCount() - 1));
    // The base refuses a locked tab, so a region opened since the last opening must be unlocked first.
    if (initialised)
        for (const Ref<CVehiclesMenuTabButton>& button : tabButtons)
            button->UpdateLock();
    // RegisterListeners has to stand before SwitchTab, because OnTabsSwitched returns early while
    // eventsRegistered is false; the other way round the menu would open without its lists being
    // rebuilt.
    CTabMenuBase::MenuOpenStart();
    RegisterListeners();
    // While the menu opens the switch is never skipped, so each opening rebuilds the lists.
    SwitchTab(CurrentActiveTab() >= 0 ? CurrentActiveTab()
                                      : std::clamp(int(progress->HighestUnlockedRegion()) - 1, 0, TabCount() - 1));
    boxFromPreviousRegion->EnableRays(true);
}

void CVehiclesMenu::MenuOpenEnd() {
    CTabMenuBase::MenuOpenEnd();
    // The waiting actions are moved out first, so one that queues another does not change the
    // vector being walked; the new one waits for the next opening.
    std::vector<std::function<void()>> waiting = std::move(pendingOnOpened);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly.
    pendingOnOpened.clear();
    for (const std::function<void()>& action : waiting)
        action();
}

// Listening stops as the closing starts. Changes missed from then on are made up for by the next
// opening, which rebuilds the lists.
void CVehiclesMenu::MenuCloseStart() {
    CTabMenuBase::MenuCloseStart();
    RemoveListeners();
    boxFromPreviousRegion->EnableRays(false);
}

void CVehiclesMenu::MenuCloseEnd() {
    CTabMenuBase::MenuCloseEnd();
    // The list is switched off only at the end of the closing, so its cards stay in view while the
    // menu goes.
    if (CVehiclesMenuPoolHandler* tab = CurrentTab())
        tab->SetActive(false);
}

void CVehiclesMenu::OnOtherMenuClosed(OrvelEngine::CMenuBase& menu) {
    CTabMenuBase::OnOtherMenuClosed(menu);
    // Only the shop matters here: what was bought there may change what the cards and the crate
    // from the previous region should show.
    if (menu.GetMenuId() != int(EGlobalMenuId::Shop))
        return;
    OnShopClosed.Invoke();
    UpdateBoxFromPreviousRegion();
}

void CVehiclesMenu::OnLoadingStart(EGameMode mode) {
    // The shop opened over this menu hides itself for a crate bought there; this menu goes with it.
    CMenuUnderlay* const veil = menus ? menus->Underlay() : nullptr;
    // Called for every mode that loads, not only for crate opening, so the helper also learns when
    // a different mode takes over.
    CMenuUnderlay::HideWhileModeRuns(*this, veil, mode == EGameMode::CrateOpening, Owner().IsActiveSelf(),
                                     hiddenForCrate);
}

// The loading listener and the tutorial listener are not part of `listening`, which ends with each
// closing, so they are removed separately. RemoveListeners does nothing if the menu was already
// closed.
void CVehiclesMenu::OnDestroy() {
    if (scenes)
        scenes->OnLoadingStart().RemoveListenersOf(*this);
    RemoveListeners();
    tutorialListening.Stop();
    OnShopClosed.RemoveAllListeners();
    CTabMenuBase::OnDestroy();
}

void CVehiclesMenu::OnTabsSwitched(int fromIndex, int toIndex) {
    CTabMenuBase::OnTabsSwitched(fromIndex, toIndex);
    // Switches made while the menu is closed or closing do no work here; the next opening switches
    // again once the listeners are in place.
    if (!eventsRegistered || (MenuState() != EMenuState::Opened && MenuState() != EMenuState::Opening))
        return;
    // An opening may switch to the tab that is already active, and that tab must not be turned
    // off.
    if (fromIndex >= 0 && fromIndex < int(tabsPools.size()) && fromIndex != toIndex)
        tabsPools[size_t(fromIndex)]->SetActive(false);
    if (CVehiclesMenuPoolHandler* tab = CurrentTab())
        tab->ScrollToStart();
    RefreshDebugText();
    UpdateTabContentPools(EVehicleId::None);
    UpdateBoxFromPreviousRegion();
}

// None rebuilds every tab; a vehicle's id rebuilds only the tab of its region.
void CVehiclesMenu::UpdateTabContentPools(EVehicleId addedVehicle) {
    if (addedVehicle == EVehicleId::None) {
        for (const Ref<CVehiclesMenuPoolHandler>& tab : tabsPools)
            RebuildTab(*tab);
        return;
    }
    // A vehicle of a region opened since the menu was made gets its tab first.
    MakeMissingTabs();
    // Still null if the vehicle's region lies beyond the tabs that the player's progress allows;
    // nothing is rebuilt then.
    if (CVehiclesMenuPoolHandler* tab = TabOfRegion(vehicles->GetVehicleRegion(addedVehicle)))
        RebuildTab(*tab);
}

// tabIsOpening is true only while the cards are rebuilt and the tab is switched on or off. The
// order that the rebuild returns goes straight to the navigation, so the arrows follow the cards
// as they now stand.
void CVehiclesMenu::RebuildTab(CVehiclesMenuPoolHandler& tab) {
    tabIsOpening = true;
    std::list<EVehicleId> order = tab.Rebuild();
    // Every tab may be rebuilt, but only the current one is left active.
    tab.SetActive(&tab == CurrentTab());
    tabIsOpening = false;
    navigation.SetOrder(tab.MenuTabRegion(), std::move(order));
    if (tab.MenuTabRegion() != ERegion::Region1)
        return;
    // The vehicle-upgrade tutorial points at the first cards, which must stay where it points.
    const bool tutorialDone = progress->TutorialStateStateVehicleUpgrade() == ETutorialStateVehicleUpgrade::Done;
    tab.SetScrollingAllowed(tutorialDone);
    // The first tab can be rebuilt many times during the tutorial; the IsOn test keeps each
    // rebuild from adding another listener.
    if (!tutorialDone && !tutorialListening.IsOn())
        tutorialListening.Add(progress->OnTutorialStateVehicleUpgradeChanged, this,
                              [this](ETutorialStateVehicleUpgrade state) {
                                  if (state != ETutorialStateVehicleUpgrade::Done)
                                      return;
                                  // The tab is looked up when the tutorial ends, so the callback
                                  // does not hold the reference that was passed to RebuildTab.
                                  if (CVehiclesMenuPoolHandler* first = TabOfRegion(ERegion::Region1))
                                      first->SetScrollingAllowed(true);
                                  tutorialListening.Stop();
                              });
}

void CVehiclesMenu::OnVehicleAdded(EVehicleId id) {
    UpdateTabContentPools(id);
    UpdateBoxFromPreviousRegion();
}

void CVehiclesMenu::RegisterListeners() {
    // The flag is set and tested in one step, so a second call before RemoveListeners does not
    // subscribe twice.
    if (std::exchange(eventsRegistered, true))
        return;
    vehicles->SubscribeForVehiclesChange(*this);
    // The fleet subscription has its own way of ending, so its removal is added to `listening`;
    // one Stop then ends all of them.
    listening.AddRemoval([this] { vehicles->UnsubscribeFromVehiclesChange(*this); });
    listening.Add(currencies->OnChangeSpecificOf(ServerData::ECurrency::SoftCurrency), this,
                  [this](int, CParticleSource) { UpdateMenuItems(); });
    // Back from opening crates, the fleet may have grown.
    listening.Add(gameModes->OnGameModeChange, this, [this](EGameMode) {
        // Looks at the mode that was left, not at the new one, so the refresh comes whichever mode
        // follows the crates.
        if (gameModes->LastGameMode() == EGameMode::CrateOpening)
            UpdateMenuItems();
    });
}

void CVehiclesMenu::RemoveListeners() {
    // Both the closing and the destruction call this; the second call finds the flag false and
    // does nothing.
    if (std::exchange(eventsRegistered, false))
        listening.Stop();
}

void CVehiclesMenu::UpdateBoxFromPreviousRegion() {
    CVehiclesMenuPoolHandler* tab = CurrentTab();
    const bool shown = tab && CVehiclesMenuCrateFromPreviousRegion::ShouldShow(
                                  *vehicles, progress->HighestUnlockedRegion(), tab->MenuTabRegion());
    // Place is called even when the crate is not to be shown, with `shown` false and possibly a
    // null tab, so a crate placed earlier does not stay behind.
    boxFromPreviousRegion->Place(tab, shown);
}

void CVehiclesMenu::RefreshDebugText() {
    if (!debugRepairsText)
        return;
    const std::shared_ptr<CConfigDebug> debug = CConfigDebug::Instance();
    const bool shown = debug && debug->EnableDesignInfo;
    // Set on every call, so the text also disappears when the debug config is absent or has its
    // design info turned off.
    debugRepairsText->Owner().SetActive(shown);
    if (CVehiclesMenuPoolHandler* tab = CurrentTab(); shown && tab)
        debugRepairsText->SetText(fmt::format(
            "Count of repaired: {0}", progress->GetRegionData(tab->MenuTabRegion()).VehicleRepairsCount.LocalValue));
}

// One button serves two levels: with the detail card active it closes that card and leaves the
// list open; a second click then closes the list. Clicks while the card is still opening are
// ignored.
void CVehiclesMenu::OnCloseClicked() {
    if (IsDetailMenuActive()) {
        // A detail menu still opening would be left half shown.
        if (detailMenu->MenuState() != EMenuState::Opening)
            menus->CloseMenu(int(EGlobalMenuId::VehicleDetail));
        return;
    }
    QueuCloseThisMenu();
}

// Ignored while a detail card is active, so a second one is not opened over it. If the list is
// closed, it is opened on the vehicle's region first, so that the card has the matching tab behind
// it.
void CVehiclesMenu::ShowVehicleDetail(EVehicleId id) {
    if (IsDetailMenuActive())
        return;
    const ERegion region = vehicles->GetVehicleRegion(id);
    if (!IsActive())
        menus->Open<SOpenVehiclesMenu>(region);
    ShowDetailOf(id, region);
}

void CVehiclesMenu::ShowDetailOf(EVehicleId id, ERegion region) {
    // The navigation gets its starting point in the action handed to the detail menu, not here.
    // Region and id are captured by value because the action may run after this call has returned.
    menus->Open<SOpenVehicleDetailMenu>(id, Action{this, [this, id, region] { navigation.Open(region, id); }});
}

EVehicleId CVehiclesMenu::GetNextVehicle() {
    return navigation.Next();
}

EVehicleId CVehiclesMenu::GetPreviousVehicle() {
    return navigation.Previous();
}

// An opened menu points at once. Otherwise the request waits for MenuOpenEnd, and the current tab
// is looked up only then, so the arrows go to the tab that the opening has chosen.
void CVehiclesMenu::PointAtVehicles(EVehiclesToPointAt kind) {
    if (MenuState() == EMenuState::Opened) {
        if (CVehiclesMenuPoolHandler* tab = CurrentTab())
            tab->PointAtVehicles(kind);
        return;
    }
    pendingOnOpened.push_back([this, kind] {
        if (CVehiclesMenuPoolHandler* tab = CurrentTab())
            tab->PointAtVehicles(kind);
    });
}

void CVehiclesMenu::UpdateMenuItems() {
    // On a copy: a card may leave the list while it refreshes.
    observersCopy = vehicleDetailMenuCloseObservers;
    for (IVehiclesMenuItem* item : observersCopy)
        if (std::ranges::find(vehicleDetailMenuCloseObservers, item) != vehicleDetailMenuCloseObservers.end())
            item->UpdateItem();
    observersCopy.clear();
}

// Subscribing twice has no effect, so an item is updated once per refresh. The list holds bare
// pointers, so an item must unsubscribe before it is destroyed. The same list serves soft currency
// changes and the return from crates.
void CVehiclesMenu::SubscribeToVehicleDetailMenuClose(IVehiclesMenuItem& item) {
    if (std::ranges::find(vehicleDetailMenuCloseObservers, &item) == vehicleDetailMenuCloseObservers.end())
        vehicleDetailMenuCloseObservers.push_back(&item);
}

void CVehiclesMenu::UnsubscribeFromVehicleDetailMenuClose(IVehiclesMenuItem& item) {
    std::erase(vehicleDetailMenuCloseObservers, &item);
}

// Keyed by currency: if two displays show the same one, the later display's transform replaces the
// earlier.
std::map<ServerData::ECurrency, RectTransform*> CVehiclesMenu::GetScrewsTransforms() const {
    std::map<ServerData::ECurrency, RectTransform*> found;
    for (const Ref<CVehiclesMenuCurrencyDisplay>& screw : vehicleMenuScrews)
        found[screw->Type()] = &RectTransform::Of(screw->Owner());
    return found;
}

void CVehiclesMenu::BlendOutEmittingScrews() {
    for (const Ref<CVehiclesMenuCurrencyDisplay>& screw : vehicleMenuScrews)
        screw->BlendOutEmittingParticles();
}

// Looks only at the first region's list, whichever tab is current. Null when that list has no
// element or the element carries no vehicle card.
CVehiclesMenuItem* CVehiclesMenu::GetFirstItem() const {
    RectTransform* first = tabPool->GetFirstElement();
    return first ? first->Owner().Get<CVehiclesMenuItem>() : nullptr;
}

void CVehiclesMenu::HideTabs(bool hide) {
    OrvelEngine::CExtension::SetEnableCanvas(*tabsHolderCanvasGroup, !hide);
}

}  // namespace Brinmoor
