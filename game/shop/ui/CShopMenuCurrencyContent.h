/// The shop's coins tab: packs of gold for real money and packs of silver for gold, in one sideways row, with the
/// offerwall's card among them while the offerwall runs. Each pack is a `CCurrencyShopItem` on a decorative
/// `CCurrencyShopItemBackground`; the most popular pack stands out with spinning rays and its badge.
#pragma once

#include "engine/base/CListening.h"
#include "game/shop/model/CCurrencyPacks.h"
#include "game/shop/ui/CShopMenuItemBase.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Products.h"

#include <optional>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollView;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CMultiImageBase;
}

namespace ServerData {
class CInAppPricer;
}

namespace Brinmoor {

class CBaseGame;
class CMenuManagerGlobal;
class COfferwallShopItem;
class CPlayerDataCurrencyManager;
class CPlayerDataOfferwallManager;
class CPlayerDataProgressManager;
class CPlayerDataQueuedRewardsManager;
class CRemoteConfigQuenta;
class CServerHits;
class CUiConfirmOverlay;
class CUiPriceDisplay;

/// A pack card's colours, its rays and the most-popular badge, and how the card falls into place and pulses.
class CCurrencyShopItemBackground final : public Platform::Component {
public:
    void Init(bool isHard, bool isFavourite);
    void SetActive(bool state);
    /// Ignored while one runs; `state` false ends a running one at once.
    void AnimateFadeIn(int index, bool state);
    /// Ignored while one runs.
    void DoPulse();
    bool IsFadingIn() const { return fadeInTween.IsActive(); }
    bool IsPulsing() const { return pulseTween.IsActive(); }

protected:
    virtual void OnFadeInDelayStart();
    virtual void OnFadeInDelayEnd();

private:
    void SetVisual();
    void SetSpin(bool state);
    void SetMask(bool state);

    Platform::OptionalRef<Platform::Image> rays;
    Platform::Ref<Platform::Image> bg;
    std::vector<Platform::Ref<Platform::Image>> bgFx;
    Platform::Ref<Platform::CanvasGroup> mostPopular;
    Platform::Color hardCurrencyColor1 = Platform::Color::white;
    Platform::Color hardCurrencyColor2 = Platform::Color::white;
    Platform::Color softCurrencyColor1 = Platform::Color::white;
    Platform::Color softCurrencyColor2 = Platform::Color::white;
    Platform::Color populatColor1 = Platform::Color::white;
    COMPONENT(CCurrencyShopItemBackground, Platform::Component, rays, bg, bgFx, mostPopular, hardCurrencyColor1,
              hardCurrencyColor2, softCurrencyColor1, softCurrencyColor2, populatColor1)

    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::RectTransform* rectTransform = nullptr;
    Platform::Color raysOriginalColor = Platform::Color::white;
    /// The nearest rectangle mask above the rays, which clips them to the card.
    Platform::Component* mask = nullptr;
    bool isFavourite = false;
    bool isHard = false;
    bool isActive = false;
    Platform::Sequence pulseTween;
    Platform::Tween raysSpinTween;
    Platform::Sequence fadeInTween;
};

/// One pack: what it gives, for the player's highest unlocked region, and its price, either the store's label or
/// gold; a tap buys it, through the card's confirmation for gold, or sends the player to exchange when the gold is
/// short.
class CCurrencyShopItem final : public CShopMenuItemBase {
public:
    void Construct(CMenuManagerGlobal& menuManagerGlobal, CPlayerDataCurrencyManager& currencyManager,
                   CPlayerDataProgressManager& progressManager, const ServerData::CInAppPricer& pricer,
                   CServerHits& serverHits, CBaseGame* baseGame, CPlayerDataQueuedRewardsManager* queuedRewardsManager);

    void Init(ServerData::EProductId product, bool isFavourite, bool isHard);
    void SetActive(bool state);
    void AnimateFadeIn(int index, bool state) { background->AnimateFadeIn(index, state); }
    void DoPulse() override { background->DoPulse(); }
    virtual void Dispose();

    ServerData::ECurrency RewardType() const { return reward.Id; }
    ServerData::EProductId ProductId() const { return productId; }
    const ServerData::SCurrency& Reward() const { return reward; }
    CCurrencyShopItemBackground& Background() const { return *background; }
    /// The buy button's tap.
    void OnBuyBtn();

private:
    void Fill();
    void RefreshPriceColour();
    void BuyForHardCurrency();
    void BuyForRealMoney();
    void OnDestroy() override { Dispose(); }

    Platform::Ref<Platform::Text> price;
    Platform::Ref<Platform::CanvasGroup> internalPriceCG;
    Platform::Ref<OrvelEngine::CMultiImageBase> productIcon;
    Platform::Ref<OrvelEngine::CMultiImageBase> rewardUnit;
    Platform::Ref<CUiConfirmOverlay> confirmOverlay;
    Platform::Ref<Platform::Button> buyButton;
    Platform::Ref<Platform::Text> rewardValue;
    COMPONENT(CCurrencyShopItem, CShopMenuItemBase, price, internalPriceCG, productIcon, rewardUnit, confirmOverlay,
              buyButton, rewardValue)

    CCurrencyShopItemBackground* background = nullptr;
    CUiPriceDisplay* internalPrice = nullptr;
    ServerData::EProductId productId = ServerData::EProductId::None;
    ServerData::SCurrency priceData{};
    ServerData::SCurrency reward{};
    CMenuManagerGlobal* menus = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataQueuedRewardsManager* playerDataQueuedRewardsManager = nullptr;
    const ServerData::CInAppPricer* inAppPricer = nullptr;
    CServerHits* hits = nullptr;
    CBaseGame* game = nullptr;
    OrvelEngine::CListening listening;
    bool isActive = false;
    bool inited = false;
};

class CShopMenuCurrencyContent final : public CTabContent {
public:
    void Construct(CPlayerDataOfferwallManager& offerwall, const CRemoteConfigQuenta* remoteConfigQuenta);
    void Init(CTabMenuBase& menu) override;
    void SetActive(bool state) override;

    /// Silver to the list's end, gold to its start, each in 0.2 s; other currencies stay put.
    void ScrollToCurrency(ServerData::ECurrency currency);
    /// Every silver pack pulses.
    void PulseSoftCurrencyItems();

    /// The cards in use, in display order.
    const std::vector<CCurrencyShopItem*>& ValidItems() const { return validItems; }

private:
    void OnDestroy() override;
    /// Puts the slots that take part side by side and sizes the row to them.
    float LayOut();

    Platform::Ref<CCurrencyShopItem> micropack;
    Platform::Ref<CCurrencyShopItem> tinyPackSmall;
    Platform::Ref<CCurrencyShopItem> tinyPackBig;
    std::vector<Platform::Ref<CCurrencyShopItem>> items;
    Platform::Ref<COfferwallShopItem> offerwallItem;
    int offerwallIndex = 0;
    Platform::Ref<Platform::ScrollView> scrollRect;
    float spacing = 32;
    COMPONENT(CShopMenuCurrencyContent, CTabContent, micropack, tinyPackSmall, tinyPackBig, items, offerwallItem,
              offerwallIndex, scrollRect, spacing)

    CPlayerDataOfferwallManager* offerwallManager = nullptr;
    const CRemoteConfigQuenta* remoteConfig = nullptr;
    std::vector<CCurrencyShopItem*> validItems;
    float fullContentSize = 0;
    bool inited = false;
};

}  // namespace Brinmoor
