/*
 * Runs the league's place on the HUD: a button with a countdown and two badges, and a bubble that
 * tells of a changed rank. Manager events lead either to the button's Refresh, which settles
 * visibility first because the countdown and badges depend on it, or straight to the
 * notification's Refresh when players or points change. The notification waits in a routine until
 * the screen is free, compares the rank with the one kept in the preferences, then shows and hides
 * itself through one state field. Construct must come before Init, which uses the injected
 * managers at once.
 */
#include "game/events/ui/league/CLeagueMainMenuButton.h"

#include "engine/base/CPlayerPrefsX.h"
#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataCustomFlags.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CWaitingScreen.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/IGameScenes.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/ui/league/CLeagueMenu.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "game/ui/overlays/CVariableUIController.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Brinmoor {

using namespace Platform;
using ServerData::ECustomPlayerData;
namespace CExtension = OrvelEngine::CExtension;
namespace Prefs = OrvelEngine::CPlayerPrefsX;

DEFINE_COMPONENT(CLeagueRankNotification)
DEFINE_COMPONENT(CLeagueMainMenuButton)

std::optional<int> LeagueRankChange(int storedPosition, std::string_view storedGuid, int position,
                                    std::string_view guid, bool leagueSeen) {
    // A stored place of -1 means that nothing has been saved yet. A place saved under another guid
    // belongs to another ranking, so subtracting it would report a move that did not happen.
    if (storedPosition == -1 || storedGuid != guid || !leagueSeen)
        return std::nullopt;
    // A smaller place is a better one: going from 7 to 4 gives -3, a rise, and going from 4 to 7
    // gives 3, a fall.
    const int difference = position - storedPosition;
    return difference == 0 ? std::nullopt : std::optional<int>(difference);
}

// --- the notification

void CLeagueRankNotification::Construct(CPlayerDataLeagueManager& league, CPlayerDataCustomFlagsManager& flags,
                                        CCurrenciesSidebar* sidebar, CMenuManagerGlobal& menus, CGameModeManager& modes,
                                        ISceneLoader& scenes) {
    leagueManager = &league;
    customFlags = &flags;
    currenciesSidebar = sidebar;
    menuManager = &menus;
    gameModes = &modes;
    sceneLoader = &scenes;
}

void CLeagueRankNotification::Init(CMainMenu& hud) {
    mainMenu = &hud;
    canvasGroup = &Owner().Require<CanvasGroup>();
    CExtension::SetEnableCanvas(*canvasGroup, false);
    // Stopping first keeps a repeated Init from registering the scene listeners twice.
    listening.Stop();
    listening.Add(sceneLoader->OnLoadingStart(), this, [this](EGameMode) { loading = true; });
    listening.Add(sceneLoader->OnLoadingDone(), this, [this](EGameMode, ServerData::EContinent) { loading = false; });
    Refresh();
}

void CLeagueRankNotification::OnDestroy() {
    listening.Stop();
}

int CLeagueRankNotification::CurrentPosition() {
    // The default of -1 is the value that LeagueRankChange reads as no earlier check.
    return Prefs::GetInt(lastSeenPositionKey, -1);
}

void CLeagueRankNotification::SetCurrentPosition(int position) {
    // Place and guid are written together, since the place has a meaning only beside the guid it
    // was taken under.
    Prefs::SetInt(lastSeenPositionKey, position);
    Prefs::SetString(lastSeenGuidKey, leagueManager->LeagueGuid());
}

// True while nothing competes for the screen: no scene loading, no global menu, no menu of the
// running mode and no active sidebar item. Modes other than City and World refuse outright. A
// missing HUD, mode menu manager or sidebar does not block the bubble.
bool CLeagueRankNotification::CanShow() const {
    if (loading || menuManager->IsActive())
        return false;
    const EGameMode mode = gameModes->ActiveGameMode();
    if (mode != EGameMode::City && mode != EGameMode::World)
        return false;
    if (mainMenu) {
        if (mode == EGameMode::City)
            if (const CMenuManagerCity* city = mainMenu->MenuManagerCity(); city && city->IsActive())
                return false;
        if (mode == EGameMode::World)
            if (const CMenuManagerWorld* world = mainMenu->MenuManagerWorld(); world && world->IsActive())
                return false;
    }
    return !currenciesSidebar || !currenciesSidebar->HasActiveItem();
}

void CLeagueRankNotification::Refresh() {
    // A check still waiting is dropped, so a burst of player and point events ends in one
    // comparison with the latest data. An inactive node starts no new check.
    refreshRoutine.Stop();
    if (Owner().IsActive())
        refreshRoutine = Start(RefreshRoutine());
}

Routine CLeagueRankNotification::RefreshRoutine() {
    co_await NextFrame();
    while (true) {
        co_await Until([this] { return CanShow(); });
        // The screen must be free both before and after this half second. A menu that opens in
        // between sends the loop back to waiting, so the bubble does not pop up in a short gap
        // between two menus.
        co_await WaitSeconds(0.5f);
        if (CanShow())
            break;
    }
    // The stored values have to be read here, before the line below replaces them, or the
    // difference would come out as none.
    const std::optional<int> difference =
        LeagueRankChange(CurrentPosition(), Prefs::GetString(lastSeenGuidKey), leagueManager->PositionInLeague(),
                         leagueManager->LeagueGuid(), customFlags->GetValueBool(ECustomPlayerData::LeagueSeen));
    // Saved even when there is nothing to show. The first check thereby sets the base for later
    // ones, and a change that is shown once is not reported again by the next check.
    SetCurrentPosition(leagueManager->PositionInLeague());
    if (difference)
        Set(*difference);
}

void CLeagueRankNotification::SetValue(int difference) {
    currentValue = difference;
    // Positive means the player fell back, hence the red arrow. The number itself has no sign: -3
    // appears as 3 with the green arrow.
    redArrow->SetActive(difference > 0);
    greenArrow->SetActive(difference < 0);
    number->SetText(fmt::format("{0}", std::abs(difference)));
    number->SetColor(difference < 0 ? upColor : downColor);
}

void CLeagueRankNotification::Set(int difference) {
    SetValue(difference);
    // Replaces the routine but leaves the state field alone, so the new routine picks up where the
    // bubble stands. If it is already shown, the number changes in place and showDuration starts
    // again from zero.
    notifyRoutine.Stop();
    notifying = true;
    notifyRoutine = Start(NotifyRoutine());
}

Routine CLeagueRankNotification::NotifyRoutine() {
    // The opening is played from Hidden alone. A routine started in another state skips it and
    // joins the sequence at the wait below.
    if (state == ENotificationState::Hidden) {
        CExtension::SetEnableCanvas(*canvasGroup, true);
        // The flat start gives the tween a scale of zero to grow from; z stays at 1 because the
        // tweens change only x and y.
        Owner().SetLocalScale(Vec3(0, 0, 1));
        state = ENotificationState::Showing;
        ShowTween(true, {this, [this] { state = ENotificationState::Shown; }});
    }
    // The state is moved on by the tweens' completion callbacks, not by this routine, so a
    // restarted routine can wait for a tween that its predecessor began.
    co_await Until([this] { return state == ENotificationState::Shown || state == ENotificationState::Hiding; });
    if (state == ENotificationState::Shown) {
        // A cancelled bubble leaves out the showDuration wait. If the cancel came during the
        // opening, the opening is still played to its end first.
        if (canceling) {
            state = ENotificationState::Hiding;
            ShowTween(false, {this, [this] { state = ENotificationState::Hidden; }});
        } else {
            co_await WaitSeconds(showDuration);
            state = ENotificationState::Hiding;
            ShowTween(false, {this, [this] { state = ENotificationState::Hidden; }});
        }
    }
    co_await Until([this] { return state == ENotificationState::Hidden; });
    // The canvas goes off after the closing tween has ended, and the flags are cleared last, so
    // Cancel has an effect up to this point.
    CExtension::SetEnableCanvas(*canvasGroup, false);
    canceling = false;
    notifying = false;
}

void CLeagueRankNotification::Cancel() {
    if (!notifying)
        return;
    // The flag must be set before the restart, because the new routine reads it to choose the
    // short way out. Passing currentValue keeps the number unchanged while the bubble closes.
    canceling = true;
    Set(currentValue);
}

void CLeagueRankNotification::ShowTween(bool show, Action onComplete) {
    Node& node = Owner();
    const float target = show ? 1.f : 0.f;
    // Ends the tweens of an earlier call, which would otherwise write the same scale. The new ones
    // start from the scale reached so far, so a reversal does not jump.
    Tweens::Kill(node);
    Tweens::Run(node, 0.4f,
                [&node, target, start = node.LocalScale().y](float progress) {
                    // Reads the whole scale back and replaces one axis, since the other tween
                    // changes x in the same period.
                    Vec3 scale = node.LocalScale();
                    scale.y = start + (target - start) * progress;
                    node.SetLocalScale(scale);
                })
        .SetEase(show ? Ease::OutBack : Ease::InBack)
        .OnComplete(std::move(onComplete));
    // The width takes 0.2 seconds against 0.4 for the height. When hiding it is delayed by 0.2, so
    // both finish together at 0.4, and the callback on the height tween marks the end of the whole
    // movement.
    Tweens::Run(node, 0.2f,
                [&node, target, start = node.LocalScale().x](float progress) {
                    Vec3 scale = node.LocalScale();
                    scale.x = start + (target - start) * progress;
                    node.SetLocalScale(scale);
                })
        .SetEase(show ? Ease::OutBack : Ease::InBack)
        .SetDelay(show ? 0.f : 0.2f);
}

// --- the button

std::string CLeagueMainMenuButton::CountdownText(int64_t secondsLeft) {
    return OrvelEngine::SOrvelTimeSpan(secondsLeft, OrvelEngine::SOrvelTimeSpan::DefaultFormatTwoParts).GetTime();
}

void CLeagueMainMenuButton::Init() {
    btn = &Owner().Require<Button>();
    notification->Init(*mainMenu);
    countdownCG = countdown->Owner().GetInParents<CanvasGroup>();
    countdown->Init([](int64_t left) { return CountdownText(left); }, {}, {this, [this] { Refresh(); }});
    // Clears this object's earlier handler so that a second Init does not make one tap open the
    // menu twice.
    btn->Clicked.RemoveAllOf(*this);
    btn->Clicked.Add(this, &CLeagueMainMenuButton::OnClick);
    // Has to be fetched before Refresh: that call records the hidden state even without an
    // element, and a later one would not repeat the hiding.
    UIElement = Owner().Get<CVariableUIElement>();
    RegisterRefreshEvents();
    Refresh();
}

void CLeagueMainMenuButton::RegisterRefreshEvents() {
    listening.Stop();
    listening.Add(gameModes->OnGameModeChange, this, [this](EGameMode) { Refresh(); });
    listening.Add(progressManager->OnSeenLevelChanged, this, [this](int) { Refresh(); });
    listening.Add(leagueManager->OnLeagueEndTimeChanged, this, [this] { Refresh(); });
    listening.Add(currencyManager->OnChangeSpecificOf(ServerData::ECurrency::LeagueCoin), this,
                  [this](int, CParticleSource) { Refresh(); });
    listening.Add(leagueManager->OnLeagueChanged, this, [this] { Refresh(); });
    // A change of players or points can move the rank but affects neither countdown nor badges, so
    // these two events go to the notification alone.
    listening.Add(leagueManager->OnPlayersChanged, this, [this] { notification->Refresh(); });
    listening.Add(leagueManager->OnLeaguePointsChanged, this,
                  [this](int, CParticleSource) { notification->Refresh(); });
}

void CLeagueMainMenuButton::Dispose() {
    // OnDestroy calls this too; the flag lets the first call do the work and turns later ones into
    // no-ops.
    if (std::exchange(disposed, true))
        return;
    if (btn)
        btn->Clicked.RemoveAllOf(*this);
    listening.Stop();
    if (marker)
        std::exchange(marker, nullptr)->Recycle();
    if (shopMarker)
        std::exchange(shopMarker, nullptr)->Recycle();
}

bool CLeagueMainMenuButton::ShouldBeVisible() const {
    // For whole levels this equals Level() >= UnlockLevel: with an unlock level of 10, 9 > 9 fails
    // and 10 > 9 holds.
    return progressManager->Level() > ServerData::CConfigStaticLeagues::UnlockLevel - 1;
}

void CLeagueMainMenuButton::Refresh() {
    const bool visible = ShouldBeVisible();
    // The element is told only when visibility changes. The hidden flag must be current before the
    // two calls at the end, which both read it.
    if (!visible && !hidden) {
        if (UIElement)
            UIElement->OverrideHide(true);
        hidden = true;
    } else if (visible && hidden) {
        if (UIElement)
            UIElement->OverrideHide(false);
        hidden = false;
    }
    SetCountdown();
    RefreshMarker();
}

void CLeagueMainMenuButton::SetCountdown() {
    // Switched off before the target is changed, and left off when the button is hidden or the
    // league is locked.
    countdown->SetEnabled(false);
    const int64_t lock = leagueManager->LeagueLockTime();
    const bool locked = leagueManager->IsLeagueLocked();
    if (!hidden && !locked) {
        if (countdownCG)
            CExtension::SetEnableCanvas(*countdownCG, true);
        countdown->SetTargetTime(lock);
        countdown->SetEnabled(true);
        return;
    }
    if (countdownCG)
        CExtension::SetEnableCanvas(*countdownCG, false);
    // With the league locked, a menu that already exists gets the chance to react. It checks for
    // itself whether it is open, so calling this on each refresh is enough to catch the moment of
    // locking.
    if (!hidden && locked && ShouldBeVisible())
        if (CLeagueMenu* menu = GetLeagueMenu())
            menu->TryExpiredActions();
}

int CLeagueMainMenuButton::CriticalMarkerValue() const {
    if (hidden)
        return 0;
    // Asked before the seen flag, so an expired season shows the badge even to a player who has
    // opened the league.
    if (leagueManager->IsLeagueExpired())
        return 1;
    return customFlags->GetValueBool(ECustomPlayerData::LeagueSeen) ? 0 : 1;
}

void CLeagueMainMenuButton::RefreshMarker() {
    CUiMarkerManager& markers = mainMenu->MarkerManager();
    // The critical badge is settled first, because the choice of the shop badge's holder below
    // depends on whether this marker exists.
    markers.SetMarker([this] { return CriticalMarkerValue(); }, marker, *markekHolder, EUiMarkerType::Critical,
                      EUiMarkerTextType::ExclamationMark);
    auto shopValue = [this] {
        // Passes true for the open menu, since on the HUD the coins and the league alone decide; a
        // hidden button gives 0.
        return hidden ? 0
                      : LeagueShopMarkerValue(true,
                                              currencyManager->GetCurrencyAmount(ServerData::ECurrency::LeagueCoin,
                                                                                 EPlayerDataType::Local),
                                              leagueManager->CurrentLeague());
    };
    // The shop's badge takes the critical badge's place while that one is away. A badge that moves is made anew.
    Node& holder = marker ? *shopMarkerHolder : *markekHolder;
    if (shopMarker && shopMarker->Owner().Parent() != &holder)
        std::exchange(shopMarker, nullptr)->Recycle();
    markers.SetMarker(shopValue, shopMarker, holder, EUiMarkerType::Info, EUiMarkerTextType::ExclamationMark);
}

void CLeagueMainMenuButton::OnClick() {
    if (leagueManager->WaitForData) {
        Start(WaitForDataThenOpen());
        return;
    }
    OpenMenu();
}

Routine CLeagueMainMenuButton::WaitForDataThenOpen() {
    // Without a running game there is no waiting screen, and the routine then waits without one.
    CWaitingScreen* waiting = CBaseGame::IsNull() ? nullptr : &CBaseGame::Instance()->WaitingScreen();
    if (waiting)
        waiting->Show();
    co_await Until([this] { return !leagueManager->WaitForData; });
    if (waiting)
        waiting->Hide();
    OpenMenu();
}

void CLeagueMainMenuButton::OpenMenu() {
    // The bubble has served its purpose once the ranking opens. The None tab leaves the menu's own
    // choice of tab in place.
    notification->Cancel();
    menuManager->Open<SOpenLeagueMenu>(ELeagueMenuTab::None);
}

CLeagueMenu* CLeagueMainMenuButton::GetLeagueMenu() {
    // Looked up each time: the menus are made again after a restart.
    return menuManager->GetExistingMenu<CLeagueMenu>(int(EGlobalMenuId::League));
}

}  // namespace Brinmoor
