/*
 * Turns the decibels of a tree of groups into one gain factor, and finds groups by their
 * parameter.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/scene/AssetType.h"

namespace Platform {

DEFINE_ASSET(MixerGroup)
DEFINE_ASSET(AudioMixer)

float MixerGroup::Gain() const {
    // -20 dB gives 0.1; under a parent that is also at -20 dB, the result is 0.01. One silent
    // group silences all below it.
    const float own = decibels > silence ? std::pow(10.f, decibels / 20) : 0;
    return parent ? own * parent->Gain() : own;
}

std::optional<float> AudioMixer::Decibels(std::string_view parameter) const {
    const MixerGroup* const group = Exposing(parameter);
    return group ? std::optional(group->decibels) : std::nullopt;
}

bool AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
    MixerGroup* const group = Exposing(parameter);
    if (group)
        group->decibels = decibels;
    return group != nullptr;
}

// The first match in list order wins; null entries are skipped.
MixerGroup* AudioMixer::Exposing(std::string_view parameter) const {
    for (const std::shared_ptr<MixerGroup>& group : groups)
        if (group && group->parameter == parameter)
            return group.get();
    return nullptr;
}

}  // namespace Platform
