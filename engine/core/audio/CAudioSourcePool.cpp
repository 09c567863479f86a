/*
 * Lends out sound sources and takes them back. GetAudioSource looks for a free wrapper and Hand
 * enables it; the caller then gives it a sound, and Cleanup frees it by clearing that sound. No
 * list of free sources is kept: a null sound is what marks one as free. The end of a sound comes
 * from one timer that the wrappers of a pool share, or from a stop request. A source placed in the
 * scene hangs below another node and can die with it, so dead entries are rebuilt when the search
 * meets them.
 */
#include "engine/core/audio/CAudioSourcePool.h"

#include "platform/audio/Sound.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

namespace OrvelEngine {

// The wrapper

void CAudioSourceWrapper::Init(CAudioSourcePool& pool) {
    // Kept so that Cleanup, or a return to the pool holder, can undo the names that the scene
    // placement gives.
    defaultObjectName = Owner().name;
    audioSourcePool = &pool;
    Owner().SetParent(&pool.ParentPoolHolder());
    Source = &Owner().GetOrAdd<AudioSource>();
    // The pool enables a source before it has a sound, so enabling must not start playback by
    // itself.
    Source->playOnEnable = false;
    Source->spatial = false;
    Source->SetEnabled(false);
}

// Has to come before the distance, rolloff and parent setters, which do nothing until the source
// is spatial. With a parent named "Door" and sound 17 the node is called "Door:17".
void CAudioSourceWrapper::Set3DMode(Node& parent, int soundId) {
    Source->spatial = true;
    Owner().SetParent(&parent);
    Owner().SetLocalPosition(Vec3(0));
    Owner().SetLocalRotation(noRotation);
    SetName(fmt::format("{}:{}", parent.name, soundId));
}

// On a source that is not spatial the value is dropped, but the chain of calls goes on.
CAudioSourceWrapper& CAudioSourceWrapper::SetMinDistance(float distance) {
    if (Source->spatial)
        Source->minDistance = distance;
    return *this;
}

CAudioSourceWrapper& CAudioSourceWrapper::SetMaxDistance(float distance) {
    if (Source->spatial)
        Source->maxDistance = distance;
    return *this;
}

CAudioSourceWrapper& CAudioSourceWrapper::SetRolloff(Rolloff mode) {
    if (Source->spatial)
        Source->rolloff = mode;
    return *this;
}

// The world pose is kept, so a playing sound does not jump when its parent changes. Null leaves
// the source spatial; Cleanup still has to reset it.
void CAudioSourceWrapper::SetParentTransform(Node* uiTransform) {
    if (!Source->spatial)
        return;
    if (uiTransform) {
        Owner().SetParent(uiTransform, Keep::WorldPose);
        SetName(uiTransform->name);
    } else {
        Owner().SetParent(&audioSourcePool->ParentPoolHolder(), Keep::WorldPose);
        SetName(defaultObjectName);
    }
}

void CAudioSourceWrapper::CleanupAfterClipEnds(float duration, Callback<CAudioSourceWrapper*> onComplete) {
    // Stored before the early return, so that a loop, which gets no timer, still reports when it
    // is stopped. A callback set earlier is replaced without being called.
    onCleanupComplete = std::move(onComplete);
    if (!IsUsed() || Source->loop)
        return;
    // Pitch changes the playing time: a sound of 3 s at pitch 1.5 is over after 2 s. A duration of
    // 0 is taken as given; only a negative one selects the length.
    const float delay = duration < 0 ? Source->sound->Length() / Source->pitch : duration;
    audioSourcePool->Timer().StopTimer(cleanupTimer);
    cleanupTimer = audioSourcePool->Timer().AddTimer({this, &CAudioSourceWrapper::Cleanup}, delay, false);
}

void CAudioSourceWrapper::StopWhilePlayingMusic(bool forcePersistent) {
    if (CurrentlyPlaying == EAudioType::Music && (forcePersistent || !IsPersistent))
        Cleanup();
}

void CAudioSourceWrapper::StopWhilePlayingSfx(bool forcePersistent) {
    if (CurrentlyPlaying == EAudioType::Sfx && (forcePersistent || !IsPersistent))
        Cleanup();
}

void CAudioSourceWrapper::Cleanup() {
    if (!IsUsed())
        return;
    StopFades();
    // The timer belongs to this sound; left pending it would end the next one on this source.
    audioSourcePool->Timer().StopTimer(std::exchange(cleanupTimer, std::nullopt));
    // Only a spatial source has left the pool holder. Its distances and rolloff go back to fixed
    // values so that the next sound does not inherit them, and it moves to the origin first
    // because the change of parent keeps the world pose.
    if (Source->spatial) {
        Source->minDistance = 1;
        Source->maxDistance = 500;
        Source->rolloff = Rolloff::Logarithmic;
        Owner().SetPosition(Vec3(0));
        Owner().SetParent(&audioSourcePool->ParentPoolHolder(), Keep::WorldPose);
        Source->spatial = false;
    }
    // Cleared before the call, so it cannot run twice for one sound. The sound is still set while
    // the callback and the listeners run, so the pool counts this source as used and they can
    // still read what ended.
    std::exchange(onCleanupComplete, nullptr)(this);
    stoppedPlaying.Invoke(this);
    stoppedPlaying.RemoveAllListeners();
    Source->Stop();
    // From here on IsUsed is false and the pool may hand the source out again.
    Source->sound = nullptr;
    Source->SetEnabled(false);
    SetName(defaultObjectName);
    CurrentlyPlaying = EAudioType::None;
    IsPersistent = false;
}

// The completion action is the last step of a fade routine, so a fade stopped before then does not
// run it.
void CAudioSourceWrapper::StopFades() {
    fadeIn.Stop();
    fadeOut.Stop();
}

void CAudioSourceWrapper::FadeIn(float duration, float targetVolume, Action onComplete) {
    StopFades();
    // Read before the routine starts, because its first step sets the volume to 0.
    const float target = std::isnan(targetVolume) ? Source->volume : std::clamp(targetVolume, 0.0f, 1.0f);
    fadeIn = Start(FadeInRoutine(duration, target, std::move(onComplete)));
}

void CAudioSourceWrapper::FadeOut(float duration, float targetVolume, Action onComplete) {
    StopFades();
    fadeOut = Start(FadeOutRoutine(duration, std::clamp(targetVolume, 0.0f, 1.0f), std::move(onComplete)));
}

Routine CAudioSourceWrapper::FadeInRoutine(float duration, float target, Action onComplete) {
    Source->volume = 0;
    // For a target of 0.8 over 2 s the step is 0.4 per second, so a frame of 0.05 s adds 0.02.
    const float step = target / duration;
    while (Source->volume < target) {
        Source->volume += step * Time::Delta();
        co_await NextFrame();
    }
    // The last frame can overshoot; the exact target is set before the completion action runs.
    Source->volume = target;
    onComplete();
}

Routine CAudioSourceWrapper::FadeOutRoutine(float duration, float target, Action onComplete) {
    const float step = Source->volume / duration;
    while (Source->volume > target) {
        Source->volume -= step * Time::Delta();
        co_await NextFrame();
    }
    Source->volume = target;
    onComplete();
}

// Reached when the node dies, for example together with the scene node it was placed under.
// Listeners are dropped without being told, while a pending completion callback still runs.
void CAudioSourceWrapper::OnDestroy() {
    stoppedPlaying.RemoveAllListeners();
    StopFades();
    std::exchange(onCleanupComplete, nullptr)(this);
}

DEFINE_COMPONENT(CAudioSourceWrapper)

// The pool

CAudioSourcePool::CAudioSourcePool(Node& parentHolder, int initialPoolSize) : parentPoolHolder(parentHolder) {
    timer = &Node::Create("AudioSourcePoolSharedTimer", &parentHolder).Add<CTimer>();
    for (int i = 0; i < initialPoolSize; ++i)
        CreateSource();
}

// Init must follow at once, since the wrapper has no Source until then.
CAudioSourceWrapper& CAudioSourcePool::CreateSource() {
    CAudioSourceWrapper& source = Node::Create("AudioSourcePooledObject").Add<CAudioSourceWrapper>();
    source.Init(*this);
    audioSources.emplace_back(source);
    return source;
}

CAudioSourceWrapper& CAudioSourcePool::Hand(size_t index) {
    if (!audioSources[index] || !audioSources[index]->Source)
        audioSources[index] = &CreateSource();  // the one it replaces died with the node that it was parented to
    lastUsedSourceIndex = index;
    audioSources[index]->EnableAudioSource(true);
    return *audioSources[index];
}

CAudioSourceWrapper& CAudioSourcePool::GetAudioSource() {
    // After the one handed out last, round to it, which is not looked at.
    const auto isFree = [this](size_t index) {
        // A slot whose wrapper or source has died counts as free; Hand puts a new one in its
        // place.
        return !audioSources[index] || !audioSources[index]->Source || !audioSources[index]->IsUsed();
    };
    // With 4 sources and index 1 handed out last, the order is 2, 3, 0. If those are in use the
    // pool grows to 9 and index 4 is returned.
    for (size_t index = lastUsedSourceIndex + 1; index < audioSources.size(); ++index)
        if (isFree(index))
            return Hand(index);
    for (size_t index = 0; index < std::min(lastUsedSourceIndex, audioSources.size()); ++index)
        if (isFree(index))
            return Hand(index);
    const size_t first = audioSources.size();
    for (int i = 0; i < additionalResize; ++i)
        CreateSource();
    audioSources[first]->EnableAudioSource(true);
    lastUsedSourceIndex = audioSources.size();
    return *audioSources[first];
}

}  // namespace OrvelEngine
