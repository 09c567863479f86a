/// The free reward packs of the best-offer tab: a card of three days, each with its currencies and maybe a crate,
/// claimed one after another, each 18 hours after the last claim. A day on turn counts down until it is ready, then
/// pulses and shows its badge; a claimed day lies under its overlay. The claim itself is the store's; the card animates
/// it, holds the input while a crate flies off, and waits for the crate opening that the queued rewards start.
#pragma once

#include "game/core/camera/CInputLock.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/shop/ui/CShopMenuSpecialOfferItemBase.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Rewards.h"

#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CTweener;
}

namespace Brinmoor {

class CCrateRewardVisual;
class CGameModeManager;
class CMainMenu;
class CSpecialOfferRewardVisual;
class CSpecialRewardPack;
class CUiCountdown;
class CUiMarker;
enum class EGameMode : int32_t;

/// Where a day of a pack stands: a later day, the day on turn before its 18 hours, ready, or claimed.
ENUM(EClaimState, InProgress = 0, OnCountdown = 1, Claimable = 2, Claimed = 3);

class CSpecialRewardPackDay final : public Platform::Component {
public:
    /// Once, by the card.
    void Init(ServerData::ESpecialRewardPack pack, int index, CSpecialRewardPack& card);
    /// Nothing while the day's node is inactive.
    void Set(bool animate);
    void SetActive(bool state);
    Platform::RectTransform& GetClaimButtonRectTransform();
    /// The eye fades and the crate plays its claim, then `onComplete`; nothing at all for a day without a crate.
    void AnimateCrate(Platform::Action onComplete);

    EClaimState ClaimState() const { return currentClaimState; }
    int Index() const { return index; }

private:
    void OnDestroy() override;
    void SetRewards();
    void SetClaimState(bool animate);
    void SetClaimable(bool animate);
    void SetClaimed(bool animate);
    void SetInProgress();
    bool ReadyToClaim() const;
    bool IsOnTurn() const;
    void SetPulse(bool state);
    void SetMarker(bool state);
    void OnClaimButton();
    void OnCountdownButton();
    void OnEye();
    void ResetPositions();

    Platform::Ref<Platform::Button> claimButton;
    Platform::Ref<Platform::Button> countdownButton;
    Platform::Ref<Platform::Button> crateEyeButton;
    Platform::Ref<Platform::CanvasGroup> claimedOverlay;
    /// A currency line: its picture, and the group that shows or hides the line.
    struct SCurrencyLine {
        Platform::Ref<CSpecialOfferRewardVisual> Visual;
        Platform::Ref<Platform::CanvasGroup> canvasGroup;
        FIELDS(Visual, canvasGroup)
    };
    std::vector<SCurrencyLine> currencyRewards;
    Platform::Ref<CCrateRewardVisual> crateReward;
    Platform::Ref<Platform::CanvasGroup> crateCG;
    Platform::Ref<Platform::Text> dayIndex;
    Platform::Ref<Platform::RectTransform> markerHolder;
    float buttonMoveDistance = 50;
    COMPONENT(CSpecialRewardPackDay, Platform::Component, claimButton, countdownButton, crateEyeButton, claimedOverlay,
              currencyRewards, crateReward, crateCG, dayIndex, markerHolder, buttonMoveDistance)

    ServerData::ESpecialRewardPack packId = ServerData::ESpecialRewardPack::None;
    int index = 0;
    CSpecialRewardPack* parentPack = nullptr;
    Platform::CanvasGroup* crateEyeCG = nullptr;
    CUiCountdown* countdown = nullptr;
    Platform::CanvasGroup* countdownButtonCG = nullptr;
    Platform::CanvasGroup* claimButtonCG = nullptr;
    OrvelEngine::CTweener* claimButtonTween = nullptr;
    CUiMarker* marker = nullptr;
    Platform::Vec2 claimButtonOriginalPosition{0, 0};
    Platform::Vec2 countdownButtonOriginalPosition{0, 0};
    EClaimState currentClaimState = EClaimState::InProgress;
    Platform::Sequence stateChangeTween;
};

/// The welcome-back card, and the base of the lucky-day card.
class CSpecialRewardPack : public CShopMenuSpecialOfferItemBase {
public:
    void Construct(CPlayerDataStoreManager& storeManager, CPlayerDataProgressManager& progressManager,
                   CGameModeManager* gameModeManager, CMainMenu* mainMenu);

    Platform::RectTransform& GetBuyButtonRectTransform(ServerData::EProductId productId) override;
    void Init(CShopMenuSpecialOffersContent& content) override;
    void SetActive(bool state) override;
    bool ShouldBeVisible() const override;
    bool ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const override;
    void Set(bool animate) override;
    /// A pack has no product.
    ServerData::EProductId GetId() const override { return ServerData::EProductId::None; }
    int GetSortingOrder() const override;

    /// A day's claim button: the day's currencies fly from `sources`; `withCrate` holds the input until the crate's
    /// claim animation ends and the card until the crate opening begins.
    void OnClaim(const CCurrencyParticleSources& sources, bool withCrate);

    CPlayerDataStoreManager& Store() const { return *store; }
    CPlayerDataProgressManager& Progress() const { return *progress; }
    CGameModeManager* GameModes() const { return gameModes; }
    CMainMenu* Hud() const { return hud; }
    bool WaitingForSpin() const override { return waitingForSpin; }
    ServerData::ESpecialRewardPack PackId() const { return id; }

protected:
    void OnDestroy() override;

private:
    void AnimateClaim();
    void OnCrateAnimationComplete();
    void ValidateClaim();
    void OnGameModeChange(EGameMode mode);
    void ListenToGameModes(bool state);

    ServerData::ESpecialRewardPack id = ServerData::ESpecialRewardPack::None;
    std::vector<Platform::Ref<CSpecialRewardPackDay>> days;
    COMPONENT(CSpecialRewardPack, CShopMenuSpecialOfferItemBase, id, days)

    CPlayerDataStoreManager* store = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CGameModeManager* gameModes = nullptr;
    CMainMenu* hud = nullptr;
    CInputLock inputLocker{"RewardPack"};
    bool isActive = false;
    bool waitingForSpin = false;
    bool waitingScreenActive = false;
    bool waitingForClaim = false;
    bool listeningToModes = false;
};

/// The lucky-day card, which behaves as the welcome-back card does.
class CLuckyDayPack final : public CSpecialRewardPack {
    COMPONENT(CLuckyDayPack, CSpecialRewardPack)
};

}  // namespace Brinmoor
