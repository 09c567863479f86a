/// A recording of one channel, made by the content builder from a recipe.
#pragma once

#include "platform/base/HostCopy.h"
#include "platform/scene/Asset.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

class Sound : public Asset {
public:
    static constexpr std::string_view kind = "sound";
    /// Samples a second.
    static constexpr int sampleRate = 44100;

    /// What an importer stores for `Load`. Samples lie between -1 and 1.
    static Value Store(std::span<const float> samples);
    static std::shared_ptr<Sound> Load(std::string_view name, const Value& stored, AssetSource& assets);

    explicit Sound(std::vector<int16_t> samples) : samples(std::move(samples)), count(this->samples.size()) {}

    /// In seconds, at pitch 1.
    float Length() const { return static_cast<float>(count) / sampleRate; }
    /// Throws `std::logic_error` once a sound output alone holds them (`KeepsSamples`).
    std::span<const int16_t> Samples() const;
    /// A sound of content lets its samples go once a sound output holds them, for nothing else reads them, and they
    /// would otherwise be kept twice; one made at run time keeps them. A mix into memory leaves them, for the next
    /// mix needs them again.
    bool KeepsSamples() const { return hostSamples.Keeps(); }

private:
    friend class AudioDevice;

    // Mutable because the output, which may let them go, plays a sound that is const.
    mutable std::vector<int16_t> samples;
    size_t count;
    HostCopy hostSamples;
};

}  // namespace Platform
