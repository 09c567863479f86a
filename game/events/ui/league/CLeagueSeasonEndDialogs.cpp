/*
 * Takes the player through the end of a league season in three dialogs: one that waits for the
 * season's end and asks for the results, one that lists the final standings and claims the reward,
 * and one that tells how the player's league changed. The dialogs don't open one another here; the
 * first two report back to the league menu, through `TryExpiredActions` and `FinishLeague`. Server
 * calls go through the league manager, and a flag in each of those two stops a second tap from
 * sending a second request. Button listeners added in `Init` are removed in `OnDestroy`.
 */
#include "game/events/ui/league/CLeagueSeasonEndDialogs.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/ui/CMenuManagerBase.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigAudioClip.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuIds.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/ui/league/CLeagueMenu.h"
#include "game/events/ui/league/CLeagueTiersContent.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/protocol/ITimeProvider.h"
#include "serverdata/protocol/messages/League.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStaticLeagues;
using ServerData::ELeague;

DEFINE_COMPONENT(CLeagueExpiredDialog)
DEFINE_COMPONENT(CLeagueResultsMenu)
DEFINE_COMPONENT(CLeagueChangedDialog)

namespace {

using OrvelEngine::TextOrKey;

// Stays silent when there is no game instance, so the dialogs can run without one.
void PlaySound(EAudioSound sound) {
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(sound);
}

// May give null, so callers look again later and test the result before use.
CLeagueMenu* FindLeagueMenu(const OrvelEngine::CMenuManagerBase& owner) {
    return owner.GetExistingMenu<CLeagueMenu>(int(EGlobalMenuId::League));
}

}  // namespace

// Compares places in the configured league order, not the enum values. From index 2 to 3 gives the
// "Higher" text, from 3 to 2 the "Lower" one. An unchanged index gives "Same", except in the
// highest league, which has a text of its own because there is no place above it to aim for.
std::string_view LeagueChangedTextKey(ELeague oldLeague, ELeague newLeague) {
    const auto& leagues = ServerData::CConfigStatic::Leagues();
    const int from = leagues.GetLeagueIndex(oldLeague);
    const int to = leagues.GetLeagueIndex(newLeague);
    if (from == to)
        return newLeague == CConfigStaticLeagues::HighestLeague ? "LeagueMenu.LeagueChanged.SameHighest"
                                                                : "LeagueMenu.LeagueChanged.Same";
    return to > from ? "LeagueMenu.LeagueChanged.Higher" : "LeagueMenu.LeagueChanged.Lower";
}

// --- the expired dialog

OrvelEngine::CMenuBase& CLeagueExpiredDialog::Init(OrvelEngine::CMenuManagerBase& owner) {
    CButtonDebugger::OnClickAddListener(*okButton, {this, &CLeagueExpiredDialog::OnButton});
    OrvelEngine::CMenuBase& self = CMenuQuentaBase::Init(owner);
    // Kept from here if the league menu already exists; otherwise `OnResponse` looks it up again.
    leagueMenu = FindLeagueMenu(owner);
    countdown->Init([](int64_t left) { return CountdownText(left); }, {}, {});
    return self;
}

int CLeagueExpiredDialog::GetMenuId() const {
    return int(EGlobalMenuId::LeagueExpired);
}

// Escape is blocked while the results are being requested, so the dialog is still there to hand
// the response on.
bool CLeagueExpiredDialog::CanBeClosedByEscape() const {
    return !requestInProgress && CMenuQuentaBase::CanBeClosedByEscape();
}

std::string CLeagueExpiredDialog::CountdownText(int64_t secondsLeft) {
    // Zero and negative values count as completed; 1 is the last value shown as a time.
    if (secondsLeft < 1)
        return TextOrKey("Generic.Completed");
    return OrvelEngine::SOrvelTimeSpan(secondsLeft, OrvelEngine::SOrvelTimeSpan::DefaultFormat).GetTime();
}

// Runs at each opening, since `MenuCloseStart` switches the countdown's node off and the season's
// end may differ from the last time.
void CLeagueExpiredDialog::Set() {
    countdown->SetTargetTime(leagueManager->LeagueEndTime());
    countdown->SetEnabled(true);
    countdown->Owner().SetActive(true);
}

void CLeagueExpiredDialog::MenuOpenStart() {
    Set();
    CMenuQuentaBase::MenuOpenStart();
}

void CLeagueExpiredDialog::OnButton() {
    if (requestInProgress)
        return;
    // Asked at the tap, not at opening, so a dialog that was opened during the lock can still
    // request the results once the season has ended.
    if (leagueManager->IsLeagueExpired()) {
        requestInProgress = true;
        leagueManager->RequestLeagueResults(
            {this, [this](const ServerData::CHitGetLeagueResultsResponse& response) { OnResponse(response); }});
        return;
    }
    // The season is locked but not over: there is nothing to do but wait for its end.
    QueuCloseThisMenu();
    if (OrvelEngine::CMenuManagerBase* owner = Manager())
        owner->CloseMenu(int(EGlobalMenuId::League));
}

void CLeagueExpiredDialog::OnResponse([[maybe_unused]] const ServerData::CHitGetLeagueResultsResponse& response) {
    QueuCloseThisMenu();
    // Set before `TryExpiredActions`, so that the league menu already finds the lock over when it
    // acts.
    leagueManager->LockPeriodOver = true;
    if (!leagueMenu && Manager())
        leagueMenu = FindLeagueMenu(*Manager());
    if (leagueMenu)
        leagueMenu->TryExpiredActions();
    // Cleared last: a close that starts during the calls above still sees a request in progress
    // and leaves the league menu open.
    requestInProgress = false;
}

// Closing this dialog without a request under way takes the league menu with it, whichever way the
// dialog was closed. The activity test skips a league menu that is no longer open.
void CLeagueExpiredDialog::MenuCloseStart() {
    countdown->Owner().SetActive(false);
    CMenuQuentaBase::MenuCloseStart();
    // Closed while the standings are on their way, the league menu stays for the results.
    if (!requestInProgress)
        if (OrvelEngine::CMenuManagerBase* owner = Manager(); owner && owner->IsMenuActive(int(EGlobalMenuId::League)))
            owner->CloseMenu(int(EGlobalMenuId::League));
}

void CLeagueExpiredDialog::OnDestroy() {
    if (okButton)
        CButtonDebugger::OnClickRemoveListener(*okButton, {this, &CLeagueExpiredDialog::OnButton});
    CMenuQuentaBase::OnDestroy();
}

// --- the results

OrvelEngine::CMenuBase& CLeagueResultsMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    // The row height comes from the pool's template and must be read before the first `SetData`,
    // which lays out the rows with it.
    itemHeight = RectTransform::Of(pool->Template->Owner()).GetRect().size.y;
    // The pool is given this same vector. With room for a full league reserved, filling it up to
    // that size doesn't move the entries in memory.
    poolData.reserve(CConfigStaticLeagues::MaxPlayersInLeague);
    pool->Init(poolData, *diContainer, 5);
    CButtonDebugger::OnClickAddListener(*proceedButton, {this, &CLeagueResultsMenu::OnButton});
    OrvelEngine::CMenuBase& self = CMenuQuentaBase::Init(owner);
    leagueMenu = FindLeagueMenu(owner);
    return self;
}

int CLeagueResultsMenu::GetMenuId() const {
    return int(EGlobalMenuId::LeagueResults);
}

void CLeagueResultsMenu::SetListEnabled(bool state) {
    scrollRect->SetEnabled(state);
    pool->SetActive(state);
}

// The order matters: the list is switched on, the entries and the content height are renewed, the
// pool repaints from them, and only then is the view put at the top (vertical position 1).
// `MenuOpenEnd` starts its scroll from there.
void CLeagueResultsMenu::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    claimSent = false;
    SetListEnabled(true);
    SetData();
    pool->Repaint();
    scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 1});
}

// Rebuilds the entries and fits the content's height to them, keeping its width. Callers follow it
// with `Repaint`, because rows bound to the old entries have been let go.
void CLeagueResultsMenu::SetData() {
    const float height = ListLeaguePlayers(poolData, *leagueManager, itemHeight, spacing, true);
    RectTransform& content = RectTransform::Of(scrollRect->content->Owner());
    content.SetSizeDelta(Vec2(content.SizeDelta().x, height));
}

// Scrolls to the player's own row only once the menu has fully opened, so that the movement is
// seen. A tween left from before is killed first, or two would drive the same position.
void CLeagueResultsMenu::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    scrollTween.Kill();
    // An empty list or a single row stays at the top.
    scrollTween = Tweens::ScrollTo(
        *scrollRect,
        {scrollRect->NormalizedPosition().x,
         LeagueRankingScrollTarget(leagueManager->PositionInLeague(), static_cast<int>(poolData.size()))},
        scrollSeconds);
}

// The tween is stopped before the list is switched off, so it doesn't go on moving a disabled
// list.
void CLeagueResultsMenu::MenuCloseEnd() {
    scrollTween.Kill();
    SetListEnabled(false);
    CMenuQuentaBase::MenuCloseEnd();
}

void CLeagueResultsMenu::OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) {
    // A row's detail may have brought its player's newer online state.
    if (closedMenu.GetMenuId() != int(EGlobalMenuId::LeaguePlayerDetail) || !IsActive())
        return;
    // The scroll position isn't reset here, unlike at opening, so the player isn't sent back to
    // the top.
    SetData();
    pool->Repaint();
}

void CLeagueResultsMenu::OnButton() {
    if (claimSent)
        return;
    claimSent = true;
    // Taken at the tap, before the request goes out, so `FinishLeague` gets the time of the claim
    // and not that of the response. `claimSent` is cleared at the next opening.
    timeOfClaim = serverTime->GetTime();
    leagueManager->ClaimSeasonReward(
        CParticleSource(&RectTransform::Of(proceedButton->Owner())),
        {this, [this](const ServerData::CHitClaimLeagueRewardResponse& response) { OnResponse(response); }});
}

void CLeagueResultsMenu::OnResponse(const ServerData::CHitClaimLeagueRewardResponse& response) {
    QueuCloseThisMenu();
    if (!leagueMenu && Manager())
        leagueMenu = FindLeagueMenu(*Manager());
    if (leagueMenu)
        leagueMenu->FinishLeague(timeOfClaim, response.ModifiedData.get());
}

void CLeagueResultsMenu::OnDestroy() {
    scrollTween.Kill();
    if (proceedButton)
        CButtonDebugger::OnClickRemoveListener(*proceedButton, {this, &CLeagueResultsMenu::OnButton});
    CMenuQuentaBase::OnDestroy();
}

// --- the league-changed dialog

OrvelEngine::CMenuBase& CLeagueChangedDialog::Init(OrvelEngine::CMenuManagerBase& owner) {
    CButtonDebugger::OnClickAddListener(*confirmButton, {this, &CLeagueChangedDialog::OnClaim});
    leagueCover->Init();
    return CMenuQuentaBase::Init(owner);
}

int CLeagueChangedDialog::GetMenuId() const {
    return int(EGlobalMenuId::LeagueChanged);
}

void CLeagueChangedDialog::Set(ELeague oldLeague, ELeague newLeague) {
    leagueCover->Set(newLeague);
    // Read after the cover has been set to the new league. A cover without a title leaves the text
    // as it was.
    if (const Text* title = leagueCover->Title())
        leagueText->SetText(title->GetText());
    const auto& leagues = ServerData::CConfigStatic::Leagues();
    const int from = leagues.GetLeagueIndex(oldLeague);
    const int to = leagues.GetLeagueIndex(newLeague);
    // Strict comparisons on both arrows: at most one shows, and neither when the league stays the
    // same.
    redArrow->SetActive(to < from);
    greenArrow->SetActive(to > from);
    SetTextContent(oldLeague, newLeague);
}

void CLeagueChangedDialog::SetTextContent(ELeague oldLeague, ELeague newLeague) {
    contentText->SetText(TextOrKey(LeagueChangedTextKey(oldLeague, newLeague)));
}

void CLeagueChangedDialog::MenuOpenStart() {
    PlaySound(EAudioSound::LeagueInfo);
    CMenuQuentaBase::MenuOpenStart();
}

void CLeagueChangedDialog::OnClaim() {
    PlaySound(EAudioSound::LeagueReward);
    QueuCloseThisMenu();
}

void CLeagueChangedDialog::OnDestroy() {
    if (confirmButton)
        CButtonDebugger::OnClickRemoveListener(*confirmButton, {this, &CLeagueChangedDialog::OnClaim});
    CMenuQuentaBase::OnDestroy();
}

}  // namespace Brinmoor
