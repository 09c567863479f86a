/// The stage's sound. It is silent until an output is opened, and nothing else about the game depends on whether one
/// is.
#pragma once

#include "platform/base/Lifetime.h"

#include <memory>
#include <span>
#include <vector>

namespace Platform {

class AudioDevice;
class AudioListener;
class AudioSource;

class Audio : public Tracked {
public:
    static Audio& Current();

    Audio();
    ~Audio();

    /// Plays through the system's default device from now on. Without one it returns false and stays silent. Open it
    /// once, at the program's start: the sounds of content that it has played keep their samples only in it, so
    /// neither a device opened later nor a mix into memory could play those again.
    bool OpenDevice();
    /// Mixes into memory instead, in step with the stage's clock. `channels` is 1, or 2 for left and right in turn.
    void StartRecording(int channels = 1);
    /// The mix since `StartRecording`, at `Sound::sampleRate`.
    std::span<const float> Recording() const { return recording; }

    /// Holds every source where it is, also those that start meanwhile. A paused stage does the same.
    void SetPaused(bool state);
    bool IsPaused() const { return paused; }

    /// The one that hears, or null.
    AudioListener* Listener() const { return listeners.empty() ? nullptr : listeners.back(); }

private:
    friend class AudioListener;
    friend class AudioSource;

    void RunFrame();
    void Record();
    void CloseDevice();
    void SilenceIf(bool condition);

    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;
    std::unique_ptr<AudioDevice> device;
    bool paused = false;

    std::vector<float> recording;
    /// 0 while nothing is being recorded.
    int recordedChannels = 0;
    double recordingSince = 0;
};

}  // namespace Platform
