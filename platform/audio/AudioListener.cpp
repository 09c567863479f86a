/*
 * Keeps the audio's list of listeners in the order of enabling, so that its last entry is the one
 * that hears.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/Audio.h"
#include "platform/scene/ComponentType.h"

namespace Platform {

DEFINE_COMPONENT(AudioListener)

void AudioListener::OnEnable() {
    Audio::Current().listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Audio::Current().listeners, this);
}

}  // namespace Platform
