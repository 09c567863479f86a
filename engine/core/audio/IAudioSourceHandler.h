/// The handle of a sound that was asked to play. When nothing was played it is a placeholder, whose fades complete at
/// once and whose end is reported in the next frame.
#pragma once

#include "engine/base/CEvent.h"
#include "platform/base/Enum.h"

#include <cmath>

namespace OrvelEngine {

ENUM(EAudioType, None = 0, Sfx = 1, Music = 2);

class IAudioSourceHandler {
public:
    virtual ~IAudioSourceHandler() = default;

    /// Raised once, when the sound stops.
    virtual CEvent<IAudioSourceHandler*>& OnStoppedPlaying() = 0;
    virtual void StopPlaying() = 0;
    /// A NaN target is the volume that the sound has now.
    virtual void FadeIn(float duration, float targetVolume = NAN, Action onComplete = nullptr) = 0;
    virtual void FadeOut(float duration, float targetVolume = 0, Action onComplete = nullptr) = 0;
};

class CEmptyAudioSourceHandler final : public IAudioSourceHandler {
public:
    CEvent<IAudioSourceHandler*>& OnStoppedPlaying() override { return stopped; }
    void StopPlaying() override {}
    void FadeIn(float, float, Action onComplete) override { onComplete(); }
    void FadeOut(float, float, Action onComplete) override { onComplete(); }

private:
    CEvent<IAudioSourceHandler*> stopped;
};

}  // namespace OrvelEngine
