/*
 * Runs the daily deals tab: places its cards in a row, switches them with the tab, and keeps them
 * and the countdown in step with the server's day. Construct has to come first, since Init hooks
 * up the managers it stores, and SetActive relies on both. Deal syncs are listened to only while
 * the tab is active, but day changes from Init until Dispose. IsActive and refreshInProgress steer
 * most of the flow, and Refresh turns them into the state of the overlay and the countdown.
 */
#include "game/shop/ui/CShopMenuDailyDealsContent.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "game/core/base/EGameMode.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/model/CServerHits.h"
#include "game/core/ui/IGameScenes.h"
#include "game/shop/model/CPlayerDataDailyDeals.h"
#include "game/shop/ui/CShopMenu.h"
#include "game/shop/ui/CShopMenuDailyDealItems.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::EMenuState;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CShopMenuDailyDealsContent)

void CShopMenuDailyDealsContent::Construct(CPlayerDataDailyDealsManager& dailyDealsManager,
                                           CPlayerDataRefreshUserManager& refreshManager, CServerHits& serverHits,
                                           ISceneLoader* sceneLoader) {
    dailyDeals = &dailyDealsManager;
    refresh = &refreshManager;
    hits = &serverHits;
    scenes = sceneLoader;
}

// Builds a new vector on each call, hidden cards included, so callers that want only shown cards
// have to test IsVisible themselves.
std::vector<CShopMenuDailyDealItem*> CShopMenuDailyDealsContent::Items() const {
    std::vector<CShopMenuDailyDealItem*> result;
    for (const Ref<CShopMenuDailyDealItem>& item : items)
        result.push_back(item.Get());
    return result;
}

void CShopMenuDailyDealsContent::Init(CTabMenuBase& menu) {
    CTabContent::Init(menu);
    // Null when the menu is not a CShopMenu; WaitForOpening then never defers, and pulses run at
    // once.
    shop = dynamic_cast<CShopMenu*>(&menu);
    freeItem->Init(Unowned([this] { OnAdFinished(); }));
    for (CShopMenuDailyDealItem* item : Items())
        item->Init();
    countdown->Init([](int64_t secondsLeft) { return OrvelEngine::SOrvelTimeSpan(secondsLeft).GetTime(); }, {}, {});
    refresh->OnNewDataLoadStart.AddListener(this, &CShopMenuDailyDealsContent::OnNewDataLoadStart);
    refresh->OnNewDataLoaded.AddListener(this, &CShopMenuDailyDealsContent::OnNewDataLoaded);
    // The scene loader is optional, so it is tested here and again in Dispose.
    if (scenes)
        scenes->OnLoadingDone().AddListener(this,
                                            [this](EGameMode mode, ServerData::EContinent) { OnLoadingDone(mode); });
    SetContentSize();
}

void CShopMenuDailyDealsContent::Dispose() {
    // OnDestroy calls this too, so an owner may dispose the tab earlier; the second call must not
    // dispose the cards again.
    if (std::exchange(disposed, true))
        return;
    syncing.Stop();
    refresh->OnNewDataLoadStart.RemoveListenersOf(*this);
    refresh->OnNewDataLoaded.RemoveListenersOf(*this);
    if (scenes)
        scenes->OnLoadingDone().RemoveListenersOf(*this);
    freeItem->Dispose();
    for (CShopMenuDailyDealItem* item : Items())
        item->Dispose();
}

void CShopMenuDailyDealsContent::OnDestroy() {
    Dispose();
    CTabContent::OnDestroy();
}

// Walks x along the row. With a spacing of 10 and cards 200 wide, the free card lands at 10 and
// the next at 220; x ends at 430, which becomes the content width and so includes the gap after
// the last card. Hidden cards take no room. Run it again whenever a card's visibility may have
// changed.
void CShopMenuDailyDealsContent::SetContentSize() {
    // The cards stand side by side from the left, those without a deal left out.
    float x = spacing;
    const auto place = [&x, this](Node& card) {
        Platform::RectTransform& rect = RectTransform::Of(card);
        rect.SetAnchoredPosition(Vec2(x, rect.AnchoredPosition().y));
        x += rect.Size().x + spacing;
    };
    place(freeItem->Owner());
    for (CShopMenuDailyDealItem* item : Items()) {
        item->Owner().SetActive(item->IsVisible());
        if (item->IsVisible())
            place(item->Owner());
    }
    Platform::RectTransform& content = *scrollRect->content;
    content.SetSizeDelta(Vec2(x, content.SizeDelta().y));
}

void CShopMenuDailyDealsContent::SetActive(bool state) {
    // Read before the base class gets the new state. It tells a real opening from a repeated call
    // on an open tab, such as the one from OnAdFinished, which must not fade the cards in again.
    const bool was = IsActive;
    if (state) {
        // A repeated call must not add the listener a second time.
        if (!syncing.IsOn())
            syncing.Add(dailyDeals->OnDealSynced, this, [this] {
                for (CShopMenuDailyDealItem* item : Items())
                    item->Set();
                freeItem->Set();
            });
        if (!was)
            SetItemsActive(true);
        // On a repeated call SetItemsActive is skipped, so this is what places the cards then.
        SetContentSize();
    } else {
        syncing.Stop();
        SetItemsActive(false);
    }
    CTabContent::SetActive(state);
    scrollRect->SetEnabled(state);
    // Comes after the base call because Refresh decides by IsActive whether the countdown runs.
    Refresh();
}

void CShopMenuDailyDealsContent::SetItemsActive(bool state) {
    freeItem->SetActive(state);
    for (CShopMenuDailyDealItem* item : Items())
        item->SetActive(state);
    if (!state)
        return;
    // Placed first: each card falls into its own place.
    SetContentSize();
    freeItem->AnimateFadeIn(0);
    // The free card fades in with index 0 and the deal cards with 1, 2, 3 and so on. Hidden cards
    // use up a number too.
    int index = 0;
    for (CShopMenuDailyDealItem* item : Items())
        item->AnimateFadeIn(++index);
}

void CShopMenuDailyDealsContent::Refresh() {
    if (!Owner().IsActive())
        return;
    ApplyOverlay();
    // While the new day loads, only the overlay is updated and the countdown stays as it was;
    // OnNewDataLoaded clears the flag and calls Refresh again.
    if (refreshInProgress)
        return;
    countdown->Owner().SetActive(IsActive);
    if (IsActive)
        countdown->SetTargetTime(hits->ServerTime().DayRefreshTime);
    countdown->SetEnabled(IsActive);
}

// The cards' canvas goes off only when three things hold together: new data is loading, the tab is
// active and no advert runs. Whatever changes one of them has to call this again, as the load
// events, Refresh and OnAdFinished do.
void CShopMenuDailyDealsContent::ApplyOverlay() {
    // A new day that arrives during the free card's advert leaves the cards as they are until it ends.
    SetEnableCanvas(*productsCG, !(refreshInProgress && IsActive && !freeItem->IsAdRunning()));
}

void CShopMenuDailyDealsContent::OnNewDataLoadStart() {
    refreshInProgress = true;
    ApplyOverlay();
}

void CShopMenuDailyDealsContent::OnNewDataLoaded() {
    // Cleared before the Refresh below, which would otherwise stop before it sets the countdown to
    // the new day's end.
    refreshInProgress = false;
    if (IsActive) {
        // The cards take the new day's deals.
        SetItemsActive(false);
        // SetItemsActive is called directly because SetActive(true) on a tab that is already
        // active would skip it.
        SetItemsActive(true);
    }
    Refresh();
}

void CShopMenuDailyDealsContent::OnLoadingDone(EGameMode mode) {
    if (IsActive && mode != EGameMode::VehicleLive && mode != EGameMode::CrateOpening)
        Refresh();
}

// The overlay depends on the advert, so it is worked out again. SetActive with the current state
// then lays the row out and refreshes the countdown without a new fade-in.
void CShopMenuDailyDealsContent::OnAdFinished() {
    ApplyOverlay();
    SetActive(IsActive);
}

// True means that the action was put off and the caller must return. False means that the action
// was not run and the caller goes on by itself. A menu state other than Opened puts it off.
bool CShopMenuDailyDealsContent::WaitForOpening(std::function<void()> action) {
    if (!shop || shop->MenuState() == EMenuState::Opened)
        return false;
    shop->RunWhenOpened(std::move(action));
    return true;
}

void CShopMenuDailyDealsContent::PulseDailyDeals(bool pulseOnlyFreeDailyDeal) {
    // The lambda calls this same method again once the shop is open, and captures its argument by
    // value because it may outlive this call.
    if (WaitForOpening([this, pulseOnlyFreeDailyDeal] { PulseDailyDeals(pulseOnlyFreeDailyDeal); }))
        return;
    freeItem->DoPulse();
    freeItem->ShowHintArrow();
    if (pulseOnlyFreeDailyDeal)
        return;
    for (CShopMenuDailyDealItem* item : Items())
        if (item->IsVisible()) {
            item->DoPulse();
            item->ShowHintArrow();
        }
}

void CShopMenuDailyDealsContent::PulseDailyDeal(ServerData::EDailyDealType dealType) {
    if (WaitForOpening([this, dealType] { PulseDailyDeal(dealType); }))
        return;
    const std::vector<CShopMenuDailyDealItem*> cards = Items();
    const auto found = std::ranges::find_if(cards, [dealType](const CShopMenuDailyDealItem* item) {
        return item->IsVisible() && item->Deal() && item->Deal()->DealType == dealType;
    });
    if (found == cards.end())
        return;
    CShopMenuDailyDealItem& card = **found;
    // At least 1, so that a single card does not divide by zero.
    const float last = std::max(1.f, float(cards.size()) - 1);
    // Aims two cards to the left of the deal, so that it does not sit at the row's edge. With six
    // cards, last is 5 and index 4 gives (4 - 2) / 5 = 0.4; indexes 0 to 2 give 0, the start of
    // the row.
    const float position = std::clamp(float(std::max(card.DealIndex() - 2, 0)) / last, 0.f, 1.f);
    // The pulse and the arrow wait for the end of the scroll, when the card has come to rest.
    Tweens::ScrollTo(*scrollRect, Vec2(position, scrollRect->NormalizedPosition().y), 0.3f)
        .OnComplete(Action{&card, [&card] {
                               card.DoPulse();
                               card.ShowHintArrow();
                           }});
}

}  // namespace Brinmoor
