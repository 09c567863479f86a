/// A recording of one channel, made by the content builder from a recipe.
#pragma once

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

    explicit Sound(std::vector<int16_t> samples) : samples(std::move(samples)) {}

    /// In seconds, at pitch 1.
    float Length() const { return static_cast<float>(samples.size()) / sampleRate; }
    std::span<const int16_t> Samples() const { return samples; }

private:
    std::vector<int16_t> samples;
};

}  // namespace Platform
