/// The five cards of the shop's dispatchers tab: the next permanent dispatcher for hard currency and as a real-money
/// pack with currency, the advert dispatcher Jacob, the pack of three time-limited dispatchers, and each
/// time-limited dispatcher on its own with a short and a long offer. The purchases themselves, their checks and
/// their report to the server are the dispatchers manager's; a card shows, asks, confirms and celebrates.
#pragma once

#include "engine/base/CListening.h"
#include "game/shop/ui/CDispatcherShopItemBase.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/values/Amounts.h"

#include <array>
#include <string>

namespace Platform {
class Button;
}

namespace OrvelEngine {
class CMultiImageBase;
}

namespace ServerData {
class CInAppPricer;
struct CValidatePurchaseResponse;
}  // namespace ServerData

namespace Brinmoor {

// The cards hold these types through pointers, references and Ref handles, so declarations are
// enough here. CListening is held by value, which is why its header is included above.
class CBaseGame;
class CMainMenu;
class CPulseController;
class CShopMenuDispatchersContent;
class CUiConfirmOverlay;
class CUiMarker;
class CUiPriceDisplay;

/// The next permanent dispatcher for sale, for hard currency, behind a level lock.
class CDispatcherPermanentShopItem final : public CDispatcherShopItemBase {
public:
    void Construct(CMainMenu* hud, CPulseController* pulseController);
    void Init() override;
    void SetActive(bool state) override;
    bool ShouldBeVisible() const override;
    bool SetVisible(bool animate, bool withDelay) override;
    void Set(bool animate) override;
    // The span is a view of the caller's list and owns nothing: it must not be kept past the call.
    bool DoPulseIfInCollection(std::span<const ServerData::EDispatcher> dispatchers) override;
    std::vector<Platform::Node*> GetHintArrowTarget() override;
    void SetAppearance() override;
    void Dispose() override;
    void OnBuy();

    // Starts as None, so a caller must be ready for None until the card has picked a dispatcher.
    ServerData::EDispatcher Id() const { return id; }
    bool IsLevelLocked() const;

private:
    void Confirmed();
    void SetMarker(bool state);
    // The new level is dropped: this asks for the marker at each change of level without comparing
    // anything with requiredLevel itself.
    void OnLevelChanged(int) { SetMarker(true); }

    Platform::OptionalRef<Platform::Image> visual;
    Platform::Ref<Platform::CanvasGroup> levelLockCg;
    Platform::Ref<Platform::Text> levelLockText;
    Platform::Ref<CUiPriceDisplay> priceDisplay;
    Platform::Ref<Platform::Button> buyButton;
    Platform::OptionalRef<OrvelEngine::CMultiImageBase> buyButtonImage;
    Platform::Ref<CUiConfirmOverlay> confirmOverlay;
    Platform::OptionalRef<Platform::Node> availableMarkerHolder;
    // The list repeats the part fields above and leaves out the working state below. Keep the two
    // in step when a part is added or renamed.
    COMPONENT(CDispatcherPermanentShopItem, CDispatcherShopItemBase, visual, levelLockCg, levelLockText, priceDisplay,
              buyButton, buyButtonImage, confirmOverlay, availableMarkerHolder)

    CMainMenu* mainMenu = nullptr;
    // A raw pointer like mainMenu, null at first; the card does not own what it points to.
    CPulseController* pulse = nullptr;
    CUiMarker* availableMarker = nullptr;
    // Working state, not set in a template: it is absent from the COMPONENT list, unlike the id of
    // CDispatcherTemporaryShopItem. Both id and productId start as None.
    ServerData::EDispatcher id = ServerData::EDispatcher::None;
    ServerData::EProductId productId = ServerData::EProductId::None;
    int requiredLevel = 0;
    OrvelEngine::CListening listening;
};

/// The next permanent dispatcher with a sum of hard currency, for real money.
class CDispatcherPermanentShopPack final : public CDispatcherShopItemBase {
public:
    // The game and the pricer come by reference and cannot be null, while hud is a pointer and can
    // be. The fields for them are raw pointers, so what is passed in must outlive the card.
    void Construct(CBaseGame& baseGame, const ServerData::CInAppPricer& pricer, CMainMenu* hud);
    void Init() override;
    void SetActive(bool state) override;
    bool ShouldBeVisible() const override;
    bool SetVisible(bool animate, bool withDelay) override;
    void Set(bool animate) override;
    bool DoPulseIfInCollection(std::span<const ServerData::EDispatcher> dispatchers) override;
    std::vector<Platform::Node*> GetHintArrowTarget() override;
    void SetAppearance() override;
    void Dispose() override;
    void OnBuy();
    // The second half of a purchase, with the validation response in hand. The card for hard
    // currency has no such half.
    void OnBought(const ServerData::CValidatePurchaseResponse& response);

private:
    void SetMarker(bool state);
    // Works as in CDispatcherPermanentShopItem: the level itself is ignored and the marker is
    // asked for at each change.
    void OnLevelChanged(int) { SetMarker(true); }

    Platform::OptionalRef<Platform::Image> dispatcherVisual;
    Platform::Ref<Platform::Button> buyButton;
    Platform::Ref<Platform::Text> price;
    Platform::Ref<Platform::Text> currencyRewardText;
    Platform::OptionalRef<Platform::Node> availableMarkerHolder;
    COMPONENT(CDispatcherPermanentShopPack, CDispatcherShopItemBase, dispatcherVisual, buyButton, price,
              currencyRewardText, availableMarkerHolder)

    CBaseGame* game = nullptr;
    const ServerData::CInAppPricer* inAppPricer = nullptr;
    CMainMenu* mainMenu = nullptr;
    CUiMarker* availableMarker = nullptr;
    ServerData::EProductId productId = ServerData::EProductId::None;
    ServerData::EDispatcher dispatcherId = ServerData::EDispatcher::None;
    // The braces zero the value, so no stray amount can be read before the pack's reward is known.
    ServerData::SCurrency currencyReward{};
    bool boughtIt = false;
    OrvelEngine::CListening listening;
};

/// Jacob for an hour, for one rewarded advert.
class CDispatcherForAdShopItem final : public CDispatcherShopItemBase {
public:
    // Stores the pointer without a test for null and without taking ownership, so hud has to stay
    // alive for as long as the card uses it.
    void Construct(CMainMenu* hud) { mainMenu = hud; }
    void Init() override;
    void SetActive(bool state) override;
    // This is the one card of the five that does not override ShouldBeVisible, so the base class's
    // answer holds for it.
    bool SetVisible(bool animate, bool withDelay) override;
    void Set(bool animate) override;
    bool DoPulseIfInCollection(std::span<const ServerData::EDispatcher> dispatchers) override;
    std::vector<Platform::Node*> GetHintArrowTarget() override;
    void SetAppearance() override;
    void Dispose() override;
    void OnBuy();

    /// An advert can be watched now: there is a record with uses left and its cool-down is over.
    bool IsAdUsable() const;

private:
    void SendBuyHit();
    void SetAdvertCountdown();
    void SetBuyButton(bool show);
    // Refreshes the whole card through Set, without animation, instead of patching the button or
    // the countdown alone.
    void OnAdsChanged() { Set(false); }

    Platform::OptionalRef<Platform::Image> visual;
    Platform::Ref<Platform::Button> buyButton;
    Platform::Ref<Platform::CanvasGroup> buttonCG;
    std::vector<Platform::Ref<Platform::Image>> buttonGraphics;
    Platform::Ref<CUiCountdown> buyButtonText;
    Platform::Ref<CDispatcherShopCountdown> countdown;
    Platform::Ref<CDispatcherDurationBubble> durationBubble;
    COMPONENT(CDispatcherForAdShopItem, CDispatcherShopItemBase, visual, buyButton, buttonCG, buttonGraphics,
              buyButtonText, countdown, durationBubble)

    CMainMenu* mainMenu = nullptr;
    // Filled from the start, unlike the ids of the other cards, which begin as None or as the
    // enum's zero value.
    ServerData::EDispatcher id = ServerData::EDispatcher::Jacob;
    OrvelEngine::CListening listening;
};

/// Caroline, Maurice and Oliver together, for real money.
class CDispatcherTemporaryShopPack final : public CDispatcherShopItemBase {
public:
    void Construct(CBaseGame& baseGame, const ServerData::CInAppPricer& pricer, CMainMenu* hud);
    // This card has no SetActive of its own, unlike the other four, so being switched on and off
    // is left to the base class.
    void Init() override;
    bool ShouldBeVisible() const override;
    bool SetVisible(bool animate, bool withDelay) override;
    void Set(bool animate) override;
    bool DoPulseIfInCollection(std::span<const ServerData::EDispatcher> dispatchers) override;
    std::vector<Platform::Node*> GetHintArrowTarget() override;
    void SetAppearance() override;
    void Dispose() override;
    void OnBuy();
    void OnBought(const ServerData::CValidatePurchaseResponse& response);

private:
    std::vector<Platform::Ref<Platform::Image>> visuals;
    Platform::Ref<Platform::Text> price;
    Platform::Ref<Platform::Button> buyButton;
    Platform::Ref<Platform::Text> duration;
    COMPONENT(CDispatcherTemporaryShopPack, CDispatcherShopItemBase, visuals, price, buyButton, duration)

    CBaseGame* game = nullptr;
    const ServerData::CInAppPricer* inAppPricer = nullptr;
    CMainMenu* mainMenu = nullptr;
    // Not among the parameters of Construct, so it has to be set by other means and is null until
    // then.
    CShopMenuDispatchersContent* parentMenu = nullptr;
    ServerData::EProductId productId = ServerData::EProductId::DispatchersTemporaryPack;
    // The three entries begin as the enum's zero value. The length of visuals is not tied to this
    // 3, so code that walks both must check the shorter one.
    std::array<ServerData::EDispatcher, 3> dispatcherIds{};
    bool boughtIt = false;
};

/// One time-limited dispatcher (set in the tab's template), for a day or for a week of hard currency.
class CDispatcherTemporaryShopItem final : public CDispatcherShopItemBase {
public:
    // The controller comes before the hud here, the other way round from
    // CDispatcherPermanentShopItem::Construct.
    void Construct(CPulseController* pulseController, CMainMenu* hud);
    void Init() override;
    void SetActive(bool state) override;
    bool ShouldBeVisible() const override;
    bool SetVisible(bool animate, bool withDelay) override;
    void Set(bool animate) override;
    bool DoPulseIfInCollection(std::span<const ServerData::EDispatcher> dispatchers) override;
    std::vector<Platform::Node*> GetHintArrowTarget() override;
    void SetAppearance() override;
    void Dispose() override;
    // One handler for both offers, told apart by the flag: false goes with the short product,
    // price and minutes, true with the long ones.
    void OnBuy(bool longOffer);

    ServerData::EDispatcher Id() const { return id; }
    // Returns the stored flag and works nothing out, so the answer is as old as the last update of
    // the lock state. The same goes for Required.
    bool IsLocked() const { return isLocked; }
    ServerData::EDispatcher Required() const { return required; }

private:
    void Buy(bool longOffer);
    void SetPrices();
    void SetDurations(bool prolong);
    void SetLockState();
    void DurationPopout(int direction);

    // Part of the COMPONENT list, since one class serves several dispatchers and the template says
    // which. None means that nothing was set.
    ServerData::EDispatcher id = ServerData::EDispatcher::None;
    Platform::OptionalRef<Platform::Image> visual;
    Platform::Ref<CUiPriceDisplay> shortPrice;
    Platform::Ref<CUiPriceDisplay> longPrice;
    Platform::Ref<Platform::Button> buyShortButton;
    Platform::Ref<Platform::Button> buyLongButton;
    Platform::OptionalRef<OrvelEngine::CMultiImageBase> shortButtonImage;
    Platform::OptionalRef<OrvelEngine::CMultiImageBase> longButtonImage;
    Platform::Ref<CDispatcherShopCountdown> countdown;
    Platform::Ref<Platform::CanvasGroup> locked;
    Platform::Ref<Platform::Text> lockedText;
    Platform::Ref<CUiConfirmOverlay> confirmOverlay;
    Platform::Ref<CDispatcherDurationBubble> shortDuration;
    Platform::Ref<CDispatcherDurationBubble> longDuration;
    COMPONENT(CDispatcherTemporaryShopItem, CDispatcherShopItemBase, id, visual, shortPrice, longPrice, buyShortButton,
              buyLongButton, shortButtonImage, longButtonImage, countdown, locked, lockedText, confirmOverlay,
              shortDuration, longDuration)

    CPulseController* pulse = nullptr;
    CMainMenu* mainMenu = nullptr;
    ServerData::EProductId shortProduct = ServerData::EProductId::None;
    ServerData::EProductId longProduct = ServerData::EProductId::None;
    // Counted in minutes: a day is 24 * 60 = 1440 and a week is 7 * 1440 = 10080. Zero means not
    // loaded yet.
    int shortMinutes = 0;
    int longMinutes = 0;
    int64_t currentExpirationTime = 0;
    bool isLocked = false;
    // None when no other dispatcher is asked for, which is also the starting value.
    ServerData::EDispatcher required = ServerData::EDispatcher::None;
};

}  // namespace Brinmoor
