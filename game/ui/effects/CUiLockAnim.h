/// A padlock over a locked item, which plays its unlock clip once when the item unlocks and then goes.
#pragma once

#include "platform/base/Callback.h"
#include "platform/scene/Node.h"

namespace Platform {
class ClipPlayer;
}

namespace Brinmoor {

class CAudioController;

class CUiLockAnim : public Platform::Component {
public:
    /// Without the audio controller the padlock opens silently.
    void Construct(CAudioController* audioController) { audio = audioController; }
    void Init();
    bool IsPlaying() const;
    /// `forceRebind` shows the clip's first frame: the closed padlock.
    void SetEnabled(bool state, bool forceRebind);
    void SetActiveObject(bool state, bool forceRebind);
    /// Once: a second call while the first plays is ignored, and its `onComplete` is not called. Nothing plays on
    /// an object that is not shown.
    void PlayUnlockAnim(Platform::Action onComplete);
    /// Back to the closed padlock, stopping an unlock.
    void Rewind();

    Platform::Ref<Platform::ClipPlayer> anim;

private:
    void OnDisable() override;
    Platform::Routine Unlock(Platform::Action onComplete);
    void ShowFirstFrame();

    COMPONENT(CUiLockAnim, Platform::Component, anim)

    CAudioController* audio = nullptr;
    Platform::Node* gObject = nullptr;
    Platform::RoutineHandle playRoutine;
};

}  // namespace Brinmoor
