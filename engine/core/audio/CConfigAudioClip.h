/// What one sound is: its type, its clips, the ranges of its volume and pitch, and how soon it may start again.
#pragma once

#include "engine/base/RangedFloat.h"
#include "engine/core/CConfig.h"
#include "engine/core/audio/IAudioSourceHandler.h"
#include "engine/core/bundles/CAssetBundleBase.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sound.h"

namespace OrvelEngine {

// Lets callers play a sound without knowing whether its clips are named directly or lie in
// bundles.
template <class TSound>
class CConfigAudioClipFoundationBase : public CConfig<TSound> {
public:
    // Not supported by each kind of sound: the bundled one throws std::logic_error.
    virtual void SetOverrideAudioClips(std::vector<std::shared_ptr<Sound>> clips) = 0;
    /// Null when there is none.
    virtual std::shared_ptr<Sound> GetRandomClip() = 0;
    virtual int32_t GetTotalClips() = 0;
    virtual std::vector<std::shared_ptr<Sound>> GetClips() = 0;
    virtual EAudioType GetAudioClipType() = 0;
    /// With an override above 0 the clip lasts exactly that long.
    virtual void Play(AudioSource& source, std::shared_ptr<MixerGroup> group, bool loop, float overrideDuration) = 0;
    /// NaN: no limit.
    virtual float GetExclusiveTimeWindow() = 0;

    DERIVED_FIELDS(CConfigAudioClipFoundationBase, CConfig<TSound>)
};

/// Any of the clips, drawn evenly; null for none.
template <class Clip>
Clip RandomClipOf(const std::vector<Clip>& clips) {
    // Guards the draw below, which needs at least one clip to give a valid index.
    if (clips.empty())
        return nullptr;
    // A single clip is taken without using up a random number.
    return clips[clips.size() == 1 ? 0 : VisualRandom::Range(0, static_cast<int>(clips.size()))];
}

// Holds the settings and the playback that both kinds of sound share. TClip is the form in which
// content names a clip; turning it into a Sound is left to GetRandomClip in the derived class.
template <class TSound, class TClip>
class CConfigAudioClipUtilsBase : public CConfigAudioClipFoundationBase<TSound> {
public:
    EAudioType AudioClipType() const { return audioClipType; }
    float ExclusiveTimeWindow() const { return exclusiveTimeWindow; }
    const RangedFloat& Volume() const { return volume; }

    EAudioType GetAudioClipType() override { return audioClipType; }
    float GetExclusiveTimeWindow() override { return exclusiveTimeWindow; }

    void Play(AudioSource& source, std::shared_ptr<MixerGroup> group, bool loop, float overrideDuration) override {
        source.group = std::move(group);
        // Has to be set before the pitch, which may be worked out from this clip's length. It is
        // null when there are no clips.
        source.sound = this->GetRandomClip();
        source.volume = volume.Value();
        source.loop = loop;
        // An override replaces the pitch range: a clip of 3 s with an override of 2 gets pitch 3 /
        // 2 = 1.5 and so ends after 2 s. Without a clip there is no length to divide, and the
        // range is used after all.
        source.pitch = overrideDuration > 0 && source.sound ? source.sound->Length() / overrideDuration : pitch.Value();
        source.Play();
    }

    EAudioType audioClipType = EAudioType::None;
    std::vector<TClip> clips;
    RangedFloat volume{1, 1};
    RangedFloat pitch{1, 1};
    // NaN is not equal even to itself, so test for it with std::isnan and not with a comparison.
    float exclusiveTimeWindow = NAN;
    DERIVED_FIELDS(CConfigAudioClipUtilsBase, CConfigAudioClipFoundationBase<TSound>, audioClipType, clips, volume,
                   pitch, exclusiveTimeWindow)
};

/// Clips that are named directly.
template <class TSound>
class CConfigAudioClipBase : public CConfigAudioClipUtilsBase<TSound, std::shared_ptr<Sound>> {
public:
    /// The override clips when there are any.
    const std::vector<std::shared_ptr<Sound>>& Clips() const {
        return overrideAudioClips.empty() ? this->clips : overrideAudioClips;
    }

    // Replaces the whole list for later plays and does not touch the configured clips. An empty
    // vector brings those back.
    void SetOverrideAudioClips(std::vector<std::shared_ptr<Sound>> overrides) override {
        overrideAudioClips = std::move(overrides);
    }
    std::shared_ptr<Sound> GetRandomClip() override { return RandomClipOf(Clips()); }
    /// Those that a play draws from.
    int32_t GetTotalClips() override { return static_cast<int32_t>(Clips().size()); }
    // The configured clips, even while an override is set; Clips() gives the list that plays draw
    // from.
    std::vector<std::shared_ptr<Sound>> GetClips() override { return this->clips; }

    std::vector<std::shared_ptr<Sound>> overrideAudioClips;
};

struct CBundledAudioClip {
    SBundleLink ClipLink;
    FIELDS(ClipLink)
};

/// Loads the clips of bundle links.
class IBundledAudioProvider {
public:
    virtual ~IBundledAudioProvider() = default;
    virtual std::vector<std::shared_ptr<Sound>> GetClips(const std::vector<CBundledAudioClip>& clips) = 0;
};

/// Clips that lie in bundles.
template <class TSound>
class CConfigAudioClipBundledBase : public CConfigAudioClipUtilsBase<TSound, CBundledAudioClip> {
public:
    // Needed before the first play: until then GetClips is empty and GetRandomClip returns null.
    // The provider is not owned, so it must outlive its use here.
    void Init(IBundledAudioProvider& provider) { bundleAudioProvider = &provider; }

    void SetOverrideAudioClips(std::vector<std::shared_ptr<Sound>>) override {
        throw std::logic_error("Bundled audio clips cannot be overridden");
    }
    // Asks the provider for the whole list on each draw, then picks one of it.
    std::shared_ptr<Sound> GetRandomClip() override { return RandomClipOf(GetClips()); }
    // Counts the links and not the loaded clips, so it can be above 0 while no provider is set.
    int32_t GetTotalClips() override { return static_cast<int32_t>(this->clips.size()); }
    std::vector<std::shared_ptr<Sound>> GetClips() override {
        return bundleAudioProvider ? bundleAudioProvider->GetClips(this->clips) : std::vector<std::shared_ptr<Sound>>();
    }

    // Gives one link per clip, in clip order and with duplicates kept, before the hook below
    // changes the list.
    virtual std::vector<SBundleLink> GetBundleLinks() {
        std::vector<SBundleLink> links;
        for (const CBundledAudioClip& clip : this->clips)
            links.push_back(clip.ClipLink);
        AdjustBundleLinks(links);
        return links;
    }
    // A derived class may add, drop or change links here. It works on a copy, so the configured
    // clips stay as they are.
    virtual void AdjustBundleLinks(std::vector<SBundleLink>&) {}

    IBundledAudioProvider* bundleAudioProvider = nullptr;
};

}  // namespace OrvelEngine
