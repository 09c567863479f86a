/// The letter-by-letter reveal with the game's typing sound under it, looped while the letters come.
#pragma once

#include "engine/render/CGradualTextEffect.h"

namespace OrvelEngine {
class IAudioSourceHandler;
}

namespace Brinmoor {

class CAudioController;

class CGradualTextEffectQuenta : public OrvelEngine::CGradualTextEffect {
public:
    /// Without the audio controller the reveal is silent.
    void Construct(CAudioController* audioController) { audio = audioController; }
    bool IsTyping() const { return sound != nullptr; }

protected:
    Platform::Routine PlayAnim(std::function<void()> onComplete) override;

private:
    void OnDisable() override { StopSound(); }
    void StopSound();
    void OnSoundStopped(OrvelEngine::IAudioSourceHandler* stopped);

    COMPONENT(CGradualTextEffectQuenta, CGradualTextEffect)

    CAudioController* audio = nullptr;
    /// The looped typing sound while it plays; its source goes back to the pool when it stops.
    OrvelEngine::IAudioSourceHandler* sound = nullptr;
};

}  // namespace Brinmoor
