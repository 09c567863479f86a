/*
 * Shows, plays and hides the lock through one clip player and one routine. `PlayUnlockAnim` starts
 * `Unlock`, which waits out the clip, hides the object and then reports; `Rewind` and `OnDisable`
 * stop it early. `playRoutine` tells all of them whether an unlock is under way, and `Init` must
 * run before the object is shown or hidden.
 */
#include "game/ui/effects/CUiLockAnim.h"

#include "game/core/resources/CAudioController.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiLockAnim)

void CUiLockAnim::Init() {
    gObject = &Owner();
    anim->SetEnabled(false);
}

bool CUiLockAnim::IsPlaying() const {
    // True whenever the clip player is enabled, so also after `Rewind`, not just during an unlock.
    return anim->IsEnabled();
}

void CUiLockAnim::ShowFirstFrame() {
    anim->Sample({}, 0);
}

void CUiLockAnim::SetEnabled(bool state, bool forceRebind) {
    anim->SetEnabled(state);
    if (forceRebind)
        ShowFirstFrame();
}

void CUiLockAnim::SetActiveObject(bool state, bool forceRebind) {
    gObject->SetActive(state);
    SetEnabled(state, forceRebind);
}

void CUiLockAnim::PlayUnlockAnim(Platform::Action onComplete) {
    if (playRoutine.IsRunning())
        return;
    SetActiveObject(true, false);
    if (gObject->IsActive())
        playRoutine = Start(Unlock(std::move(onComplete)));
}

Platform::Routine CUiLockAnim::Unlock(Platform::Action onComplete) {
    if (audio)
        audio->PlayClip(EAudioSound::Unlock);
    anim->Play();
    co_await Platform::WaitSeconds(anim->Length());
    // Cleared before hiding, so that an `OnDisable` caused by the hiding finds no routine to stop
    // and `onComplete` is still reached.
    playRoutine = {};
    SetActiveObject(false, false);
    if (onComplete)
        onComplete();
}

void CUiLockAnim::OnDisable() {
    // An unlock cut short by the item's menu closing ends without its callback.
    if (playRoutine.IsRunning()) {
        playRoutine.Stop();
        if (gObject)
            SetActiveObject(false, false);
    }
}

void CUiLockAnim::Rewind() {
    if (playRoutine.IsRunning()) {
        playRoutine.Stop();
        ShowFirstFrame();
        anim->Stop();
    }
    SetActiveObject(true, false);
    ShowFirstFrame();
}

}  // namespace Brinmoor
