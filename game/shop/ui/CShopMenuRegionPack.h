/// The region pack's card of the best-offer tab: one pack at a time, the first that the server offers in region order
/// for a region that the player has reached, drawn in its region's colours with its crate and currencies. Its eye
/// shows the crate's contents in the crate opening; after the purchase the next pack takes its place.
#pragma once

#include "game/shop/ui/CShopMenuSpecialOfferItemBase.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "serverdata/config/values/Amounts.h"

#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CTweener;
class CUiResizableTextBg;
}  // namespace OrvelEngine

namespace Brinmoor {

class CCrateRewardVisual;
class CGameModeManager;
class CMultiImage;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CPlayerDataQueuedRewardsManager;
class CValueMultiplierSticker;

/// A currency line of the region pack: its icon and amount. The values are kept while the line is hidden.
class CRegionPackCurrencyRewardVisual final : public Platform::Component {
public:
    void Init();
    void SetVisible(bool state);
    void Set(ServerData::SCurrency currency) { Set(currency.Id, currency.Value); }
    /// Only stores the values while the line is hidden.
    void Set(ServerData::ECurrency type, int amount);

    bool IsVisible() const { return isVisible; }
    ServerData::SCurrency Currency() const { return currency; }
    Platform::RectTransform& RectTransform();

private:
    Platform::Ref<CMultiImage> icon;
    Platform::Ref<Platform::Text> value;
    COMPONENT(CRegionPackCurrencyRewardVisual, Platform::Component, icon, value)

    Platform::CanvasGroup* canvasGroup = nullptr;
    OrvelEngine::CUiResizableTextBg* resizer = nullptr;
    bool isVisible = false;
    ServerData::SCurrency currency;
};

class CShopMenuRegionPack final : public CShopMenuSpecialOfferForMoneyItem {
public:
    void Construct(CPlayerDataQueuedRewardsManager& queuedRewardsManager, CPlayerDataProgressManager& progressManager,
                   CPlayerDataCurrencyManager& currencyManager, CGameModeManager* gameModeManager);

    void Init(CShopMenuSpecialOffersContent& content) override;
    void SetActive(bool state) override;
    bool ShouldBeVisible() const override;
    bool ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const override;
    void Set(bool animate) override;
    /// The product of the pack shown now, which it also keeps as the card's product.
    ServerData::EProductId GetId() const override;
    void Dispose() override;
    void ExpectRewards() override;
    /// A pack bought since the tab was laid out takes no more payments.
    void OnBuyButton() override;
    void ValidatePurchaseResponseCallback(const ServerData::CValidatePurchaseResponse& response) override;

    int GetPackIndex() const;
    /// The table's product of the pack chosen now, `None` when no pack is.
    ServerData::EProductId GetCurrentProduct() const;

private:
    void SetRegionVisual();
    void SetRewardsAppearance();
    /// No crate, and every currency line hidden and emptied.
    void ClearVisuals();
    /// Shows a line for each currency of the list, in order, and hides the lines left.
    void SetCurrencyRewardsAppearance(const std::vector<ServerData::SCurrency>& currencyRewards);
    void SetSticker();
    void AnimateClaim();
    void OnEye();
    void PlayAnimation(bool state);

    Platform::Ref<Platform::Text> title;
    Platform::Ref<Platform::Image> regionImage;
    Platform::Ref<CCrateRewardVisual> crateVisual;
    std::vector<Platform::Ref<CRegionPackCurrencyRewardVisual>> currencyVisuals;
    Platform::OptionalRef<CValueMultiplierSticker> valueSticker;
    Platform::Ref<Platform::Button> eyeButton;
    std::vector<Platform::Ref<Platform::Graphic>> primaryBg;
    std::vector<Platform::Ref<Platform::Graphic>> secondaryBg;
    COMPONENT(CShopMenuRegionPack, CShopMenuSpecialOfferForMoneyItem, title, regionImage, crateVisual, currencyVisuals,
              valueSticker, eyeButton, primaryBg, secondaryBg)

    CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CGameModeManager* gameModes = nullptr;
    OrvelEngine::CUiResizableTextBg* resizer = nullptr;
    OrvelEngine::CTweener* anim = nullptr;
    Platform::CanvasGroup* eyeButtonCG = nullptr;
    Platform::Sequence claimTween;
};

}  // namespace Brinmoor
