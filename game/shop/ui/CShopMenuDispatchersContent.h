/// The shop's dispatchers tab: its cards in one sideways row, a divider after the permanent offers, the cards sliding
/// into their new places when a purchase shows or hides one, and the pulse that points the player at the cards of
/// given dispatchers.
#pragma once

#include "engine/base/CListening.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "serverdata/config/ids/Dispatchers.h"

#include <span>
#include <vector>

namespace Platform {
class RectTransform;
class ScrollView;
}  // namespace Platform

namespace Brinmoor {

class CDispatcherShopItemBase;
class CPlayerDataDispatcherDecorator;
class CPlayerDataDispatchersManager;
struct SDispatcherItemPrototype;

class CShopMenuDispatchersContent final : public CTabContent {
public:
    void Construct(CPlayerDataDispatchersManager& dispatchersManager) { dispatchers = &dispatchersManager; }
    void Init(CTabMenuBase& menu) override;
    void SetActive(bool state) override;

    /// Pulses every card that sells one of `pulsed` and scrolls to the last of them, but no further than the last
    /// card that shows needs.
    void PulseDispatchers(std::span<const ServerData::EDispatcher> pulsed);
    void ScrollToEnd();
    /// Lays the visible cards out; animated only while the tab shows and not right after it opened.
    void UpdateLayout(bool justOpened);

    /// The visible cards, in their order on screen.
    const std::vector<CDispatcherShopItemBase*>& ItemsOrder() const { return itemsOrder; }
    /// Every card in the fixed order of the row.
    std::vector<CDispatcherShopItemBase*> FixedOrder() const;

private:
    void OnDestroy() override;
    /// Whether some card would change its slot.
    bool WillLayoutShift() const;
    /// The scroll position that brings the right end of the last card that shows into the view.
    float LastShownCardInView() const;
    void OnDispatchersChanged(CPlayerDataDispatcherDecorator&, const SDispatcherItemPrototype&) { UpdateLayout(false); }
    Platform::Routine ScrollToEndRoutine();

    Platform::Ref<CDispatcherShopItemBase> permanentPack;
    Platform::Ref<CDispatcherShopItemBase> permanentItem;
    Platform::Ref<CDispatcherShopItemBase> temporaryForAd;
    Platform::Ref<CDispatcherShopItemBase> temporaryPack;
    std::vector<Platform::Ref<CDispatcherShopItemBase>> temporaryItems;
    Platform::Ref<Platform::RectTransform> divider;
    float spacing = 32;
    Platform::Ref<Platform::ScrollView> scrollRect;
    COMPONENT(CShopMenuDispatchersContent, CTabContent, permanentPack, permanentItem, temporaryForAd, temporaryPack,
              temporaryItems, divider, spacing, scrollRect)

    CPlayerDataDispatchersManager* dispatchers = nullptr;
    std::vector<CDispatcherShopItemBase*> itemsOrder;
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
