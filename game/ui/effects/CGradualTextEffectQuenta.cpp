#include "game/ui/effects/CGradualTextEffectQuenta.h"

#include "game/core/resources/CAudioController.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CGradualTextEffectQuenta)

Platform::Routine CGradualTextEffectQuenta::PlayAnim(std::function<void()> onComplete) {
    StopSound();
    if (audio) {
        sound = &audio->PlayClip(EAudioSound::TextType, true);
        sound->OnStoppedPlaying().AddListener(this, &CGradualTextEffectQuenta::OnSoundStopped);
    }
    // A reveal that is stopped or reset before its end takes its sound with it.
    struct SStopAtEnd {
        CGradualTextEffectQuenta* effect;
        ~SStopAtEnd() { effect->StopSound(); }
    } stopAtEnd{this};
    co_await CGradualTextEffect::PlayAnim(std::move(onComplete));
}

void CGradualTextEffectQuenta::StopSound() {
    if (!sound)
        return;
    OrvelEngine::IAudioSourceHandler* playing = std::exchange(sound, nullptr);
    playing->OnStoppedPlaying().RemoveListener(this, &CGradualTextEffectQuenta::OnSoundStopped);
    playing->StopPlaying();
}

void CGradualTextEffectQuenta::OnSoundStopped(OrvelEngine::IAudioSourceHandler* stopped) {
    if (stopped == sound)
        sound = nullptr;
}

}  // namespace Brinmoor
