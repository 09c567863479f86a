/*
 * Fills and runs the city's building shop: rows of pooled cards, one per tab, the day's offers at
 * the left of the economy and support rows, and the badges on the tabs. The menu wires these parts
 * together in `Init`, and while it is open in city mode, data events lead to `Refresh`, which
 * rebuilds the stash row, then the offers, then the badges. The offers in turn push the rows aside
 * through `SetPadding`. A build request goes to the builder and queues the window's closing, at
 * most once per opening. Requests to pulse cards that come before the window is open are kept
 * until `MenuOpenEnd`.
 */
#include "game/city/ui/buildings/CBuildingsMenu.h"

#include "engine/core/CExtension.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/builder/CBuildingBuilder.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/services/model/CAnalytics.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiMarker.h"
#include "game/ui/widgets/CUiSafeArea.h"
#include "platform/input/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
namespace CExtension = OrvelEngine::CExtension;
using OrvelEngine::EMenuState;

DEFINE_COMPONENT(CBuildingsMenuPooledRect)
DEFINE_COMPONENT(CBuildingsMenuItemsLayout)
DEFINE_COMPONENT(CBuildingsMenuSpecialItemsLayout)
DEFINE_COMPONENT(CBuildingsMenuMarkersController)
DEFINE_COMPONENT(CBuildingsMenu)

namespace {

// The left inset of the screen's safe area, read anew at each call, so placing things again after
// a change picks up the new inset.
float SafeAreaX() {
    return Screen::Current().SafeArea().position.x;
}

// An id without a config gives None, which the offers' `Set` skips.
ECityBuildingType TypeOf(ECityBuildingId id) {
    const CConfigStaticCityBuildingItem* config = CConfigStatic::CityBuildings().GetBuilding(id);
    return config ? config->Type : ECityBuildingType::None;
}

// The function keeps a reference to the city, so it must not outlive it; the callers here pass it
// straight into a rule call.
std::function<int(ECityBuildingId)> BuiltCount(const CPlayerDataCityManager& city) {
    return [&city](ECityBuildingId id) { return city.GetBuildingBuiltCount(id); };
}

void OpenBuildingsMenu(CMenuManagerCity& menus, EBuildingsMenuTab tab) {
    constexpr int id = int(ECityMenuId::Buildings);
    // With the window already up, the call ends here and the wanted tab has no effect.
    if (menus.IsMenuActive(id))
        return;
    // The tab is handed over through the callback; None leaves the choice of tab to the menu
    // itself.
    menus.OpenMenu<CBuildingsMenu>(id, Unowned([tab](CBuildingsMenu* menu) {
                                       if (menu && tab != EBuildingsMenuTab::None)
                                           menu->OverrideTabIndexOnMenuOpen(int(tab));
                                   }),
                                   nullptr, true);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenBuildingsMenu, OpenBuildingsMenu)

// --- a row's pool

void CBuildingsMenuPooledRect::AnimateFadeIn() {
    // Each shown card waits by its place in the pool's list, so that the cards come in the order the pool keeps.
    const std::shared_ptr<Pool>& items = GetPoolList();
    if (!items)
        return;
    for (size_t position = 0; position < items->size(); ++position) {
        const CPoolItem& item = *(*items)[position];
        // Free cards are skipped but still use up a position: with cards 0 and 2 shown and 1 free,
        // the delays are counted from 0 and 2.
        if (!item.Available && item.ActualIndex != -1)
            static_cast<CBuildingsMenuItem*>(item.PooledObject)->AnimateFadeIn(int(position));
    }
}

// --- the rows

ECityBuildingType CBuildingsMenuItemsLayout::TabIndexToType(int index) {
    // Tabs 0 to 3 become type values 1 to 4, and other indices become None. `Pool` goes the other
    // way by subtracting one, so the enum's values, the tab order and the order of `pools` have to
    // stay in step.
    return index >= 0 && index <= 3 ? ECityBuildingType(index + 1) : ECityBuildingType::None;
}

void CBuildingsMenuItemsLayout::Init(CBuildingsMenuSpecialItemsLayout& offers, CBuildingsMenu& menu) {
    specialLayout = &offers;
    parentMenu = &menu;
    SetItems();
}

void CBuildingsMenuItemsLayout::SetItems() {
    data.clear();
    // Gives each of the four types an entry, even one that ends up with no cards, before the pools
    // are handed their lists.
    for (const ECityBuildingType type : {ECityBuildingType::Basic, ECityBuildingType::Economy,
                                         ECityBuildingType::Support, ECityBuildingType::Inventory})
        data[type];
    for (const ECityBuildingType type :
         {ECityBuildingType::Basic, ECityBuildingType::Economy, ECityBuildingType::Support})
        for (const SBuildingsMenuCard& card : BuildingsMenuRules::ShopRow(type))
            data[type].emplace_back(card);
    // Only the first three pools take shop rows. The fourth belongs to the stash and is filled by
    // `SetInventoryItems`; a shorter list of pools is accepted.
    for (size_t index = 0; index < pools.size() && index < 3; ++index)
        pools[index]->Init(*diContainer, data[TabIndexToType(int(index))]);
    SetInventoryItems();
    // The rows start hidden; `SetActive` and `OnTabsSwitched` later show the one that belongs to
    // the current tab.
    for (const Ref<CBuildingsMenuPooledRect>& pool : pools) {
        pool->PreloadInstances(0);
        pool->SetActive(false);
    }
    ResetToStart();
}

// Rebuilds the stash row from the city's present stash. It runs at set-up, each time the layout is
// activated and on each `Refresh`, whereas the shop rows' records are built only in `SetItems`.
void CBuildingsMenuItemsLayout::SetInventoryItems() {
    std::vector<CBuildingItemData>& stash = data[ECityBuildingType::Inventory];
    stash.clear();
    for (const SBuildingsMenuCard& card : BuildingsMenuRules::StashRow(BuildingsMenuRules::Stashed(*cityManager)))
        stash.emplace_back(card);
    // The pool's present list goes back in together with the new records, unlike the first set-up
    // of the shop rows.
    if (pools.size() > 3)
        pools[3]->Init(*diContainer, stash, pools[3]->GetPoolList());
}

// A lookup that adds no entry. A type without one gets a shared empty list, which is static so
// that the returned reference stays valid.
const std::vector<CBuildingItemData>& CBuildingsMenuItemsLayout::Records(ECityBuildingType type) const {
    static const std::vector<CBuildingItemData> none;
    const auto found = data.find(type);
    return found == data.end() ? none : found->second;
}

// Type value 2 gives `pools[1]`. A value below 1 or beyond the list gives null, so callers have to
// check.
CBuildingsMenuPooledRect* CBuildingsMenuItemsLayout::Pool(ECityBuildingType type) const {
    const int index = int(type) - 1;
    return index >= 0 && index < int(pools.size()) ? pools[size_t(index)].Get() : nullptr;
}

// Shows or hides the row of the last known tab. `isActive` also decides whether `OnTabsSwitched`
// does anything.
void CBuildingsMenuItemsLayout::SetActive(bool state) {
    CBuildingsMenuPooledRect* pool = Pool(TabIndexToType(currentActiveTab));
    if (state) {
        if (pool) {
            pool->SetActive(true);
            // Scrolling comes back only once the city tutorial is done; until then the row is held
            // at its start by `ScrollLock`.
            if (progress->TutorialStateCityBuilding() == ETutorialStateCityBuilding::Done)
                pool->ScrollRect()->SetEnabled(true);
            else
                Start(ScrollLock(currentActiveTab));
        }
        // The stash is read again before the count below, so the empty notice on the inventory tab
        // reflects the buildings stashed now. A tab without a pool shows the notice too.
        SetInventoryItems();
        if (noBuildingsCG)
            CExtension::SetEnableCanvas(*noBuildingsCG, !pool || pool->TotalItems() == 0);
    } else if (pool) {
        pool->SetActive(false);
    }
    isActive = state;
}

// Brings the row to its left end and then freezes it. The position is set a frame after the row is
// shown, and scrolling is disabled another frame later. It works on the tab given at the start,
// not on whichever is current when it resumes.
Routine CBuildingsMenuItemsLayout::ScrollLock(int tab) {
    co_await NextFrame();
    CBuildingsMenuPooledRect* pool = Pool(TabIndexToType(tab));
    if (!pool || !pool->ScrollRect())
        co_return;
    pool->ScrollRect()->SetHorizontalNormalizedPosition(0);
    co_await NextFrame();
    pool->ScrollRect()->SetEnabled(false);
}

void CBuildingsMenuItemsLayout::OnTabsSwitched(int from, int to) {
    // While the layout is inactive the switch is ignored altogether, and `currentActiveTab` keeps
    // its old value.
    if (!isActive)
        return;
    // The old row goes first, so a switch from a tab to itself hides the row, then shows it and
    // plays the fade again.
    if (CBuildingsMenuPooledRect* old = Pool(TabIndexToType(from)))
        old->SetActive(false);
    CBuildingsMenuPooledRect* shown = Pool(TabIndexToType(to));
    if (shown) {
        shown->SetActive(true);
        shown->AnimateFadeIn();
    }
    currentActiveTab = to;
    if (noBuildingsCG)
        CExtension::SetEnableCanvas(*noBuildingsCG, !shown || shown->TotalItems() == 0);
}

// Looks in the economy row whichever tab is shown; null when that row has no pool.
RectTransform* CBuildingsMenuItemsLayout::GetFirstItem() const {
    CBuildingsMenuPooledRect* pool = Pool(ECityBuildingType::Economy);
    return pool ? pool->GetFirstElement() : nullptr;
}

void CBuildingsMenuItemsLayout::ScrollTo(CBuildingsMenuPooledRect& pool, float position, Action onComplete) {
    ScrollView* scroll = pool.ScrollRect();
    // Without a scroll view nothing runs, and `onComplete` is not called either.
    if (!scroll)
        return;
    // A new scroll replaces the one under way, so two tweens don't pull at the same row. Only the
    // horizontal position moves; the vertical one keeps its present value.
    scrollTween.Kill();
    scrollTween = Tweens::ScrollTo(*scroll, {position, scroll->NormalizedPosition().y}, ScrollSeconds);
    if (onComplete)
        scrollTween = scrollTween.OnComplete(std::move(onComplete));
}

void CBuildingsMenuItemsLayout::ScrollToStart() {
    if (CBuildingsMenuPooledRect* pool = Pool(TabIndexToType(currentActiveTab)))
        ScrollTo(*pool, 0, {});
}

// Jumps each row to its start without a tween, unlike `ScrollToStart`, which glides and moves only
// the current row.
void CBuildingsMenuItemsLayout::ResetToStart() {
    for (const Ref<CBuildingsMenuPooledRect>& pool : pools)
        if (ScrollView* scroll = pool->ScrollRect())
            scroll->SetHorizontalNormalizedPosition(0);
}

// Makes room at the left of a row for its offers. Types other than Economy are taken as Support.
void CBuildingsMenuItemsLayout::SetPadding(ECityBuildingType type, int activeOffers) {
    CBuildingsMenuPooledRect* pool =
        Pool(type == ECityBuildingType::Economy ? ECityBuildingType::Economy : ECityBuildingType::Support);
    if (!pool || !pool->GridGroup())
        return;
    const int safe = static_cast<int>(std::floor(SafeAreaX()));
    // With an inset of 44.4, `safe` is 44: a row without offers starts at 74, and one with two
    // offers at 44 + 2 * `OfferSpacing` + 60.
    const int left = activeOffers < 1
                         ? safe + 30
                         : safe + activeOffers * static_cast<int>(CBuildingsMenuSpecialItemsLayout::OfferSpacing) + 60;
    // A shown row is switched off while its padding changes and on again afterwards; a hidden row
    // stays hidden.
    const bool wasActive = pool->IsActive();
    if (wasActive)
        pool->SetActive(false);
    pool->GridGroup()->padding.left = left;
    if (wasActive)
        pool->SetActive(true);
}

// The cards are copied in the order of the records, so the result is also an index into
// `Records(type)`. It is -1 when no card qualifies.
int CBuildingsMenuItemsLayout::FindFirstAvailable(ECityBuildingType type) const {
    std::vector<SBuildingsMenuCard> cards;
    for (const CBuildingItemData& record : Records(type))
        cards.push_back({record.Id, record.TemplateTypeIndex, record.InventoryData});
    return BuildingsMenuRules::FindFirstAvailable(cards, progress->Level(), BuiltCount(*cityManager));
}

// True only in the Opened state, so not while the window is still opening or already closing.
bool CBuildingsMenuItemsLayout::MenuOpen() const {
    return parentMenu && parentMenu->MenuState() == EMenuState::Opened;
}

// Pulses the shown cards that are neither locked nor maxed out. With `fullScroll` it first scrolls
// to the first available card, then calls itself with false, which ends the chain. The second pass
// reads the current tab again, so it pulses the row shown by then.
void CBuildingsMenuItemsLayout::DOPulseAll(bool fullScroll) {
    const ECityBuildingType type = TabIndexToType(currentActiveTab);
    const int first = FindFirstAvailable(type);
    CBuildingsMenuPooledRect* pool = Pool(type);
    if (first == -1 || !pool)
        return;
    if (fullScroll) {
        const int count = int(Records(type).size());
        // Active offers stand before the row's own cards and shift the target: card 3 behind two
        // offers asks for position 5.
        const float position =
            BuildingsMenuRules::ScrollPosition(first + (specialLayout ? specialLayout->ActiveOffers(type) : 0), count);
        ScrollTo(*pool, position, {this, [this] { DOPulseAll(false); }});
        return;
    }
    pool->ForEachShown([](CBuildingsMenuItem& card, int) {
        if (card.Locked() || card.MaxedOut())
            return;
        card.PunchCard(0.1f);
        card.HighlightBuyButton();
    });
}

// Pulses the given buildings in the current tab's row. An empty list means the whole row, and ids
// that this row lacks are passed over without changing the tab.
void CBuildingsMenuItemsLayout::DOPulseBuilding(std::span<const ECityBuildingId> ids, bool fullScroll) {
    if (ids.empty()) {
        DOPulseAll(fullScroll);
        return;
    }
    const ECityBuildingType type = TabIndexToType(currentActiveTab);
    // Positions are record indices, and an id may match several: looking for B among A, B, C, B
    // gives 1 and 3.
    std::vector<int> positions;
    const std::vector<CBuildingItemData>& records = Records(type);
    for (size_t index = 0; index < records.size(); ++index)
        if (std::ranges::find(ids, records[index].Id) != ids.end())
            positions.push_back(int(index));
    if (!positions.empty())
        DOPulseAtIndex(type, std::move(positions), fullScroll);
}

void CBuildingsMenuItemsLayout::DOPulseAtIndex(ECityBuildingType type, std::vector<int> indices, bool fullScroll) {
    // A pulse waits for its card only while the menu is open: closed, it would scroll and retry for ever.
    CBuildingsMenuPooledRect* pool = Pool(type);
    if (!pool || indices.empty() || !MenuOpen())
        return;
    std::vector<CBuildingsMenuItem*> visible;
    pool->ForEachShown([&](CBuildingsMenuItem& card, int index) {
        if (std::ranges::find(indices, index) != indices.end())
            visible.push_back(&card);
    });
    // If none of the wanted cards is shown, the row scrolls to the first wanted index and tries
    // again when the scroll ends. The action takes its own copy of `indices`, because the
    // parameter is gone by then.
    if (visible.empty() || fullScroll) {
        const float position = BuildingsMenuRules::ScrollPosition(indices.front(), int(Records(type).size()));
        ScrollTo(*pool, position, {this, [this, type, indices] { DOPulseAtIndex(type, indices, false); }});
        return;
    }
    for (CBuildingsMenuItem* card : visible) {
        card->PunchCard(0.1f);
        // A locked card is still punched here, but its buy button isn't highlighted; `DOPulseAll`
        // leaves such a card alone completely.
        if (!card->Locked())
            card->HighlightBuyButton();
    }
}

// Works on the stash row whichever tab is current: it scrolls to the first stashed building of a
// wanted type, then highlights the shown cards of those types. Without a match nothing moves.
void CBuildingsMenuItemsLayout::DoPulseBuildings(std::span<const ECityBuildingType> types) {
    const std::vector<CBuildingItemData>& stash = Records(ECityBuildingType::Inventory);
    const auto first = std::ranges::find_if(stash, [types](const CBuildingItemData& record) {
        return std::ranges::find(types, TypeOf(record.Id)) != types.end();
    });
    CBuildingsMenuPooledRect* pool = Pool(ECityBuildingType::Inventory);
    if (first == stash.end() || !pool)
        return;
    const int index = int(first - stash.begin());
    // The target is the index as a fraction of the row: index 2 of 4 stashed buildings gives 0.5.
    const float position = stash.empty() ? 0 : std::clamp(float(index) / float(stash.size()), 0.f, 1.f);
    // The span is copied because the action runs after this call has returned, and `MenuOpenEnd`
    // clears the list behind the span straight after the call.
    std::vector<ECityBuildingType> wanted(types.begin(), types.end());
    ScrollTo(*pool, position, {this, [pool, wanted] {
                                   pool->ForEachShown([&wanted](CBuildingsMenuItem& card, int) {
                                       if (std::ranges::find(wanted, TypeOf(card.BuildingId())) != wanted.end())
                                           card.DoHighlight();
                                   });
                               }});
}

// --- the day's offers

void CBuildingsMenuSpecialItemsLayout::Init(CBuildingsMenu& menu, CBuildingsMenuItemsLayout& rows) {
    parentMenu = &menu;
    itemsLayout = &rows;
    // Each list starts with the one card from the scene and grows in `Take`, which copies the last
    // card and therefore needs a list that isn't empty.
    economicDailyOffers = {economicDailyOffer.Get()};
    supportDailyOffers = {supportDailyOffer.Get()};
    economicDailyOffer->InitOffer(menu);
    supportDailyOffer->InitOffer(menu);
    economicDailyOffer->SetActive(false);
    supportDailyOffer->SetActive(false);
    // The dividers' first positions are kept because `SetSpecialOfferDividers` always starts from
    // them; starting from the current position would add the shift again at each refresh.
    if (economicDivider)
        originalEconomicDividerPosition = economicDivider->LocalPosition().x;
    if (supportDivider)
        originalSupportDividerPosition = supportDivider->LocalPosition().x;
}

// Types other than Economy and Support have no offers and give an empty list, so `ActiveOffers`
// counts 0 for them.
std::vector<IDailyBuildingItem*> CBuildingsMenuSpecialItemsLayout::Offers(ECityBuildingType type) const {
    if (type == ECityBuildingType::Economy)
        return economicDailyOffers;
    if (type == ECityBuildingType::Support)
        return supportDailyOffers;
    return {};
}

// Hides the cards but keeps them in the lists, so later offers use them again instead of making
// new copies.
void CBuildingsMenuSpecialItemsLayout::SetInactive() {
    for (IDailyBuildingItem* offer : economicDailyOffers)
        offer->SetActive(false);
    for (IDailyBuildingItem* offer : supportDailyOffers)
        offer->SetActive(false);
}

// Gives the card at `index`, making one copy if the list is too short. One is enough because `Set`
// asks for 0, 1, 2 and so on: with one card in the list, index 1 adds the second.
IDailyBuildingItem& CBuildingsMenuSpecialItemsLayout::Take(std::vector<IDailyBuildingItem*>& list, int index) {
    if (index >= int(list.size())) {
        Node& last = list.back()->OfferNode();
        Node& copy = Instantiate(last, last.Parent(), diContainer);
        IDailyBuildingItem* made = copy.Get<IDailyBuildingItem>();
        list.push_back(made);
        made->InitOffer(*parentMenu);
        made->SetActive(false);
        copy.SetSiblingIndex(0);
        // The copy has just been made inactive, so the search has to include inactive nodes. Its
        // buttons then join those of the menu.
        std::vector<Button*> buttons = copy.GetAllInChildren<Button>(Search::IncludeInactive);
        parentMenu->AddButtons(buttons);
    }
    return *list[size_t(index)];
}

// Lays out the day's offers afresh. Hiding everything first means that cards left over from a day
// with more offers stay hidden. Economy and support offers are numbered separately, and offers of
// other types are skipped.
void CBuildingsMenuSpecialItemsLayout::Set() {
    SetInactive();
    int economic = 0;
    int support = 0;
    const float safe = SafeAreaX();
    for (const CDailyBuilding& deal : cityManager->GetDailyBuildingOffers()) {
        const ECityBuildingType type = TypeOf(deal.Id);
        int index = 0;
        IDailyBuildingItem* card = nullptr;
        if (type == ECityBuildingType::Support) {
            index = support++;
            card = &Take(supportDailyOffers, index);
        } else if (type == ECityBuildingType::Economy) {
            index = economic++;
            card = &Take(economicDailyOffers, index);
        } else {
            continue;
        }
        card->SetActive(true);
        CBuildingItemData record;
        record.Id = deal.Id;
        card->SetOffer(record, deal.Guid);
        // Cards stand side by side from `FirstOfferX`, moved by the safe area: the third offer of
        // a type has index 2 and stands two spacings further right than the first.
        card->OfferNode().SetLocalPosition(Vec3(float(index) * OfferSpacing + FirstOfferX + safe, 0, 0));
    }
    // Both rows are told their count even when it is 0, which takes the padding back to that of a
    // row without offers.
    itemsLayout->SetPadding(ECityBuildingType::Economy, economic);
    itemsLayout->SetPadding(ECityBuildingType::Support, support);
    SetSpecialOfferDividers(economic, support);
}

// Counts active cards rather than the list's length, since the list keeps cards that today's
// offers don't use.
int CBuildingsMenuSpecialItemsLayout::ActiveOffers(ECityBuildingType type) const {
    int count = 0;
    for (const IDailyBuildingItem* offer : Offers(type))
        count += offer->IsActive() ? 1 : 0;
    return count;
}

// Tab 1 means the economy offers; other indices mean the support ones. Without an arrow controller
// nothing happens.
void CBuildingsMenuSpecialItemsLayout::HighlightHiddenOffer(int tabIndex) {
    if (!hintArrowController)
        return;
    for (IDailyBuildingItem* offer : Offers(tabIndex == 1 ? ECityBuildingType::Economy : ECityBuildingType::Support))
        // A day with fewer offers than cards leaves the rest inactive and out of sight: no arrow points at them.
        if (offer->IsActive() && !offer->IsRevealed())
            hintArrowController->ShowAt(offer->OfferNode(), EArrowDirection::Down);
}

void CBuildingsMenuSpecialItemsLayout::SetSpecialOfferDividers(int economic, int support) {
    const float safe = SafeAreaX();
    const auto place = [safe](Node* divider, float original, int count) {
        if (!divider)
            return;
        divider->SetActive(count > 0);
        if (count > 0) {
            const Vec3 at = divider->LocalPosition();
            // The divider moves one spacing for each offer beyond the first: one offer leaves it
            // at its original place plus the inset, three move it two spacings further. With no
            // offers it is hidden and not moved.
            divider->SetLocalPosition(Vec3(original + (float(count) * OfferSpacing - OfferSpacing) + safe, at.y, at.z));
        }
    };
    place(economicDivider.Get(), originalEconomicDividerPosition, economic);
    place(supportDivider.Get(), originalSupportDividerPosition, support);
}

// --- the tabs' badges

CTabMarker* CBuildingsMenuMarkersController::GetMarker(ECityBuildingType type) {
    // Points into `markerValues`, so a caller changes the stored badge itself. Null means that the
    // type has no badge, and the setters then do nothing.
    const auto found = std::ranges::find(markerValues, type, &CTabMarker::type);
    return found == markerValues.end() ? nullptr : &*found;
}

int CBuildingsMenuMarkersController::GetBuildingCount(ECityBuildingId id) const {
    return BuildingsMenuRules::BuildingCount(id, progress->Level(), progress->LastSeenLevel(),
                                             cityManager->GetBuildingBuiltCount(id));
}

int CBuildingsMenuMarkersController::SpecialOfferMarkerValue(ECityBuildingType type) const {
    return BuildingsMenuRules::HiddenOffers(cityManager->GetDailyBuildingOffers(), type);
}

void CBuildingsMenuMarkersController::Set() {
    SetTabMarker(ECityBuildingType::Basic);
    SetTabMarker(ECityBuildingType::Economy);
    SetTabMarker(ECityBuildingType::Support);
    SetInventoryTabMarker();
}

// A tab shows either its plain count or the critical marker: the count is visible only while the
// type has no hidden offers.
void CBuildingsMenuMarkersController::SetTabMarker(ECityBuildingType type) {
    CTabMarker* tab = GetMarker(type);
    if (!tab)
        return;
    tab->text->SetText(std::to_string(
        BuildingsMenuRules::TabCount(type, progress->Level(), progress->LastSeenLevel(), BuiltCount(*cityManager))));
    CExtension::SetEnableCanvas(*tab->canvasGroup, SpecialOfferMarkerValue(type) == 0);
    // The marker is given a function that counts the hidden offers when called, not a number fixed
    // now.
    if (mainMenu)
        mainMenu->MarkerManager().SetMarker([this, type] { return SpecialOfferMarkerValue(type); }, tab->marker,
                                            *tab->markerHolder, EUiMarkerType::Critical, EUiMarkerTextType::Number);
}

// The plain figure counts the whole stash, the marker only its unseen buildings. With five stashed
// and two unseen, the 5 is hidden and the marker's function gives 2.
void CBuildingsMenuMarkersController::SetInventoryTabMarker() {
    CTabMarker* tab = GetMarker(ECityBuildingType::Inventory);
    if (!tab)
        return;
    tab->text->SetText(std::to_string(BuildingsMenuRules::Stashed(*cityManager).size()));
    CExtension::SetEnableCanvas(*tab->canvasGroup, cityManager->UnseenStashedBuildings() == 0);
    if (mainMenu)
        mainMenu->MarkerManager().SetMarker([this] { return cityManager->UnseenStashedBuildings(); }, tab->marker,
                                            *tab->markerHolder, EUiMarkerType::Critical, EUiMarkerTextType::Number);
}

// Swaps the markers' functions for ones that give 0. The next `Set` puts the real ones back, so
// this is for a menu that is closing or leaving city mode.
void CBuildingsMenuMarkersController::SetZeroes() {
    if (!mainMenu)
        return;
    for (CTabMarker& tab : markerValues)
        mainMenu->MarkerManager().SetMarker([] { return 0; }, tab.marker, *tab.markerHolder, EUiMarkerType::Critical,
                                            EUiMarkerTextType::Number);
}

// --- the menu

OrvelEngine::CMenuBase& CBuildingsMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    // Null if the owner is another kind of manager; `OpenBuildRoadsMenu` checks for that.
    menuManagerCity = dynamic_cast<CMenuManagerCity*>(&owner);
    safeAreas = Owner().GetAllInChildren<CUiSafeAreaPooledLayoutOffset>(Search::IncludeInactive);
    for (CUiSafeAreaPooledLayoutOffset* area : safeAreas)
        area->OnChange.AddListener(this, [this] { OnSafeAreaChanged(); });
    specialLayout->Init(*this, *layout);
    // Kept apart from `callbacks`: this listener lasts from `Init` to `Dispose`, because it is
    // what starts the other listeners again when the game returns to city mode.
    modeListening.Add(gameModeManager->OnGameModeChange, this, [this](EGameMode mode) { OnGameModeChanged(mode); });
    CButtonDebugger::OnClickAddListener(*closeButton, {this, [this] { QueuCloseThisMenu(); }});
    CButtonDebugger::OnClickAddListener(*buildRoadsButton, {this, &CBuildingsMenu::OpenBuildRoadsMenu});
    layout->Init(*specialLayout, *this);
    return CTabMenuBase::Init(owner);
}

// Until the city tutorial is done, the key can't close the window, whatever the base class allows.
bool CBuildingsMenu::CanBeClosedByEscape() const {
    return CTabMenuBase::CanBeClosedByEscape() &&
           progress->TutorialStateCityBuilding() == ETutorialStateCityBuilding::Done;
}

void CBuildingsMenu::MenuOpenStart() {
    // Allows one build request for this opening.
    buildAskedFor = false;
    // The window covers the screen, the HUD's buttons with it.
    if (mainMenu)
        mainMenu->HideAllButtonsAnim(true, nullptr);
    // The layout has to be active before the tabs are switched below, as it ignores switches while
    // inactive.
    layout->SetActive(true);
    CTabMenuBase::MenuOpenStart();
    // Early in the tutorial the tab is forced, after the base class has done its own opening:
    // Basic until the road is built, then Economy. In other states the tab is left as it is.
    const ETutorialStateCityBuilding state = progress->TutorialStateCityBuilding();
    if (state == ETutorialStateCityBuilding::None || state == ETutorialStateCityBuilding::Started)
        SwitchTab(int(EBuildingsMenuTab::Basic));
    else if (state == ETutorialStateCityBuilding::RoadBuilded)
        SwitchTab(int(EBuildingsMenuTab::Economy));
    RegisterCallbacks();
    // Nothing was listened to while the window was closed, so the stash, offers and badges are
    // brought up to date here.
    Refresh();
}

void CBuildingsMenu::MenuOpenEnd() {
    CTabMenuBase::MenuOpenEnd();
    // Pulses asked for earlier start only now, since `DOPulseAtIndex` does nothing unless the
    // window is Opened. If both kinds wait, the ids go first and the types stay pending.
    if (pulseBuilding) {
        layout->DOPulseBuilding(buildingsToPulse, true);
        buildingsToPulse.clear();
        pulseBuilding = false;
    } else if (pulseBuildings) {
        layout->DoPulseBuildings(buildingTypesToPulse);
        buildingTypesToPulse.clear();
        pulseBuildings = false;
    }
    // Covers a window that opens on the inventory tab; later switches to it are handled in
    // `OnTabsSwitched`.
    if (CurrentActiveTab() == int(EBuildingsMenuTab::Inventory))
        cityManager->StashSeen();
}

void CBuildingsMenu::MenuCloseStart() {
    CTabMenuBase::MenuCloseStart();
    if (mainMenu)
        mainMenu->HideAllButtonsAnim(false, nullptr);
}

void CBuildingsMenu::MenuCloseEnd() {
    layout->SetActive(false);
    // Listening stops before the offers and badges are cleared, so that a data event can't fill
    // them again.
    UnregisterCallbacks();
    specialLayout->SetInactive();
    markersController->SetZeroes();
    CTabMenuBase::MenuCloseEnd();
}

void CBuildingsMenu::OnTabsSwitched(int from, int to) {
    CTabMenuBase::OnTabsSwitched(from, to);
    layout->OnTabsSwitched(from, to);
    if (to == int(EBuildingsMenuTab::Inventory))
        cityManager->StashSeen();
}

// Called both on opening and on the return to city mode; the flag keeps the listeners from being
// added twice, which would run each refresh twice.
void CBuildingsMenu::RegisterCallbacks() {
    if (callbacksRegistered)
        return;
    callbacksRegistered = true;
    callbacks.Add(progress->OnSeenLevelChanged, this, [this](int) { Refresh(); });
    callbacks.Add(playerDataCurrencyManager->OnChange, this, [this] { Refresh(); });
    callbacks.Add(cityManager->OnBuildingAdded, this, [this](CPlayerDataBuildingDecorator&) { Refresh(); });
    // The day's renewal asks nothing of the menu as it starts; its offers change only once the new data is in.
    callbacks.Add(refreshManager->OnNewDataLoaded, this, [this] { OnDayRefreshDone(); });
    // Only the badges depend on what has been seen, so the rows and offers are left alone.
    callbacks.Add(cityManager->OnUnseenStashChanged, this, [this] { markersController->Set(); });
}

void CBuildingsMenu::UnregisterCallbacks() {
    if (!callbacksRegistered)
        return;
    callbacksRegistered = false;
    callbacks.Stop();
}

// A window that is still active when the game leaves city mode goes quiet without closing: no
// listeners, offers or markers. On the return it listens again and refreshes to catch up on what
// changed meanwhile.
void CBuildingsMenu::OnGameModeChanged(EGameMode mode) {
    if (!IsActive())
        return;
    if (mode == EGameMode::City) {
        RegisterCallbacks();
        Refresh();
    } else {
        UnregisterCallbacks();
        specialLayout->SetInactive();
        markersController->SetZeroes();
    }
}

void CBuildingsMenu::OnSafeAreaChanged() {
    // Offers, padding and dividers all include the inset, and `Set` places them again. A closed
    // window needs nothing, because opening it refreshes them.
    if (MenuState() != EMenuState::Closed)
        specialLayout->Set();
}

void CBuildingsMenu::Refresh() {
    layout->SetInventoryItems();
    specialLayout->Set();
    markersController->Set();
}

void CBuildingsMenu::RequestBuild(ECityBuildingId id, const std::string& offerGuid) {
    // The closing is only queued, so a second tap can still arrive; the flag drops it until the
    // next opening. A request made before the city has loaded leaves the flag unset, so a later
    // one can go through.
    if (buildAskedFor || !cityManager->IsCityLoaded())
        return;
    buildAskedFor = true;
    buildingBuilder->Build(id, offerGuid);
    QueuCloseThisMenu();
}

// The same as `RequestBuild` for a stashed building, named by its uid. Both share one flag, so
// only one of the two can succeed per opening.
void CBuildingsMenu::RequestPlaceFromStash(int buildingUid) {
    if (buildAskedFor || !cityManager->IsCityLoaded())
        return;
    buildAskedFor = true;
    buildingBuilder->Build(buildingUid);
    QueuCloseThisMenu();
}

void CBuildingsMenu::PulseBuilding(ECityBuildingId id) {
    PulseBuildings(std::vector<ECityBuildingId>{id});
}

// Runs at once in an open window; otherwise the ids wait for `MenuOpenEnd`, and a later request
// replaces an earlier one. The separate flag is needed because an empty list is a valid request:
// it pulses the whole row.
void CBuildingsMenu::PulseBuildings(std::vector<ECityBuildingId> ids) {
    if (MenuState() == EMenuState::Opened) {
        layout->DOPulseBuilding(ids, true);
        return;
    }
    buildingsToPulse = std::move(ids);
    pulseBuilding = true;
}

// Waits like the ids do, but with its own list and flag, and ends in the stash row instead of the
// current tab.
void CBuildingsMenu::PulseBuildings(std::vector<ECityBuildingType> types) {
    if (MenuState() == EMenuState::Opened) {
        layout->DoPulseBuildings(types);
        return;
    }
    buildingTypesToPulse = std::move(types);
    pulseBuildings = true;
}

void CBuildingsMenu::HighlightHiddenOffer(int tabIndex) {
    specialLayout->HighlightHiddenOffer(tabIndex);
}

void CBuildingsMenu::ScrollToStart() {
    layout->ScrollToStart();
}

RectTransform* CBuildingsMenu::GetFirstItem() const {
    return layout->GetFirstItem();
}

Node* CBuildingsMenu::BuildRoadButtonTrans() const {
    return &buildRoadsButton->Owner();
}

void CBuildingsMenu::OpenBuildRoadsMenu() {
    // The tutorial step is reported on each click, even when there is no city menu manager to open
    // the road menu.
    CAnalytics::CityBuildingProgress(ETutorialBuildingCity::ClickBuildRoad);
    if (menuManagerCity)
        menuManagerCity->Open<SOpenBuildRoadsMenu>();
}

// Ends the subscriptions that capture this menu, including those on the safe areas, so that none
// of them calls into it after it is destroyed.
void CBuildingsMenu::Dispose() {
    callbacks.Stop();
    modeListening.Stop();
    for (CUiSafeAreaPooledLayoutOffset* area : safeAreas)
        area->OnChange.RemoveListenersOf(*this);
}

void CBuildingsMenu::OnDestroy() {
    Dispose();
    CMenuQuentaBase::OnDestroy();
}

}  // namespace Brinmoor
