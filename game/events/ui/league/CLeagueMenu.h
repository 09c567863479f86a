/// The league menu: the tiers of the twelve leagues, the league shop and the ranking of the player's group, each on a
/// tab. While it is open it also leads the player through the season's end: a locked season sends them to the
/// expired dialog, an ended one to the results, and the claim's new data rebuilds the tab that shows.
#pragma once

#include "engine/base/CListening.h"
#include "engine/ui/CWhenMenuOpened.h"
#include "game/core/base/EGameMode.h"
#include "game/core/model/CGoToData.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "serverdata/config/ids/Leagues.h"
#include "serverdata/config/ids/Materials.h"

#include <cstdint>

namespace ServerData {
struct CModifiedDataDto;
}

namespace Platform {
class Button;
}

namespace Brinmoor {

class CCurrenciesSidebar;
class CMainMenu;
class CMenuManagerGlobal;
class ISceneLoader;
class CPlayerDataCurrencyManager;
class CPlayerDataDispatchersManager;
class CPlayerDataLeagueManager;
class CUiMarker;

/// The league coins from which the shop's badge shows: above the high mark in every league, above the low one in the
/// lower leagues, where the cheaper offers are.
inline constexpr int leagueShopBadgeHighCoins = 2000;
inline constexpr int leagueShopBadgeLowCoins = 1000;
/// 1 while the league shop's badge shows, for `coins` league coins in `league`; 0 while the menu is closed. The HUD's
/// button counts itself as an open menu.
int LeagueShopMarkerValue(bool menuOpen, int coins, ServerData::ELeague league);

/// The base of the league menu's three tabs: they prime and run their opening animations with the menu's.
class CLeagueMenuContentBase : public CTabContent {
public:
    virtual void MenuOpenStart() {}
    virtual void MenuOpenEnd() {}

private:
    COMPONENT(CLeagueMenuContentBase, CTabContent)
};

class CLeagueMenu final : public CTabMenuBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(CPlayerDataLeagueManager& league, CPlayerDataDispatchersManager& dispatchers,
                   CCurrenciesSidebar* sidebar, CPlayerDataCurrencyManager& currencies, CMainMenu* hud,
                   CMenuManagerGlobal* globalMenus, ISceneLoader* sceneLoader) {
        leagueManager = &league;
        dispatchersManager = &dispatchers;
        currenciesSidebar = sidebar;
        currencyManager = &currencies;
        mainMenu = hud;
        menus = globalMenus;
        scenes = sceneLoader;
    }

    int GetMenuId() const override;
    int GetPreloadLevel() const override { return preloadLevel; }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    void Dispose();

    /// Opens the season's results; until the claim's data has come, the season's end is not routed again.
    void ShowResults();
    /// After the season-end claim, which has already moved the player to the new league: the old league's
    /// dispatchers go, the new one's come, and the league-changed dialog tells it. The claim's `answer`, when there
    /// is one, settles those dispatchers as the server has swapped them.
    void FinishLeague(int64_t timeOfChange, const ServerData::CModifiedDataDto* answer = nullptr);
    /// While the menu is open: the results once the season is over and its lock period too, else the expired dialog
    /// while the season is locked.
    void TryExpiredActions();
    /// Hint arrows at the shop's offers of `material`, once the menu has opened on its shop.
    void PointAtItemsInShop(ServerData::EMaterialId material);

    /// The league's first level, from which the menu is made ahead of use.
    static constexpr int preloadLevel = 28;
    CLeagueMenuContentBase* CurrentContent() const { return GetTab<CLeagueMenuContentBase>(CurrentActiveTab()); }

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

private:
    void SetMarker(bool menuOpened);
    void OnNewDataReceived();
    void OnAnyMenuClosed(OrvelEngine::CMenuBase& menu);
    /// The shop's crates open in the crate opening: the menu and its veil leave the screen for it and come back after.
    void OnLoadingStart(EGameMode mode);

    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<Platform::Node> shopMarkerHolder;
    COMPONENT(CLeagueMenu, CTabMenuBase, closeButton, shopMarkerHolder)

    CPlayerDataLeagueManager* leagueManager = nullptr;
    CPlayerDataDispatchersManager* dispatchersManager = nullptr;
    CCurrenciesSidebar* currenciesSidebar = nullptr;
    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CMainMenu* mainMenu = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    ISceneLoader* scenes = nullptr;
    bool hiddenForCrate = false;
    CUiMarker* shopMarker = nullptr;
    bool waitingForNewData = false;
    ServerData::ELeague oldLeague{};
    OrvelEngine::CListening listening;
    OrvelEngine::CListening openListening;
    OrvelEngine::CWhenMenuOpened openEndActions;
    bool disposed = false;
};

}  // namespace Brinmoor
