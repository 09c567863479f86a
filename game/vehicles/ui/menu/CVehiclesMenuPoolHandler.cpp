/*
 * Turns a region's vehicles into an ordered list of cards, feeds it to the pooled grid and scrolls
 * to chosen cards. The list in activeVehicles is the shared state: card order, content width,
 * scroll positions and arrows are all worked out from it. Init must come first, since Rebuild and
 * PointAtVehicles use the menu it stores. Pointing runs in two stages: the view scrolls to the
 * first match, then a routine waits out the scroll and places the arrows on cards that by then
 * have a live item.
 */
#include "game/vehicles/ui/menu/CVehiclesMenuPoolHandler.h"

#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/widgets/CUiSafeArea.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/menu/CVehiclesMenuParts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/rules/CVehicleRules.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;
using ServerData::ERegion;
using ServerData::EVehicleId;

DEFINE_COMPONENT(CVehiclesMenuPoolHandler)

// --- order

int CVehicleRarityComparer::Compare(const CVehiclesMenuItemData* x, const CVehiclesMenuItemData* y) const {
    // The identity test comes first, so two null entries are equal and the null checks below deal
    // with exactly one missing side.
    if (x == y)
        return 0;
    if (!y)
        return 1;
    if (!x)
        return -1;
    return ServerData::CVehicleRules::CompareMenuOrder(x->Rarity, x->Type, x->Id, y->Rarity, y->Type, y->Id);
}

std::vector<CVehiclesMenuItemData> CVehiclesMenuPoolHandler::ListRegion(const CPlayerDataVehiclesManager& vehicles,
                                                                        ERegion region) {
    std::vector<CVehiclesMenuItemData> owned;
    std::vector<CVehiclesMenuItemData> missing;
    for (const ServerData::CConfigStaticVehicleItem* vehicle : vehicles.GetVehiclesFromRegion(region)) {
        // Premium vehicles appear only once owned; a missing one is dropped from the list.
        if (vehicles.GetVehicle(vehicle->VehicleId))
            owned.emplace_back(vehicle->VehicleId, true, vehicle->Rarity, vehicle->Type);
        else if (!vehicle->IsPremium)
            missing.emplace_back(vehicle->VehicleId, false, vehicle->Rarity, vehicle->Type);
    }
    // Each block is sorted before the two are joined, so a rare missing vehicle cannot move ahead
    // of a common owned one.
    std::ranges::stable_sort(owned, rarityComparer);
    std::ranges::stable_sort(missing, rarityComparer);
    owned.insert(owned.end(), missing.begin(), missing.end());
    float delay = 0;
    for (CVehiclesMenuItemData& card : owned) {
        // Delays run on across both blocks: with three owned and two missing cards they are 0,
        // 0.05, 0.10, 0.15 and 0.20.
        card.AnimationDelay = delay;
        delay += CardDelay;
    }
    return owned;
}

bool CVehiclesMenuPoolHandler::Matches(const CPlayerDataVehiclesManager& vehicles, EVehicleId id,
                                       EVehiclesToPointAt kind) {
    // Any is answered before the ownership check, so it also matches vehicles the player has yet
    // to find; the other kinds need an owned one.
    if (kind == EVehiclesToPointAt::Any)
        return true;
    const CPlayerDataVehicleDecorator* vehicle = vehicles.GetVehicle(id);
    if (!vehicle)
        return false;
    switch (kind) {
    // Broken vehicles are ruled out for the first two kinds, unlike in the tab's badge, which
    // counts them. The third kind reads the vehicle's own flag alone, without asking the manager
    // or testing for damage.
    case EVehiclesToPointAt::CanBeUpgraded: return !vehicle->IsBroken() && vehicles.CanBeUpgraded(id);
    case EVehiclesToPointAt::CanBeEvolved: return !vehicle->IsBroken() && vehicles.CanBeEvolved(*vehicle);
    case EVehiclesToPointAt::CanBeEvolvedButHasMissingRequirements: return vehicle->CanBeEvolved;
    default: return false;
    }
}

// The first column maps to 0 and the last `rows` cards to 1; between them the position grows with
// the index. With 10 cards in 2 rows, indices 0 and 1 give 0, index 4 gives 5 / 10 = 0.5, and 8
// and 9 give 1. The start is tested first, so a list that fits in one column stays at 0, and an
// empty one returns before the division as long as rows is at least 1.
float CVehiclesMenuPoolHandler::ScrollPositionFor(int index, int count, int rows) {
    if (index < rows)
        return 0;
    if (index >= count - rows)
        return 1;
    return float(index + 1) / float(count);
}

float CVehiclesMenuPoolHandler::WidthWithExtraCell(int cards, int rows, float cellWidth, float spacing, float padding) {
    // Rounds up the cards plus the crate to whole columns. In 2 rows, 7 cards need 4 columns, the
    // crate filling the gap, while 8 cards need 5. With cells of 100, spacing 10 and padding 20, 4
    // columns give 400 + 30 + 20 = 450.
    const int columns = (cards + 1 + std::max(rows, 1) - 1) / std::max(rows, 1);
    return float(columns) * cellWidth + float(std::max(columns - 1, 0)) * spacing + padding;
}

// --- the tab

void CVehiclesMenuPoolHandler::OnCreate() {
    CUiPooledLayout::OnCreate();
    safeAreaOffset = Owner().Get<CUiSafeAreaPooledLayoutOffset>();
}

Platform::Padding CVehiclesMenuPoolHandler::SafeAreaPadding() const {
    // Looks the component up again when OnCreate has not cached it yet; without one the padding is
    // zero.
    const CUiSafeAreaPooledLayoutOffset* offset =
        safeAreaOffset ? safeAreaOffset : Owner().Get<CUiSafeAreaPooledLayoutOffset>();
    return offset ? offset->DefaultPadding : Platform::Padding{};
}

void CVehiclesMenuPoolHandler::SetSafeAreaPadding(const Platform::Padding& value) {
    if (CUiSafeAreaPooledLayoutOffset* offset = Owner().Get<CUiSafeAreaPooledLayoutOffset>())
        offset->ResetDefaultPadding(value);
}

CVehiclesMenuTabContent* CVehiclesMenuPoolHandler::TabContent() const {
    return Owner().GetInChildren<CVehiclesMenuTabContent>(Search::IncludeInactive);
}

// Never less than 1, which ScrollPositionFor relies on for an empty list. Before Init has stored
// the grid, it is asked for directly.
int CVehiclesMenuPoolHandler::Rows() const {
    const GridLayout* grid = contentGrid ? contentGrid : GridGroup();
    return grid ? std::max(grid->constraintCount, 1) : 1;
}

void CVehiclesMenuPoolHandler::Init(ERegion region, Container& container, CVehiclesMenu& menu,
                                    std::shared_ptr<Pool> sharedPool) {
    menuTabRegion = region;
    vehiclesMenu = &menu;
    cardsContainer = &container;
    // Listed before the base Init, which lays the grid out from this list.
    activeVehicles = ListRegion(menu.PlayerDataVehiclesManager(), region);
    CUiPooledLayout::Init(container, activeVehicles, std::move(sharedPool));
    contentGrid = GridGroup();
    // The grid's own padding, as it stood before the layout padded it for the cells outside its window.
    defaultPadding = float(Padding().left + Padding().right);
    // Only the first region's tab preloads, so a pool handed to several tabs is filled ahead once.
    if (region == ERegion::Region1)
        PreloadInstances(InitialPoolSize);
    SetActive(false);
}

// Reuses the tab's own pool instead of taking a new one. The stored defaultPadding is left as Init
// read it, because the grid's padding may since have been changed by the layout.
std::list<EVehicleId> CVehiclesMenuPoolHandler::Rebuild() {
    activeVehicles = ListRegion(vehiclesMenu->PlayerDataVehiclesManager(), menuTabRegion);
    CUiPooledLayout::Init(*cardsContainer, activeVehicles, GetPoolList());
    return Order();
}

std::list<EVehicleId> CVehiclesMenuPoolHandler::Order() const {
    std::list<EVehicleId> order;
    for (const CVehiclesMenuItemData& card : activeVehicles)
        order.push_back(card.Id);
    return order;
}

void CVehiclesMenuPoolHandler::ScrollToStart() {
    // A view already within 0.001 of the start is left alone, which avoids a needless move.
    if (ScrollView* scroll = ScrollRect(); scroll && std::abs(scroll->HorizontalNormalizedPosition()) > 0.001f)
        scroll->SetHorizontalNormalizedPosition(0);
}

void CVehiclesMenuPoolHandler::SetScrollingAllowed(bool state) {
    if (ScrollView* scroll = ScrollRect())
        scroll->horizontal = state;
}

// Does nothing until Init has stored the grid. Hiding the crate returns to the base class's own
// size for the cards; showing it replaces the width and keeps the height.
void CVehiclesMenuPoolHandler::SetExtraCell(bool state) {
    GridLayout* grid = contentGrid;
    ScrollView* scroll = ScrollRect();
    if (!grid || !scroll)
        return;
    if (!state) {
        SetContentSize();
        return;
    }
    RectTransform& content = *scroll->content;
    content.SetSizeDelta(
        {WidthWithExtraCell(int(activeVehicles.size()), Rows(), grid->cellSize.x, grid->spacing.x, defaultPadding),
         content.SizeDelta().y});
}

void CVehiclesMenuPoolHandler::PointAtVehicles(EVehiclesToPointAt kind) {
    const CPlayerDataVehiclesManager& vehicles = vehiclesMenu->PlayerDataVehiclesManager();
    const auto first = std::ranges::find_if(
        activeVehicles, [&](const CVehiclesMenuItemData& card) { return Matches(vehicles, card.Id, kind); });
    const EVehicleId target = first == activeVehicles.end() ? EVehicleId::None : first->Id;
    // The callback runs after the scroll, so it captures kind by value and tests each card again,
    // as the vehicles may have changed meanwhile. With no match the target is None: the view
    // returns to the start and no arrow appears.
    ScrollToVehicle(target, {this, [this, kind] {
                                 CHintArrowController* arrows = vehiclesMenu->ArrowController();
                                 if (!arrows)
                                     return;
                                 CVehiclesMenu* menu = vehiclesMenu;
                                 for (const CVehiclesMenuItemData& card : activeVehicles) {
                                     // Cards outside the grid's window have no item to point at
                                     // and are skipped, which is why the scroll has to come first.
                                     CVehiclesMenuItem* shown = card.ActualMenuItem();
                                     if (!shown || !Matches(menu->PlayerDataVehiclesManager(), card.Id, kind))
                                         continue;
                                     if (RectTransform* at = shown->UpgradeButtonRectTransform())
                                         arrows->ShowAt(at->Owner(), EArrowDirection::Down, 0, -1, -1,
                                                        [menu] { return menu->IsDetailMenuActive(); });
                                 }
                             }});
}

void CVehiclesMenuPoolHandler::ScrollToVehicle(EVehicleId id, Action onComplete) {
    const auto found = std::ranges::find(activeVehicles, id, &CVehiclesMenuItemData::Id);
    const int index = found == activeVehicles.end() ? 0 : int(found - activeVehicles.begin());
    // An id that is not in the list falls back to index 0, so it scrolls to the start just as None
    // does.
    const float position = id == EVehicleId::None ? 0.0f : ScrollPositionFor(index, int(activeVehicles.size()), Rows());
    if (ScrollView* scroll = ScrollRect())
        Tweens::ScrollTo(*scroll, {position, scroll->NormalizedPosition().y}, ScrollSeconds);
    // Ends the wait of an earlier request, so that its callback cannot fire in the middle of this
    // scroll. On an inactive tab no new wait starts, and onComplete is dropped without being
    // called.
    scrollWait.Stop();
    if (Owner().IsActive())
        scrollWait = Start(AfterScroll(ScrollSeconds, std::move(onComplete)));
}

// Waits for the scroll's duration rather than for the tween itself, so both must use
// ScrollSeconds. The action is taken by value so that it lives in the coroutine until the wait
// ends; a reference could dangle by then.
Routine CVehiclesMenuPoolHandler::AfterScroll(float seconds, Action onComplete) {
    co_await WaitSeconds(seconds);
    if (onComplete)
        onComplete();
}

}  // namespace Brinmoor
