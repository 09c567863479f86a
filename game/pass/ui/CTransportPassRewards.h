/// The reward track of a pass menu: a sideways pooled list of tier lines, each with the free reward above and the
/// premium one below, the train that rides to the player's tier and carries the tier skip, and the side bar that
/// offers the premium track. Every widget reads the pass through `ITransportPassRewardsAdapter`, so the same classes
/// serve the transport pass and the live event's pass; the `CTransportPass...` variants only name their own menus.
#pragma once

#include "engine/base/CListening.h"
#include "game/pass/model/ITransportPassRewardsAdapter.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "game/ui/widgets/CUiPooledLayout.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/ui/ScrollView.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Company.h"
#include "serverdata/config/ids/Rewards.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class ClipPlayer;
class Image;
class RectMask;
class RectTransform;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CMenuBase;
class CMultiImageBase;
class CTweener;
}  // namespace OrvelEngine

namespace Brinmoor {

class CAdsManagerFacade;
class CGameModeManager;
class CHintArrowController;
class CMainMenu;
class CMenuManagerCity;
class CMenuManagerGlobal;
class CPlayerDataAdsManager;
class CPlayerDataCurrencyManager;
class CPlayerDataLiveEventsManager;
class CPlayerDataProgressManager;
class CPlayerDataTransportPassManager;
class CTransportPassExtraRewards;
class CTransportPassRewardsNavigation;
class CTransportPassRewardsContent;

/// What a pass's reward widgets ask of the menu that holds them: the tier skip, and the advert that a cell plays.
class IPassMenuHost {
public:
    virtual ~IPassMenuHost() = default;
    virtual void SkipTier(Platform::RectTransform& buttonTransform) = 0;
    virtual void OnAdStarted() = 0;
    virtual void OnAdFinished() = 0;
    /// The premium purchase of the pass.
    virtual void OnBuy() = 0;
    /// The track that the menu shows, for the cells' hint arrows.
    virtual CTransportPassRewardsContent* RewardsContent() const = 0;
};

/// One cell's record, rebuilt for every tier at each refresh.
struct CTransportPassRewardData {
    int TierNumber = 0;
    ServerData::ERewardId Reward = ServerData::ERewardId::None;
    bool Reached = false;
    bool ClaimedFree = false;
    bool ClaimedAd = false;
    bool IsFree = false;
    std::string Guid;
    bool CanBeDoubled = false;
};

/// One line: a tier's two cells. Its template index: 0 neither reward special, 1 both, 2 only the premium one.
class CTransportPassLineData : public CUiPoolData {
public:
    CTransportPassRewardData free;
    CTransportPassRewardData premium;
};

/// How a cell's two claim buttons stand, by the remote variant: 1 swaps them for a reward that can be doubled and
/// pulses only the double one, 2 has no double button, any other shows both side by side.
struct SPassClaimButtons {
    bool show = false;
    bool claimEnabled = false;
    bool doubleEnabled = false;
    bool swapped = false;
    bool claimTween = false;
    bool doubleTween = false;
};
SPassClaimButtons PassClaimButtons(const CTransportPassRewardData& cell, bool premiumOwned, int variant);
/// The buttons' x places exchanged: the double button to the claim button's place less 25, the claim button to the
/// double button's plus 25. The same exchange done again puts both back where they stood.
void ExchangeClaimButtons(float& claimX, float& doubleX);

/// Where the train stops for a tier index: from the last tier on it stands half a tier further, past the cell.
float TrainStop(float index, int tiers);
/// Whether the train rides for a tier index, from where it stands or is already heading: only to another whole tier,
/// so that the half tier it stands past the track's end never sends it (and its sound) off again.
bool TrainRides(float index, float heading);

/// A reward cell of a tier: the tier's number and sign, the reward's picture by its kind, the claim and the advert's
/// double claim, the checkmark once claimed, and on the premium track the lock, which springs open once when premium
/// is bought.
class CEventPassReward : public Platform::Component {
public:
    void Construct(CPlayerDataProgressManager& progressManager, CPlayerDataCurrencyManager& currencyManager,
                   CPlayerDataAdsManager& adsManager, CGameModeManager& modes, CMenuManagerGlobal& globalMenus,
                   CAdsManagerFacade* adsFacade, CHintArrowController* hintArrows, CMainMenu* hud);
    void Init(ITransportPassRewardsAdapter& adapter);
    void Set(const CTransportPassRewardData& data);
    void OnRecycle();
    void PunchChest();
    /// Points the hint arrow at a claim button that pulses within the list's view.
    bool ShowHintArrow();
    virtual void Dispose();
    /// The menu that shows this cell.
    virtual OrvelEngine::CMenuBase* GetParentMenu() const;

    int Index() const { return index; }
    bool IsFree() const { return isFree; }
    ServerData::ERewardId RewardId() const { return rewardId; }
    const CTransportPassRewardData& Data() const { return data; }
    Platform::Button& ClaimButton() const { return *claimButton; }

    void OnClaim();
    void OnClaimDouble();

protected:
    void OnDestroy() override { Dispose(); }

private:
    enum class EKind { None, Currency, Crate, Building, Vehicle, Frame };

    void SetClaimButton();
    void StartTweens();
    void StopTweens();
    void SetLockState();
    void FinishUnlock();
    void SetAppearance();
    void ShowGroup(EKind kind);
    void ClaimReward(bool isDouble, ServerData::ERegion region);
    /// The claim of a crate opening opened from this cell, for the tier that the cell showed then.
    void ClaimOpenedTier(int tier, bool free, ServerData::ERegion region);
    void OpenCrateShowcase();
    void OpenBuildingLive();
    IPassMenuHost* Host() const;
    /// Points at `button` while it stands within the track's view.
    bool PointAt(Platform::Button& button, const OrvelEngine::CTweener* tween);
    int Variant() const;
    std::string UnlockSeenKey() const;
    Platform::Routine UnlockAfter(float seconds);

    Platform::Ref<Platform::Text> tierNumber;
    Platform::OptionalRef<OrvelEngine::CMultiImageBase> tierSign;
    Platform::Ref<Platform::Button> claimButton;
    Platform::Ref<Platform::CanvasGroup> claimCG;
    Platform::OptionalRef<OrvelEngine::CTweener> claimTween;
    Platform::OptionalRef<Platform::Button> doubleButton;
    Platform::OptionalRef<Platform::CanvasGroup> doubleCG;
    Platform::OptionalRef<OrvelEngine::CTweener> doubleTween;
    Platform::Ref<Platform::CanvasGroup> checkmark;
    Platform::OptionalRef<Platform::CanvasGroup> currencyCheckmark;
    Platform::OptionalRef<Platform::CanvasGroup> lockedOverlay;
    Platform::OptionalRef<Platform::ClipPlayer> unlockAnimation;
    Platform::OptionalRef<Platform::Text> claimAmount;
    Platform::OptionalRef<Platform::Text> doubleAmount;
    Platform::Ref<Platform::CanvasGroup> currencyGroup;
    Platform::Ref<Platform::Text> currencyAmount;
    Platform::Ref<Platform::Image> currencyIcon;
    Platform::Ref<Platform::CanvasGroup> crateGroup;
    Platform::Ref<Platform::Image> crateIcon;
    Platform::OptionalRef<Platform::CanvasGroup> crateRarity;
    Platform::OptionalRef<Platform::Text> crateRarityText;
    Platform::OptionalRef<Platform::Image> crateRarityIcon;
    Platform::OptionalRef<Platform::Button> crateEye;
    Platform::OptionalRef<Platform::Button> crateOverlay;
    Platform::Ref<Platform::CanvasGroup> buildingGroup;
    Platform::Ref<Platform::Image> buildingIcon;
    Platform::OptionalRef<Platform::Button> buildingEye;
    Platform::Ref<Platform::CanvasGroup> vehicleGroup;
    Platform::Ref<Platform::Image> vehicleIcon;
    Platform::OptionalRef<Platform::Text> vehicleRarityText;
    Platform::OptionalRef<Platform::Image> vehicleRarityIcon;
    Platform::OptionalRef<Platform::Text> vehicleCapacity;
    Platform::Ref<Platform::CanvasGroup> frameGroup;
    Platform::Ref<Platform::Image> frameIcon;
    Platform::OptionalRef<Platform::Text> frameTitle;
    COMPONENT(CEventPassReward, Platform::Component, tierNumber, tierSign, claimButton, claimCG, claimTween,
              doubleButton, doubleCG, doubleTween, checkmark, currencyCheckmark, lockedOverlay, unlockAnimation,
              claimAmount, doubleAmount, currencyGroup, currencyAmount, currencyIcon, crateGroup, crateIcon,
              crateRarity, crateRarityText, crateRarityIcon, crateEye, crateOverlay, buildingGroup, buildingIcon,
              buildingEye, vehicleGroup, vehicleIcon, vehicleRarityText, vehicleRarityIcon, vehicleCapacity, frameGroup,
              frameIcon, frameTitle)

    ITransportPassRewardsAdapter* adapter = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataAdsManager* ads = nullptr;
    CGameModeManager* gameModes = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    CAdsManagerFacade* adsFacade = nullptr;
    CHintArrowController* arrows = nullptr;
    CMainMenu* mainMenu = nullptr;

    CTransportPassRewardData data;
    int index = 0;
    ServerData::ERewardId rewardId = ServerData::ERewardId::None;
    bool isFree = false;
    bool canBeDoubled = false;
    bool claimed = false;
    bool claimedAd = false;
    bool buttonsSwapped = false;
    bool unlocking = false;
    EKind kind = EKind::None;
    int currencyValue = 0;
    ServerData::ECurrency currency{};
    ServerData::ECityBuildingId building = ServerData::ECityBuildingId::None;
    ServerData::EVehicleId vehicle{};
    ServerData::ECompanyIconFrame frame{};
    Platform::Color amountColor = Platform::Color::white;
    Platform::Color tierNumberColor = Platform::Color::white;
    Platform::Tween punch;
    Platform::RoutineHandle pendingStop;
    Platform::RoutineHandle unlockRun;
    bool inited = false;
};

/// The transport pass's cell, which belongs to the pass's city menu.
class CTransportPassReward final : public CEventPassReward {
public:
    OrvelEngine::CMenuBase* GetParentMenu() const override;

private:
    COMPONENT(CTransportPassReward, CEventPassReward)
};

/// The train that rides along the track to the player's tier, with the skip button of the tier it stands on.
class CEventPassRewardsSlider : public Platform::Component {
public:
    void Construct(CPlayerDataCurrencyManager& currencyManager, CMenuManagerGlobal& globalMenus) {
        currencies = &currencyManager;
        menus = &globalMenus;
    }
    void Init(Platform::ScrollView& scrollView, float levelWidth, float startingOffset,
              ITransportPassRewardsAdapter& adapter);
    void SetPosition(float index, bool initializing);
    /// Rides to `index`, calling `onLevelCrossed` at each whole tier passed; with `trainLeft` it drives off the track.
    void AnimatePosition(float index, Platform::Action onLevelCrossed, bool trainLeft);
    void RefreshPosition();
    void SetActive(bool state);
    float CurrentPosition() const { return currentPosition; }
    bool IsAnimationRunning() const { return positionTween.IsActive(); }
    Platform::Button& SkipButton() const { return *skipButton; }
    /// Shown below the last tier while the pass sells tiers, with the price of the next.
    void UpdateSkipButton();

    OrvelEngine::CEvent<> OnMove;
    OrvelEngine::CEvent<> OnAnimationComplete;

protected:
    virtual void OnSkipTier();
    void OnDestroy() override;

private:
    void OnSkipClicked();
    int Tiers() const;

    Platform::Ref<Platform::RectTransform> train;
    Platform::OptionalRef<Platform::RectTransform> glow;
    Platform::OptionalRef<Platform::CanvasGroup> touchLine;
    Platform::Ref<Platform::Button> skipButton;
    Platform::Ref<Platform::Text> skipPrice;
    Platform::Ref<Platform::CanvasGroup> skipCG;
    COMPONENT(CEventPassRewardsSlider, Platform::Component, train, glow, touchLine, skipButton, skipPrice, skipCG)

    CPlayerDataCurrencyManager* currencies = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    ITransportPassRewardsAdapter* adapter = nullptr;
    Platform::ScrollView* scroll = nullptr;
    float tierWidth = 0;
    float offset = 0;
    float currentPosition = 0;
    float heading = 0;
    Platform::Tween positionTween;
    bool active = false;
    OrvelEngine::CListening listening;
};

class CTransportPassRewardsSlider final : public CEventPassRewardsSlider {
protected:
    void OnSkipTier() override;

private:
    COMPONENT(CTransportPassRewardsSlider, CEventPassRewardsSlider)
};

/// The side bar that offers the premium track: its headline reward and the buy button.
class CEventPassSideBar : public Platform::Component {
public:
    void Init(ITransportPassRewardsAdapter& passAdapter, IPassMenuHost* host);
    void Refresh();
    void SetActive(bool state);
    /// The headline premium reward: the first shown in the carousel, else the last; none for an empty track.
    ServerData::ERewardId GetReward() const;
    virtual void Dispose();

protected:
    virtual void SetReward() {}
    void OnDestroy() override { Dispose(); }

    ITransportPassRewardsAdapter* adapter = nullptr;

private:
    void OnBuy();

    Platform::Ref<Platform::Button> buyButton;
    Platform::Ref<Platform::CanvasGroup> buyCG;
    Platform::OptionalRef<Platform::Text> valueSticker;
    COMPONENT(CEventPassSideBar, Platform::Component, buyButton, buyCG, valueSticker)

    IPassMenuHost* menuHost = nullptr;
};

class CTransportPassSidebar final : public CEventPassSideBar {
protected:
    void SetReward() override;

private:
    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::Image> boxIcon;
    Platform::Ref<Platform::Image> currencyIcon;
    COMPONENT(CTransportPassSidebar, CEventPassSideBar, icon, boxIcon, currencyIcon)
};

/// The track's scroll view, which tells each time a drag may begin.
class CTransportPassRewardsScrollrect final : public Platform::ScrollView {
public:
    /// Raised after the standard handling, each time a drag may begin.
    OrvelEngine::CEvent<> DragMayBegin;

    void OnInitializeDrag(Platform::PointerEvent& event) override;

protected:
    void OnDestroy() override;

private:
    COMPONENT(CTransportPassRewardsScrollrect, Platform::ScrollView)
};

class CTransportPassRewardsLayout final : public CUiPooledLayout<CTransportPassLineData> {
    COMPONENT(CTransportPassRewardsLayout, CUiPooledLayout<CTransportPassLineData>)
};

/// One tier's line in the pooled list.
class CTransportPassRewardLine final : public Platform::Component,
                                       public IUiPooledLayoutObject<CTransportPassLineData> {
public:
    /// Without the live event's manager a line of the live event's menu shows the transport pass.
    void Construct(CPlayerDataTransportPassManager& pass, CPlayerDataLiveEventsManager* events);
    void Init() override;
    void OnCollect() override;
    void OnRecycle() override;
    void Set(const CTransportPassLineData& line) override;
    Platform::RectTransform& GetTransform() override;
    bool ShowHintArrows();
    bool ShowHintArrow(bool premium);

    CEventPassReward& FreeReward() const { return *freeReward; }
    CEventPassReward& PremiumReward() const { return *premiumReward; }

private:
    Platform::Ref<CEventPassReward> freeReward;
    Platform::Ref<CEventPassReward> premiumReward;
    /// The line belongs to the live event's menu.
    bool liveEvent = false;
    COMPONENT(CTransportPassRewardLine, Platform::Component, freeReward, premiumReward, liveEvent)

    ITransportPassRewardsAdapter* transportPass = nullptr;
    ITransportPassRewardsAdapter* liveEvents = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
};

/// The rewards tab of a pass menu.
class CTransportPassRewardsContent : public CTabContent {
public:
    /// The transport pass's track unless a subclass sets another pass (`SetAdapter`).
    void Construct(CPlayerDataTransportPassManager& pass, CPlayerDataCurrencyManager& currencyManager,
                   Platform::Container& container);
    void Init(CTabMenuBase& parentMenu) override;
    void SetActive(bool state) override;
    virtual void Dispose();

    void Refresh();
    /// The player's tier on the normal track.
    int GetCurrentTier() const;
    bool AllRewardsClaimed() const;
    float GetNormalizedPositionFromTier(float tier) const;
    void ScrollTo(float position, Platform::Action onComplete);
    /// The next special line at or past the view, from 1; the last line but one when there is none.
    int GetNextSpecialTier(float focusOffset) const;
    Platform::ScrollView* Scroll() const;
    /// Line `tier` - 1.
    const CTransportPassLineData* GetDataOnTier(int tier) const;
    void ShowGoToOnFirstAd();
    /// Points at claimable rewards of these kinds, or at any when the list is empty.
    void ShowGoToOnRewards(float delay, std::vector<ServerData::ERewardId> rewards);
    void ScrollToEndAndPunchFreeReward();
    /// The list's own rectangle, which the cells' hint arrows and the navigation measure against.
    Platform::RectTransform& RewardsLayoutTransform() const { return *rewardsLayoutTransform; }
    CEventPassRewardsSlider& Train() const { return *train; }
    const std::vector<CTransportPassLineData>& Lines() const { return rewardsData; }
    /// The line item that shows tier `index`, when one is in view.
    CTransportPassRewardLine* LineShowing(int index) const;
    void SetAdapter(ITransportPassRewardsAdapter& adapter) { rewardsAdapter = &adapter; }

protected:
    void OnDestroy() override { Dispose(); }
    void OnEnable() override;

private:
    void SetData(bool init);
    void OnDataChanged();
    void Synchronize();
    Platform::Routine GoToAfter(float seconds, std::vector<ServerData::ERewardId> rewards);
    void PointAtRewards(const std::vector<ServerData::ERewardId>& rewards);
    std::vector<CTransportPassRewardLine*> LinesInUse() const;

    Platform::Ref<CEventPassSideBar> sideBar;
    Platform::Ref<CTransportPassRewardsLayout> rewardsLayout;
    Platform::Ref<CEventPassRewardsSlider> train;
    Platform::OptionalRef<Platform::RectTransform> tunnelBottom;
    Platform::OptionalRef<CTransportPassRewardsNavigation> navigation;
    Platform::OptionalRef<CTransportPassExtraRewards> extraRewards;
    Platform::OptionalRef<Platform::RectMask> rewardsMask;
    COMPONENT(CTransportPassRewardsContent, CTabContent, sideBar, rewardsLayout, train, tunnelBottom, navigation,
              extraRewards, rewardsMask)

    ITransportPassRewardsAdapter* rewardsAdapter = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    Platform::Container* diContainer = nullptr;
    Platform::RectTransform* rewardsLayoutTransform = nullptr;
    std::vector<CTransportPassLineData> rewardsData;
    Platform::Tween autoscrollTween;
    Platform::Tween chestPunchTween;
    Platform::RoutineHandle goToActionDelay;
    OrvelEngine::CEvent<>::Listener changeListener;
    bool listening = false;
    bool inited = false;
};

}  // namespace Brinmoor
