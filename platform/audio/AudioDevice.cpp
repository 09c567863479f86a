/*
 * Runs one OpenAL context, on the default device or on a loopback one that mixes into memory, and
 * lends out its sources by number. A voice is taken by `Start`, given back by `Cut` or
 * `LetFinish`, and becomes free again only in `Reclaim`, so without that call each frame the pool
 * runs dry. Samples are uploaded when a sound first starts, and later starts share its buffer. The
 * `al` calls act on the current context, which `Open` sets before the constructor runs.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/Sound.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Platform {
namespace {

constexpr size_t voiceCount = 64;
/// OpenAL eases into a new gain over its next block of samples, which is mixed within this many frames.
constexpr int framesToFade = 6;

// The preset state stands if the query fails, so such a voice counts as stopped and can still be
// reclaimed.
bool HasStopped(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}

}  // namespace

// Owns the device and its context, either of which may be null after a failed opening. The order
// of release matters: a context must not be current when it is destroyed, and a device cannot be
// closed while it still has one.
struct AudioDevice::Handles {
    explicit Handles(ALCdevice* device) : device(device) {}
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    ~Handles() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    // Pairs of key and value, ended by 0. Asking for the sounds' own rate spares resampling at
    // pitch 1 where the device grants it.
    const ALCint attributes[] = {ALC_FREQUENCY, Sound::sampleRate, 0};
    return Open(std::make_unique<Handles>(alcOpenDevice(nullptr)), attributes, true);
}

// Takes only 1 or 2 channels. The samples come out as floats, with the limiter off so that loud
// passages are not turned down.
std::unique_ptr<AudioDevice> AudioDevice::OpenMemory(int channels) {
    if (channels != 1 && channels != 2)
        return nullptr;
    // clang-format off
    const ALCint attributes[] = {
        ALC_FREQUENCY, Sound::sampleRate,
        ALC_FORMAT_CHANNELS_SOFT, channels == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    return Open(std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr)), attributes, false);
}

// Takes over the handles, so every early return also closes whatever had been opened.
std::unique_ptr<AudioDevice> AudioDevice::Open(std::unique_ptr<Handles> opened, const int* attributes, bool output) {
    if (opened->device)
        opened->context = alcCreateContext(opened->device, attributes);
    if (!opened->context || !alcMakeContextCurrent(opened->context))
        return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(opened), output));
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> opened, bool output) : handles(std::move(opened)), output(output) {
    // The gain a source passes in already contains its attenuation, so OpenAL must not apply
    // distance a second time; the position only pans.
    alDistanceModel(AL_NONE);
    // An implementation may grant fewer sources than asked for. The first refusal ends the loop,
    // and the pool is then simply smaller.
    while (voices.size() < voiceCount) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR)
            break;
        voices.emplace_back().source = source;
    }
}

AudioDevice::~AudioDevice() {
    // Sources go first, because OpenAL refuses to delete a buffer that is still attached to one.
    // `handles` is destroyed after this body, so the context is still current here.
    for (const Voice& voice : voices)
        alDeleteSources(1, &voice.source);
    for (const Buffer& buffer : buffers)
        alDeleteBuffers(1, &buffer.id);
}

// Everything is set before `alSourcePlay`, so that the first block already has the right gain,
// place and offset. The state changes last: if `BufferOf` throws, the voice is still free.
std::optional<size_t> AudioDevice::Start(std::shared_ptr<const Sound> sound, float fromSeconds,
                                         const VoiceSettings& settings) {
    const auto voice = std::ranges::find(voices, Voice::State::Free, &Voice::state);
    if (voice == voices.end())
        return std::nullopt;
    const size_t number = voice - voices.begin();
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
    alSourcef(voice->source, AL_SEC_OFFSET, fromSeconds);
    Adjust(number, settings);
    alSourcePlay(voice->source);
    voice->state = Voice::State::Held;
    voice->sound = std::move(sound);
    return number;
}

void AudioDevice::Adjust(size_t voice, const VoiceSettings& settings) {
    const ALuint source = voices[voice].source;
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop);
    // OpenAL's listener stays at the origin, and looks along -z.
    alSource3f(source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
}

// Only mutes the source, which keeps playing while `Reclaim` counts the frames of the fade. The
// caller must not use the number again.
void AudioDevice::Cut(size_t voice) {
    alSourcef(voices[voice].source, AL_GAIN, 0);
    voices[voice].state = Voice::State::Fading;
    voices[voice].framesFaded = 0;
}

// Without the loop flag the source runs to its end and stops by itself, which is what `Reclaim`
// waits for.
void AudioDevice::LetFinish(size_t voice) {
    alSourcei(voices[voice].source, AL_LOOPING, AL_FALSE);
    voices[voice].state = Voice::State::Finishing;
}

void AudioDevice::Reclaim() {
    for (Voice& voice : voices) {
        // Counts only while fading. With `framesToFade` at 6, the seventh `Reclaim` after `Cut`
        // frees the voice.
        const bool faded = voice.state == Voice::State::Fading && ++voice.framesFaded > framesToFade;
        const bool finished = voice.state == Voice::State::Finishing && HasStopped(voice.source);
        if (!faded && !finished)
            continue;
        alSourceStop(voice.source);
        // Detached before the sound is released, since `BufferOf` may refill the buffer of a dead
        // sound, and OpenAL rejects new data for a buffer in use.
        alSourcei(voice.source, AL_BUFFER, AL_NONE);
        voice.state = Voice::State::Free;
        voice.sound = nullptr;
    }
}

void AudioDevice::Mix(float* samples, size_t frameCount) {
    if (frameCount > 0)
        alcRenderSamplesSOFT(handles->device, samples, static_cast<ALCsizei>(frameCount));
}

// Finds the buffer that holds this sound, or fills one. The samples are fetched before a buffer is
// chosen, so a throw leaves `buffers` as it was. An expired entry locks to null and so never
// matches a live sound.
uint32_t AudioDevice::BufferOf(const std::shared_ptr<const Sound>& sound) {
    auto buffer = std::ranges::find_if(buffers, [&](const Buffer& other) { return other.sound.lock() == sound; });
    if (buffer != buffers.end())
        return buffer->id;

    // Throws for a sound whose samples an earlier output took.
    const std::span<const int16_t> samples = sound->Samples();
    // A voice keeps its sound alive, so none can be playing the buffer of one that is gone.
    buffer = std::ranges::find_if(buffers, [](const Buffer& other) { return other.sound.expired(); });
    if (buffer == buffers.end()) {
        buffer = buffers.emplace(buffers.end());
        alGenBuffers(1, &buffer->id);
    }
    buffer->sound = sound;
    // OpenAL copies the samples here, which is why the sound may let go of its own afterwards.
    alBufferData(buffer->id, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 Sound::sampleRate);
    // The buffer is kept while the sound lives, so an output never needs the samples again.
    if (output)
        sound->hostSamples.Uploaded(sound->samples);
    return buffer->id;
}

}  // namespace Platform
