/// An OpenAL output and its voices. It only resamples, pans and mixes: time and distance are the sources' affair.
#pragma once

#include "platform/base/Math.h"

#include <memory>
#include <optional>
#include <vector>

namespace Platform {

class Sound;

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// In the listener's own space. Zero is the middle.
    Vec3 direction{};
};

class AudioDevice {
public:
    // Null when it cannot be opened. There is one at a time.
    static std::unique_ptr<AudioDevice> OpenDefault();
    static std::unique_ptr<AudioDevice> OpenMemory(int channels);
    ~AudioDevice();

    /// The number of the voice; nothing while all are taken. Give it back with `Cut` or `LetFinish`.
    std::optional<size_t> Start(std::shared_ptr<const Sound> sound, float fromSeconds, const VoiceSettings& settings);
    void Adjust(size_t voice, const VoiceSettings& settings);
    /// Fades it out too quickly to notice, but without a click.
    void Cut(size_t voice);
    void LetFinish(size_t voice);
    /// Frees the voices that were given back and have fallen silent. Call it once a frame.
    void Reclaim();

    /// Only for a device in memory. A frame is one sample of each channel.
    void Mix(float* samples, size_t frameCount);

private:
    struct Handles;

    struct Voice {
        enum class State { Free, Held, Fading, Finishing };

        uint32_t source = 0;
        State state = State::Free;
        int framesFaded = 0;
        std::shared_ptr<const Sound> sound;
    };

    struct Buffer {
        std::weak_ptr<const Sound> sound;
        uint32_t id = 0;
    };

    AudioDevice(std::unique_ptr<Handles> opened, bool output);
    static std::unique_ptr<AudioDevice> Open(std::unique_ptr<Handles> opened, const int* attributes, bool output);
    uint32_t BufferOf(const std::shared_ptr<const Sound>& sound);

    std::unique_ptr<Handles> handles;
    /// Whether it plays through a real device, rather than mixing into memory.
    bool output;
    std::vector<Voice> voices;
    std::vector<Buffer> buffers;
};

}  // namespace Platform
