/// The league's button on the HUD, from the league's level on: the time until the season locks, a critical badge while
/// there is something to do in the league (never opened, or the season over), the shop's badge while league coins
/// wait to be spent, and a small notification that pops out of it when the player's place in the group has changed
/// since it last looked. A tap opens the league menu, waiting first for league data that a level claim will bring.
#pragma once

#include "engine/base/CListening.h"
#include "game/ui/hud/CMainMenu.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform {
class Button;
class CanvasGroup;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CCurrenciesSidebar;
class CGameModeManager;
class CLeagueMenu;
class CMenuManagerGlobal;
class CPlayerDataCurrencyManager;
class CPlayerDataCustomFlagsManager;
class CPlayerDataLeagueManager;
class CPlayerDataProgressManager;
class CUiCountdown;
class CUiMarker;
class CVariableUIElement;
class ISceneLoader;

/// What the rank notification shows after a check: the change of place (positive when the player fell back), or none
/// for the first check ever, no change, a league not yet opened, or another season or group than the last check's.
std::optional<int> LeagueRankChange(int storedPosition, std::string_view storedGuid, int position,
                                    std::string_view guid, bool leagueSeen);

/// The small bubble beside the league button that shows how many places the player moved.
class CLeagueRankNotification final : public Platform::Component {
public:
    NESTED_ENUM(ENotificationState, Hidden = 0, Showing = 1, Shown = 2, Hiding = 3);

    static constexpr std::string_view lastSeenPositionKey = "LeagueLastSeenPosition";
    static constexpr std::string_view lastSeenGuidKey = "LeagueLastSeenGuid";

    void Construct(CPlayerDataLeagueManager& league, CPlayerDataCustomFlagsManager& flags, CCurrenciesSidebar* sidebar,
                   CMenuManagerGlobal& menus, CGameModeManager& modes, ISceneLoader& scenes);
    /// The HUD lends it the modes' menus, which must be closed for it to show.
    void Init(CMainMenu& hud);
    /// Checks again once the screen is free.
    void Refresh();
    void Set(int difference);
    void SetValue(int difference);
    /// A shown notification hides at once.
    void Cancel();
    bool CanShow() const;

    ENotificationState State() const { return state; }
    int CurrentValue() const { return currentValue; }
    static int CurrentPosition();
    void SetCurrentPosition(int position);

private:
    void OnDestroy() override;
    Platform::Routine RefreshRoutine();
    Platform::Routine NotifyRoutine();
    void ShowTween(bool show, Platform::Action onComplete);

    Platform::Ref<Platform::Node> redArrow;
    Platform::Ref<Platform::Node> greenArrow;
    Platform::Ref<Platform::Text> number;
    Platform::Color upColor{0.18f, 0.57f, 0.29f, 1};
    Platform::Color downColor{0.82f, 0.29f, 0.25f, 1};
    float showDuration = 5;
    COMPONENT(CLeagueRankNotification, Platform::Component, redArrow, greenArrow, number, upColor, downColor,
              showDuration)

    CPlayerDataLeagueManager* leagueManager = nullptr;
    CPlayerDataCustomFlagsManager* customFlags = nullptr;
    CCurrenciesSidebar* currenciesSidebar = nullptr;
    CMenuManagerGlobal* menuManager = nullptr;
    CGameModeManager* gameModes = nullptr;
    ISceneLoader* sceneLoader = nullptr;
    CMainMenu* mainMenu = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    int currentValue = 0;
    Platform::RoutineHandle notifyRoutine;
    Platform::RoutineHandle refreshRoutine;
    bool notifying = false;
    bool canceling = false;
    bool loading = false;
    ENotificationState state = ENotificationState::Hidden;
    OrvelEngine::CListening listening;
};

class CLeagueMainMenuButton final : public Platform::Component, public IMainMenuButton {
public:
    void Construct(CGameModeManager& modes, CPlayerDataProgressManager& progress, CMenuManagerGlobal& menus,
                   CPlayerDataLeagueManager& league, CMainMenu& hud, CPlayerDataCurrencyManager& currencies,
                   CPlayerDataCustomFlagsManager& flags) {
        gameModes = &modes;
        progressManager = &progress;
        menuManager = &menus;
        leagueManager = &league;
        mainMenu = &hud;
        currencyManager = &currencies;
        customFlags = &flags;
    }
    void Init() override;
    void Dispose() override;

    /// From the league's level on.
    bool ShouldBeVisible() const;
    void Refresh();
    void SetCountdown();
    void RefreshMarker();
    void OnClick();
    void OpenMenu();
    /// Null until the menu has been made.
    CLeagueMenu* GetLeagueMenu();
    static std::string CountdownText(int64_t secondsLeft);

    bool Hidden() const { return hidden; }
    /// 1 while the critical badge shows.
    int CriticalMarkerValue() const;

private:
    void OnDestroy() override { Dispose(); }
    void RegisterRefreshEvents();
    Platform::Routine WaitForDataThenOpen();

    Platform::Ref<Platform::Node> markekHolder;
    Platform::Ref<Platform::Node> shopMarkerHolder;
    Platform::Ref<CUiCountdown> countdown;
    Platform::Ref<CLeagueRankNotification> notification;
    COMPONENT(CLeagueMainMenuButton, Platform::Component, markekHolder, shopMarkerHolder, countdown, notification)

    CGameModeManager* gameModes = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CMenuManagerGlobal* menuManager = nullptr;
    CPlayerDataLeagueManager* leagueManager = nullptr;
    CMainMenu* mainMenu = nullptr;
    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CPlayerDataCustomFlagsManager* customFlags = nullptr;
    Platform::Button* btn = nullptr;
    CVariableUIElement* UIElement = nullptr;
    Platform::CanvasGroup* countdownCG = nullptr;
    CUiMarker* marker = nullptr;
    CUiMarker* shopMarker = nullptr;
    bool hidden = false;
    bool disposed = false;
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
