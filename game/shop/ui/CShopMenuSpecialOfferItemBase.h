/// The bases of the cards of the shop's best-offer tab. Every card takes its slot in the tab's sideways strip, is told
/// when it enters or leaves the visible window, may lie under a reveal cover, and fades and slides as the tab opens
/// and lays itself out again. The cards sold for real money share their price label and their buy flow, which
/// locks the card from the tap until the purchase fails or, after its success, until the tab has been laid out anew.
#pragma once

#include "game/shop/ui/CShopMenuItemBase.h"
#include "serverdata/config/ids/InAppPrices.h"
#include "serverdata/config/ids/Rewards.h"

#include <optional>
#include <utility>

namespace Platform {
class Button;
class CanvasGroup;
class RectMask;
class Text;
}  // namespace Platform

namespace ServerData {
struct CValidatePurchaseResponse;
}

namespace Brinmoor {

class CBaseGame;
class CPlayerDataStoreManager;
class CShopMenuSpecialOffersContent;
class CSpecialOfferOverlay;
struct CDataSpecialOffer;
struct CPurchasedProductKey;

/// The product that the debug configuration shows whether or not the player has its offer; `None` in release.
ServerData::EProductId GuaranteedSpecialOffer();
/// `id` is the debug configuration's product; never for `None`.
bool IsGuaranteedSpecialOffer(ServerData::EProductId id);

class CShopMenuSpecialOfferItemBase : public CShopMenuItemBase {
public:
    /// The card's own rectangle unless a card knows better.
    Platform::RectTransform& GetBuyButtonRectTransform(ServerData::EProductId productId) override;
    /// Once, right after the tab made the card.
    virtual void Init(CShopMenuSpecialOffersContent& content);
    /// The tab opens or closes.
    virtual void SetActive(bool state);
    /// Shows or hides the card by `ShouldBeVisible` and the window; says whether it takes a slot.
    virtual bool SetVisible(bool animate, bool withDelay);
    virtual bool ShouldBeVisible() const { return true; }
    /// The card sells something; a card that only advertises does not keep the all-bought panel away.
    virtual bool IsOffer() const { return true; }
    /// The card's offer still lies under its reveal cover.
    virtual bool IsHidden() const { return false; }
    /// Asked of the template: whether the tab should make the card at all now.
    virtual bool ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const;
    virtual float GetWidth();
    /// Refreshes what the card shows.
    virtual void Set(bool /*animate*/) {}
    /// Every card names its product; the base has none and throws.
    virtual ServerData::EProductId GetId() const;
    /// The server's order of the card's offer; the largest int, so last, without an offer record.
    virtual int GetSortingOrder() const;
    /// The reveal cover starts to fade.
    virtual void OnOverlayFadeOut() {}
    virtual void OnEnteredWindow();
    virtual void OnLeftWindow();
    /// A part of a multi-offer whose crates were just bought and whose opening has not begun; it freezes its card.
    virtual bool WaitingForSpin() const { return false; }

    /// Stores the slot and moves the card's left edge to `x`: at once, or after 0.3 s in another 0.3 s.
    void SetPlacement(int index, float x, bool animate);
    /// The `index`th card in the window falls into place 0.05 s after the one before it.
    void AnimateFadeIn(int index);
    /// Tells the card when it crossed the edge of `window`.
    void MovedInWindow(const Platform::RectTransform& window);
    /// Horizontally, with the safe area's margins as tolerance: either edge of the card inside the window.
    bool CalculateIsInWindow(const Platform::RectTransform& window) const;

    bool IsInWindow() const { return isInWindow; }
    int PositionIndex() const { return positionIndex; }
    bool IsFadingIn() const { return isFadingIn; }
    CSpecialOfferOverlay* Overlay() const { return overlay.Get(); }

protected:
    void OnDestroy() override;
    /// The card's canvas: seen, tapped and blocking together.
    void EnableCanvas(bool state);
    /// The store's record of the card's offer, or null.
    const CDataSpecialOffer* Offer() const;
    CPlayerDataStoreManager* StoreManager() const;

    Platform::OptionalRef<CSpecialOfferOverlay> overlay;
    COMPONENT(CShopMenuSpecialOfferItemBase, CShopMenuItemBase, overlay)

protected:
    CShopMenuSpecialOffersContent* parentMenu = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::RectMask* mask = nullptr;
    bool isInWindow = false;
    bool isFadingIn = false;

private:
    Platform::Sequence fadeInTween;
    Platform::Sequence moveTween;
    int positionIndex = 0;
};

/// A card sold for real money: its price label (the server's override price where the offer has one) and its buy
/// flow, which goes through the store's special-offer purchase so that tests and the bot buy as the card does.
class CShopMenuSpecialOfferForMoneyItem : public CShopMenuSpecialOfferItemBase {
public:
    void Construct(CPlayerDataStoreManager& storeManager, const ServerData::CInAppPricer& pricer, CBaseGame& game);

    void Init(CShopMenuSpecialOffersContent& content) override;
    /// The price label.
    Platform::RectTransform& GetBuyButtonRectTransform(ServerData::EProductId productId) override;
    void Set(bool /*animate*/) override { SetPrice(); }
    ServerData::EProductId GetId() const override { return productId; }

    virtual void Dispose();
    /// Ignored while a purchase of the card runs.
    virtual void OnBuyButton();
    /// Where the reward's flights start; a card may also hold the queued rewards back. Nothing in the base.
    virtual void ExpectRewards() {}
    /// A validated purchase of the card: a card does its own part first and then calls the base, which marks the
    /// offer bought, takes the server's new offers and lays the tab out again after `refreshOnBuyDelay`.
    virtual void ValidatePurchaseResponseCallback(const ServerData::CValidatePurchaseResponse& response);

    void SetPrice();
    /// The override's key and price where the offer has an override, else no key and the product's own price.
    std::pair<std::optional<CPurchasedProductKey>, ServerData::EInAppPrice> GetOverrideProduct() const;
    /// The override's first reward (0 when it lists none), else the product's first.
    ServerData::ERewardId GetRewardId() const;
    void BuyDelayFinished();
    bool IsInputLocked() const { return inputLock; }

protected:
    void OnDisable() override;

    ServerData::EProductId productId = ServerData::EProductId::None;
    Platform::Ref<Platform::Button> buyButton;
    Platform::Ref<Platform::Text> price;
    float refreshOnBuyDelay = 0.5f;
    COMPONENT(CShopMenuSpecialOfferForMoneyItem, CShopMenuSpecialOfferItemBase, productId, buyButton, price,
              refreshOnBuyDelay)

protected:
    CPlayerDataStoreManager* storeManager = nullptr;
    const ServerData::CInAppPricer* inAppPricer = nullptr;
    CPurchasingBq* purchasing = nullptr;
    bool inputLock = false;
    Platform::Sequence buyDelay;
};

}  // namespace Brinmoor
