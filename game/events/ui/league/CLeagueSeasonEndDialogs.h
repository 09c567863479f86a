/// The three dialogs that close a league season, each opened from the league menu: the expired dialog while the
/// season is locked (it counts down to the end and then fetches the final standings), the results with the final
/// standings, whose proceed button pays the season's coins and sends the claim, and the league-changed dialog that
/// shows the new league once the claim has come back.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/events/ui/league/CLeagueRankingContent.h"
#include "platform/motion/Tween.h"
#include "serverdata/config/ids/Leagues.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class Button;
class Container;
class Image;
class ScrollView;
class Text;
}  // namespace Platform

namespace ServerData {
class ITimeProvider;
struct CHitClaimLeagueRewardResponse;
struct CHitGetLeagueResultsResponse;
}  // namespace ServerData

namespace Brinmoor {

class CLeagueCover;
class CLeagueMenu;
class CPlayerDataCurrencyManager;
class CPlayerDataLeagueManager;
class CPlayerDataProfileManager;
class CUiCountdown;

/// The text key of the league-changed dialog for a season that moved the player from `oldLeague` to `newLeague`.
std::string_view LeagueChangedTextKey(ServerData::ELeague oldLeague, ServerData::ELeague newLeague);

class CLeagueExpiredDialog final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(CPlayerDataLeagueManager& league) { leagueManager = &league; }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override;
    bool CanBeClosedByEscape() const override;

    void Set();
    static std::string CountdownText(int64_t secondsLeft);
    /// After the end, fetches the final standings; before it, closes this dialog and the league menu.
    void OnButton();
    void OnResponse(const ServerData::CHitGetLeagueResultsResponse& response);

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Button> okButton;
    Platform::Ref<CUiCountdown> countdown;
    COMPONENT(CLeagueExpiredDialog, CMenuQuentaBase, okButton, countdown)

    CPlayerDataLeagueManager* leagueManager = nullptr;
    CLeagueMenu* leagueMenu = nullptr;
    bool requestInProgress = false;
};

class CLeagueResultsMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    static constexpr float scrollSeconds = 1;

    void Construct(Platform::Container& container, CPlayerDataLeagueManager& league,
                   CPlayerDataCurrencyManager& currencies, CPlayerDataProfileManager& profile,
                   const ServerData::ITimeProvider& clock) {
        diContainer = &container;
        leagueManager = &league;
        currencyManager = &currencies;
        profileManager = &profile;
        serverTime = &clock;
    }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override;
    bool CanBeClosedByEscape() const override { return false; }

    /// The rows of the final standings, each marked as a result, the own one with its arrow.
    void SetData();
    /// Pays the season's coins at once, from this menu, and sends the claim of the next season.
    void OnButton();
    void OnResponse(const ServerData::CHitClaimLeagueRewardResponse& response);
    const std::vector<CLeagueRankingItemData>& Entries() const { return poolData; }

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseEnd() override;
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) override;
    void OnDestroy() override;

private:
    void SetListEnabled(bool state);

    Platform::Ref<Platform::Button> proceedButton;
    Platform::Ref<CLeagueRankingPool> pool;
    Platform::Ref<Platform::ScrollView> scrollRect;
    float spacing = 5;
    COMPONENT(CLeagueResultsMenu, CMenuQuentaBase, proceedButton, pool, scrollRect, spacing)

    Platform::Container* diContainer = nullptr;
    CPlayerDataLeagueManager* leagueManager = nullptr;
    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CPlayerDataProfileManager* profileManager = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    CLeagueMenu* leagueMenu = nullptr;
    std::vector<CLeagueRankingItemData> poolData;
    float itemHeight = 0;
    int64_t timeOfClaim = 0;
    bool claimSent = false;
    Platform::Tween scrollTween;
};

class CLeagueChangedDialog final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(CPlayerDataLeagueManager& league) { leagueManager = &league; }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override;
    bool CanBeClosedByEscape() const override { return false; }

    /// Opens the dialog and shows the new league, with the arrow of the way the player went.
    void Set(ServerData::ELeague oldLeague, ServerData::ELeague newLeague);
    void SetTextContent(ServerData::ELeague oldLeague, ServerData::ELeague newLeague);
    void OnClaim();

protected:
    void MenuOpenStart() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Button> confirmButton;
    Platform::Ref<CLeagueCover> leagueCover;
    Platform::Ref<Platform::Text> leagueText;
    Platform::Ref<Platform::Node> redArrow;
    Platform::Ref<Platform::Node> greenArrow;
    Platform::Ref<Platform::Text> contentText;
    COMPONENT(CLeagueChangedDialog, CMenuQuentaBase, confirmButton, leagueCover, leagueText, redArrow, greenArrow,
              contentText)

    CPlayerDataLeagueManager* leagueManager = nullptr;
};

}  // namespace Brinmoor
