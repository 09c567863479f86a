/// The league menu's ranking tab: the player's group in ranking order, one pooled row each, with rank, company,
/// points, the league coins that the rank would earn at the season's end and the arrows of the promotion and
/// demotion places. The own row stands out and the list scrolls to it; a countdown shows the time until the lock.
/// The results of a season show the same rows.
#pragma once

#include "game/events/ui/league/CLeagueMenu.h"
#include "game/ui/widgets/CUiSimplePooledScrollRect.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Company.h"
#include "serverdata/config/ids/Leagues.h"

#include <string>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollView;
class Slider;
class Text;
}  // namespace Platform

namespace ServerData {
struct CHitGetLeaguePlayerDetailResponse;
struct CCompetitionPlayerDetailDto;
}  // namespace ServerData

namespace Brinmoor {

class CMenuManagerGlobal;
class CPlayerDataLeagueManager;
class CPlayerDataProfileManager;
class CServerHits;
class CUiCountdown;

/// The arrows of a rank (from 0) in a league: the promotion places show green, unless the league is the highest,
/// the demotion places red, unless the league is one from which nobody is demoted.
struct SLeagueRankArrows {
    bool green = false;
    bool red = false;

    bool operator==(const SLeagueRankArrows&) const = default;
};
SLeagueRankArrows LeagueRankArrows(int rank, ServerData::ELeague league);

/// The list's vertical normalised position that brings the player at `position` (from 1) of `count` rows into view:
/// 1 at the top, 0 at the bottom. A single row, or none, stays at the top.
float LeagueRankingScrollTarget(int position, int count);

/// The parts that show a company's avatar: its icon in its frame, over the frame's mask, with the icon's region number
/// on a badge of its own.
struct SCompanyAvatarParts {
    Platform::Image& icon;
    Platform::Image& frame;
    Platform::Image& mask;
    Platform::Text& regionNumber;
    Platform::Node& regionBadge;
};
/// Shows a company's icon and frame, the frame's mask in `maskColor` where the frame has one, and the icon's region
/// when it has one. A company without an icon or a frame (`None`) shows those that a new company starts with.
void ShowCompanyAvatar(const SCompanyAvatarParts& parts, const CPlayerDataProfileManager& profile,
                       ServerData::ECompanyIcon icon, ServerData::ECompanyIconFrame frame, Platform::Color maskColor);

class CLeagueRankingItem;

/// One row's entry; the row widget is bound only while the entry is near the view.
class CLeagueRankingItemData final : public CUiSimplePooledScrollRectData {
public:
    /// A row shows while its middle is within this of the view.
    static constexpr float visibleMargin = 50;

    CLeagueRankingItemData(int rank, std::string name, int points, ServerData::ECompanyIcon logo,
                           ServerData::ECompanyIconFrame frame, std::string guid, bool online, bool resultsMenu)
        : Rank(rank),
          Name(std::move(name)),
          LeaguePoints(points),
          Logo(logo),
          Frame(frame),
          Guid(std::move(guid)),
          IsResultsMenu(resultsMenu),
          Online(online) {}

    void Set(IUiSimplePoolObject* view) override;
    bool ShouldBeVisible(Platform::Vec3 min, Platform::Vec3 max) const override;

    int Rank = 0;
    std::string Name;
    int LeaguePoints = 0;
    ServerData::ECompanyIcon Logo{};
    ServerData::ECompanyIconFrame Frame{};
    std::string Guid;
    bool IsResultsMenu = false;
    bool Online = false;
};

/// Makes the entries of the league's players, in their order, each a row under the last from the top of the list, and
/// returns the height of the list's content. The rows that were bound to the old entries are let go.
float ListLeaguePlayers(std::vector<CLeagueRankingItemData>& entries, const CPlayerDataLeagueManager& league,
                        float itemHeight, float spacing, bool resultsMenu);

/// A row of the ranking. A tap asks the server for the player's details.
class CLeagueRankingItem final : public Platform::Component, public IUiSimplePoolObject {
public:
    void Construct(CPlayerDataLeagueManager& league, CPlayerDataProfileManager& profile, CMenuManagerGlobal& menus,
                   CServerHits& serverHits) {
        leagueManager = &league;
        profileManager = &profile;
        menuManager = &menus;
        hits = &serverHits;
    }
    void Init() override;
    void OnCollect() override;
    void OnRecycle() override;
    void SetLocalPosition(Platform::Vec3 position) override;
    void Set(const CLeagueRankingItemData& entry);
    void OnClick();
    void OnDetailResponse(const ServerData::CHitGetLeaguePlayerDetailResponse& response);
    static bool DetailDataValid(const ServerData::CCompetitionPlayerDetailDto* detail);

    bool ThisIsMe() const { return thisIsMe; }
    const std::string& Guid() const { return guid; }

private:
    void OnDestroy() override;
    void SetRank(int rank);
    void SetAvatar(ServerData::ECompanyIcon icon, ServerData::ECompanyIconFrame frame);
    void SetOnlineStatus(bool state);

    Platform::Ref<Platform::Text> rankNumber;
    Platform::Ref<Platform::Text> nameText;
    Platform::Ref<Platform::Node> redArrow;
    Platform::Ref<Platform::Node> greenArrow;
    Platform::Ref<Platform::Node> myArrow;
    Platform::Ref<Platform::Text> pointsAmount;
    Platform::Ref<Platform::Text> coinsAmount;
    Platform::Ref<Platform::Image> companyLogo;
    Platform::Ref<Platform::Image> companyFrame;
    Platform::Ref<Platform::Text> companyLogoRegionNumber;
    Platform::Ref<Platform::Image> frameMask;
    Platform::Color myBgColor{1, 1, 1, 1};
    Platform::Ref<Platform::Node> onlineStatus;
    COMPONENT(CLeagueRankingItem, Platform::Component, rankNumber, nameText, redArrow, greenArrow, myArrow,
              pointsAmount, coinsAmount, companyLogo, companyFrame, companyLogoRegionNumber, frameMask, myBgColor,
              onlineStatus)

    CPlayerDataLeagueManager* leagueManager = nullptr;
    CPlayerDataProfileManager* profileManager = nullptr;
    CMenuManagerGlobal* menuManager = nullptr;
    CServerHits* hits = nullptr;
    Platform::Button* btn = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::Image* background = nullptr;
    Platform::Color defaultBgColor{1, 1, 1, 1};
    bool thisIsMe = false;
    std::string guid;
};

using CLeagueRankingPoolBase = CUiSimplePooledScrollRect<CLeagueRankingItem, CLeagueRankingItemData>;
class CLeagueRankingPool final : public CLeagueRankingPoolBase {
    COMPONENT(CLeagueRankingPool, CLeagueRankingPoolBase)
};

/// A bubble that tells what a season's rank earns, with the league-point and league-coin icons standing in the text in
/// place of the marks "[x]" and "[y]", which keep their room but are not seen.
class CLeagueRankingRewardHintBubble final : public Platform::Component {
public:
    void Set(int leaguePoints, int leagueCoins);
    /// The text with its marks made invisible.
    static std::string HideMarks(std::string text);

private:
    void PlaceIcon(Platform::Node& icon, const std::string& shown, std::string_view mark);

    Platform::Ref<Platform::Text> text;
    Platform::Ref<Platform::Node> LPIcon;
    Platform::Ref<Platform::Node> LCIcon;
    COMPONENT(CLeagueRankingRewardHintBubble, Platform::Component, text, LPIcon, LCIcon)
};

/// The slider of the rewards, which shows the hint bubble for a sample rank.
class CLeagueRewardsSlider final : public Platform::Component {
public:
    static constexpr int sampleLeaguePoints = 100;
    static constexpr int sampleLeagueCoins = 1000;

    void Init();
    void SetActive(bool state);

private:
    Platform::Ref<CLeagueRankingRewardHintBubble> hintBubble;
    COMPONENT(CLeagueRewardsSlider, Platform::Component, hintBubble)

    Platform::Slider* slider = nullptr;
};

class CLeagueRankingContent final : public CLeagueMenuContentBase {
public:
    static constexpr float scrollSeconds = 1;

    void Construct(CPlayerDataLeagueManager& league, Platform::Container& container,
                   CPlayerDataProfileManager& profile) {
        leagueManager = &league;
        diContainer = &container;
        profileManager = &profile;
    }
    void Init(CTabMenuBase& menu) override;
    void SetActive(bool state) override;
    /// Builds the rows again from the group and repaints.
    void Refresh();
    void SetCountdown();
    void ScrollToMe();
    void SetData();
    static std::string CountdownText(int64_t secondsLeft);

    const std::vector<CLeagueRankingItemData>& Entries() const { return poolData; }

private:
    Platform::Node& CountdownHolder() const;

    Platform::Ref<Platform::ScrollView> scrollRect;
    Platform::Ref<CLeagueRankingPool> pool;
    Platform::Ref<CUiCountdown> countdown;
    float spacing = 5;
    COMPONENT(CLeagueRankingContent, CLeagueMenuContentBase, scrollRect, pool, countdown, spacing)

    CPlayerDataLeagueManager* leagueManager = nullptr;
    Platform::Container* diContainer = nullptr;
    CPlayerDataProfileManager* profileManager = nullptr;
    std::vector<CLeagueRankingItemData> poolData;
    float itemHeight = 0;
    Platform::Tween scrollTween;
};

}  // namespace Brinmoor
