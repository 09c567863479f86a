/*
 * Lays the dispatcher cards out in one row and scrolls it to the cards that a caller wants
 * noticed. Opening the tab places the cards without animation, fades them in and starts listening
 * to the dispatchers; each change after that lays the row out again with sliding cards.
 * UpdateLayout also rebuilds itemsOrder, which the pulse and the scroll limit read, so they work
 * from the latest layout.
 */
#include "game/shop/ui/CShopMenuDispatchersContent.h"

#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/shop/ui/CDispatcherShopItemBase.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ServerData::EDispatcher;

DEFINE_COMPONENT(CShopMenuDispatchersContent)

namespace {

Tween ScrollRow(ScrollView& view, float position) {
    return Tweens::ScrollTo(view, Vec2(position, view.NormalizedPosition().y), 0.2f).SetEase(Ease::InOutCubic);
}

}  // namespace

// UpdateLayout places the cards in this same order, and WillLayoutShift counts slots by it. A card
// added or moved here has to be added or moved there as well.
std::vector<CDispatcherShopItemBase*> CShopMenuDispatchersContent::FixedOrder() const {
    std::vector<CDispatcherShopItemBase*> order{permanentPack.Get(), permanentItem.Get(), temporaryForAd.Get(),
                                                temporaryPack.Get()};
    for (const Ref<CDispatcherShopItemBase>& item : temporaryItems)
        order.push_back(item.Get());
    return order;
}

void CShopMenuDispatchersContent::Init(CTabMenuBase& menu) {
    CTabContent::Init(menu);
    for (CDispatcherShopItemBase* item : FixedOrder())
        item->Init();
}

void CShopMenuDispatchersContent::OnDestroy() {
    // Stopped first, so that no change lays out cards that are being disposed.
    listening.Stop();
    for (const Ref<CDispatcherShopItemBase>& item : temporaryItems)
        if (item)
            item->Dispose();
    for (CDispatcherShopItemBase* item :
         {permanentPack.Get(), permanentItem.Get(), temporaryForAd.Get(), temporaryPack.Get()})
        if (item)
            item->Dispose();
    CTabContent::OnDestroy();
}

void CShopMenuDispatchersContent::SetActive(bool state) {
    CTabContent::SetActive(state);
    for (CDispatcherShopItemBase* item : FixedOrder())
        item->SetActive(state);
    scrollRect->SetEnabled(state);
    if (!state) {
        listening.Stop();
        return;
    }
    // Passing true keeps the cards from sliding on opening; they fade in instead.
    UpdateLayout(true);
    // Only shown cards take a number, so a hidden card leaves no pause in the fade-in.
    int index = 0;
    for (CDispatcherShopItemBase* item : FixedOrder())
        if (item->ShouldBeVisible())
            item->AnimateFadeIn(index++);
    if (!listening.IsOn())
        listening.Add(dispatchers->OnChange, this, &CShopMenuDispatchersContent::OnDispatchersChanged);
}

// Compares each card's slot from the last layout with the number of shown cards before it. With
// the second of three cards hidden, the expected slots are 0, 1 and 1, so hidden cards are
// compared too.
bool CShopMenuDispatchersContent::WillLayoutShift() const {
    int index = 0;
    for (CDispatcherShopItemBase* item : FixedOrder()) {
        if (item->PositionIndex() != index)
            return true;
        if (item->ShouldBeVisible())
            ++index;
    }
    return false;
}

void CShopMenuDispatchersContent::UpdateLayout(bool justOpened) {
    // Has to be asked before the cards are placed below, because it compares against their old
    // slots.
    const bool withDelay = WillLayoutShift();
    const bool animate = IsActive && !justOpened;
    // With a spacing of 32 and one permanent card 300 wide, the card stands at 32 and x moves to
    // 364. The divider goes to 364 + 24 = 388 and the first temporary card to 364 + 96 = 460. With
    // no permanent card shown there is no divider, and the temporary cards start at 32.
    float x = spacing;
    int count = 0;
    itemsOrder.clear();
    // A card that SetVisible reports as hidden gets no slot and no width, and stays out of
    // itemsOrder.
    const auto place = [&](CDispatcherShopItemBase& item) {
        if (!item.SetVisible(animate, withDelay))
            return;
        item.SetPlacement(count, x, animate);
        item.Set(animate);
        x += item.GetWidth() + spacing;
        ++count;
        itemsOrder.push_back(&item);
    };
    place(*permanentPack);
    place(*permanentItem);
    const bool permanentShown = std::ranges::any_of(itemsOrder, [this](CDispatcherShopItemBase* item) {
        return item == permanentPack.Get() || item == permanentItem.Get();
    });
    divider->Owner().SetActive(permanentShown);
    if (permanentShown) {
        divider->SetAnchoredPosition(Vec2(x + 0.75f * spacing, divider->AnchoredPosition().y));
        x += 3 * spacing;
    }
    place(*temporaryForAd);
    place(*temporaryPack);
    for (const Ref<CDispatcherShopItemBase>& item : temporaryItems)
        place(*item);
    RectTransform& content = *scrollRect->content;
    content.SetSizeDelta(Vec2(x, content.SizeDelta().y));
}

void CShopMenuDispatchersContent::PulseDispatchers(std::span<const EDispatcher> pulsed) {
    // With no card laid out nothing is pulsed either.
    if (itemsOrder.empty())
        return;
    CDispatcherShopItemBase* const first = itemsOrder.front();
    CDispatcherShopItemBase* lastPulsed = nullptr;
    bool firstPulsed = false;
    for (CDispatcherShopItemBase* single :
         {permanentPack.Get(), permanentItem.Get(), temporaryForAd.Get(), temporaryPack.Get()})
        if (single->DoPulseIfInCollection(pulsed)) {
            // Both loops follow the row's order, so the last hit is the one furthest to the right.
            lastPulsed = single;
            // When this holds, the row goes back to its start, even if cards further on pulse too.
            firstPulsed = firstPulsed || single == first;
        }
    for (const Ref<CDispatcherShopItemBase>& item : temporaryItems)
        if (item->DoPulseIfInCollection(pulsed))
            lastPulsed = item.Get();
    float target = 0;
    if (!firstPulsed) {
        const auto found = std::ranges::find(itemsOrder, lastPulsed);
        // Nothing matched, or the last match is not in the row: the view stays where it is, though
        // cards may already be pulsing.
        if (!lastPulsed || found == itemsOrder.end())
            return;
        // The slot's share of the row: slot 3 of 6 gives 0.5, unless the last shown card needs
        // less.
        target = std::min(float(found - itemsOrder.begin()) / float(itemsOrder.size()), LastShownCardInView());
    }
    ScrollRow(*scrollRect, target);
}

float CShopMenuDispatchersContent::LastShownCardInView() const {
    // The temporary cards keep their slots while they are hidden, at the row's end: scrolled into those empty slots,
    // the row would push a card that is shown out of the view on the left for nothing.
    float end = 0;
    for (CDispatcherShopItemBase* item : itemsOrder)
        if (item->ShouldBeVisible()) {
            const RectTransform& rect = item->RectTransform();
            // Right edge plus the gap. A card at 500, 300 wide with its pivot in the middle, ends
            // at 650 and gives 682.
            end = std::max(end, item->Owner().LocalPosition().x + rect.Size().x * (1 - rect.Pivot().x) + spacing);
        }
    const float view = (scrollRect->viewport ? *scrollRect->viewport : RectTransform::Of(scrollRect->Owner())).Size().x;
    const float room = scrollRect->content->Size().x - view;
    // With content 1500 wide, a view of 1000 and an end at 1200, this is 200 / 500 = 0.4. When
    // everything fits there is nothing to scroll, and the test also avoids dividing by zero.
    return room > 0 ? std::clamp((end - view) / room, 0.f, 1.f) : 0.f;
}

void CShopMenuDispatchersContent::ScrollToEnd() {
    Start(ScrollToEndRoutine());
}

Routine CShopMenuDispatchersContent::ScrollToEndRoutine() {
    // The limits are lifted so that they do not work against the scroll, and Elastic is set once
    // it has ended.
    scrollRect->movementType = MovementType::Unrestricted;
    co_await WaitSeconds(0.3f);
    co_await ScrollRow(*scrollRect, 1);
    scrollRect->movementType = MovementType::Elastic;
}

}  // namespace Brinmoor
