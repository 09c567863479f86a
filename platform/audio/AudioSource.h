/// Plays one sound at a time. Its fields may change while it plays, and are heard at the end of the frame. It keeps
/// time by the stage's unscaled clock, so it behaves the same with a device and without one.
#pragma once

#include "platform/base/Enum.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>

namespace Platform {

class AudioDevice;
class MixerGroup;
class Sound;

/// How a spatial source fades beyond `minDistance`. `Logarithmic` halves as the distance doubles, and no further beyond
/// `maxDistance`; `Linear` falls to silence there.
ENUM(Rolloff, Logarithmic = 0, Linear = 1);

class AudioSource : public Component {
public:
    /// Starts `sound` from its beginning; without one it only stops. A source that is not active and enabled does not
    /// play, and warns. Disabling it stops it.
    void Play();
    void Stop();
    /// Also true while all audio is paused.
    bool IsPlaying() const { return playing != nullptr; }
    /// How far into the sound it is, in the sound's own seconds; 0 when it is not playing.
    float Position() const { return static_cast<float>(position); }

    /// Takes effect with the next `Play`.
    std::shared_ptr<Sound> sound;
    /// Null passes by the mixer.
    std::shared_ptr<MixerGroup> group;
    /// From 0 to 1.
    float volume = 1;
    /// 2 is an octave higher and takes half as long.
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

    /// Whether it is heard from where its node is. The three fields below count only then.
    bool spatial = false;
    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;

private:
    friend class Audio;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(bool paused);
    void Voice(AudioDevice& device, const Node* listener);
    void Silence();
    float Speed() const;
    float Attenuation(float distance) const;

    COMPONENT(AudioSource, Component, sound, group, volume, pitch, loop, playOnEnable, spatial, rolloff, minDistance,
              maxDistance)

    std::shared_ptr<const Sound> playing;
    double position = 0;
    double advancedAt = 0;
    /// Held only while there is something to hear.
    std::optional<size_t> voice;
};

}  // namespace Platform
