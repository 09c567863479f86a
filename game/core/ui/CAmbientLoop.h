/// A looping sound that a mode plays while it is shown, such as the city's bustle. A loop that stops on its own (every
/// sound stops for a vehicle's live view) is forgotten at once, so that stopping it later never stops the pooled
/// source that plays something else by then.
#pragma once

#include "game/core/resources/CConfigAudioClip.h"
#include "platform/base/Lifetime.h"

namespace OrvelEngine {
class CAudioSourceWrapper;
}

namespace Brinmoor {

class CAudioController;

class CAmbientLoop final : public Platform::Tracked {
public:
    /// The source that plays it, or null when the sound did not play.
    OrvelEngine::CAudioSourceWrapper* Play(CAudioController& audio, EAudioSound sound);
    void Stop();
    bool IsPlaying() const { return source != nullptr; }

private:
    OrvelEngine::CAudioSourceWrapper* source = nullptr;
};

}  // namespace Brinmoor
