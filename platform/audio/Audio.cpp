/*
 * Runs the stage's sound once a frame, in the layout phase. A frame first mixes the time just
 * passed, if it is recording, and then advances the playing sources and lets them sound on the
 * device. One device is open at a time, the default output or one that mixes into memory; without
 * any, sources still advance, in silence.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sound.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"

namespace Platform {

Audio& Audio::Current() {
    return Stage::Current().Get<Audio>();
}

Audio::Audio() {
    Stage::Current().During(Phase::Layout).Add(this, &Audio::RunFrame);
    Stage::Current().PauseChanged.Add(this, &Audio::SilenceIf);  // no frame may follow
}

Audio::~Audio() = default;

bool Audio::OpenDevice() {
    CloseDevice();
    device = AudioDevice::OpenDefault();
    if (!device)
        Log::Info("There is no audio device; the game is silent");
    return device != nullptr;
}

void Audio::StartRecording(int channels) {
    CloseDevice();
    device = AudioDevice::OpenMemory(channels);
    if (!device)
        throw std::runtime_error("Sound cannot be mixed into memory");
    recording.clear();
    recordedChannels = channels;
    recordingSince = Stage::Current().Times().unscaledNow;
}

void Audio::SetPaused(bool state) {
    // Pausing silences the sources at once. Resuming does nothing here: the next `RunFrame` gives
    // them their voices again.
    paused = state;
    SilenceIf(paused);
}

void Audio::RunFrame() {
    if (recordedChannels > 0)
        Record();
    if (device)
        device->Reclaim();

    const bool held = paused || Stage::Current().IsPaused();
    const Node* const ears = Listener() ? &Listener()->Owner() : nullptr;
    for (AudioSource* source : sources) {
        if (source->IsPlaying())
            source->Advance(held);
        // Asked again because `Advance` may have brought the source to its end.
        if (source->IsPlaying() && device && !held)
            source->Voice(*device, ears);
    }
}

void Audio::Record() {
    const double seconds = Stage::Current().Times().unscaledNow - recordingSince;
    const size_t done = recording.size();
    // The length comes from the whole time since the start, so rounding does not add up: at 100.5
    // samples a frame the totals are 100, 201 and 301. Multiplying by the channels after the cast
    // keeps the samples of all channels together.
    recording.resize(static_cast<size_t>(seconds * Sound::sampleRate) * recordedChannels);
    device->Mix(recording.data() + done, (recording.size() - done) / recordedChannels);
}

void Audio::CloseDevice() {
    // Sources are silenced while their device still exists.
    SilenceIf(true);
    device = nullptr;
    // `Record` uses the device without a check, so this must be 0 whenever there is no memory
    // device.
    recordedChannels = 0;
}

void Audio::SilenceIf(bool condition) {
    if (condition)
        for (AudioSource* source : sources)
            source->Silence();
}

}  // namespace Platform
