/// Tab 2 of the live event's menu: the event's leaderboard, every player with rank, avatar, name, online dot and
/// tokens, in the reward tiers of the event's configuration, with the player's own row pinned at the top as well. A
/// tap on a row shows that player's details. Once the event locks, the rewards menu opens by itself until the
/// player's reward is claimed.
#pragma once

#include "engine/base/CListening.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "game/ui/widgets/CUiSimplePooledScrollRect.h"
#include "serverdata/config/ids/Company.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectMask;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CMultiImageBase;
class CUiResizableTextBg;
}  // namespace OrvelEngine

namespace ServerData {
struct CCompetitionPlayerDetailDto;
struct CConfigStaticLiveEventLeaderboardReward;
}  // namespace ServerData

namespace Brinmoor {

class CGoToController;
class CMenuManagerGlobal;
class CPlayerDataCurrencyManager;
class CPlayerDataLiveEventsManager;
class CPlayerDataProfileManager;
class CLiveEventLeaderboardItem;
class CTabMenuBase;

/// One row's record, with its place in the list's content.
class CLiveEventLeaderboardItemData final : public CUiSimplePooledScrollRectData {
public:
    /// A row is drawn while its middle lies within this far of the view.
    static constexpr float VisibleMargin = 50;

    void Set(IUiSimplePoolObject* view) override;
    bool ShouldBeVisible(Platform::Vec3 min, Platform::Vec3 max) const override;

    /// From 0.
    int PlayerPosition = 0;
    std::string PlayerName;
    std::string PublicUID;
    int TokenAmount = 0;
    /// The reward tier that holds the rank; (-1, -1) past the last tier.
    std::pair<int, int> TierRange{-1, -1};
    ServerData::ECompanyIcon CompanyIcon{};
    ServerData::ECompanyIconFrame CompanyFrame{};
    bool ThisIsMe = false;
    /// The first row of its tier, which carries the tier's label.
    bool ShowTiers = false;
    bool IsLast = false;
    bool Online = false;
};

/// The tier of the reward that a 0-based rank earns, and whether it is the configuration's last; none past the last.
std::pair<const ServerData::CConfigStaticLiveEventLeaderboardReward*, bool>
GetRewardForPosition(const std::vector<ServerData::CConfigStaticLiveEventLeaderboardReward>& tiers, int position);

/// The tier label's argument: "1" for the first place, "81+" for the last tier, "2 - 5" for the others.
std::string LeaderboardTierRange(int minTier, int maxTier, bool isLast);

/// The rows' layout, top down: a gap of 30 before every tier group, the first included.
struct SLeaderboardLayout {
    float rowHeight = 0;
    float spacing = 5;
    float bottomPadding = 25;
    static constexpr float TierGap = 30;
};

/// The player whose public id is `ownUid` is also returned as the pinned record, without a name; the content's
/// height comes back in `contentHeight`.
void BuildLeaderboardRecords(const std::vector<CPlayerDataLiveEvents::CEventLeaderboardPlayer>& players,
                             std::string_view ownUid,
                             const std::vector<ServerData::CConfigStaticLiveEventLeaderboardReward>& tiers,
                             const SLeaderboardLayout& layout, std::vector<CLiveEventLeaderboardItemData>& records,
                             std::optional<CLiveEventLeaderboardItemData>& pinned, float& contentHeight);

/// A row of the board, also the pinned own row.
class CLiveEventLeaderboardItem final : public Platform::Component, public IUiSimplePoolObject {
public:
    void Construct(CPlayerDataProfileManager& profile, CPlayerDataLiveEventsManager& events,
                   CMenuManagerGlobal& globalMenus) {
        profileManager = &profile;
        liveEventsManager = &events;
        menuManager = &globalMenus;
    }
    void Init() override;
    void Set(const CLiveEventLeaderboardItemData& data);
    void OnCollect() override;
    void OnRecycle() override;
    void SetLocalPosition(Platform::Vec3 position) override;
    void OnClick();

private:
    void OnDestroy() override;
    void SetAvatar(ServerData::ECompanyIcon icon, ServerData::ECompanyIconFrame frame);

    Platform::Ref<Platform::Text> positionNumber;
    Platform::Ref<Platform::Text> playerName;
    Platform::Ref<Platform::Text> tokensAmount;
    Platform::Ref<Platform::Text> tierText;
    Platform::Ref<Platform::Image> companyFrame;
    Platform::Ref<Platform::Image> frameMask;
    Platform::Ref<Platform::Image> companyLogo;
    Platform::Ref<Platform::CanvasGroup> onlineStatus;
    Platform::Ref<Platform::CanvasGroup> tierCG;
    std::vector<Platform::Ref<OrvelEngine::CMultiImageBase>> tierSpriteSwappers;
    Platform::OptionalRef<OrvelEngine::CMultiImageBase> frameMaskTintSwapper;
    Platform::OptionalRef<OrvelEngine::CMultiImageBase> backgroundTintSwapper;
    Platform::OptionalRef<OrvelEngine::CMultiImageBase> tierTintSwapper;
    Platform::OptionalRef<OrvelEngine::CUiResizableTextBg> tierResizer;
    Platform::OptionalRef<Platform::Button> button;
    COMPONENT(CLiveEventLeaderboardItem, Platform::Component, positionNumber, playerName, tokensAmount, tierText,
              companyFrame, frameMask, companyLogo, onlineStatus, tierCG, tierSpriteSwappers, frameMaskTintSwapper,
              backgroundTintSwapper, tierTintSwapper, tierResizer, button)

    CPlayerDataProfileManager* profileManager = nullptr;
    CPlayerDataLiveEventsManager* liveEventsManager = nullptr;
    CMenuManagerGlobal* menuManager = nullptr;
    bool thisIsMe = false;
    std::string guid;
    int shownPosition = -1;
    int shownTokens = -1;
    std::string shownName;
    std::string shownTier;
};

using CLiveEventLeaderboardRows = CUiSimplePooledScrollRect<CLiveEventLeaderboardItem, CLiveEventLeaderboardItemData>;
class CMenuLiveEventLeaderboardPool final : public CLiveEventLeaderboardRows {
    COMPONENT(CMenuLiveEventLeaderboardPool, CLiveEventLeaderboardRows)
};

class CMenuLiveEventLeaderboardContent final : public CTabContent {
public:
    void Construct(CPlayerDataLiveEventsManager& events, CPlayerDataCurrencyManager& currencies,
                   CPlayerDataProfileManager& profile, CMenuManagerGlobal& globalMenus, CGoToController* goTo,
                   Platform::Container& container) {
        liveEventsManager = &events;
        currencyManager = &currencies;
        profileManager = &profile;
        menuManager = &globalMenus;
        goToController = goTo;
        diContainer = &container;
    }
    void Init(CTabMenuBase& parentMenu) override;
    void SetActive(bool state) override;
    /// Opens the rewards menu by itself once the event has locked and the reward waits; the menu calls it as it
    /// finishes opening too.
    void OnMenuOpened();
    void GoToChallenges();

    const std::vector<CLiveEventLeaderboardItemData>& Records() const { return poolData; }

private:
    void OnDestroy() override;
    void SetData();
    void OpenRewards();

    Platform::Ref<Platform::Button> SeeRewardsButton;
    Platform::Ref<Platform::Button> SeeRewardsButtonNotStarted;
    Platform::Ref<Platform::Button> GoToChallengesButton;
    Platform::Ref<CMenuLiveEventLeaderboardPool> pool;
    Platform::Ref<CLiveEventLeaderboardItem> currentPlayer;
    Platform::Ref<Platform::CanvasGroup> endedCG;
    Platform::Ref<Platform::CanvasGroup> claimChallengeCG;
    Platform::Ref<Platform::CanvasGroup> mineCG;
    Platform::OptionalRef<Platform::RectMask> mask;
    float spacing = 5;
    float bottomPadding = 25;
    COMPONENT(CMenuLiveEventLeaderboardContent, CTabContent, SeeRewardsButton, SeeRewardsButtonNotStarted,
              GoToChallengesButton, pool, currentPlayer, endedCG, claimChallengeCG, mineCG, mask, spacing,
              bottomPadding)

    CPlayerDataLiveEventsManager* liveEventsManager = nullptr;
    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CPlayerDataProfileManager* profileManager = nullptr;
    CMenuManagerGlobal* menuManager = nullptr;
    CGoToController* goToController = nullptr;
    Platform::Container* diContainer = nullptr;
    CTabMenuBase* menu = nullptr;
    std::vector<CLiveEventLeaderboardItemData> poolData;
    std::optional<CLiveEventLeaderboardItemData> pinned;
    /// The row template's rectangle, whose height spaces the rows.
    Platform::RectTransform* itemRect = nullptr;
    OrvelEngine::CListening listening;
    bool initialized = false;
};

}  // namespace Brinmoor
