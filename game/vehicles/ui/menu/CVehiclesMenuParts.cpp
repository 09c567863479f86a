/*
 * Keeps the region tabs, the crate card and the HUD button in step with the player's vehicles.
 * Both kinds of button share one badge path: an event leads to RefreshMarker, which hands the
 * marker manager a callback to BadgeValue, and that recounts from the vehicles manager instead of
 * keeping a number. Tabs refresh their badge only while the menu is open or opening, and the HUD
 * button listens only while visible. The crate card moves between tabs, widening the one it enters
 * and restoring the one it leaves. Tabs and card are wired by Init, the HUD button by Construct.
 */
#include "game/vehicles/ui/menu/CVehiclesMenuParts.h"

#include "engine/core/CExtension.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/render/CUiSheetParticleModule.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CResources.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/ui/widgets/CUiMarker.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/menu/CVehiclesMenuPoolHandler.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::EMenuState;
using OrvelEngine::CExtension::SetActiveObject;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::ERegion;

DEFINE_COMPONENT(CVehiclesMenuTabButton)
DEFINE_COMPONENT(CVehiclesMenuTabContent)
DEFINE_COMPONENT(CVehiclesMenuCrateFromPreviousRegion)
DEFINE_COMPONENT(CVehiclesMenuCurrencyDisplay)
DEFINE_COMPONENT(CVehiclesMainMenuButton)

// --- tab button

int CVehiclesMenuTabButton::UpgradableIn(const CPlayerDataVehiclesManager& vehicles, ERegion region) {
    int count = 0;
    for (const CPlayerDataVehicleDecorator* vehicle : vehicles.GetAllVehicles())
        if (vehicles.GetVehicleRegion(vehicle->Id()) == region && vehicles.CanBeUpgraded(vehicle->Id()))
            ++count;
    return count;
}

// Tab indices start at 0 and regions at 1, so index 2 stores 3 and Region() returns the third
// region. Menu and region are set ahead of the base call, so an override run from it would already
// find them. A menu of another type leaves vehiclesMenu null, which the other methods check for.
void CVehiclesMenuTabButton::Init(CTabMenuBase& menu, int index) {
    vehiclesMenu = dynamic_cast<CVehiclesMenu*>(&menu);
    tabButtonRegion = index + 1;
    if (regionBgMi)
        regionBgMi->Init();
    CTabButton::Init(menu, index);
    // The tabs stand in the regions' order, the active one too.
    setAsLastSiblingWhenActive = false;
    Owner().SetSiblingIndex(index);
    // The exchange returns the old flag, so a second Init does not subscribe twice. Without a
    // vehicles menu the flag stays false, because the left operand ends the test first.
    if (vehiclesMenu && !std::exchange(subscribed, true)) {
        vehiclesMenu->SubscribeToVehicleDetailMenuClose(*this);
        vehiclesMenu->OnShopClosed.AddListener(this, [this] { RefreshMarker(); });
    }
    if (const CResources* resources = CResources::Instance(); resources && regionNumber)
        if (const auto config = resources->Regions().GetConfig(Region()))
            regionNumber->SetText(config->RegionNumber());
}

void CVehiclesMenuTabButton::OnDestroy() {
    CTabButton::OnDestroy();
    if (vehiclesMenu && subscribed)
        vehiclesMenu->UnsubscribeFromVehicleDetailMenuClose(*this);
    RecycleMarker();
}

// A tab is open up to and including the highest unlocked region: with region 3 as the highest, tab
// 3 compares 3 < 3 and is open, while tab 4 is locked. Without a menu the tab counts as locked.
void CVehiclesMenuTabButton::SetLocked() {
    isLocked =
        !vehiclesMenu || int(vehiclesMenu->PlayerDataProgressManager().HighestUnlockedRegion()) < tabButtonRegion;
}

void CVehiclesMenuTabButton::UpdateLock() {
    const bool wasLocked = isLocked;
    SetLocked();
    // The active tab keeps its look even when its lock changes, since either state set here would
    // deactivate it. An unchanged lock skips SetState altogether.
    if (wasLocked != isLocked && !IsActiveTab())
        SetState(isLocked ? ETabMenuState::Locked : ETabMenuState::Inactive);
}

// Accepts three states and logs any other before the base class sees it, so base state and visuals
// cannot drift apart. It can be called again with the same state, as every position is absolute
// and nothing accumulates.
void CVehiclesMenuTabButton::SetState(ETabMenuState state) {
    if (state != ETabMenuState::Inactive && state != ETabMenuState::Active && state != ETabMenuState::Locked) {
        Log::Error("Vehicle tab button state not implemented!");
        return;
    }
    CTabButton::SetState(state);
    const bool active = state == ETabMenuState::Active;
    const bool locked = state == ETabMenuState::Locked;
    // Only the height changes, 0 when active and -20 otherwise; x stays as laid out.
    RectTransform& main = RectTransform::Of(*mainPartHolder);
    main.SetAnchoredPosition(
        {main.AnchoredPosition().x, active ? mainPartAnchoredPositionYActive : mainPartAnchoredPositionYInactive});
    // One offset serves both exhausts, with x negated for the left: active tabs use (-98, 25) and
    // (98, 25), the others (-95, 20) and (95, 20). A locked tab hides both.
    const Vec2 exhaust = active ? exhaustAnchoredPositionActive : exhaustAnchoredPositionInactive;
    if (leftExhaustRectTrans) {
        RectTransform::Of(*leftExhaustRectTrans).SetAnchoredPosition({-exhaust.x, exhaust.y});
        SetActiveObject(*leftExhaustRectTrans, !locked);
    }
    if (rightExhaustRectTrans) {
        RectTransform::Of(*rightExhaustRectTrans).SetAnchoredPosition(exhaust);
        SetActiveObject(*rightExhaustRectTrans, !locked);
    }
    if (lockIconGraphic)
        SetActiveObject(*lockIconGraphic, locked);
    // Image 0 is the locked background; active and inactive tabs share image 1.
    if (regionBgMi)
        regionBgMi->SetImage(locked ? 0 : 1);
}

void CVehiclesMenuTabButton::ShowTooltipOnTabLocked() {
    if (CUiSimpleTooltip* tooltip = CUiSimpleTooltip::Main())
        tooltip->Show(CTranslationRegionUnlockAtLevel::GetLocalizedTextWithDetail(Region()).value_or(std::string()));
}

// The argument is ignored: the region's name is written whether or not the tab is active.
void CVehiclesMenuTabButton::SetTabName(bool) {
    if (!tabName)
        return;
    if (const CResources* resources = CResources::Instance())
        if (const auto config = resources->Regions().GetConfig(Region()))
            tabName->SetText(config->LocalizedName().value_or(std::string()));
}

void CVehiclesMenuTabButton::OnMenuOpenStart() {
    if (!vehiclesMenu)
        return;  // the template that the tabs copy
    CTabButton::OnMenuOpenStart();
    // The lock is worked out before the badge because BadgeValue returns 0 for a locked tab. In
    // the other order, a region opened since the last visit would be counted as still locked.
    UpdateLock();
    if (Owner().IsActive())
        RefreshMarker();
}

void CVehiclesMenuTabButton::OnMenuCloseStart() {
    CTabButton::OnMenuCloseStart();
    RecycleMarker();
}

void CVehiclesMenuTabButton::UpdateItem() {
    RefreshMarker();
}

int CVehiclesMenuTabButton::BadgeValue() const {
    return isLocked || !vehiclesMenu ? 0 : UpgradableIn(vehiclesMenu->PlayerDataVehiclesManager(), Region());
}

// The marker field is filled through SetMarker, as nothing else here assigns it. The state check
// keeps a late event, such as the shop closing, from bringing back a badge that OnMenuCloseStart
// has recycled.
void CVehiclesMenuTabButton::RefreshMarker() {
    if (!vehiclesMenu || !vehiclesMenu->MainMenu())
        return;
    const EMenuState state = vehiclesMenu->MenuState();
    if (state != EMenuState::Opened && state != EMenuState::Opening)
        return;
    vehiclesMenu->MainMenu()->MarkerManager().SetMarker([this] { return BadgeValue(); }, marker,
                                                        markerHolder ? *markerHolder : Owner(), EUiMarkerType::Info,
                                                        EUiMarkerTextType::Number);
}

void CVehiclesMenuTabButton::RecycleMarker() {
    // The field is cleared as the marker is recycled, so closing the menu and then destroying the
    // tab does not recycle it twice.
    if (marker)
        std::exchange(marker, nullptr)->Recycle();
}

// --- the crate card

bool CVehiclesMenuCrateFromPreviousRegion::ShouldShow(const CPlayerDataVehiclesManager& vehicles, ERegion highest,
                                                      ERegion region) {
    // The comparison is strict: with region 3 as the highest, regions 1 and 2 can show the card
    // but region 3 cannot.
    return int(region) < int(highest) && vehicles.GetMissingVehiclesFromRegion(region, true) > 0;
}

void CVehiclesMenuCrateFromPreviousRegion::Init(CVehiclesMenu& menu) {
    vehiclesMenu = &menu;
    goToShopButton->Clicked.Add(this, &CVehiclesMenuCrateFromPreviousRegion::GoToShop);
    // Starts the card hidden through the same path as later changes. With false, the tab passed in
    // is left untouched, as the card is not shown anywhere yet.
    Place(menu.TabOfRegion(ERegion::Region1), false);
    EnableRays(false);
}

// Moves, shows or hides the card. The tab it leaves must shrink back before shownIn is
// overwritten, or that tab would keep an empty cell at its end. A null tab hides the card even
// when state is true, and placing it again in the same tab skips the shrinking.
void CVehiclesMenuCrateFromPreviousRegion::Place(CVehiclesMenuPoolHandler* tab, bool state) {
    if (shown && shownIn && (!state || shownIn.Get() != tab))
        shownIn->SetExtraCell(false);
    shown = state && tab;
    shownIn = shown ? tab : nullptr;
    SetEnableCanvas(*canvasGroup, shown);
    // A hidden card keeps its parent, so the layout is told to skip it; otherwise it would still
    // take up a cell in the grid.
    layoutElement->SetIgnoreLayout(!shown);
    if (!shown)
        return;
    region = tab->MenuTabRegion();
    if (ScrollView* scroll = tab->ScrollRect()) {
        Owner().SetParent(&scroll->content->Owner());
        // The grid fills cells in sibling order, so the last sibling lands after the cards.
        Owner().SetAsLastSibling();
    }
    if (const CResources* resources = CResources::Instance(); resources && regionNumber)
        if (const auto config = resources->Regions().GetConfig(region))
            regionNumber->SetText(config->RegionNumber());
    tab->SetExtraCell(true);
}

void CVehiclesMenuCrateFromPreviousRegion::EnableRays(bool state) {
    if (raysRectMask)
        raysRectMask->SetEnabled(state);
    for (OrvelEngine::CTweener* tweener : {raysTweener.Get(), vehicleBoxRaysTweener.Get()}) {
        if (!tweener)
            continue;
        // Stopping is unconditional, but a tween that already runs is left alone, so repeated
        // enabling does not restart the rays.
        if (!state)
            tweener->Stop();
        else if (!tweener->IsTweening())
            tweener->Tween();
    }
}

void CVehiclesMenuCrateFromPreviousRegion::GoToShop() {
    // The shop tells, for now, that its vehicle crates are still to come.
    if (CGoToController* goTo = vehiclesMenu ? vehiclesMenu->GoToController() : nullptr)
        goTo->DoAction(std::make_shared<CGoToShop>(
            CGoToShop().SetGoToSpecial(EShopMenuTab::Vehicles, CGoToShop::ESpecialFlag::BoxFromPreviousRegion)));
}

// --- screws

void CVehiclesMenuCurrencyDisplay::BlendOutEmittingParticles() {
    if (OrvelEngine::CUiSheetParticleModule* module = ParticleModule())
        module->SetForcedBlendOut(0.001f);
}

// --- the HUD's button

int CVehiclesMainMenuButton::UpgradableVehicles(const CPlayerDataVehiclesManager& vehicles) {
    int count = 0;
    for (const CPlayerDataVehicleDecorator* vehicle : vehicles.GetAllVehicles())
        if (vehicles.CanBeUpgraded(vehicle->Id()) && vehicle->GetCurrentCapacity() < vehicle->GetMaxCapacity())
            ++count;
    return count;
}

// The observing flag pairs each subscription with one removal, so repeated calls with the same
// value neither subscribe twice nor unsubscribe twice. Before Construct there is no manager, and
// showing the button then subscribes to nothing.
void CVehiclesMainMenuButton::SetVisible(bool state) {
    if (playerDataVehicleManager && state && !observing) {
        observing = true;
        playerDataVehicleManager->SubscribeForVehiclesChange(*this);
        listening.Add(currencyManager->OnChange, this, [this] { RefreshMarker(); });
    } else if (!state && observing) {
        observing = false;
        playerDataVehicleManager->UnsubscribeFromVehiclesChange(*this);
        listening.Stop();
    }
    CVariableUIElement::SetVisible(state);
    // Refreshed after the base call because BadgeValue reads IsVisible; on hiding, the value
    // becomes 0.
    RefreshMarker();
}

// A button destroyed while visible is still observing, so the vehicles manager must drop it here
// or it would keep notifying a dead object.
void CVehiclesMainMenuButton::OnDestroy() {
    if (observing && playerDataVehicleManager)
        playerDataVehicleManager->UnsubscribeFromVehiclesChange(*this);
    observing = false;
    listening.Stop();
    if (marker)
        std::exchange(marker, nullptr)->Recycle();
    CVariableUIElement::OnDestroy();
}

// The id is not needed, since the badge is recounted over all vehicles.
void CVehiclesMainMenuButton::OnVehicleChanged(ServerData::EVehicleId) {
    RefreshMarker();
}

int CVehiclesMainMenuButton::BadgeValue() const {
    return IsVisible && playerDataVehicleManager ? UpgradableVehicles(*playerDataVehicleManager) : 0;
}

// Without the HUD there is no marker manager to ask, so nothing is drawn; BadgeValue still works
// when called directly.
void CVehiclesMainMenuButton::RefreshMarker() {
    if (mainMenu)
        mainMenu->MarkerManager().SetMarker([this] { return BadgeValue(); }, marker,
                                            markerHolder ? *markerHolder : Owner(), EUiMarkerType::Info,
                                            EUiMarkerTextType::Number);
}

}  // namespace Brinmoor
