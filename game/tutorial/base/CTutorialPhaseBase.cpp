/*
 * Opens the commentator, frames targets and writes states for a tutorial's steps, keeping the
 * controller's UI and camera locks in line with them. Each wait is tied to an object in `holds`,
 * and destroying that object cancels the listener, timer or queued start bound to it. Opening a
 * commentator chains such waits: lock, delay, menu request, open end, text. `holdsCommentatorLock`
 * records whether that chain still owes an unlock, so that its several ends, StopStep included,
 * release the UI once.
 */
#include "game/tutorial/base/CTutorialPhaseBase.h"

#include "engine/core/CComponentTimerExtensions.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/tutorial/base/CTutorialControllerBase.h"
#include "game/ui/tutorial/CTutorialHighlight.h"
#include "game/ui/tutorial/CTutorialTextTooltip.h"

#include <algorithm>

namespace Brinmoor {

namespace {

/// How long the highlight takes to fade in.
constexpr float highlightBlendSeconds = 0.3f;

}  // namespace

bool CTutorialPhaseCommon::IsAnyDispatcherDone() const {
    return base->DispatchersManager().DispatchersToCollectCount() > 0;
}

EGlobalMenuId CTutorialPhaseCommon::GetCommentatorMenu(bool showOnLeftSideOfScreen) {
    // Opening, re-texting and closing all map their side flag here, so a step passes the same
    // value to each: true picks TutorialCommentatorRight in all three.
    return showOnLeftSideOfScreen ? EGlobalMenuId::TutorialCommentatorRight : EGlobalMenuId::TutorialCommentatorLeft;
}

void CTutorialPhaseCommon::OpenCommentator(const std::string& langKey, bool showOnLeftSideOfScreen,
                                           ETutorialBubblePosition bubbleType, Platform::Action onComplete,
                                           ETutorialVoice soundId, Platform::Action onOpenStart, float delay) {
    // No touch reaches the UI until the commentator has opened and shows its text. Every way the opening can end
    // without that (refused, no menu, closed first, the step stopped) lets the UI go too.
    base->LockUi();
    // Set before the delay begins, so that a StopStep during the wait finds a lock to give back.
    holdsCommentatorLock = true;
    const EGlobalMenuId id = GetCommentatorMenu(showOnLeftSideOfScreen);
    After(delay, [this, id, langKey, bubbleType, onComplete, soundId, onOpenStart] {
        // The timer's own hold is already forgotten here, so the request gets a new one. Both
        // callbacks share it: whichever runs first forgets it, which ends the other.
        const HoldId opening = NewHoldId();
        base->MenuManagerGlobal().OpenMenu<CUiMenuTutorialCommentator>(
            int(id),
            Platform::Callback<CUiMenuTutorialCommentator*>(
                opening,
                [this, opening, langKey, bubbleType, onComplete, soundId,
                 onOpenStart](CUiMenuTutorialCommentator* menu) {
                    Forget(opening);
                    OnCommentatorOpenStart(menu, langKey, bubbleType, onComplete, soundId, onOpenStart);
                }),
            Platform::Action(opening, [this, opening] {
                Forget(opening);
                ReleaseCommentatorLock();
            }));
    });
}

void CTutorialPhaseCommon::OnCommentatorOpenStart(CUiMenuTutorialCommentator* menu, std::string langKey,
                                                  ETutorialBubblePosition bubbleType, Platform::Action onComplete,
                                                  ETutorialVoice soundId, Platform::Action onOpenStart) {
    if (!menu) {
        ReleaseCommentatorLock();
        return;
    }
    const Platform::Ref<CUiMenuTutorialCommentator> commentator = *menu;
    // Covers a menu that starts to close before it has finished opening. The open-end listener
    // drops it, so an ordinary close later does not reach it.
    const HoldId closedFirst = ListenOnce(menu->OnMenuCloseStart, [this] { ReleaseCommentatorLock(); });
    ListenOnce(menu->OnMenuOpenEnd, [this, commentator, closedFirst, langKey, bubbleType, onComplete, soundId] {
        Forget(closedFirst);
        // Cleared along with the unlock, so that a later StopStep does not unlock the UI again
        // after another step has locked it.
        holdsCommentatorLock = false;
        base->UnlockUi();
        if (commentator)
            commentator->SetText(langKey, bubbleType, onComplete, soundId);
    });
    if (onOpenStart)
        onOpenStart();
}

void CTutorialPhaseCommon::ReleaseCommentatorLock() {
    if (!holdsCommentatorLock)
        return;
    holdsCommentatorLock = false;
    base->UnlockUi();
}

void CTutorialPhaseCommon::SetCommentatorText(const std::string& langKey, bool isOnRightSideOfScreen,
                                              ETutorialBubblePosition bubbleType, Platform::Action onComplete,
                                              ETutorialVoice soundId) {
    if (auto* menu = base->MenuManagerGlobal().GetExistingMenu<CUiMenuTutorialCommentator>(
            int(GetCommentatorMenu(isOnRightSideOfScreen))))
        menu->SetText(langKey, bubbleType, std::move(onComplete), soundId);
}

void CTutorialPhaseCommon::CloseCommentator(bool isOnRightSideOfScreen) {
    base->MenuManagerGlobal().CloseMenu(int(GetCommentatorMenu(isOnRightSideOfScreen)));
    if (CTutorialTextTooltipsPool* tooltips = base->TooltipsPool())
        tooltips->ClearAllTooltips();
}

void CTutorialPhaseCommon::ShowTutorialHighlight(Platform::RectTransform* targetRect, Platform::Vec2 sizeOffset,
                                                 float delay, Platform::Vec2 positionOffset) {
    // Locked even when the HUD has no highlight, so a show needs its HideTutorialHighlight in that
    // case too.
    base->LockCamera();
    if (CTutorialHighlight* highlight = base->TutorialHighlight())
        highlight->ShowAt(targetRect, sizeOffset, positionOffset, delay, highlightBlendSeconds);
    if (CTutorialTextTooltipsPool* tooltips = base->TooltipsPool())
        tooltips->ClearAllTooltips();
}

void CTutorialPhaseCommon::HideTutorialHighlight(float blendTime) {
    base->UnlockCamera();
    if (CTutorialHighlight* highlight = base->TutorialHighlight())
        highlight->Disable(blendTime);
    if (CTutorialTextTooltipsPool* tooltips = base->TooltipsPool())
        tooltips->ClearAllTooltips();
}

void CTutorialPhaseCommon::SetTutorialState(ServerData::ETutorialState state) {
    base->PlayerDataProgressManager().SetTutorialState(state);
}

void CTutorialPhaseCommon::SetTutorialState(ServerData::ETutorialStateVehicleUpgrade state) {
    base->PlayerDataProgressManager().SetTutorialStateStateVehicleUpgrade(state);
}

CTutorialPhaseCommon::CHold& CTutorialPhaseCommon::NewHold() {
    // Held by pointer because the address is the hold's id and what callbacks are bound to: it
    // must not move when the vector grows.
    return *holds.emplace_back(std::make_unique<CHold>());
}

CTutorialPhaseCommon::HoldId CTutorialPhaseCommon::NewHoldId() {
    return &NewHold();
}

CTutorialPhaseCommon::HoldId CTutorialPhaseCommon::After(float seconds, std::function<void()> function) {
    CHold& hold = NewHold();
    OrvelEngine::CComponentTimerExtensions::Timer(
        *base,
        Platform::Action(&hold,
                         [this, held = &hold, function = std::move(function)] {
                             // Forget destroys the hold that this action is bound to, so the
                             // function is copied to the stack first and runs from there.
                             // Forgetting before the call means that HoldCount no longer includes
                             // this wait while the function runs.
                             const std::function<void()> keep = function;
                             Forget(held);
                             keep();
                         }),
        seconds);
    return &hold;
}

CTutorialPhaseCommon::HoldId CTutorialPhaseCommon::WhenAllMenusClosed(std::function<void()> function) {
    CHold& hold = NewHold();
    base->BindToOnAllMenusClosed(Platform::Action(&hold, [this, held = &hold, function = std::move(function)] {
        const std::function<void()> keep = function;
        Forget(held);
        keep();
    }));
    return &hold;
}

Platform::Action CTutorialPhaseCommon::Held(HoldId hold, std::function<void()> function) {
    return Platform::Action(hold, std::move(function));
}

void CTutorialPhaseCommon::Forget(HoldId hold) {
    // An id that is null or already forgotten matches nothing. Ids are bare addresses that a later
    // hold may reuse, so a stored id should be cleared once its hold has gone.
    std::erase_if(holds, [hold](const std::unique_ptr<CHold>& held) { return held.get() == hold; });
}

void CTutorialPhaseCommon::StopStep() {
    // Goes first: the callbacks that would have released the commentator's lock end here, and the
    // flag they leave set makes the call below do it.
    holds.clear();
    // A commentator still opening will not show its text now: its lock goes with the step.
    ReleaseCommentatorLock();
}

}  // namespace Brinmoor
