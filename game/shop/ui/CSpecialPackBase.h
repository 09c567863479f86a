/// The base of the pop-ups that sell one of the server's packs: hard and soft currency and three dispatchers for a
/// time, for real money or for the game's own currency, with a dearer price crossed out, a bonus sticker and the time
/// the offer has left. Once the server has granted a buy, the menu credits what it shows, books the dispatchers with
/// the expiry that the server gave them and flies into the offer's tray icon.
#pragma once

#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/IGameScenes.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "serverdata/config/ids/Dispatchers.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class ClipPlayer;
class HorizontalLayout;
class Image;
class Text;
}  // namespace Platform

namespace ServerData {
class CInAppPricer;
struct CValidatePurchaseResponse;
}  // namespace ServerData

namespace Brinmoor {

class CMainMenu;
class CMenuManagerGlobal;
class CPlayerDataCurrencyManager;
class CPlayerDataDispatchersManager;
class CPlayerDataPityGatchaManager;
class CPlayerDataProgressManager;
class CPlayerDataQueuedRewardsManager;
class CPlayerDataStoreManager;
class CServerHits;
class CSpecialOfferRewardVisual;
class CUiCountdown;
class CUiPriceDisplay;
class CValueMultiplierSticker;
struct CDataDynamicOffer;
struct CDataDynamicOfferSet;

class CSpecialPackBase : public CMenuQuentaBase, public IEscapeHandler {
public:
    static constexpr size_t dispatcherFaceCount = 3;
    static constexpr float flyOutSeconds = 0.25f;
    static constexpr float raysSecondsPerTurn = 5;

    void Construct(CPlayerDataStoreManager& store, CMainMenu& hud, CPlayerDataProgressManager& progress,
                   CPlayerDataCurrencyManager& currencies, CPlayerDataPityGatchaManager& pity,
                   CPlayerDataDispatchersManager& dispatchers, CPlayerDataQueuedRewardsManager& queuedRewards,
                   const ServerData::CInAppPricer& pricer, CMenuManagerGlobal& menus, IEscapeHandlers& escape,
                   CServerHits& hits);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    /// Each pack's own menu names its id; the base stands for none.
    int GetMenuId() const override { return -1; }
    bool CanBeClosedByEscape() const override { return false; }
    bool ProcessEscape() override;

    /// Keeps the offer set that holds `guid` for the menu to show as it opens.
    void Set(const std::string& offerGuid);
    /// Buys the pack for its price: real money through the store, the game's currency at once. Short of the
    /// currency, the exchange opens and nothing is spent.
    void OnBuy();
    /// Flies into the offer's tray icon when there is one, then closes.
    virtual void OnClose();
    /// The server granted the pack.
    virtual void ValidatePurchaseResponseCallback(const ServerData::CValidatePurchaseResponse& response);

    const std::string& Guid() const { return guid; }
    bool IsFlyingOut() const { return fadingOut; }
    /// The dispatchers that the faces show, by face; `None` where the offer has no dispatcher for a face.
    const std::array<ServerData::EDispatcher, dispatcherFaceCount>& DispatcherIds() const { return dispatcherIds; }

protected:
    void MenuOpenStart() override;
    void MenuCloseEnd() override;
    void OnDestroy() override;
    /// Fills the menu from the offer; `newOffers` is what the store's change reported, 0 as the menu opens.
    virtual void SetAppearance(int newOffers);
    /// The set shown, or null when it is gone.
    const CDataDynamicOfferSet* ShownSet() const;

private:
    void SetRewards(const CDataDynamicOffer& offer);
    void SetMoney(const CDataDynamicOffer& offer);
    void SetDispatchers(const CDataDynamicOffer& offer);
    void SetPrice(const CDataDynamicOffer& offer);
    void SetFakePrice(const CDataDynamicOffer& offer);
    void OnBuyAnalytics();
    void CloseFadeOut(Platform::Vec3 target);
    /// A closed menu has nothing to show; it fills itself again as it opens.
    void OnOffersChanged(int newOffers) {
        if (IsActive())
            SetAppearance(newOffers);
    }

    Platform::Ref<CSpecialOfferRewardVisual> softReward;
    Platform::Ref<CSpecialOfferRewardVisual> hardReward;
    Platform::Ref<Platform::Button> buyButton;
    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<Platform::Node> menuHolder;
    Platform::Ref<Platform::Text> fakePrice;
    Platform::Ref<Platform::Image> fakePriceInternalIcon;
    Platform::Ref<CUiCountdown> countdown;
    Platform::Ref<CValueMultiplierSticker> sticker;
    std::vector<Platform::Ref<Platform::Image>> dispatcherFaces;
    Platform::Ref<Platform::Image> dispatchersRays;
    Platform::Ref<Platform::Text> dispatchersDuration;
    Platform::Ref<CUiPriceDisplay> internalPriceDisplay;
    COMPONENT(CSpecialPackBase, CMenuQuentaBase, softReward, hardReward, buyButton, closeButton, menuHolder, fakePrice,
              fakePriceInternalIcon, countdown, sticker, dispatcherFaces, dispatchersRays, dispatchersDuration,
              internalPriceDisplay)

protected:
    CPlayerDataStoreManager* storeManager = nullptr;
    CMainMenu* mainMenu = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CPlayerDataPityGatchaManager* pityGatchaManager = nullptr;
    CPlayerDataDispatchersManager* dispatchersManager = nullptr;
    CPlayerDataQueuedRewardsManager* queuedRewardsManager = nullptr;
    const ServerData::CInAppPricer* inAppPricer = nullptr;
    CMenuManagerGlobal* globalMenuManager = nullptr;
    IEscapeHandlers* escapeController = nullptr;
    CServerHits* serverHits = nullptr;

private:
    Platform::Ref<Platform::HorizontalLayout> rewardsLayoutGroup;
    Platform::Ref<Platform::CanvasGroup> fakePriceCG;
    Platform::Ref<Platform::ClipPlayer> anim;
    Platform::Ref<Platform::Text> realPrice;
    Platform::Ref<Platform::CanvasGroup> internalPriceCG;
    Platform::Vec3 originalPosition{};
    Platform::Vec3 originalScale{1};
    Platform::Tween raysTween;
    Platform::Sequence flyOut;
    std::array<ServerData::EDispatcher, dispatcherFaceCount> dispatcherIds{};
    bool fadingOut = false;
    /// A buy for the game's currency that the server has not answered yet: a second tap would pay again.
    bool internalPurchasePending = false;
    std::string guid;
    std::optional<std::string> realPriceId;
    std::string analyticsId;
};

}  // namespace Brinmoor
