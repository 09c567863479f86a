/*
 * Adds a level lock to the plain tab button, with a padlock that opens in an animation. The
 * subclass supplies the opening level, and comparing it with the player's level gives isLocked,
 * from which Refresh derives the button's state and SetState the padlock's. Level-ups are listened
 * to while the tab is locked, and a change of language rewrites the padlock's words. The padlock
 * is left alone until SetAnimationsEnabled turns it on, so an unlock that happens with the menu
 * closed is played at the next opening.
 */
#include "game/ui/tabs/CLockedTabButton.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataCustomFlags.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/effects/CUiLockAnim.h"
#include "platform/base/Format.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <span>
#include <string>
#include <utility>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::ECustomPlayerData;

namespace {

/// Empty where there is no translation, as in a test without one.
using OrvelEngine::TextOrEmpty;

}  // namespace

void CLockedTabButton::Init(CTabMenuBase& menu, int index) {
    // The plain Init already calls the SetLocked and SetState overridden here, on a first run with
    // unlockLevel still 0. InitLock has to follow, to read the real level and work out the state
    // again.
    CTabButton::Init(menu, index);
    InitLock();
}

void CLockedTabButton::InitLock() {
    if (lockAnim)
        lockAnim->Init();
    SetUnlockLevel();
    Refresh();
    // A locked tab implies that progress is set, since SetLocked gives false without it. IsOn
    // keeps a repeated InitLock from listening twice.
    if (isLocked && !listeningToLevel.IsOn())
        listeningToLevel.Add(progress->OnLevelChanged, this, &CLockedTabButton::OnLevelUp);
    // The flag is raised just when a translation exists, so a later InitLock can still subscribe
    // if there was none at first.
    if (OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
        translation && !std::exchange(observingLanguage, true))
        translation->OnLanguageChanged.AddListener(this, [this](OrvelEngine::CTranslation&) { OnLanguageChanged(); });
}

void CLockedTabButton::OnDestroy() {
    CTabButton::OnDestroy();
    listeningToLevel.Stop();
    if (std::exchange(observingLanguage, false))
        if (OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance())
            translation->OnLanguageChanged.RemoveListenersOf(*this);
}

void CLockedTabButton::SetUnlockLevel() {
    unlockLevel = TabUnlockLevel();
    if (lockedText) {
        const FormatArgument level[] = {unlockLevel};
        lockedText->SetText(TextOrEmpty(LockedTextKey(), level));
    }
    SetLocked();
}

void CLockedTabButton::SetLocked() {
    // The opening level itself is enough: for a tab of level 5, level 4 is locked and level 5 is
    // open. Without progress the tab counts as open.
    isLocked = progress && progress->Level() < unlockLevel;
}

void CLockedTabButton::Refresh() {
    SetState(isLocked                           ? ETabMenuState::Locked
             : State() == ETabMenuState::Active ? ETabMenuState::Active
                                                : ETabMenuState::Inactive);
}

void CLockedTabButton::SetState(ETabMenuState state) {
    CTabButton::SetState(state);
    // A running opening owns the padlock's canvas, so a state change during it, such as a tap on
    // the tab, changes the button but does not cut the animation short.
    if (!animationsEnabled || !lockedCG || unlockTween.IsActive())
        return;
    const ECustomPlayerData seen = TabUnlockSeenFlag();
    if (state == ETabMenuState::Locked)
        SetEnableCanvas(*lockedCG, true);
    else if (seen == ECustomPlayerData::None || customFlags->GetValueBool(seen))
        SetEnableCanvas(*lockedCG, false);
    else
        PlayUnlockAnimation(seen);
}

void CLockedTabButton::SetAnimationsEnabled(bool state) {
    // The flag changes before the tween is completed, so a Refresh set off by the completion finds
    // animations off and starts no new opening. The Refresh below brings the padlock up to date
    // when they are turned on.
    animationsEnabled = state;
    if (!state && unlockTween.IsActive())
        unlockTween.Complete();
    Refresh();
}

void CLockedTabButton::PlayUnlockAnimation(ECustomPlayerData seenFlag) {
    // The tab is unlocked by now and its padlock may be hidden, so it is shown again for the fade
    // to start from.
    SetEnableCanvas(*lockedCG, true);
    Sequence sequence = Sequence(*this)
                            .InsertCallback(0.05f, {this,
                                                    [this, seenFlag] {
                                                        // Remembered near the start instead of at the end,
                                                        // so an opening that is cut off later does not play
                                                        // again.
                                                        if (!customFlags->GetValueBool(seenFlag))
                                                            customFlags->SetBool(seenFlag, true);
                                                    }})
                            .AppendInterval(0.5f)
                            .AppendCallback({this,
                                             [this] {
                                                 // The lock's own animation has the 0.7 seconds that
                                                 // follow before the padlock fades over half a
                                                 // second.
                                                 if (lockAnim)
                                                     lockAnim->PlayUnlockAnim({});
                                             }})
                            .AppendInterval(0.7f)
                            .Append(Tweens::FadeTo(*lockedCG, 0, 0.5f));
    if (icon)
        for (int punch = 0; punch < 2; ++punch)
            sequence = sequence.Append(
                Tweens::PunchScale(*icon, Vec3(0.1f, 0.1f, 0.1f), 0.5f, {.vibrato = 0, .elasticity = 1}));
    // Ends the two punches at exactly normal size.
    if (icon)
        sequence = sequence.Append(Tweens::Scale(*icon, Vec3(1), 0.1f));
    // Once over, the button shows its state again; the seen flag now hides the padlock.
    unlockTween = sequence.OnComplete({this, &CLockedTabButton::Refresh});
}

void CLockedTabButton::OnLevelUp(int) {
    // The level is read again from progress, so the event's argument is not needed. A tab of level
    // 7 goes on listening through levels 5 and 6 and stops at 7.
    SetLocked();
    Refresh();
    if (!isLocked)
        listeningToLevel.Stop();
}

void CLockedTabButton::ShowTooltipOnTabLocked() {
    const FormatArgument level[] = {unlockLevel};
    CUiSimpleTooltip::ShowMain("ShopMenu.TabLockedTooltip", level);
    // The level display shows what the tab waits for.
    if (pulse)
        pulse->Pulse(EPulseTarget::Level);
}

}  // namespace Brinmoor
