/*
 * Keeps the strip of offer cards in step with the store. Everything funnels into `UpdateLayout`:
 * it makes the cards whose offers have come, places the visible ones from left to right, sizes the
 * strip and then tells the cards which of them lie in the window. Opening the tab, a finished data
 * load, a finished scene load and a safe-area change all lead there, the first three through
 * `SetActive`. Cards are kept by template slot but visited in sorted order, and they stay in their
 * slot once made. `refreshInProgress` spans a data load and both hides the strip and holds back
 * the countdown.
 */
#include "game/shop/ui/CShopMenuSpecialOffersContent.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "game/core/base/EGameMode.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/model/CServerHits.h"
#include "game/core/ui/IGameScenes.h"
#include "game/shop/ui/CShopMenuSpecialMultioffer.h"
#include "game/shop/ui/CShopMenuSpecialOfferItemBase.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "game/ui/widgets/CUiSafeArea.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ServerData::EProductId;

DEFINE_COMPONENT(CShopMenuSpecialOffersContent)

// --- the cards in their order

int CShopMenuSpecialOffersContent::CVariableOrderList::Compare(const CShopMenuSpecialOfferItemBase* a,
                                                               const CShopMenuSpecialOfferItemBase* b) {
    // Null slots must compare consistently, equal to each other and after any card, or the sort
    // would have no valid ordering to work with.
    if (!a && !b)
        return 0;
    if (!a)
        return 1;
    if (!b)
        return -1;
    const int left = a->GetSortingOrder();
    const int right = b->GetSortingOrder();
    // Compared rather than subtracted: a card without an offer record returns the largest int, and
    // a difference with a negative order would overflow.
    return left < right ? -1 : left > right ? 1 : 0;
}

// Sorts a copy, so `array` keeps its slot numbers and slot N still belongs to template N. With
// orders 5, empty, 2 in the slots, the result is the card of order 2, then the card of order 5.
// The result vector is refilled in place, which is why an earlier result does not survive another
// call.
const std::vector<CShopMenuSpecialOfferItemBase*>& CShopMenuSpecialOffersContent::CVariableOrderList::Sorted() {
    sortedArray = array;
    // A stable sort keeps cards of equal order in slot order, so that the strip does not shuffle between passes.
    std::ranges::stable_sort(sortedArray, [](const auto* a, const auto* b) { return Compare(a, b) < 0; });
    present.clear();
    for (CShopMenuSpecialOfferItemBase* card : sortedArray)
        if (card)
            present.push_back(card);
    return present;
}

// --- set-up

void CShopMenuSpecialOffersContent::Construct(Container& container, CPlayerDataRefreshUserManager& refreshUserManager,
                                              CPlayerDataProgressManager& playerDataProgressManager,
                                              CPlayerDataStoreManager& playerDataStore, CServerHits& serverHits,
                                              CHintArrowController* hintArrows, ISceneLoader* sceneLoader) {
    // The hint arrows and the scene loader may be null and are tested before use; the other
    // services are taken by reference and used without a test.
    diContainer = &container;
    refreshManager = &refreshUserManager;
    progressManager = &playerDataProgressManager;
    storeManager = &playerDataStore;
    hits = &serverHits;
    hintArrowController = hintArrows;
    scenes = sceneLoader;
}

void CShopMenuSpecialOffersContent::Init(CTabMenuBase& menu) {
    // The scroll view and the scene loader are subscribed to directly, while the safe area and the
    // refresh manager go through `listening`. `Dispose` has to undo both kinds.
    scrollRect->Changed.Add(this, [this](Vec2) { OnScrollRectMoved(); });
    InstantiateNeededOffers();
    countdown->Init(&CShopMenuSpecialOffersContent::CountdownText, {}, {});
    CTabContent::Init(menu);
    safeArea = Owner().GetInParents<CUiSafeArea>();
    if (safeArea)
        listening.Add(safeArea->OnChange, this, &CShopMenuSpecialOffersContent::OnSafeAreaChanged);
    listening.Add(refreshManager->OnNewDataLoadStart, this, &CShopMenuSpecialOffersContent::OnNewDataLoadStart);
    listening.Add(refreshManager->OnNewDataLoaded, this, &CShopMenuSpecialOffersContent::OnNewDataLoaded);
    if (scenes)
        scenes->OnLoadingDone().AddListener(this,
                                            [this](EGameMode mode, ServerData::EContinent) { OnLoadingDone(mode); });
}

void CShopMenuSpecialOffersContent::Dispose() {
    // `OnDestroy` calls this too, so after an explicit `Dispose` the second run must do nothing.
    if (std::exchange(disposed, true))
        return;
    scrollRect->Changed.RemoveAllOf(*this);
    listening.Stop();
    if (scenes)
        scenes->OnLoadingDone().RemoveListenersOf(*this);
    // Goes by slot instead of through `Cards()`, so no sorting order is asked for during teardown.
    // Only the cards sold for money declare a `Dispose`, hence the cast.
    if (instantiatedOffers)
        for (size_t slot = 0; slot < instantiatedOffers->Length(); ++slot)
            if (auto* money = dynamic_cast<CShopMenuSpecialOfferForMoneyItem*>((*instantiatedOffers)[slot]))
                money->Dispose();
}

void CShopMenuSpecialOffersContent::OnDestroy() {
    Dispose();
    CTabContent::OnDestroy();
}

// Runs at `Init` and again at every layout. A filled slot is skipped, so a template yields at most
// one card, while a template that declined earlier is asked again and can get its card once its
// offer arrives.
void CShopMenuSpecialOffersContent::InstantiateNeededOffers() {
    if (!instantiatedOffers)
        instantiatedOffers.emplace(offerTemplates.size());
    RectTransform& strip = *scrollRect->content;
    for (size_t slot = 0; slot < offerTemplates.size(); ++slot) {
        if ((*instantiatedOffers)[slot] || !offerTemplates[slot])
            continue;
        const CShopMenuSpecialOfferItemBase& prototype = *offerTemplates[slot];
        if (!prototype.ShouldBeInstantiated(*this))
            continue;
        CShopMenuSpecialOfferItemBase& card = Instantiate(prototype, &strip.Owner(), diContainer);
        card.Owner().SetActive(true);
        (*instantiatedOffers)[slot] = &card;
        // The card is already in its slot here, so `CardAt` and `Cards` find it while its `Init`
        // runs.
        card.Init(*this);
    }
}

const std::vector<CShopMenuSpecialOfferItemBase*>& CShopMenuSpecialOffersContent::Cards() {
    // The list may be asked for before `Init` has made any card; it then starts with all slots
    // empty.
    if (!instantiatedOffers)
        instantiatedOffers.emplace(offerTemplates.size());
    return instantiatedOffers->Sorted();
}

CShopMenuSpecialOfferItemBase* CShopMenuSpecialOffersContent::CardAt(size_t slot) const {
    return instantiatedOffers && slot < instantiatedOffers->Length() ? (*instantiatedOffers)[slot] : nullptr;
}

// --- layout

void CShopMenuSpecialOffersContent::UpdateLayout(bool justOpened) {
    InstantiateNeededOffers();
    float x = spacing;
    elementCount = 0;
    int offersShown = 0;
    // A closed or just opened tab puts its cards in place at once; on opening, `AnimateFadeIn`
    // supplies the motion instead.
    const bool animate = IsActive && !justOpened;
    for (CShopMenuSpecialOfferItemBase* card : Cards()) {
        if (!card->SetVisible(animate, false))
            continue;
        card->SetPlacement(elementCount, x, animate);
        card->Set(animate);
        // The width is read after `Set`, so the next card starts behind what this one shows now.
        x += card->GetWidth() + spacing;
        ++elementCount;
        offersShown += card->IsOffer() ? 1 : 0;
    }
    // The strip has a gap before, between and after its cards: with a spacing of 24, two cards of
    // 300 give 24 + 324 + 324 = 672.
    float width = spacing;
    for (CShopMenuSpecialOfferItemBase* card : Cards())
        if (card->ShouldBeVisible())
            width += card->GetWidth() + spacing;
    RectTransform& strip = *scrollRect->content;
    strip.SetSizeDelta(Vec2(width, strip.SizeDelta().y));
    // Counts offers, not cards: a strip holding only an advertising card still shows the
    // all-bought panel.
    OrvelEngine::CExtension::SetEnableCanvas(*allBoughtCG, offersShown == 0);
    // The scroll handler reports only scrolling, so a new layout has to update the window state
    // itself.
    CullOffers();
}

void CShopMenuSpecialOffersContent::CullOffers() {
    const RectTransform& window = RectTransform::Of(scrollRect->Owner());
    for (CShopMenuSpecialOfferItemBase* card : Cards())
        card->MovedInWindow(window);
}

void CShopMenuSpecialOffersContent::SetActive(bool state) {
    // Read before the base call changes it. `SetActive(IsActive)` is used to rebuild an open tab,
    // and this keeps such a call from replaying the fade-in.
    const bool wasActive = IsActive;
    CTabContent::SetActive(state);
    for (CShopMenuSpecialOfferItemBase* card : Cards())
        card->SetActive(state);
    if (state) {
        // Must precede the fade-in, which picks its cards by the `IsInWindow` state that this
        // layout sets.
        UpdateLayout(true);
        if (!wasActive)
            AnimateFadeIn();
    }
    scrollRect->SetEnabled(state);
    Refresh();
}

void CShopMenuSpecialOffersContent::AnimateFadeIn() {
    int index = 0;
    // The index grows only for cards in the window, so cards scrolled out of sight add no delay:
    // the first three seen start at 0, 0.05 and 0.1 s.
    for (CShopMenuSpecialOfferItemBase* card : Cards())
        if (card->ShouldBeVisible() && card->IsInWindow())
            card->AnimateFadeIn(index++);
}

// --- the strip's lock and the day's countdown

void CShopMenuSpecialOffersContent::SetProductsCanvas() {
    // The strip is hidden only when a load runs and the tab is open; a load behind a closed tab
    // leaves the canvas enabled.
    OrvelEngine::CExtension::SetEnableCanvas(*productsCG, !(refreshInProgress && IsActive));
}

void CShopMenuSpecialOffersContent::Refresh() {
    if (!Owner().IsActive())
        return;
    SetProductsCanvas();
    // The day's refresh time may change with the data being loaded, so the countdown waits until
    // `OnNewDataLoaded` calls this again.
    if (refreshInProgress)
        return;
    if (IsActive) {
        countdown->SetTargetTime(hits->ServerTime().DayRefreshTime);
        countdown->Owner().SetActive(true);
        countdown->SetEnabled(true);
    } else {
        countdown->Owner().SetActive(false);
    }
}

std::string CShopMenuSpecialOffersContent::CountdownText(int64_t secondsLeft) {
    // A target already passed gives a negative remainder, shown as zero: -5 becomes 0.
    return OrvelEngine::SOrvelTimeSpan(std::max<int64_t>(secondsLeft, 0), OrvelEngine::SOrvelTimeSpan::DefaultFormat)
        .GetTime();
}

// --- reactions

void CShopMenuSpecialOffersContent::OnNewDataLoadStart() {
    refreshInProgress = true;
    SetProductsCanvas();
}

void CShopMenuSpecialOffersContent::OnNewDataLoaded() {
    // Has to be cleared first, or `SetProductsCanvas` would keep the strip hidden and `Refresh`
    // would return before the countdown.
    refreshInProgress = false;
    SetActive(IsActive);
    Refresh();
}

void CShopMenuSpecialOffersContent::OnEnable() {
    CTabContent::OnEnable();
    // The load ended while the shop was out of sight.
    if (refreshInProgress)
        OnNewDataLoaded();
}

void CShopMenuSpecialOffersContent::OnSafeAreaChanged() {
    // A closed tab can ignore the change, since opening it lays everything out anew.
    if (IsActive)
        UpdateLayout(false);
}

void CShopMenuSpecialOffersContent::OnLoadingDone(EGameMode mode) {
    // Repeats the present state, which for an open tab means fresh cards and layout without the
    // fade-in.
    if (mode != EGameMode::VehicleLive && mode != EGameMode::CrateOpening)
        SetActive(IsActive);
}

void CShopMenuSpecialOffersContent::OnScrollRectMoved() {
    if (IsActive)
        CullOffers();
}

// --- pointing at a card

void CShopMenuSpecialOffersContent::ScrollThenPoint(float position, RectTransform& target, float arrowOffset) {
    // Stops an earlier scroll, so that two targets do not pull the strip at once and the older
    // arrow does not appear.
    scrollTween.Kill();
    // Held as a `Ref` and tested again when the scroll ends 0.2 s later, instead of capturing the
    // bare reference.
    Ref<Node> arrowTarget(&target.Owner());
    scrollTween =
        Tweens::ScrollTo(*scrollRect, Vec2(position, scrollRect->NormalizedPosition().y), 0.2f)
            .OnComplete({this, [this, arrowTarget, arrowOffset] {
                             if (hintArrowController && arrowTarget)
                                 hintArrowController->ShowAt(*arrowTarget, EArrowDirection::Down, arrowOffset);
                         }});
}

void CShopMenuSpecialOffersContent::PointAtSpecialOfferPack(EProductId productId) {
    float sum = 0;
    bool first = true;
    for (CShopMenuSpecialOfferItemBase* card : Cards()) {
        if (!card->ShouldBeVisible())
            continue;
        // Cards that cannot match still count, as they take up room. The sum ends at this card's
        // right edge, measured without the leading gap: for the second of three 400-wide cards,
        // 848 of a 1296-wide strip, so about 0.65. The first visible card scrolls to 0.
        sum += card->GetWidth() + spacing;
        const auto* money = dynamic_cast<const CShopMenuSpecialOfferForMoneyItem*>(card);
        const auto* multi = dynamic_cast<const CShopMenuSpecialMultioffer*>(card);
        if ((money && money->GetId() == productId) || (multi && multi->HasOffer(productId))) {
            const float width = scrollRect->content->Size().x;
            const float target = first || width <= 0 ? 0 : std::clamp(sum / width, 0.0f, 1.0f);
            ScrollThenPoint(target, card->GetBuyButtonRectTransform(productId), 0);
            return;
        }
        first = false;
    }
}

void CShopMenuSpecialOffersContent::MoveToHiddenOffer() {
    int before = 0;
    for (CShopMenuSpecialOfferItemBase* card : Cards()) {
        if (!card->ShouldBeVisible())
            continue;
        if (card->IsHidden()) {
            // With fewer than two cards the strip does not scroll, and the formula would divide by nothing.
            const float span = float(elementCount) - 1.5f;
            // With four cards shown, the span is 2.5: a hidden third card gives (2 - 0.5) / 2.5 =
            // 0.6, the last gives 1, and the first gives -0.2, clamped to 0.
            const float target = span > 0 ? std::clamp((float(before) - 0.5f) / span, 0.0f, 1.0f) : 0.0f;
            ScrollThenPoint(target, card->RectTransform(), 120);
            return;
        }
        ++before;
    }
}

}  // namespace Brinmoor
