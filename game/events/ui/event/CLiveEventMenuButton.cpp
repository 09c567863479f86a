/*
 * Keeps the HUD button in step with the live event by funnelling nearly everything into Refresh:
 * mode changes, event, currency, level and challenge changes, and the countdown's own callbacks.
 * Refresh works in a fixed order: visibility, banner, countdown, badge, and the later steps depend
 * on the `hidden` flag settled by the first. Init registers the listeners and Dispose takes them
 * back, with `inited` guarding both Refresh and a repeated Dispose. The time comes from the
 * injected provider through Now, so text, badge and tap agree on whether the event has started.
 */
#include "game/events/ui/event/CLiveEventMenuButton.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "engine/ui/CMenuParts.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/graphics/CLiveEventGraphics.h"
#include "game/events/model/CPlayerDataChallenges.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/ui/overlays/CVariableUIController.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "serverdata/protocol/ITimeProvider.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CLiveEventMenuButton)

namespace {

using OrvelEngine::TextOrKey;

}  // namespace

// All times are in seconds, and the start is tested first. With the unlock at 100 and the lock at
// 200, 99 gives "starts in" with 1 s, 100 gives 100 s left, 199 gives 1 s and 200 gives
// "finished".
std::string LiveEventButtonCountdownText(int64_t now, int64_t unlockTime, int64_t lockTime) {
    if (unlockTime - now >= 1)
        return TextOrKey("LiveEvent.Button.StartsIn") + "\n" + SOrvelTimeSpan(unlockTime - now).GetTime();
    if (lockTime - now < 1)
        return TextOrKey("General.Finished");
    return SOrvelTimeSpan(lockTime - now).GetTime();
}

void CLiveEventMenuButton::Construct(CMainMenu& hud, CPlayerDataLiveEventsManager& events,
                                     CMenuManagerGlobal& globalMenus, CGameModeManager& modes,
                                     CPlayerDataChallengesManager& challenges, CPlayerDataCurrencyManager& currencies,
                                     CPlayerDataProgressManager& progress, const ITimeProvider& clock) {
    mainMenu = &hud;
    liveEventsManager = &events;
    menuManager = &globalMenus;
    gameModeManager = &modes;
    challengesManager = &challenges;
    currencyManager = &currencies;
    progressManager = &progress;
    serverTime = &clock;
}

int64_t CLiveEventMenuButton::Now() const {
    return serverTime->GetTime();
}

void CLiveEventMenuButton::Init() {
    if (countdownResizer)
        countdownResizer->Init();
    countdown->Init(
        [this](int64_t) {
            return LiveEventButtonCountdownText(Now(), liveEventsManager->EventUnlockTime(),
                                                liveEventsManager->EventLockTime());
        },
        {this, &CLiveEventMenuButton::CountdownTick}, {this, [this] { Refresh(); }});
    btn = &Owner().Require<Button>();
    CButtonDebugger::OnClickAddListener(*btn, {this, &CLiveEventMenuButton::OpenMenu});
    // Optional: without this element the button shows and hides itself through its own
    // CanvasGroup.
    uiElement = Owner().Get<CVariableUIElement>();
    // Clears earlier registrations, so that a second Init does not make each change refresh twice.
    listening.Stop();
    listening.Add(gameModeManager->OnGameModeChange, this, [this](EGameMode) { Refresh(); });
    listening.Add(liveEventsManager->OnChange, this, [this] { Refresh(); });
    listening.Add(currencyManager->OnChange, this, [this] { Refresh(); });
    listening.Add(progressManager->OnSeenLevelChanged, this, [this](int) { Refresh(); });
    listening.Add(challengesManager->OnChallengeChanged, this,
                  [this](std::shared_ptr<CChallengeDataDecorator>) { Refresh(); });
    // Has to be set before the call below, because Refresh returns at once while it is false.
    inited = true;
    Refresh();
}

// Runs both on an explicit call and from OnDestroy; the flag turns the second run into a no-op.
void CLiveEventMenuButton::Dispose() {
    if (!inited)
        return;
    inited = false;
    listening.Stop();
    if (btn)
        CButtonDebugger::OnClickRemoveListener(*btn, {this, &CLiveEventMenuButton::OpenMenu});
    // The pointer is cleared as the marker is handed back, so a recycled marker cannot be reached
    // from here again.
    if (marker)
        std::exchange(marker, nullptr)->Recycle();
}

void CLiveEventMenuButton::OpenMenu() {
    // The argument means "unlocked": false before the start, which makes the menu open on its
    // challenges.
    menuManager->Open<SOpenLiveEventMenu>(Now() >= liveEventsManager->EventUnlockTime());
}

void CLiveEventMenuButton::Refresh() {
    if (!inited)
        return;
    // 1. Seen only while an event runs, up to its end.
    const bool none = !liveEventsManager->HasEvent() || liveEventsManager->IsExpired();
    // `hidden` remembers the last state applied, so the canvas is touched only on a change. It
    // starts as false: the first Refresh without an event hides the button, and one with an event
    // leaves it as it is.
    if (none && !hidden) {
        if (uiElement)
            uiElement->OverrideHide(true);
        else
            OrvelEngine::CExtension::SetEnableCanvas(Owner().Require<CanvasGroup>(), false);
        hidden = true;
    } else if (!none && hidden) {
        if (uiElement)
            uiElement->OverrideHide(false);
        else
            OrvelEngine::CExtension::SetEnableCanvas(Owner().Require<CanvasGroup>(), true);
        hidden = false;
    }
    // The event's own banner, set again only when another event follows.
    if (!hidden && liveEventsManager->ActiveLiveEvent() != shownEvent) {
        shownEvent = liveEventsManager->ActiveLiveEvent();
        SetLiveEventLooks(Owner());
    }
    // The button keeps its own slot in the right-hand column, whether the league's button shows or not: the
    // league's stands in the bottom group, which slides out another way, so this button in its place would leave
    // its own group and fly across the screen when the HUD makes room for a menu. Nothing else takes this slot.
    // 2. The countdown to the lock.
    countdown->SetTargetTime(liveEventsManager->EventLockTime());
    countdown->SetEnabled(!hidden && !liveEventsManager->IsExpired());
    if (countdownResizer)
        countdownResizer->Resize();
    // 3. The badge.
    if (hidden) {
        // SetMarker is not reached for a hidden button, so its badge has to be given back here.
        if (marker)
            std::exchange(marker, nullptr)->Recycle();
        return;
    }
    // The element can also hide the button in the current game mode; MarkerValue then returns 0.
    // Without an element the button counts as visible.
    const bool visible = !uiElement || uiElement->ShouldBeVisible(gameModeManager->ActiveGameMode());
    mainMenu->MarkerManager().SetMarker([this, visible] { return MarkerValue(visible); }, marker, *markerHolder,
                                        EUiMarkerType::Critical, EUiMarkerTextType::Number);
}

// Sums pass rewards and challenges. With 2 rewards and 3 challenges ready the badge reads 0 before
// the start, 5 while the event runs and 2 after the lock, when only the rewards still count.
int CLiveEventMenuButton::MarkerValue(bool visible) const {
    if (!visible || Now() < liveEventsManager->EventUnlockTime())
        return 0;
    int value = liveEventsManager->RewardsReady();
    if (!liveEventsManager->IsLocked())
        value += challengesManager->ChallengesToClaim(EChallengeType::Event);
    return value;
}

void CLiveEventMenuButton::CountdownTick(int64_t secondsLeft) {
    if (countdownResizer)
        countdownResizer->Resize();
    // The countdown runs to the lock, so the present second is the lock time less what is left.
    // With the unlock at 400 and the lock at 1000 this holds only at 600 s left, the second of the
    // start, when the badge may begin to count.
    if (liveEventsManager->EventLockTime() - secondsLeft == liveEventsManager->EventUnlockTime())
        Refresh();
}

}  // namespace Brinmoor
