/// Two cards of the best-offer tab sold for real money that show a product's currencies and crates: the monthly
/// (smart) card, with several currency lines and up to two crates, which may lie under the reveal cover; and a live
/// event's pack, with one line, one crate and the purchases left, made only while the event's art is loaded. Each
/// crate has its preview; a validated purchase adds what the lines showed and plays the crates' claim.
#pragma once

#include "game/shop/ui/CShopMenuSpecialOfferItemBase.h"
#include "platform/motion/Tween.h"

#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CTweener;
class CUiResizableTextBg;
}  // namespace OrvelEngine

namespace Brinmoor {

class CCrateRewardVisual;
class CGameModeManager;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CPlayerDataQueuedRewardsManager;
class CSpecialOfferRewardVisual;
struct COverrideProduct;
enum class EGameMode : int32_t;

/// What the two cards share: their offer's test, their animation, their text backgrounds and their previews.
class CSpecialOfferRewardsCardBase : public CShopMenuSpecialOfferForMoneyItem {
public:
    void Construct(CPlayerDataProgressManager& progressManager, CPlayerDataCurrencyManager& currencyManager,
                   CPlayerDataQueuedRewardsManager& queuedRewardsManager, CGameModeManager* gameModeManager);

    void Init(CShopMenuSpecialOffersContent& content) override;
    bool ShouldBeVisible() const override;
    bool ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const override;
    void ExpectRewards() override;
    /// A card sold out since the tab was laid out takes no more payments.
    void OnBuyButton() override;

protected:
    void PlayAnimation(bool state);
    void SetTextBackgrounds(bool state);
    void Preview(ServerData::ERewardId crate);
    const COverrideProduct* OverrideOf() const;
    /// Adds what every shown line showed, flying from it.
    void AddShownCurrencies(const std::vector<Platform::Ref<CSpecialOfferRewardVisual>>& lines);
    /// The card goes on top, its eyes fade after 1.3 s, one after the other, and its crates play their claim.
    void AnimateClaim(const std::vector<Platform::CanvasGroup*>& eyes,
                      const std::vector<Platform::Ref<CCrateRewardVisual>>& crates);

    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
    CGameModeManager* gameModes = nullptr;
    OrvelEngine::CTweener* anim = nullptr;
    std::vector<OrvelEngine::CUiResizableTextBg*> resizableTextBgs;
    bool inited = false;
    Platform::Sequence claimTween;

private:
    COMPONENT(CSpecialOfferRewardsCardBase, CShopMenuSpecialOfferForMoneyItem)
};

class CSpecialOfferMonthlySmart final : public CSpecialOfferRewardsCardBase {
public:
    void Init(CShopMenuSpecialOffersContent& content) override;
    void SetActive(bool state) override;
    bool IsHidden() const override;
    void Set(bool animate) override;
    void OnOverlayFadeOut() override;
    void Dispose() override;
    void ValidatePurchaseResponseCallback(const ServerData::CValidatePurchaseResponse& response) override;

private:
    void SetRewardsAppearance();
    void OnEyeButton(size_t index);

    Platform::Ref<Platform::Button> eyeButton1;
    Platform::Ref<Platform::Button> eyeButton2;
    std::vector<Platform::Ref<CCrateRewardVisual>> crateVisuals;
    std::vector<Platform::Ref<CSpecialOfferRewardVisual>> currencyVisuals;
    COMPONENT(CSpecialOfferMonthlySmart, CSpecialOfferRewardsCardBase, eyeButton1, eyeButton2, crateVisuals,
              currencyVisuals)

    Platform::CanvasGroup* eyeButton1CG = nullptr;
    Platform::CanvasGroup* eyeButton2CG = nullptr;
};

class CSpecialOfferLiveEvent final : public CSpecialOfferRewardsCardBase {
public:
    void Init(CShopMenuSpecialOffersContent& content) override;
    void SetActive(bool state) override;
    bool ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const override;
    /// Nothing while its bought crate waits for the crate opening.
    void Set(bool animate) override;
    void Dispose() override;
    void ValidatePurchaseResponseCallback(const ServerData::CValidatePurchaseResponse& response) override;

private:
    void OnDestroy() override;
    void SetRemainingCount();
    void SetRewardsAppearance();
    void OnEyeButton();
    void OnGameModeChange(EGameMode mode);
    void ListenToGameModes(bool state);

    Platform::Ref<Platform::Text> numberLeft;
    Platform::Ref<CCrateRewardVisual> crateVisual;
    Platform::Ref<CSpecialOfferRewardVisual> currencyVisual;
    Platform::Ref<Platform::Button> eyeButton;
    COMPONENT(CSpecialOfferLiveEvent, CSpecialOfferRewardsCardBase, numberLeft, crateVisual, currencyVisual, eyeButton)

    Platform::CanvasGroup* eyeButtonCG = nullptr;
    bool waitingForSpin = false;
    bool listeningToModes = false;
};

}  // namespace Brinmoor
