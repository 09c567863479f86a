/*
 * Runs the leagues tutorial as a chain in which each step sets up the callback that starts the
 * next: menu opening, last card found, first continue, slide, second continue. `tiers` is found at
 * the opening and used again by the slide. `locked` records whether this phase holds the UI lock,
 * which is taken while the card is sought and while the list moves, and let go at disposal.
 */
#include "game/tutorial/leagues/CLeaguesTutorialPhase.h"

#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/core/resources/CResourceIds.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/ui/league/CLeagueMenu.h"
#include "game/events/ui/league/CLeagueTiersContent.h"
#include "game/tutorial/base/CTutorialPhases.h"
#include "platform/scene/Time.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/protocol/messages/League.h"

#include <algorithm>

namespace Brinmoor {

TUTORIAL_PHASE(CTutorialControllerLeagues, CLeaguesTutorialPhase);

using ServerData::ETutorialStateLeagues;

namespace {

constexpr bool leftSide = true;
constexpr float hideSeconds = 0.1f;
// How far the frames grow beyond what they hold; the highlight keeps them on the screen.
constexpr Platform::Vec2 lastLeagueFrame{350, 450};
constexpr Platform::Vec2 ownLeagueFrame{410, 450};

}  // namespace

void CLeaguesTutorialPhase::BindToStart() {
    auto* menu = controller.MenuManagerGlobal().GetMenu<CLeagueMenu>(int(EGlobalMenuId::League));
    if (!menu)
        return;
    ListenOnce(menu->OnMenuOpenStart, [this](OrvelEngine::CMenuBase& opened) { OnLeagueMenuOpened(opened); });
}

void CLeaguesTutorialPhase::OnLeagueMenuOpened(OrvelEngine::CMenuBase& menu) {
    // Too close to the lock the season's end would cut the tutorial short.
    const CPlayerDataLeagueManager* league = controller.LeagueManager;
    // With the league's lock at 10000 the limit is 10000 - 3600 = 6400: at 6400 the tutorial still
    // starts, at 6401 it does not.
    if (!league || league->LeagueLockTime() - lastHourSeconds < controller.Hits().ServerTime().EpochTime)
        return;
    auto* leagueMenu = dynamic_cast<CLeagueMenu*>(&menu);
    tiers = leagueMenu ? leagueMenu->GetTab<CLeagueTiersContent>(int(ELeagueMenuTab::Tiers)) : nullptr;
    // Has to come before `AddLock`: returning after it would leave the UI locked.
    if (!tiers)
        return;
    AddLock();
    tiers->SetScrollRectTPositionForTutorial(1);
    tiers->GetTutorialLastLeagueRect([this](Platform::RectTransform& rect) { OnLastLeagueRect(rect); });
}

void CLeaguesTutorialPhase::OnLastLeagueRect(Platform::RectTransform& rect) {
    ShowTutorialHighlight(&rect, lastLeagueFrame, 0.6f, {0, 0});
    OpenCommentator("Tutorial.Leagues1", !leftSide, ETutorialBubblePosition::Top,
                    {this, &CLeaguesTutorialPhase::OnFirstContinue}, ETutorialVoice::Tutorial_Leagues1);
    RemoveLock();
}

void CLeaguesTutorialPhase::OnFirstContinue() {
    CloseCommentator(!leftSide);
    HideTutorialHighlight(hideSeconds);
    // Two slides must not move the list at once. A slide stopped midway leaves `locked` set, and
    // the next one's `AddLock` then takes no second lock.
    scrollBack.Stop();
    scrollBack = controller.Start(ScrollBack());
}

Platform::Routine CLeaguesTutorialPhase::ScrollBack() {
    AddLock();
    float position = 1;
    while (true) {
        co_await Platform::NextFrame();
        // Tested after the wait, so the list's final position stands for a frame before the
        // highlight is placed. At 0.1 s a frame the position goes 1, 0.85, 0.7 and so on to 0.1,
        // then -0.05, which is clamped to 0; the next pass leaves the loop.
        if (position <= 0)
            break;
        position -= scrollBackSpeed * Platform::Time::Delta();
        if (tiers)
            tiers->SetScrollRectTPositionForTutorial(std::clamp(position, 0.f, 1.f));
    }
    RemoveLock();
    if (tiers)
        ShowTutorialHighlight(tiers->RectToHighlightInTutorial(), ownLeagueFrame, 0.25f, {0, 0});
    OpenCommentator("Tutorial.Leagues2", leftSide, ETutorialBubblePosition::Top,
                    {this, &CLeaguesTutorialPhase::OnSecondContinue}, ETutorialVoice::Tutorial_Leagues2);
}

void CLeaguesTutorialPhase::OnSecondContinue() {
    CloseCommentator(leftSide);
    HideTutorialHighlight(hideSeconds);
    controller.MenuManagerGlobal().OpenDescriptionMenu(EMenuDescriptionId::League, false);
    controller.PlayerDataProgressManager().SetTutorialStateLeagues(ETutorialStateLeagues::Done);
    ServerData::CHitSetLeagueTutorialStateRequest request;
    request.State = ETutorialStateLeagues::Done;
    controller.Hits().Hit(std::move(request), false).Go();
}

void CLeaguesTutorialPhase::AddLock() {
    // `exchange` sets the flag and returns its old value, so repeated calls take one lock and
    // `RemoveLock` gives back just that one.
    if (!std::exchange(locked, true))
        controller.LockUi();
}

void CLeaguesTutorialPhase::RemoveLock() {
    if (std::exchange(locked, false))
        controller.UnlockUi();
}

void CLeaguesTutorialPhase::Dispose() {
    // The slide is stopped first, or it could resume and use the menu after disposal.
    scrollBack.Stop();
    RemoveLock();
}

}  // namespace Brinmoor
