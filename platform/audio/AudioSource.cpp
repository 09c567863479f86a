/*
 * Keeps a playback position by the stage's clock and borrows a device voice only while the source
 * is audible. `Advance` moves the position and ends or wraps the sound, while `Voice` works out
 * the settings and starts, adjusts or cuts the voice. Because the position runs on without a
 * voice, a source that becomes audible again resumes where it would have been.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Sound.h"
#include "platform/scene/ComponentType.h"

namespace Platform {
namespace {

constexpr float leastAudibleGain = 0.0002f;
constexpr float slowest = 0.01f;
constexpr float fastest = 100;

}  // namespace

DEFINE_COMPONENT(AudioSource)

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    Stop();
    playing = sound;
    advancedAt = Stage::Current().Times().unscaledNow;
}

void AudioSource::Stop() {
    Silence();
    playing = nullptr;
    position = 0;
}

void AudioSource::OnEnable() {
    Audio::Current().sources.push_back(this);
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisable() {
    // Stops while still registered, which gives the voice back before the audio forgets this
    // source.
    Stop();
    std::erase(Audio::Current().sources, this);
}

// Requires a sound to be playing.
void AudioSource::Advance(bool paused) {
    const double now = Stage::Current().Times().unscaledNow;
    // `advancedAt` moves on even when paused, so the time of a pause is never added later.
    const double elapsed = now - std::exchange(advancedAt, now);
    if (paused)
        return;
    position += elapsed * Speed();
    if (position < playing->Length())
        return;
    if (loop) {
        // At length 10, a position of 10.25 wraps to 0.25, so loops keep time.
        position = std::fmod(position, playing->Length());
        return;
    }
    // The device runs a little behind the clock, and its last samples must not be lost.
    if (voice)
        Audio::Current().device->LetFinish(*std::exchange(voice, std::nullopt));
    Stop();
}

void AudioSource::Voice(AudioDevice& device, const Node* listener) {
    VoiceSettings settings{.gain = std::min(volume, 1.f) * (group ? group->Gain() : 1), .pitch = Speed(), .loop = loop};
    if (spatial) {
        Vec3 offset = Owner().Position();
        // Turns the offset into the listener's own axes; without a listener it stays relative to
        // the world's origin.
        if (listener)
            offset = glm::inverse(listener->Rotation()) * (offset - listener->Position());
        settings.gain *= Attenuation(glm::length(offset));
        settings.direction = offset;
    }

    // Written as a negation so that a NaN gain also silences.
    if (!(settings.gain >= leastAudibleGain))
        Silence();
    else if (voice)
        device.Adjust(*voice, settings);
    else
        voice = device.Start(playing, Position(), settings);
}

void AudioSource::Silence() {
    if (voice)
        Audio::Current().device->Cut(*std::exchange(voice, std::nullopt));
}

float AudioSource::Speed() const {
    return pitch > slowest ? std::min(pitch, fastest) : slowest;
}

// Logarithmic with `minDistance` 1 gives 0.25 at distance 4. Linear from 1 to 5 gives 0.5 at 3. If
// `maxDistance` is not above `minDistance`, neither branch divides by their difference.
float AudioSource::Attenuation(float distance) const {
    if (distance <= minDistance)
        return 1;
    if (rolloff == Rolloff::Linear)
        return distance < maxDistance ? (maxDistance - distance) / (maxDistance - minDistance) : 0;
    return maxDistance > minDistance ? minDistance / std::min(distance, maxDistance) : 1;
}

}  // namespace Platform
