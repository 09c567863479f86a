/// A recording of one channel, made by the content builder from a recipe. A long sound of content, such as a line of
/// speech or a tune, reads its samples from its bundle when it is first played; a short one, such as a tap's click,
/// reads them as it is loaded, so that it never waits for the disk.
#pragma once

#include "platform/base/HostCopy.h"
#include "platform/scene/RereadingSource.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

class Sound : public Asset {
public:
    static constexpr std::string_view kind = "sound";
    /// Samples a second.
    static constexpr int sampleRate = 44100;
    /// A sound of content at least this long, in seconds, reads its samples when it is first played.
    static constexpr float readOnPlayFrom = 1;

    /// What an importer stores for `Load`. Samples lie between -1 and 1.
    static Value Store(std::span<const float> samples);
    static std::shared_ptr<Sound> Load(std::string_view name, const Value& stored, AssetSource& assets);

    explicit Sound(std::vector<int16_t> samples) : samples(std::move(samples)), count(this->samples.size()) {}
    /// Reads its `count` samples from `stored`, the sound's stored value, when they are first asked for.
    Sound(Rereader stored, size_t count);

    /// In seconds, at pitch 1.
    float Length() const { return static_cast<float>(count) / sampleRate; }
    /// Reads them first when they are not in memory yet. Throws `std::logic_error` once a sound output alone holds
    /// those of a sound that cannot read them again (`KeepsSamples`), and `DataError` when its bundle is closed.
    std::span<const int16_t> Samples() const;
    /// Whether its samples are in memory.
    bool IsRead() const { return !samples.empty() || count == 0; }
    /// A sound of content lets its samples go once a sound output holds them, for nothing else reads them, and they
    /// would otherwise be kept twice; one made at run time keeps them. A mix into memory leaves them, for the next
    /// mix needs them again.
    bool KeepsSamples() const { return hostSamples.Keeps(); }

private:
    friend class AudioDevice;

    // Mutable because the output, which may let them go, plays a sound that is const.
    mutable std::vector<int16_t> samples;
    size_t count;
    mutable HostCopy hostSamples;
    Rereader stored;
};

}  // namespace Platform
