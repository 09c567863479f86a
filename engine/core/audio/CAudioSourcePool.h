/// Pooled audio sources. Each plays one sound at a time and is handed back by cleaning up after it: at the end of a
/// sound that does not loop, or when it is stopped.
#pragma once

#include "engine/core/CTimer.h"
#include "engine/core/audio/IAudioSourceHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Node.h"

#include <optional>

namespace OrvelEngine {

class CAudioSourcePool;

class CAudioSourceWrapper : public Component, public IAudioSourceHandler {
public:
    void Init(CAudioSourcePool& pool);

    CEvent<IAudioSourceHandler*>& OnStoppedPlaying() override { return stoppedPlaying; }
    /// Cleans up; a free source does nothing.
    void StopPlaying() override { Cleanup(); }
    void FadeIn(float duration, float targetVolume = NAN, Action onComplete = nullptr) override;
    void FadeOut(float duration, float targetVolume = 0, Action onComplete = nullptr) override;
    /// Clean up when playing music, and either forced or not persistent.
    virtual void StopWhilePlayingMusic(bool forcePersistent);
    virtual void StopWhilePlayingSfx(bool forcePersistent);

    /// Has a sound.
    bool IsUsed() const { return Source && Source->sound; }
    void EnableAudioSource(bool state) { Source->SetEnabled(state); }
    /// Heard from below `parent`, named after it and the sound.
    void Set3DMode(Node& parent, int soundId);
    CAudioSourceWrapper& SetMinDistance(float distance);
    CAudioSourceWrapper& SetMaxDistance(float distance);
    CAudioSourceWrapper& SetRolloff(Rolloff mode);
    /// Only while spatial: below the transform, which lends its name; null goes back to the pool.
    void SetParentTransform(Node* uiTransform);
    void SetName(std::string name) { Owner().name = std::move(name); }
    void SetIsPersistent(bool state) { IsPersistent = state; }
    void SetMaxRecommendedVolume() { CurrentMaxRecommendedVolume = Source->volume; }
    /// After `duration` seconds of real time, or the sound's length when it is negative; a loop only when stopped.
    void CleanupAfterClipEnds(float duration, Callback<CAudioSourceWrapper*> onComplete);

    AudioSource* Source = nullptr;
    EAudioType CurrentlyPlaying = EAudioType::None;
    /// The volume the sound began with.
    float CurrentMaxRecommendedVolume = 1;
    /// Survives stop-all requests that are not forced. Reset by every clean-up.
    bool IsPersistent = false;

private:
    void OnDestroy() override;
    void Cleanup();
    void StopFades();
    Routine FadeInRoutine(float duration, float target, Action onComplete);
    Routine FadeOutRoutine(float duration, float target, Action onComplete);

    COMPONENT(CAudioSourceWrapper, Component)

    CEvent<IAudioSourceHandler*> stoppedPlaying;
    std::string defaultObjectName;
    CAudioSourcePool* audioSourcePool = nullptr;
    RoutineHandle fadeIn;
    RoutineHandle fadeOut;
    Callback<CAudioSourceWrapper*> onCleanupComplete;
    /// The clean-up of the sound that plays now, so that an early stop can cancel it.
    std::optional<Guid> cleanupTimer;
};

class CAudioSourcePool {
public:
    static constexpr int additionalResize = 5;

    CAudioSourcePool(Node& parentHolder, int initialPoolSize);

    /// A free source, enabled. Grows when there is none.
    CAudioSourceWrapper& GetAudioSource();

    Node& ParentPoolHolder() const { return *parentPoolHolder; }
    CTimer& Timer() const { return *timer; }
    size_t Size() const { return audioSources.size(); }
    CAudioSourceWrapper* At(size_t index) const { return audioSources.at(index).Get(); }

private:
    CAudioSourceWrapper& CreateSource();
    CAudioSourceWrapper& Hand(size_t index);

    Ref<Node> parentPoolHolder;
    Ref<CTimer> timer;
    std::vector<Ref<CAudioSourceWrapper>> audioSources;
    size_t lastUsedSourceIndex = 0;
};

}  // namespace OrvelEngine
