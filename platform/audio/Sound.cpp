/*
 * Converts samples between floats, stored bytes and 16-bit integers, and decides when a sound's
 * samples are read. `Load` either unpacks them at once or keeps a `Rereader`, which `Samples`
 * calls whenever they are needed and not in memory.
 */
#include "platform/audio/Sound.h"

#include "platform/base/Math.h"
#include "platform/scene/AssetKind.h"

#include <cstring>

namespace Platform {

DEFINE_ASSET_KIND(Sound)

Value Sound::Store(std::span<const float> samples) {
    std::string bytes(samples.size() * sizeof(int16_t), '\0');
    for (size_t i = 0; i < samples.size(); ++i) {
        // 1 becomes 32767, -1 becomes -32767, and 0.5 becomes 16384.
        const auto sample = Truncate<int16_t>(std::round(samples[i] * INT16_MAX));
        std::memcpy(&bytes[i * sizeof sample], &sample, sizeof sample);
    }
    return bytes;
}

namespace {

// Rejects an empty text and an odd number of bytes, which would cut a sample in half.
std::vector<int16_t> SamplesOf(const Value& stored) {
    const std::string& bytes = stored.AsText();
    if (bytes.empty() || bytes.size() % sizeof(int16_t) != 0)
        stored.Fail("the sound's samples are incomplete");
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

}  // namespace

std::shared_ptr<Sound> Sound::Load(std::string_view name, const Value& stored, AssetSource& assets) {
    std::shared_ptr<Sound> sound;
    // A malformed value counts as 0 samples, so it takes the path through `SamplesOf`, which
    // reports it at load.
    const bool whole = stored.IsText() && stored.AsText().size() % sizeof(int16_t) == 0;
    const size_t count = whole ? stored.AsText().size() / sizeof(int16_t) : 0;
    Rereader again;
    // The limit is 44100 samples, or 88200 bytes. If no `Rereader` is to be had, a long sound is
    // unpacked now like a short one.
    if (static_cast<float>(count) >= readOnPlayFrom * sampleRate)
        again = RereaderOf(assets, kind, name);
    if (again)
        sound = std::make_shared<Sound>(std::move(again), count);
    else
        sound = std::make_shared<Sound>(SamplesOf(stored));
    sound->hostSamples.LetGoOnceUploaded();
    return sound;
}

Sound::Sound(Rereader stored, size_t count) : count(count), stored(std::move(stored)) {}

std::span<const int16_t> Sound::Samples() const {
    // One that can read them again does so once an output has let them go, for the next output.
    if (stored && samples.empty()) {
        const std::optional<Value> read = stored();
        if (!read)
            throw DataError("the sound's bundle was closed before its samples were read");
        samples = SamplesOf(*read);
        // `Length` relies on `count`, which was fixed at load, so a different number of samples
        // would put the clock and the sound out of step.
        if (samples.size() != count)
            read->Fail("the sound's samples are not as many as when it was loaded");
        hostSamples.Refilled();
    }
    hostSamples.CheckThere("the samples of this sound are with the sound output alone, and cannot be read");
    return samples;
}

}  // namespace Platform
