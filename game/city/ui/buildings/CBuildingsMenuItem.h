/// The cards of the buildings menu: a kind to buy, with its figures, price and lock; the support buildings' card; the
/// stash's two cards, which place a stashed building; and the two cards of the day's offers, which sit in front of
/// the Economy and Support rows and buy with the offer's guid.
#pragma once

#include "engine/base/CListening.h"
#include "game/city/model/CBuildingsMenuRules.h"
#include "game/city/ui/CBuildingItemStatRow.h"
#include "game/ui/widgets/CUiPooledLayout.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/LiveEvents.h"
#include "serverdata/config/values/Amounts.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CMultiImageBase;
class CUiResizableTextBg;
}  // namespace OrvelEngine

namespace Brinmoor {

class CBuildingsMenu;
class CHintArrowController;
class CMenuManagerGlobal;
class CPlayerDataCityManager;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CPulseController;
class CGameModeManager;
class CUiCountdown;
class CUiLockAnim;
class CPlayerDataLiveEventsManager;
class CServerHits;

/// An entry of a row: a kind to buy, or a group of the stash.
struct CBuildingItemData final : CUiPoolData {
    CBuildingItemData() = default;
    explicit CBuildingItemData(const SBuildingsMenuCard& card) : Id(card.Id), InventoryData(card.InventoryData) {
        TemplateTypeIndex = card.TemplateTypeIndex;
    }

    ServerData::ECityBuildingId Id{};
    std::optional<CInventoryItemData> InventoryData;
};

/// What covers a day's offer until the player reveals it; the city's special buildings bring it.
class IDailyBuildingOverlay {
public:
    virtual ~IDailyBuildingOverlay() = default;
    /// For the offer of that guid.
    virtual void Init(const std::string& guid) = 0;
    virtual void SetActive(bool state) = 0;
    /// Still covering: the offer exists, is no live event's and is not revealed.
    virtual bool IsAvailable() const = 0;
    /// Raised as the overlay starts to fade out.
    virtual OrvelEngine::CEvent<>& OnFadeOut() = 0;
};

class CBuildingsMenuItem : public Platform::Component, public IUiPooledLayoutObject<CBuildingItemData> {
public:
    /// Without the pulses or the hint arrows nothing pulses or points.
    void Construct(CMenuManagerGlobal& globalMenus, CPlayerDataCurrencyManager& currencies,
                   CPlayerDataProgressManager& progressManager, CPlayerDataCityManager& city, CPulseController* pulses,
                   CHintArrowController* arrows) {
        menuManagerGlobal = &globalMenus;
        playerDataCurrencyManager = &currencies;
        progress = &progressManager;
        cityManager = &city;
        pulseController = pulses;
        hintArrowController = arrows;
    }

    void Init() override;
    void OnCollect() override;
    void OnRecycle() override;
    void Set(const CBuildingItemData& entry) override;
    Platform::RectTransform& GetTransform() override;

    virtual void OnButtonBuy();
    void AnimateFadeIn(int index);
    void HighlightBuyButton();
    void DoHighlight();
    /// The scale punch of a pulse.
    void PunchCard(float strength);

    bool Locked() const { return locked; }
    bool MaxedOut() const { return maxedOut; }
    ServerData::ECityBuildingId BuildingId() const { return data.Id; }
    const CBuildingItemData& Data() const { return data; }
    bool HasEnoughMoney() const;
    /// The live event whose deal the kind is; `None` for every other.
    ServerData::ELiveEvent GetLiveEvent() const;
    void Refresh() { Set(data); }

protected:
    /// The figures of this kind of card, after the rows were reset.
    virtual void SetRows();
    virtual void SetQuantity();
    /// A stash's card: how many are owned, and the button that places one, with neither padlock nor sticker.
    void SetStashQuantity();
    /// The stash's cards have neither lock nor price.
    virtual bool HasLockAndPrice() const { return true; }
    virtual void SetLocked();
    void SetPrice(ServerData::SPrice value);
    void SetStatRow(EBuildingItemStatRow row, const std::string& primary, const std::string& secondary, bool isLast);
    void ResetRows();
    void Buy();
    void OnNotEnoughCurrency();
    void OnTutorialChanged() { Set(data); }
    void SetMaxedOutSticker();
    /// The first sight of a kind that opened: the buy button grows back, the padlock springs and the card bounces.
    Platform::Routine AnimateUnlock();
    bool Unlocking() const;
    /// The padlock closed over the card.
    void ShowClosedLock();
    void ShowHintArrow();
    void CleanupAnimations();
    void OnDestroy() override;
    CBuildingsMenu* ParentMenu() const { return parentMenu; }

    Platform::Ref<Platform::Text> title;
    Platform::Ref<Platform::Image> image;
    Platform::Ref<Platform::Text> dimensions;
    Platform::Ref<Platform::Text> unlockLevel;
    Platform::Ref<Platform::CanvasGroup> lockCG;
    Platform::Ref<Platform::CanvasGroup> maxedOutCG;
    Platform::Ref<Platform::CanvasGroup> buttonCG;
    Platform::Ref<Platform::Text> priceText;
    Platform::OptionalRef<OrvelEngine::CMultiImageBase> priceUnit;
    Platform::Ref<Platform::Text> quantityLeft;
    Platform::OptionalRef<Platform::CanvasGroup> newAtLevelCG;
    Platform::OptionalRef<Platform::Text> newAtLevelText;
    /// The sticker's background, as wide as its text.
    Platform::OptionalRef<OrvelEngine::CUiResizableTextBg> newAtLevelResizer;
    std::vector<Platform::Ref<CBuildingItemStatRow>> statRows;
    Platform::Ref<Platform::Button> button;
    Platform::OptionalRef<CUiLockAnim> lockAnim;
    COMPONENT(CBuildingsMenuItem, Platform::Component, title, image, dimensions, unlockLevel, lockCG, maxedOutCG,
              buttonCG, priceText, priceUnit, quantityLeft, newAtLevelCG, newAtLevelText, newAtLevelResizer, statRows,
              button, lockAnim)

protected:
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CPlayerDataCurrencyManager* playerDataCurrencyManager = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    CPulseController* pulseController = nullptr;
    CHintArrowController* hintArrowController = nullptr;
    CBuildingsMenu* parentMenu = nullptr;
    Platform::CanvasGroup* mainCG = nullptr;
    CBuildingItemData data;
    ServerData::SPrice price;
    bool locked = false;
    bool maxedOut = false;
    int statRowsNumber = 0;
    bool showHintButton = false;
    float priceTextOriginalOffset = 0;
    std::string shownPrice;
    /// The buy button's price, ringed while the player is short of it.
    CShortPriceLook priceLook;
    Platform::Tween pulseTween;
    Platform::Tween fadeInTween;
    Platform::Sequence unlockTween;
    Platform::RoutineHandle unlockRoutine;
    OrvelEngine::CListening listening;
};

/// A support building's card: its boosts and the area they reach.
class CBuildingsMenuItemSupport : public CBuildingsMenuItem {
protected:
    void SetRows() override;

private:
    COMPONENT(CBuildingsMenuItemSupport, CBuildingsMenuItem)
};

/// A group of the stash: its level and how many; a tap places the first of them.
class CBuildingsMenuItemStash final : public CBuildingsMenuItem {
public:
    void OnButtonBuy() override;

protected:
    void SetRows() override;
    void SetQuantity() override;
    bool HasLockAndPrice() const override { return false; }

private:
    COMPONENT(CBuildingsMenuItemStash, CBuildingsMenuItem)
};

/// A group of stashed support buildings.
class CBuildingsMenuItemSupportStash final : public CBuildingsMenuItemSupport {
public:
    void OnButtonBuy() override;

protected:
    void SetRows() override;
    void SetQuantity() override;
    bool HasLockAndPrice() const override { return false; }

private:
    COMPONENT(CBuildingsMenuItemSupportStash, CBuildingsMenuItemSupport)
};

/// What both offer cards add to the card they extend.
class IDailyBuildingItem {
public:
    virtual ~IDailyBuildingItem() = default;
    virtual void InitOffer(CBuildingsMenu& menu) = 0;
    virtual void SetActive(bool state) = 0;
    virtual void SetOffer(const CBuildingItemData& entry, const std::string& guid) = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsRevealed() const = 0;
    virtual bool IsSoldOut() const = 0;
    virtual const std::string& DealGuid() const = 0;
    virtual Platform::Node& OfferNode() = 0;
};

/// The parts of an offer card, and what they do, whichever card it extends.
struct CBuildingOfferParts {
    Platform::Ref<CUiCountdown> countdown;
    Platform::OptionalRef<IDailyBuildingOverlay> overlay;
    Platform::Ref<Platform::CanvasGroup> soldOutCG;
    Platform::Ref<Platform::CanvasGroup> countdownCG;
    /// The countdown's background, as wide as the time left.
    Platform::OptionalRef<OrvelEngine::CUiResizableTextBg> countdownResizer;
    Platform::OptionalRef<Platform::CanvasGroup> outline;
    Platform::Ref<Platform::Button> eyeButton;
    Platform::Ref<Platform::Text> offerTitle;
    FIELDS(countdown, overlay, soldOutCG, countdownCG, countdownResizer, outline, eyeButton, offerTitle)

    bool IsActive = false;
    bool soldOut = false;
    std::string dealGuid;
};

/// An offer card on the card that it extends, an economy or a support building's: the day's offer with its countdown,
/// cover, sold-out sticker and eye. An offer card is never locked, and sells only what the player has revealed.
template <class TCard>
class CBuildingOfferItem : public TCard, public IDailyBuildingItem {
public:
    /// Without the live events, an event's offer counts down to the day's end like the others.
    void Construct(CGameModeManager& modes, CServerHits& serverHits, CPlayerDataLiveEventsManager* liveEvents) {
        gameModeManager = &modes;
        hits = &serverHits;
        liveEventsManager = liveEvents;
    }
    void InitOffer(CBuildingsMenu& menu) override;
    void SetActive(bool state) override;
    void SetOffer(const CBuildingItemData& entry, const std::string& guid) override;
    void Set(const CBuildingItemData& entry) override;
    void OnButtonBuy() override;
    bool IsActive() const override { return offer.IsActive; }
    bool IsRevealed() const override;
    bool IsSoldOut() const override { return offer.soldOut; }
    const std::string& DealGuid() const override { return offer.dealGuid; }
    Platform::Node& OfferNode() override { return this->Owner(); }
    void OnEyeButton();

    // Public, as the container finds the base's `Construct` through it.
    DERIVED_FIELDS(CBuildingOfferItem, TCard, offer)

protected:
    void SetLocked() override;
    void OnDestroy() override;

    CBuildingOfferParts offer;

private:
    void SetOfferTitle();
    void SetSoldOut(bool state);
    void SetCountdown(bool state);

    CGameModeManager* gameModeManager = nullptr;
    CServerHits* hits = nullptr;
    CPlayerDataLiveEventsManager* liveEventsManager = nullptr;
};

extern template class CBuildingOfferItem<CBuildingsMenuItem>;
extern template class CBuildingOfferItem<CBuildingsMenuItemSupport>;

class CBuildingOfferEconomicItem final : public CBuildingOfferItem<CBuildingsMenuItem> {
    COMPONENT(CBuildingOfferEconomicItem, CBuildingOfferItem<CBuildingsMenuItem>)
};

class CBuildingOfferSupportItem final : public CBuildingOfferItem<CBuildingsMenuItemSupport> {
    COMPONENT(CBuildingOfferSupportItem, CBuildingOfferItem<CBuildingsMenuItemSupport>)
};

}  // namespace Brinmoor
