/// Plays sounds by identifier on pooled sources, routes them to the music or the effects group of the mixer, and keeps
/// the master, music and effects levels as the mixer's decibel parameters. A sound that cannot or may not play gives
/// the placeholder handler.
#pragma once

#include "engine/core/audio/CAudioSourcePool.h"
#include "engine/core/audio/CConfigAudioClip.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioMixer.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Time.h"

#include <cmath>
#include <map>
#include <set>

namespace OrvelEngine {

// A play that names neither value leaves the source's own persistence setting as it is.
ENUM(EAudioState, NonPersistent = 0, Persistent = 1);

/// Linear volume and decibels, with silence at -80 dB.
struct CAudioLevels {
    // 0 dB gives 1, -20 dB gives 0.1 and -80 dB gives 0.0001, so a muted level reads as nearly 0,
    // not exactly 0.
    static float DecibelsToLinear(float decibels) { return std::pow(10.0f, decibels / 20); }
    // Zero is handled apart because its logarithm is minus infinity. 1 gives 0 dB, and 0.5 gives
    // about -6 dB.
    static float LinearToDecibels(float linear) { return linear == 0 ? -80.0f : 20 * std::log10(linear); }
    static float ClampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }
};

// A play passes its checks, takes a source from the pool, subscribes it to the stop event of its
// type and starts the clip. The cleanup callback handed to the source later undoes the
// subscription and the bookkeeping. TSound must allow a static_cast to int, which 3D plays use.
template <class TSound, class TConfig>
    requires std::derived_from<TConfig, CConfigAudioClipFoundationBase<TSound>>
class CAudioControllerBase : public Component, public CAudioLevels {
public:
    // These three names must match the parameters that the mixer exposes, since levels are written
    // and read by name alone.
    static constexpr std::string_view ExposedMasterGroupVolumeParameter = "MasterVolume";
    static constexpr std::string_view ExposedMusicGroupVolumeParameter = "MusicVolume";
    static constexpr std::string_view ExposedSfxGroupVolumeParameter = "SfxVolume";

    /// Before the first play.
    virtual void Init() { audioSourcePool.emplace(*poolHolder, poolSize); }
    /// From 0 to 1.
    virtual float GetSystemVolume() { return 1; }
    /// Null for a sound without configuration.
    virtual std::shared_ptr<TConfig> GetAudioClip(TSound sound) = 0;

    /// `duration` in seconds overrides the length of the play; -1 for none.
    IAudioSourceHandler& PlayClip(TSound sound, bool loop = false, float duration = -1) {
        return Play(sound, std::nullopt, nullptr, loop, duration);
    }
    IAudioSourceHandler& PlayClip(TSound sound, EAudioState audioState, bool loop = false, float duration = -1) {
        return Play(sound, audioState, nullptr, loop, duration);
    }
    IAudioSourceHandler& PlayClip3D(TSound sound, Node& parentTransform, bool loop = false, float duration = -1) {
        return Play(sound, std::nullopt, &parentTransform, loop, duration);
    }
    IAudioSourceHandler& PlayClip3D(TSound sound, EAudioState audioState, Node& parentTransform, bool loop = false,
                                    float duration = -1) {
        return Play(sound, audioState, &parentTransform, loop, duration);
    }

    // Searches by value, because the map is keyed by source and one sound may be playing on
    // several.
    bool IsMusicPlaying(TSound sound) const {
        return std::ranges::any_of(MusicPlayingAudioSourcesDb,
                                   [&](const auto& entry) { return entry.second == sound; });
    }

    void StopAll(bool forcePersistent) {
        StopAllMusic(forcePersistent);
        StopAllSfx(forcePersistent);
    }
    // Only raises the event; the flag is passed on to the sources subscribed in Play, which do the
    // stopping themselves.
    void StopAllMusic(bool forcePersistent) { onAllMusicStopped.Invoke(forcePersistent); }
    void StopAllSfx(bool forcePersistent) { onAllSfxStopped.Invoke(forcePersistent); }

    void SetGlobalVolume(float volume) { SetLevel(ExposedMasterGroupVolumeParameter, volume); }
    void SetMusicVolume(float volume) { SetLevel(ExposedMusicGroupVolumeParameter, volume); }
    void SetSfxVolume(float volume) { SetLevel(ExposedSfxGroupVolumeParameter, volume); }
    float GetGlobalVolume() const { return LevelOf(ExposedMasterGroupVolumeParameter); }
    float GetMusicVolume() const { return LevelOf(ExposedMusicGroupVolumeParameter); }
    float GetSfxVolume() const { return LevelOf(ExposedSfxGroupVolumeParameter); }
    // Writes the same parameter as SetGlobalVolume, so muting replaces the level set there, and
    // unmuting gives 0 dB, a linear 1. The music and effects variants work alike on their own
    // parameters.
    void MuteAll(bool mute) { mixer->SetDecibels(ExposedMasterGroupVolumeParameter, mute ? -80.0f : 0.0f); }
    void MuteAllMusic(bool mute) { mixer->SetDecibels(ExposedMusicGroupVolumeParameter, mute ? -80.0f : 0.0f); }
    void MuteAllSfx(bool mute) { mixer->SetDecibels(ExposedSfxGroupVolumeParameter, mute ? -80.0f : 0.0f); }

    void SetOverrideAudioClips(TSound sound, std::vector<std::shared_ptr<Sound>> clips) {
        if (const std::shared_ptr<TConfig> config = GetAudioClip(sound))
            config->SetOverrideAudioClips(std::move(clips));
    }
    void PauseAudioListener(bool pause) { Audio::Current().SetPaused(pause); }

    // Levels up to 0.01, about -40 dB, count as silent, which covers the 0.0001 read back from -80
    // dB. The system volume and the master level silence every type; beyond them, only the type's
    // own group counts.
    bool IsSoundTypeMuted(EAudioType type) {
        const auto silent = [this](std::string_view parameter) { return std::abs(LevelOf(parameter)) <= 0.01f; };
        if (std::abs(GetSystemVolume()) < 0.000001f || silent(ExposedMasterGroupVolumeParameter))
            return true;
        if (type == EAudioType::Sfx)
            return silent(ExposedSfxGroupVolumeParameter);
        return type == EAudioType::Music && silent(ExposedMusicGroupVolumeParameter);
    }

    std::shared_ptr<AudioMixer> mixer;
    std::shared_ptr<MixerGroup> musicGroup;
    std::shared_ptr<MixerGroup> sfxGroup;
    // Read with poolHolder when Init builds the pool, so both must be set before that.
    int32_t poolSize = 10;
    Ref<Node> poolHolder;
    DERIVED_FIELDS(CAudioControllerBase, Component, mixer, musicGroup, sfxGroup, poolSize, poolHolder)

protected:
    // Refused plays all share the one placeholder, which has no clip whose end could be reported.
    // Its listeners are told here that it has stopped and are then dropped, so each is called once
    // and nobody waits forever for a sound that never started.
    void OnUpdate() override {
        dummyHandler.OnStoppedPlaying().Invoke(&dummyHandler);
        dummyHandler.OnStoppedPlaying().RemoveAllListeners();
    }
    void OnDestroy() override {
        onAllSfxStopped.RemoveAllListeners();
        onAllMusicStopped.RemoveAllListeners();
    }

    // Empty until Init has run; a play that passes its checks needs it filled.
    std::optional<CAudioSourcePool> audioSourcePool;
    CEmptyAudioSourceHandler dummyHandler;
    // Holds the sources playing anything other than effects, from the start of the play until
    // CleanupOnStopPlaying.
    std::map<CAudioSourceWrapper*, TSound> MusicPlayingAudioSourcesDb;
    std::set<CAudioSourceWrapper*> LoopSoundsDb;
    // The time of the last accepted play by configuration id, kept only for configurations with an
    // exclusive window.
    OrderedMap<TSound, float> exclusiveTimeWindowDb;
    CEvent<bool> onAllSfxStopped;
    CEvent<bool> onAllMusicStopped;

private:
    // Every refusal comes before a source is taken, so a refused play leaves the pool untouched.
    IAudioSourceHandler& Play(TSound sound, std::optional<EAudioState> audioState, Node* parentTransform, bool loop,
                              float duration) {
        const std::shared_ptr<TConfig> config = GetAudioClip(sound);
        // Without a clip there is nothing to hear, and a source would be held for nothing.
        if (!config || config->GetTotalClips() == 0)
            return dummyHandler;
        // Loops start even when muted, since they go on playing and can be heard once the level is
        // raised.
        if (!loop && IsSoundTypeMuted(config->GetAudioClipType()))
            return dummyHandler;
        // Must stay the last check, because it records the play: a muted or clipless request would
        // otherwise use up the exclusive window.
        if (!CanBePlayed(*config))
            return dummyHandler;

        CAudioSourceWrapper& source = audioSourcePool->GetAudioSource();
        if (parentTransform)
            source.Set3DMode(*parentTransform, static_cast<int>(sound));
        if (audioState)
            source.SetIsPersistent(*audioState == EAudioState::Persistent);
        // CleanupOnStopPlaying reads this type to find the event to unsubscribe from, so it must
        // keep its value until then.
        source.CurrentlyPlaying = config->GetAudioClipType();
        std::shared_ptr<MixerGroup> group = musicGroup;
        if (source.CurrentlyPlaying == EAudioType::Sfx) {
            onAllSfxStopped.AddListener(&source, &CAudioSourceWrapper::StopWhilePlayingSfx);
            group = sfxGroup;
        } else {
            MusicPlayingAudioSourcesDb[&source] = sound;
            onAllMusicStopped.AddListener(&source, &CAudioSourceWrapper::StopWhilePlayingMusic);
        }
        if (loop)
            LoopSoundsDb.insert(&source);
        config->Play(*source.Source, group, loop, duration);
        source.SetMaxRecommendedVolume();
        source.CleanupAfterClipEnds(duration, {this, &CAudioControllerBase::CleanupOnStopPlaying});
        return source;
    }

    // Reverses the subscription and entries made in Play. Erasing is harmless for a source that is
    // in neither collection, such as an effect played once.
    void CleanupOnStopPlaying(CAudioSourceWrapper* source) {
        MusicPlayingAudioSourcesDb.erase(source);
        LoopSoundsDb.erase(source);
        if (source->CurrentlyPlaying == EAudioType::Sfx)
            onAllSfxStopped.RemoveListener(source, &CAudioSourceWrapper::StopWhilePlayingSfx);
        else
            onAllMusicStopped.RemoveListener(source, &CAudioSourceWrapper::StopWhilePlayingMusic);
    }

    // Not a pure query: an accepted request starts a new window. With a window of 0.5 and a play
    // at 10, a request at 10.5 is refused, while one at 10.6 is accepted and counts from there.
    // Refused requests do not prolong the window. NaN means no limit, whereas 0 still refuses a
    // second play at the same time.
    bool CanBePlayed(TConfig& config) {
        const float window = config.GetExclusiveTimeWindow();
        if (std::isnan(window))
            return true;
        const float now = Time::Now();
        if (const float* const last = exclusiveTimeWindowDb.Find(config.Id()); last && now <= *last + window)
            return false;
        exclusiveTimeWindowDb[config.Id()] = now;
        return true;
    }

    // Clamping first keeps the result at 0 dB or below: a volume of 1.5 is stored as 0 dB, and a
    // negative one as -80 dB.
    void SetLevel(std::string_view parameter, float volume) {
        mixer->SetDecibels(parameter, LinearToDecibels(ClampVolume(volume)));
    }
    // A parameter for which the mixer gives no value counts as 0 dB, so it reads as full volume
    // and not as muted.
    float LevelOf(std::string_view parameter) const { return DecibelsToLinear(mixer->Decibels(parameter).value_or(0)); }
};

}  // namespace OrvelEngine
