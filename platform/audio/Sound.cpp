#include "platform/audio/Sound.h"

#include "platform/base/Math.h"
#include "platform/scene/AssetKind.h"

#include <cstring>

namespace Platform {

DEFINE_ASSET_KIND(Sound)

Value Sound::Store(std::span<const float> samples) {
    std::string bytes(samples.size() * sizeof(int16_t), '\0');
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto sample = Truncate<int16_t>(std::round(samples[i] * INT16_MAX));
        std::memcpy(&bytes[i * sizeof sample], &sample, sizeof sample);
    }
    return bytes;
}

std::shared_ptr<Sound> Sound::Load(std::string_view, const Value& stored, AssetSource&) {
    const std::string& bytes = stored.AsText();
    if (bytes.empty() || bytes.size() % sizeof(int16_t) != 0)
        stored.Fail("the sound's samples are incomplete");
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    auto sound = std::make_shared<Sound>(std::move(samples));
    sound->hostSamples.LetGoOnceUploaded();
    return sound;
}

std::span<const int16_t> Sound::Samples() const {
    hostSamples.CheckThere("the samples of this sound are with the sound output alone, and cannot be read");
    return samples;
}

}  // namespace Platform
