/// The two kinds of part that a multi-offer card of the best-offer tab holds side by side, each bought on its own for
/// real money: crates with at most one currency line, each crate with its preview; and screws of one rarity with
/// coins. A part always counts as inside the window: its multi-offer decides for all of them. After a crate part is
/// bought, the multi-offer stays as it was until the crate opening of those crates begins.
#pragma once

#include "game/shop/ui/CShopMenuSpecialOfferItemBase.h"
#include "platform/motion/Tween.h"
#include "serverdata/config/ids/Vehicles.h"

#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CUiResizableTextBg;
}

namespace Brinmoor {

class CCrateRewardVisual;
class CGameModeManager;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CPlayerDataQueuedRewardsManager;
class CShopMenuSpecialMultioffer;
class CSpecialOfferRewardVisual;
class CValueMultiplierSticker;
struct COverrideProduct;
enum class EGameMode : int32_t;

/// What both parts share: the count left, the text backgrounds and the multi-offer above them.
class CShopMenuMultiofferPartBase : public CShopMenuSpecialOfferForMoneyItem {
public:
    void Init(CShopMenuSpecialOffersContent& content) override;
    void SetActive(bool state) override;
    bool ShouldBeVisible() const override;
    bool IsHidden() const override;
    bool ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const override;
    void OnEnteredWindow() override { isInWindow = true; }
    void OnLeftWindow() override { isInWindow = true; }
    /// A part sold out since the tab was laid out takes no more payments.
    void OnBuyButton() override;

protected:
    void SetRemainingCount();
    const COverrideProduct* OverrideOf() const;

    std::vector<OrvelEngine::CUiResizableTextBg*> resizableTextBgs;
    CShopMenuSpecialMultioffer* parentOffer = nullptr;

private:
    Platform::Ref<Platform::Text> numberLeft;
    COMPONENT(CShopMenuMultiofferPartBase, CShopMenuSpecialOfferForMoneyItem, numberLeft)
};

class CShopMenuVehicleCrateOfferPartial final : public CShopMenuMultiofferPartBase {
public:
    void Construct(CPlayerDataProgressManager& progressManager, CPlayerDataQueuedRewardsManager& queuedRewardsManager,
                   CGameModeManager* gameModeManager, CPlayerDataCurrencyManager& currencyManager);

    void Init(CShopMenuSpecialOffersContent& content) override;
    bool ShouldBeVisible() const override;
    void Set(bool animate) override;
    void Dispose() override;
    void ExpectRewards() override;
    void ValidatePurchaseResponseCallback(const ServerData::CValidatePurchaseResponse& response) override;
    bool WaitingForSpin() const override { return waitingForSpin; }

private:
    void OnDestroy() override;
    void SetRewards();
    void OnEyeButton(size_t index);
    void AnimateClaim();
    void OnGameModeChange(EGameMode mode);
    void ListenToGameModes(bool state);

    std::vector<Platform::Ref<CCrateRewardVisual>> crateRewards;
    /// One for each crate picture, in the same order.
    std::vector<Platform::Ref<Platform::Button>> eyeButtons;
    Platform::Ref<CSpecialOfferRewardVisual> dollarsReward;
    Platform::OptionalRef<CValueMultiplierSticker> valueSticker;
    COMPONENT(CShopMenuVehicleCrateOfferPartial, CShopMenuMultiofferPartBase, crateRewards, eyeButtons, dollarsReward,
              valueSticker)

    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
    CGameModeManager* gameModes = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    std::vector<Platform::CanvasGroup*> eyeButtonCGs;
    bool waitingForSpin = false;
    bool listeningToModes = false;
    Platform::Sequence claimTween;
};

class CShopMenuSmallScrewsOfferPartial final : public CShopMenuMultiofferPartBase {
public:
    void Construct(CPlayerDataProgressManager& progressManager, CPlayerDataQueuedRewardsManager& queuedRewardsManager);

    void Init(CShopMenuSpecialOffersContent& content) override;
    void Set(bool animate) override;
    void ExpectRewards() override;
    void ValidatePurchaseResponseCallback(const ServerData::CValidatePurchaseResponse& response) override;

private:
    void SetRewardVisuals();
    void SetRarity();

    Platform::Ref<CSpecialOfferRewardVisual> coinsVisual;
    std::vector<Platform::Ref<CSpecialOfferRewardVisual>> screwsVisuals;
    ServerData::ERarity rarity = ServerData::ERarity::None;
    std::vector<Platform::Ref<Platform::Image>> rarityBgs;
    Platform::Ref<Platform::Text> rarityText;
    COMPONENT(CShopMenuSmallScrewsOfferPartial, CShopMenuMultiofferPartBase, coinsVisual, screwsVisuals, rarity,
              rarityBgs, rarityText)

    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
};

}  // namespace Brinmoor
