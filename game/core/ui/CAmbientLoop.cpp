/*
 * Keeps hold of at most one looping source, from the call that starts it until it stops.
 */
#include "game/core/ui/CAmbientLoop.h"

#include "game/core/resources/CAudioController.h"

#include <utility>

namespace Brinmoor {

using OrvelEngine::CAudioSourceWrapper;
using OrvelEngine::IAudioSourceHandler;

CAudioSourceWrapper* CAmbientLoop::Play(CAudioController& audio, EAudioSound sound) {
    // Without this, an earlier loop would play on with nothing left pointing to it.
    Stop();
    source = dynamic_cast<CAudioSourceWrapper*>(&audio.PlayClip(sound, true));
    if (source)
        source->OnStoppedPlaying().AddListener(this, [this](IAudioSourceHandler*) { source = nullptr; });
    return source;
}

void CAmbientLoop::Stop() {
    if (CAudioSourceWrapper* const playing = std::exchange(source, nullptr)) {
        // Unsubscribed first, so a stop made here does not call the listener.
        playing->OnStoppedPlaying().RemoveListenersOf(*this);
        playing->StopPlaying();
    }
}

}  // namespace Brinmoor
