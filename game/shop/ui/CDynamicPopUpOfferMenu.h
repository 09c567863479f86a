/// The pop-up of a set of the server's offers (global menu `DynamicOffer`): a set of one offer in the computed layout,
/// a larger set in slots side by side, each with its price, and the set's title, colours, picture and the time it has
/// left. A buy credits what the bought offer shows once the server has granted it; the menu then flies into the set's
/// tray icon, or, when a crate was bought, closes as the crate's claim ends.
#pragma once

#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/core/ui/IGameScenes.h"
#include "game/shop/model/CDynamicOfferPurchase.h"
#include "game/shop/ui/CDynamicOfferLooks.h"
#include "game/shop/ui/CDynamicPopUpOfferReward.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class Sprite;
class Text;
}  // namespace Platform

namespace ServerData {
class CInAppPricer;
struct CValidatePurchaseResponse;
}  // namespace ServerData

namespace Brinmoor {

class CMainMenu;
class CMenuManagerGlobal;
class CPersistentSpriteCache;
class CPlayerDataDispatchersManager;
class CPlayerDataQueuedRewardsManager;
class CPlayerDataStoreManager;
class CPurchasingBq;
class CServerHits;
class CUiCountdown;
class CUiPriceDisplay;
class CValueMultiplierSticker;
struct CDataDynamicOffer;

/// One offer of a set of several.
class CDynamicPopUpOfferPartial final : public Platform::Component {
public:
    void Construct(Platform::Container& container, const ServerData::CInAppPricer& pricer);
    void Init(size_t index, CDynamicPopUpOfferMenu& menu);
    /// Null hides the slot.
    void Set(const CDataDynamicOffer* offer);
    /// Shows the offer bought or on sale and leaves its rewards' views as they are (a crate may be flying out).
    void SetBought(bool bought);
    void RenewBuildingSeed() { rewardsPool.RenewBuildingSeeds(buildingSeed); }
    void ApplyRewards(int64_t buildingChangeTime, const Platform::Action& onCrateAnimComplete);
    void OnOpen();
    void OnClose();

    int TotalRewards() const { return totalRewards; }
    int BuildingSeed() const { return buildingSeed; }
    bool HasCrate() const { return hasCrate; }
    /// Its buy button shows: the offer has buys left.
    bool CanBuy() const;
    const CDynamicOfferRewardPool& Pool() const { return rewardsPool; }

private:
    Platform::Ref<Platform::Button> buyButton;
    Platform::Ref<CDynamicPopUpOfferReward> rewardTemplate;
    Platform::Ref<Platform::CanvasGroup> plus;
    Platform::Ref<Platform::Text> realPrice;
    Platform::Ref<CUiPriceDisplay> internalPriceDisplay;
    Platform::Ref<Platform::Node> singlePosition;
    std::vector<Platform::Ref<Platform::Node>> doublePositions;
    std::vector<Platform::Ref<Platform::Graphic>> backgrounds;
    std::vector<Platform::Ref<Platform::Graphic>> foregrounds;
    Platform::Ref<Platform::CanvasGroup> purchasedOverlay;
    Platform::Ref<CValueMultiplierSticker> valueSticker;
    COMPONENT(CDynamicPopUpOfferPartial, Component, buyButton, rewardTemplate, plus, realPrice, internalPriceDisplay,
              singlePosition, doublePositions, backgrounds, foregrounds, purchasedOverlay, valueSticker)

    Platform::Container* diContainer = nullptr;
    const ServerData::CInAppPricer* inAppPricer = nullptr;
    CDynamicPopUpOfferMenu* parentMenu = nullptr;
    size_t offerIndex = 0;
    CDynamicOfferRewardPool rewardsPool;
    Platform::Ref<Platform::CanvasGroup> buyButtonCg;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::CanvasGroup> internalPriceCg;
    int totalRewards = 0;
    int buildingSeed = -1;
    bool hasCrate = false;
};

class CDynamicPopUpOfferMenu final : public CMenuQuentaBase,
                                     public IEscapeHandler,
                                     public CMenuUnderlay::IUnderlayMenu {
public:
    static constexpr float flyOutSeconds = 0.25f;
    static constexpr float crateDelaySeconds = 1.5f;

    void Construct(CPlayerDataStoreManager& store, CMainMenu& hud, CPlayerDataQueuedRewardsManager& queuedRewards,
                   const ServerData::CInAppPricer& pricer, CPlayerDataCurrencyManager& currencies,
                   CMenuManagerGlobal& menus, IEscapeHandlers& escape, CServerHits& hits,
                   CPlayerDataDispatchersManager& dispatchers, ISceneLoader* scenes = nullptr);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::DynamicOffer); }
    bool CanBeClosedByEscape() const override { return false; }
    bool ProcessEscape() override;

    /// Fills the menu for the set that holds offer `guid` and opens it; nothing for a set that is gone.
    void Set(const std::string& guid);
    /// Buys offer `index` of the set shown. A sold-out offer, or a set that is gone, buys nothing.
    void OnBuy(size_t index);
    /// Flies into the set's tray icon when it has one, or had one until the purchase that bought the set out, then
    /// closes.
    void OnClose();
    /// A purchase that the server granted.
    void ValidatePurchase(const ServerData::CValidatePurchaseResponse& response, size_t productIndex);

    /// A reward view made at run time: its buttons belong to the menu.
    void AdoptPart(Platform::Node& part);
    /// The offers shown, by their place in the set.
    const std::vector<std::string>& Guids() const { return guid; }
    const CDynamicPopUpOfferRewards& Single() const { return *rewardsLayoutSingle; }
    const CDynamicPopUpOfferRewardsMultiple& Multiple() const { return *rewardsLayoutMultiple; }
    bool IsFlyingOut() const { return flyOut.IsActive(); }

protected:
    /// Where the set's tray icon stands, when it has one.
    std::optional<Platform::Vec3> TrayIconPlace() const;
    void MenuOpenStart() override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

private:
    /// A reward's live view or showcase hides the menu while it runs; the way back shows it again.
    void OnLoadingStart(EGameMode mode);
    void SetPrice(const CDataDynamicOffer& offer);
    void SetBackground(const CDataDynamicOffer& offer);
    int BuildingSeedOf(size_t index) const;

    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<Platform::Node> menuHolder;
    std::vector<Platform::Ref<Platform::Text>> title;
    Platform::Ref<Platform::Text> subtitle;
    Platform::Ref<CUiCountdown> countdown;
    Platform::Ref<Platform::Text> fakePrice;
    Platform::Ref<Platform::Image> fakePriceInternalIcon;
    Platform::Ref<CDynamicPopUpOfferRewards> rewardsLayoutSingle;
    Platform::Ref<CDynamicPopUpOfferRewardsMultiple> rewardsLayoutMultiple;
    Platform::Ref<Platform::Text> realPrice;
    Platform::Ref<CUiPriceDisplay> internalPriceDisplay;
    std::vector<Platform::Ref<Platform::Graphic>> coloredBackground1;
    std::vector<Platform::Ref<Platform::Graphic>> coloredBackground2;
    Platform::Ref<Platform::Image> spriteBackground;
    COMPONENT(CDynamicPopUpOfferMenu, CMenuQuentaBase, closeButton, menuHolder, title, subtitle, countdown, fakePrice,
              fakePriceInternalIcon, rewardsLayoutSingle, rewardsLayoutMultiple, realPrice, internalPriceDisplay,
              coloredBackground1, coloredBackground2, spriteBackground)

    CPlayerDataStoreManager* store = nullptr;
    CMainMenu* mainMenu = nullptr;
    CPlayerDataQueuedRewardsManager* queuedRewardsManager = nullptr;
    const ServerData::CInAppPricer* inAppPricer = nullptr;
    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CMenuManagerGlobal* globalMenus = nullptr;
    IEscapeHandlers* escapeController = nullptr;
    CServerHits* serverHits = nullptr;
    CPlayerDataDispatchersManager* dispatchersManager = nullptr;
    ISceneLoader* sceneLoader = nullptr;
    bool hiddenForMode = false;

    std::vector<std::string> guid;
    std::vector<std::string> analyticsId;
    std::vector<std::optional<std::string>> realPriceId;
    Platform::Vec3 originalPosition{};
    Platform::Vec3 originalScale{1};
    Platform::Ref<Platform::CanvasGroup> fakePriceCG;
    Platform::Ref<Platform::CanvasGroup> internalPriceCG;
    COfferBackground background;
    bool internalPurchasePending = false;
    Platform::Sequence flyOut;
    /// Where the tray icon stood as the last purchase took it away, for the close that follows.
    std::optional<Platform::Vec3> iconPlace;
};

}  // namespace Brinmoor
