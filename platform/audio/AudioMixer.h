/// Volumes that many sources share: a tree of groups, whose levels the game sets by name. Both are data assets:
///
///     masterGroup: {type: MixerGroup, parameter: MasterVolume}
///     musicGroup: {type: MixerGroup, parameter: MusicVolume, parent: masterGroup}
///     mixer: {type: AudioMixer, groups: [masterGroup, musicGroup]}
#pragma once

#include "platform/scene/Asset.h"

#include <optional>
#include <vector>

namespace Platform {

class MixerGroup : public DataAsset {
public:
    /// At this level and below, a group is silent.
    static constexpr float silence = -80;

    /// The factor that this group and those above it apply to a source.
    float Gain() const;

    std::shared_ptr<MixerGroup> parent;
    float decibels = 0;
    /// The name under which a mixer exposes `decibels`.
    std::string parameter;

private:
    DATA_ASSET(MixerGroup, DataAsset, parent, decibels, parameter)
};

class AudioMixer : public DataAsset {
public:
    /// Nothing when no group has that parameter.
    std::optional<float> Decibels(std::string_view parameter) const;
    /// Also reaches what is playing already. False when no group has that parameter.
    bool SetDecibels(std::string_view parameter, float decibels);

    std::vector<std::shared_ptr<MixerGroup>> groups;

private:
    MixerGroup* Exposing(std::string_view parameter) const;

    DATA_ASSET(AudioMixer, DataAsset, groups)
};

}  // namespace Platform
