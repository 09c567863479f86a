/// A real audio controller on a mixer of the three groups, with a short clip for every sound: the two main tunes are
/// music, the rest effects. For the tests of what plays when.
#pragma once

#include "game/core/resources/CAudioController.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sound.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <memory>

namespace Brinmoor::Testing {

class AudioRig {
public:
    explicit AudioRig(CAudioController& controller) : audio(controller) {
        for (const char* parameter : {"MasterVolume", "MusicVolume", "SfxVolume"}) {
            auto group = std::make_shared<Platform::MixerGroup>();
            group->parameter = parameter;
            mixer->groups.push_back(group);
        }
        std::vector<std::shared_ptr<CConfigAudioClip>> configs;
        for (const EAudioSound sound : Platform::EnumValues<EAudioSound>()) {
            auto config = std::make_shared<CConfigAudioClip>();
            config->id = sound;
            const bool music = sound == EAudioSound::MainMusic || sound == EAudioSound::MainMusicChristmas;
            config->audioClipType = music ? OrvelEngine::EAudioType::Music : OrvelEngine::EAudioType::Sfx;
            config->volume = {0.8f, 0.8f};
            config->clips = {
                std::make_shared<Platform::Sound>(std::vector<int16_t>(Platform::Sound::sampleRate * (music ? 8 : 1)))};
            configs.push_back(config);
        }
        clips.Init(configs);
        audio.mixer = mixer;
        audio.poolHolder = &Platform::Node::Create("Sources");
        audio.poolSize = 6;
        audio.Attach(clips, {&loadingStart, &loadingDone});
        audio.Init();
    }
    AudioRig(const AudioRig&) = delete;
    AudioRig& operator=(const AudioRig&) = delete;
    /// The controller lives on with its stage, so it lets go of the rig's events.
    ~AudioRig() { audio.Attach(clips, {}); }

    /// Whether a pooled source plays the clip of that sound now.
    bool Plays(EAudioSound sound) const {
        const std::shared_ptr<Platform::Sound> clip = audio.GetAudioClip(sound)->Clips().front();
        const std::vector<Platform::AudioSource*> sources =
            audio.poolHolder->GetAllInChildren<Platform::AudioSource>(Platform::Search::IncludeInactive);
        return std::ranges::any_of(
            sources, [&](const Platform::AudioSource* source) { return source->IsPlaying() && source->sound == clip; });
    }

    CAudioController& audio;
    std::shared_ptr<Platform::AudioMixer> mixer = std::make_shared<Platform::AudioMixer>();
    CAudioResourceManager clips;
    OrvelEngine::CEvent<> loadingStart, loadingDone;
};

}  // namespace Brinmoor::Testing
