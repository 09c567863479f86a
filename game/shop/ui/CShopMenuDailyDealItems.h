/// The cards of the shop's daily deals tab. The base gives each card the day's deal it shows, its fade-in as the tab
/// opens, the claim (a box opens the crate opening, which buys it crate by crate; anything else is paid here, after a
/// confirmation where the card has one) and the purchase itself, which the deals' manager makes. The free card offers
/// the free screws and, once they are taken, the screws for an advert; every other card shows the deal at its place
/// in the day's list.
#pragma once

#include "engine/base/CListening.h"
#include "game/shop/ui/CShopMenuItemBase.h"
#include "platform/motion/Tween.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"

#include <memory>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace Platform

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CAdsManagerFacade;
class CCrateRewardVisual;
class CDailyDeal;
class CGameModeDataCrateOpening;
class CGameModeManager;
class CHintArrowController;
class CMainMenu;
class CMenuManagerGlobal;
class CMultiImage;
class CPlayerDataAdsManager;
class CPlayerDataCurrencyManager;
class CPlayerDataDailyDealsManager;
class CPlayerDataProgressManager;
class CUiConfirmOverlay;
class CUiMarker;
class CUiPriceDisplay;

class CShopMenuDailyDealItemBase : public CShopMenuItemBase {
public:
    void Construct(CPlayerDataDailyDealsManager& dailyDealsManager, CPlayerDataCurrencyManager& currencyManager,
                   CPlayerDataProgressManager& progressManager, CMenuManagerGlobal& menuManagerGlobal,
                   CGameModeManager* gameModeManager, CHintArrowController* hintArrowController);

    /// Once, as the tab is made.
    virtual void Init();
    /// The tab shows or goes.
    virtual void SetActive(bool state);
    /// The `index`th card of the tab falls into place a little after the one before it.
    virtual void AnimateFadeIn(int index);
    /// Points the player at the card's buy button.
    virtual void ShowHintArrow() {}
    /// Shows the deal as it stands now.
    virtual void Set();
    /// Buys the deal, or leads the player to what it lacks; nothing once the day's purchases are used up.
    virtual void Claim();
    /// The second price, of screws, that the player is short of.
    virtual void PulseSecondaryPrice() {}
    virtual void Dispose();

    const std::shared_ptr<CDailyDeal>& Deal() const { return localInfoDeal; }
    bool IsActive() const { return active; }

protected:
    virtual void OnFadeInDelayStart() {}
    virtual void OnFadeInDelayEnd() {}
    /// The free card's two deals count as free or advert purchases.
    virtual bool IsFreeCard() const { return false; }
    /// One purchase of the deal, with its region for a box and `None` otherwise.
    void UpdateDailyDealData(ServerData::ERegion region);
    void ShowHintArrowAt(Platform::Node& target);

    Platform::Ref<Platform::RectTransform> particleSource;
    Platform::OptionalRef<Platform::RectTransform> spendParticleSource;
    Platform::OptionalRef<CUiConfirmOverlay> confirmOverlay;
    COMPONENT(CShopMenuDailyDealItemBase, CShopMenuItemBase, particleSource, spendParticleSource, confirmOverlay)

protected:
    CPlayerDataDailyDealsManager* dailyDeals = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    CGameModeManager* gameModes = nullptr;
    CHintArrowController* hintArrows = nullptr;
    std::shared_ptr<CDailyDeal> localInfoDeal;
    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::Sequence fadeInTween;
    Platform::Tween punchTween;
    bool active = false;

private:
    void ClaimBox();
    /// The crate opening of a box deal: a request for each purchase that the day has left, each of which buys one
    /// crate as it opens, in the deal's region or else the highest one open.
    std::shared_ptr<CGameModeDataCrateOpening> GetCrateOpeningData(ServerData::ERewardId crate);
};

/// The first card: the day's free screws, then the screws for an advert, with a flip between the two.
class CShopMenuDailyDealFreeItem final : public CShopMenuDailyDealItemBase {
public:
    void Construct(CPlayerDataAdsManager& adsDataManager, const ServerData::ITimeProvider& clock,
                   CAdsManagerFacade* adsManager, CMainMenu* hud);

    using CShopMenuDailyDealItemBase::Init;
    /// `adFinished` runs when a claim or an advert of the card has ended, so that the tab shows itself again.
    void Init(Platform::Action adFinished);
    void SetActive(bool state) override;
    void ShowHintArrow() override;
    void Set() override;
    void Claim() override;
    void Dispose() override;

    bool IsAdRunning() const { return isAdRunning; }
    int MarkerValue() const;

private:
    void OnFadeInDelayStart() override;
    void OnFadeInDelayEnd() override;
    bool IsFreeCard() const override { return true; }
    void OnButton();
    void OnAd();
    bool IsAdUsable() const;
    void SetForAdButton();
    void SetFreeButton();
    void SetPulse(bool state);
    void SetMarker();
    void AnimateSet();
    void Show();
    void AdFinished();

    Platform::Ref<Platform::Text> amount;
    Platform::Ref<CMultiImage> icon;
    Platform::Ref<Platform::CanvasGroup> buyButtonCG;
    Platform::Ref<Platform::CanvasGroup> freeCG;
    Platform::Ref<Platform::CanvasGroup> adCG;
    Platform::Ref<Platform::CanvasGroup> purchasedCG;
    Platform::Ref<Platform::Button> buyButton;
    Platform::Ref<Platform::Image> buyButtonImage;
    Platform::OptionalRef<Platform::Node> markerHolder;
    COMPONENT(CShopMenuDailyDealFreeItem, CShopMenuDailyDealItemBase, amount, icon, buyButtonCG, freeCG, adCG,
              purchasedCG, buyButton, buyButtonImage, markerHolder)

    CPlayerDataAdsManager* adsData = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    CAdsManagerFacade* ads = nullptr;
    CMainMenu* mainMenu = nullptr;
    CUiMarker* marker = nullptr;
    Platform::Action onAdFinished;
    Platform::Tween buyButtonTween;
    Platform::Sequence flipTween;
    OrvelEngine::CListening listening;
    bool isForAd = false;
    bool isAdRunning = false;
    bool animating = false;
    bool markerHidden = false;
};

/// A card of one deal, found by its place in the day's list: screws, a box, or the screw exchange.
class CShopMenuDailyDealItem final : public CShopMenuDailyDealItemBase {
public:
    void Init() override;
    void SetActive(bool state) override;
    void AnimateFadeIn(int index) override;
    void ShowHintArrow() override;
    void Set() override;
    void PulseSecondaryPrice() override;
    void Dispose() override;

    int DealIndex() const { return dealIndex; }
    bool IsVisible() const { return isVisible; }

private:
    void OnFadeInDelayStart() override { SetSpecial(false); }
    void OnFadeInDelayEnd() override { SetSpecial(false); }
    /// The rays and mask of a highlighted deal, which the cards keep off.
    void SetSpecial(bool state);
    void SetExchange(bool state);
    /// The crate's region: the deal's own, else none for the plain vehicle boxes and the highest open for the rest.
    ServerData::ERegion CrateRegion() const;

    int dealIndex = 0;
    Platform::OptionalRef<CMultiImage> icon;
    Platform::OptionalRef<CMultiImage> bg;
    Platform::OptionalRef<Platform::Node> fgRays;
    Platform::OptionalRef<Platform::Node> fgBox;
    Platform::Ref<Platform::CanvasGroup> purchasedCG;
    Platform::Ref<Platform::CanvasGroup> amountCg;
    Platform::Ref<Platform::CanvasGroup> buyButtonCG;
    Platform::Ref<Platform::CanvasGroup> standardRewardCG;
    Platform::OptionalRef<Platform::CanvasGroup> exchangeCG;
    Platform::Ref<CCrateRewardVisual> crateVisual;
    std::vector<Platform::Ref<Platform::Text>> amount;
    Platform::Ref<Platform::Text> title;
    Platform::Ref<Platform::Text> remainingCount;
    Platform::Ref<CUiPriceDisplay> price;
    Platform::OptionalRef<CUiPriceDisplay> secondaryPrice;
    Platform::OptionalRef<Platform::Node> mask;
    Platform::Ref<Platform::Button> buyButton;
    Platform::Ref<Platform::CanvasGroup> titleCg;
    Platform::Ref<Platform::CanvasGroup> crateVisualCg;
    COMPONENT(CShopMenuDailyDealItem, CShopMenuDailyDealItemBase, dealIndex, icon, bg, fgRays, fgBox, purchasedCG,
              amountCg, buyButtonCG, standardRewardCG, exchangeCG, crateVisual, amount, title, remainingCount, price,
              secondaryPrice, mask, buyButton, titleCg, crateVisualCg)

    std::vector<CMultiImage*> fgBoxImages;
    Platform::Tween raysSpinTween;
    Platform::Sequence secondaryPulse;
    bool isVisible = true;
    bool inited = false;
};

}  // namespace Brinmoor
