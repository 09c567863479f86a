/*
 * Drives the league menu from opening to the change of season, along with the operations through
 * which other code opens it or points at shop items. Opening and closing are passed on to the
 * current tab, while the shop badge follows coins and league for as long as the menu is open. Once
 * the league locks, TryExpiredActions opens either the notice or the results; ShowResults
 * remembers the old league, and FinishLeague later uses it to exchange the reward dispatchers. The
 * waitingForNewData flag, shared by these steps, keeps the results from being opened again in the
 * meantime.
 */
#include "game/events/ui/league/CLeagueMenu.h"

#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/core/ui/IGameScenes.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/ui/league/CLeagueRankingContent.h"
#include "game/events/ui/league/CLeagueSeasonEndDialogs.h"
#include "game/events/ui/league/CLeagueShopContent.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/protocol/dto/ModifiedData.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::EMenuState;
using ServerData::ELeague;

DEFINE_COMPONENT(CLeagueMenuContentBase)
DEFINE_COMPONENT(CLeagueMenu)

int LeagueShopMarkerValue(bool menuOpen, int coins, ELeague league) {
    // A closed menu counts as nothing to show, which is how MenuCloseEnd takes the badge away.
    if (!menuOpen)
        return 0;
    // Above the high bound the badge shows in any league; between the two bounds it shows only for
    // leagues up to Bronze3 in the enum's order. Both comparisons are strict, so an amount equal
    // to a bound does not pass it.
    if (coins > leagueShopBadgeHighCoins)
        return 1;
    return coins > leagueShopBadgeLowCoins && league <= ELeague::Bronze3 ? 1 : 0;
}

// --- the global manager's operations, which the league registers

namespace {

void OpenLeagueMenu(CMenuManagerGlobal& menus, ELeagueMenuTab tab) {
    const int id = int(EGlobalMenuId::League);
    // An open menu is not opened again: it switches to the wanted tab, or stays as it is for None.
    if (menus.IsMenuActive(id)) {
        if (tab != ELeagueMenuTab::None)
            if (CLeagueMenu* menu = menus.GetExistingMenu<CLeagueMenu>(id))
                menu->SwitchTab(int(tab));
        return;
    }
    // The tab is chosen through the callback because the menu may not exist yet. It is captured by
    // value, so the callback does not depend on this function's locals.
    menus.OpenMenu<CLeagueMenu>(id, Unowned([tab](CLeagueMenu* menu) {
                                    if (menu && tab != ELeagueMenuTab::None)
                                        menu->OverrideTabIndexOnMenuOpen(int(tab));
                                }));
}

void PointAtItemsInLeagueShop(CMenuManagerGlobal& menus, ServerData::EMaterialId material) {
    // Does nothing when the menu has not been made; this operation does not open it.
    if (CLeagueMenu* menu = menus.GetExistingMenu<CLeagueMenu>(int(EGlobalMenuId::League)))
        menu->PointAtItemsInShop(material);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenLeagueMenu, OpenLeagueMenu)
REGISTER_MENU_OPENER(SPointAtItemsInLeagueShop, PointAtItemsInLeagueShop)

// --- the menu

int CLeagueMenu::GetMenuId() const {
    return int(EGlobalMenuId::League);
}

OrvelEngine::CMenuBase& CLeagueMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    CButtonDebugger::OnClickAddListener(*closeButton, {this, &CLeagueMenu::QueuCloseThisMenu});
    // These listeners last until Dispose, unlike those in openListening, which MenuOpenStart adds
    // and MenuCloseEnd drops. Stopping first avoids doubles if Init runs again.
    listening.Stop();
    listening.Add(leagueManager->OnNewDataReceived, this, &CLeagueMenu::OnNewDataReceived);
    listening.Add(owner.OnMenuClosedCallback, this, &CLeagueMenu::OnAnyMenuClosed);
    if (scenes)
        listening.Add(scenes->OnLoadingStart(), this, &CLeagueMenu::OnLoadingStart);
    return CTabMenuBase::Init(owner);
}

void CLeagueMenu::MenuOpenStart() {
    CTabMenuBase::MenuOpenStart();
    if (CLeagueMenuContentBase* content = CurrentContent())
        content->MenuOpenStart();
    SetMarker(true);
    // Coins and league are the two inputs of the badge, so either change recomputes it. The menu's
    // state is read when the event arrives, not when the listener is added.
    openListening.Stop();
    openListening.Add(currencyManager->OnChangeSpecificOf(ServerData::ECurrency::LeagueCoin), this,
                      [this](int, CParticleSource) { SetMarker(MenuState() != EMenuState::Closed); });
    openListening.Add(leagueManager->OnLeagueChanged, this, [this] { SetMarker(MenuState() != EMenuState::Closed); });
}

void CLeagueMenu::MenuOpenEnd() {
    CTabMenuBase::MenuOpenEnd();
    if (CLeagueMenuContentBase* content = CurrentContent())
        content->MenuOpenEnd();
    leagueManager->LeagueSeen();
    // Tells openEndActions that the opening is over; PointAtItemsInShop hands its work to the same
    // object.
    openEndActions.OpeningEnded();
    // Comes after the base call because it acts only in the Opened state. A season that locked
    // while the menu was closed is noticed here.
    TryExpiredActions();
}

void CLeagueMenu::MenuCloseEnd() {
    SetMarker(false);
    openListening.Stop();
    // A request to point at shop items must not carry over into the next opening.
    openEndActions.Forget();
    // Left set, the flag would make TryExpiredActions return early after the next opening.
    waitingForNewData = false;
    CTabMenuBase::MenuCloseEnd();
}

void CLeagueMenu::SetMarker(bool menuOpened) {
    // The badge is made by the HUD's marker manager, so without a HUD there is none.
    if (!mainMenu)
        return;
    mainMenu->MarkerManager().SetMarker(
        [this, menuOpened] {
            return LeagueShopMarkerValue(
                menuOpened,
                currencyManager->GetCurrencyAmount(ServerData::ECurrency::LeagueCoin, EPlayerDataType::Local),
                leagueManager->CurrentLeague());
        },
        shopMarker, *shopMarkerHolder, EUiMarkerType::Info, EUiMarkerTextType::ExclamationMark);
}

void CLeagueMenu::OnNewDataReceived() {
    // Activating the current tab again lets it take up the new data. Clearing the flag then allows
    // TryExpiredActions to act once more.
    if (CLeagueMenuContentBase* content = CurrentContent())
        content->SetActive(true);
    waitingForNewData = false;
}

void CLeagueMenu::OnAnyMenuClosed(OrvelEngine::CMenuBase& menu) {
    // The player's detail may have brought a row's newer online state.
    if (menu.GetMenuId() != int(EGlobalMenuId::LeaguePlayerDetail))
        return;
    // Refreshes the ranking only while its tab is the one in front.
    if (auto* ranking = GetTab<CLeagueRankingContent>(int(ELeagueMenuTab::Leaderboard));
        ranking && CurrentActiveTab() == int(ELeagueMenuTab::Leaderboard))
        ranking->Refresh();
}

void CLeagueMenu::OnLoadingStart(EGameMode mode) {
    // Worked out before the call below, which is handed hiddenForCrate and may change it. True
    // when the menu was hidden for a crate opening and the mode now loading is a different one.
    const bool comingBack = hiddenForCrate && mode != EGameMode::CrateOpening;
    CMenuUnderlay* const veil = menus ? menus->Underlay() : nullptr;
    CMenuUnderlay::HideWhileModeRuns(*this, veil, mode == EGameMode::CrateOpening, Owner().IsActiveSelf(),
                                     hiddenForCrate);
    // What the crate opening bought shows on the tab that comes back.
    if (comingBack)
        if (CLeagueMenuContentBase* content = CurrentContent())
            content->SetActive(true);
}

void CLeagueMenu::ShowResults() {
    // Set before the results open, so that a refresh of the HUD button in the meantime does not
    // open them a second time. It is cleared by the callback given to OpenMenu, by new data or by
    // the closing of this menu.
    waitingForNewData = true;
    // Must be taken now: by the time FinishLeague runs, CurrentLeague may already name the new
    // league.
    oldLeague = leagueManager->CurrentLeague();
    if (OrvelEngine::CMenuManagerBase* owner = Manager())
        owner->OpenMenu<CLeagueResultsMenu>(int(EGlobalMenuId::LeagueResults), nullptr,
                                            {this, [this] { waitingForNewData = false; }}, false);
}

// Relies on ShowResults having stored oldLeague. A league without configuration is skipped, and a
// null answer leaves out the final synchronisation.
void CLeagueMenu::FinishLeague(int64_t timeOfChange, const ServerData::CModifiedDataDto* answer) {
    const auto& leagues = ServerData::CConfigStatic::Leagues();
    // The old rewards go before the new ones come. In the other order, a dispatcher that belongs
    // to both leagues would be added and then removed again.
    if (const ServerData::CLeagueData* old = leagues.GetLeague(oldLeague))
        for (const ServerData::EDispatcher dispatcher : old->Reward.Dispatchers)
            dispatchersManager->RemoveDispatcherPermanent(dispatcher, timeOfChange);
    if (const ServerData::CLeagueData* current = leagues.GetLeague(leagueManager->CurrentLeague()))
        for (const ServerData::EDispatcher dispatcher : current->Reward.Dispatchers) {
            dispatchersManager->AddBoughtDispatcherPermanent(dispatcher, EDispatcherPaymentType::None, 0);
            if (currenciesSidebar)
                currenciesSidebar->RunDispatcher(dispatcher, RootTransform());
        }
    // The server leaves and hires the same dispatchers at its own moment of the claim; its record of them stands on
    // both sides, so that the expiry here and there is one.
    if (answer)
        for (const ServerData::CDispatcherItemDto& dto : answer->Dispatchers.Collection)
            if (leagues.GetAllLeagueRewardDispatchers().Contains(dto.Id))
                dispatchersManager->SyncDispatcher(dto, EPlayerDataType::All);
    // Both leagues are copied into the callback at this moment, so the dialog shows this change
    // even if the manager's league moves on before it is made.
    if (OrvelEngine::CMenuManagerBase* owner = Manager())
        owner->OpenMenu<CLeagueChangedDialog>(
            int(EGlobalMenuId::LeagueChanged),
            Unowned([from = oldLeague, to = leagueManager->CurrentLeague()](CLeagueChangedDialog* dialog) {
                if (dialog)
                    dialog->Set(from, to);
            }),
            nullptr, false);
}

void CLeagueMenu::TryExpiredActions() {
    // The HUD button calls this on its refreshes, whatever the menu is doing, so the conditions
    // are checked here: fully open, no claim under way, and the league locked.
    if (MenuState() != EMenuState::Opened || waitingForNewData || !leagueManager->IsLeagueLocked())
        return;
    // Results need the lock period to be over as well as the league expired. While either is
    // lacking, the locked league gets the expired dialog below instead.
    if (leagueManager->LockPeriodOver && leagueManager->IsLeagueExpired()) {
        ShowResults();
        return;
    }
    const OrvelEngine::CMenuManagerBase* owner = Manager();
    // Repeated calls during the lock period would otherwise queue one dialog after another.
    if (owner && !owner->IsMenuActiveOrInQueue(int(EGlobalMenuId::LeagueExpired)))
        Manager()->OpenMenu<CLeagueExpiredDialog>(int(EGlobalMenuId::LeagueExpired), nullptr, nullptr, false);
}

void CLeagueMenu::PointAtItemsInShop(ServerData::EMaterialId material) {
    openEndActions.Run(*this, {this, [this, material] {
                                   // The tab is checked when the action runs, not when it is
                                   // requested, since the player may have moved to another tab by
                                   // then.
                                   if (CurrentActiveTab() != int(ELeagueMenuTab::Shop))
                                       return;
                                   if (auto* shop = GetTab<CLeagueShopContent>(int(ELeagueMenuTab::Shop)))
                                       shop->PointAtItems(material);
                               }});
}

void CLeagueMenu::Dispose() {
    // Both OnDestroy and an outside caller may come here; the first call does the work.
    if (std::exchange(disposed, true))
        return;
    // The listener is named by the same object and method as in Init, so that the removal finds
    // it.
    if (closeButton)
        CButtonDebugger::OnClickRemoveListener(*closeButton, {this, &CLeagueMenu::QueuCloseThisMenu});
    listening.Stop();
    openListening.Stop();
    if (shopMarker)
        std::exchange(shopMarker, nullptr)->Recycle();
}

void CLeagueMenu::OnDestroy() {
    // Listeners and badge are released before the base class takes down its own part.
    Dispose();
    CTabMenuBase::OnDestroy();
}

}  // namespace Brinmoor
