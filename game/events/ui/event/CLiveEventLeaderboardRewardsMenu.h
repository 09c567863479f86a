/// The rewards of the live event's board (global menu `LiveEventLeaderboardRewards`): a row for each tier of places
/// with its rank range and its rewards, the player's own row marked and scrolled to, and once the board has locked
/// the claim of that row's rewards, offered once.
#pragma once

#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/events/model/CLiveEventLeaderboardRewards.h"
#include "game/ui/widgets/CUiSimplePooledScrollRect.h"
#include "platform/motion/Tween.h"
#include "serverdata/config/ids/Company.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"

#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CUiResizableTextBg;
}

namespace Brinmoor {

class CCurrenciesSidebar;
class CLiveEventLeaderboardRewardsItem;
class CMultiImage;
class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CPlayerDataQueuedRewardsManager;
class CServerHits;
class CUiTintSwapper;

/// One reward of a row: a currency's amount, a box, or a frame.
class CMenuLiveEventLeaderboardRewardVisual final : public Platform::Component {
public:
    void Construct(CPlayerDataProgressManager* progressManager, CCurrenciesSidebar* sidebar) {
        progress = progressManager;
        currenciesSidebar = sidebar;
    }
    void Init();
    /// `None` hides the slot; the same id again counts one more of it.
    void Set(ServerData::ERewardId rewardId);
    /// The last slot of its row has no divider after it.
    void SetLast();
    /// Shows the claimed reward arriving: a frame flies from its picture to the sidebar. The claim itself pays the
    /// currencies, each flying from its slot's icon; boxes and frames come with its answer.
    void ApplyReward();
    /// Where the reward's currency flies from.
    Platform::RectTransform* Source() const;
    ServerData::ERewardId RewardId = ServerData::ERewardId::None;
    int Amount() const { return amount; }

private:
    Platform::OptionalRef<Platform::Image> divider;
    Platform::Ref<Platform::Image> crateIcon;
    Platform::Ref<Platform::Image> currencyIcon;
    Platform::Ref<Platform::Image> frameIcon;
    Platform::Ref<Platform::Text> amountText;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    /// The amount's background, fitted to it.
    Platform::OptionalRef<OrvelEngine::CUiResizableTextBg> amountResizer;
    COMPONENT(CMenuLiveEventLeaderboardRewardVisual, Platform::Component, divider, crateIcon, currencyIcon, frameIcon,
              amountText, canvasGroup, amountResizer)

    void ShowOnly(Platform::Image* shown);

    CPlayerDataProgressManager* progress = nullptr;
    CCurrenciesSidebar* currenciesSidebar = nullptr;
    ServerData::SCurrencyReward currencyReward{};
    ServerData::ECompanyIconFrame frameReward = ServerData::ECompanyIconFrame::None;
    int amount = 1;
};

/// A row's rank range, the badge of the player's own row and, after the lock, its claim.
class CLiveEventLeaderboardRewardHeader final : public Platform::Component {
public:
    void Construct(CPlayerDataLiveEventsManager* manager) { liveEventsManager = manager; }
    void Init(CLiveEventLeaderboardRewardsItem& item);
    void Set(int lowestTier, int highestTier, bool isCurrent, bool isLast);
    void SetClaimButton(bool isCurrent);
    void OnRecycle();
    /// "TOP 1", "2-5", "51+".
    static std::string RankText(int lowestTier, int highestTier, bool isLast);
    bool IsClaimShown() const;
    bool IsPulsing() const { return claimButtonTweener.IsActive(); }

private:
    Platform::Ref<Platform::Text> tierNumber;
    Platform::Ref<Platform::CanvasGroup> youCG;
    Platform::Ref<Platform::Button> claimButton;
    /// 0 to claim, 1 claimed.
    Platform::Ref<CMultiImage> claimButtonImage;
    Platform::Ref<Platform::Text> claimButtonText;
    /// 0 for the first place's tier, 1 for the others.
    std::vector<Platform::Ref<CMultiImage>> imageSwappers;
    std::vector<Platform::Ref<CUiTintSwapper>> tintSwappers;
    COMPONENT(CLiveEventLeaderboardRewardHeader, Platform::Component, tierNumber, youCG, claimButton, claimButtonImage,
              claimButtonText, imageSwappers, tintSwappers)

    CPlayerDataLiveEventsManager* liveEventsManager = nullptr;
    CLiveEventLeaderboardRewardsItem* parentItem = nullptr;
    Platform::Tween claimButtonTweener;
};

/// A tier's record in the list, at its place in the content.
class CLiveEventLeaderboardRewardItemRecord final : public CUiSimplePooledScrollRectData {
public:
    void Set(IUiSimplePoolObject* view) override;
    /// While within `margin` of the visible area.
    bool ShouldBeVisible(Platform::Vec3 min, Platform::Vec3 max) const override;
    static constexpr float margin = 105;

    CLiveEventLeaderboardRewardItemData Data;
};

/// One tier's row.
class CLiveEventLeaderboardRewardsItem final : public Platform::Component, public IUiSimplePoolObject {
public:
    void Construct(CPlayerDataLiveEventsManager* manager, CPlayerDataCurrencyManager* currencyManager,
                   CPlayerDataQueuedRewardsManager* queued, CServerHits* serverHits,
                   CPlayerDataProgressManager* progressManager) {
        liveEventsManager = manager;
        currencies = currencyManager;
        queuedRewards = queued;
        hits = serverHits;
        progress = progressManager;
    }
    void Init() override;
    void OnCollect() override;
    void OnRecycle() override;
    void SetLocalPosition(Platform::Vec3 position) override;
    /// Throws for a tier with more distinct rewards than the row has slots.
    void Set(const CLiveEventLeaderboardRewardItemData& data);
    void OnClaim();
    const std::vector<Platform::Ref<CMenuLiveEventLeaderboardRewardVisual>>& Visuals() const { return rewardVisuals; }
    CLiveEventLeaderboardRewardHeader& Header() { return *header; }

private:
    std::vector<Platform::Ref<CMenuLiveEventLeaderboardRewardVisual>> rewardVisuals;
    /// 0 for the player's own row, 1 for the others.
    std::vector<Platform::Ref<CUiTintSwapper>> backgroundTints;
    Platform::Ref<CLiveEventLeaderboardRewardHeader> header;
    COMPONENT(CLiveEventLeaderboardRewardsItem, Platform::Component, rewardVisuals, backgroundTints, header)

    CPlayerDataLiveEventsManager* liveEventsManager = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
    CServerHits* hits = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    std::pair<int, int> tierRange{};
};

using CLiveEventLeaderboardRewardsRows =
    CUiSimplePooledScrollRect<CLiveEventLeaderboardRewardsItem, CLiveEventLeaderboardRewardItemRecord>;
class CLiveEventLeaderboardRewardsPool final : public CLiveEventLeaderboardRewardsRows {
    COMPONENT(CLiveEventLeaderboardRewardsPool, CLiveEventLeaderboardRewardsRows)
};

class CLiveEventLeaderboardRewardsMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    static constexpr float scrollSeconds = 0.3f;

    void Construct(CPlayerDataLiveEventsManager& manager, Platform::Container& injection) {
        liveEventsManager = &manager;
        container = &injection;
    }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override;
    void ScrollToMe();
    int MyIndex() const { return myIndex; }
    std::vector<CLiveEventLeaderboardRewardsItem*> Rows() const { return pool->GetAllActive(); }

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseEnd() override;

private:
    void Fill();

    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<CLiveEventLeaderboardRewardsPool> pool;
    Platform::Ref<Platform::Node> mask;
    float spacing = 12;
    float padding = 24;
    COMPONENT(CLiveEventLeaderboardRewardsMenu, CMenuQuentaBase, closeButton, pool, mask, spacing, padding)

    CPlayerDataLiveEventsManager* liveEventsManager = nullptr;
    Platform::Container* container = nullptr;
    std::vector<CLiveEventLeaderboardRewardItemRecord> poolData;
    Platform::RectTransform* itemRect = nullptr;
    int myIndex = -1;
    Platform::Tween scrollTween;
};

}  // namespace Brinmoor
