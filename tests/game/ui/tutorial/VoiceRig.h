/// The narrator's voice on a real audio controller: an English set with two lines, a German set with one, the
/// English set as the default, and the dubbing switched on unless a test says otherwise.
#pragma once

#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/ui/tutorial/CTutorialCommentatorVoice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sound.h"
#include "platform/scene/ComponentType.h"
#include "tests/game/core/resources/AudioRig.h"

#include <algorithm>
#include <memory>

namespace Brinmoor::Testing {

class VoiceRig {
public:
    explicit VoiceRig(CAudioController& controller, bool dubbing = true)
        : audio(controller),
          remote({.isEnabled = true,
                  .overrides = {{"abtest_vuzir_dubbing", ERemoteConfigKey::VuzirDubbing, dubbing ? "1" : "0"}}}) {
        english->language = ELanguage::En;
        english->audioClips = {{ETutorialVoice::Tutorial_GoForCoal1, goForCoal},
                               {ETutorialVoice::TooltipOpenShop, openShop}};
        german->language = ELanguage::De;
        german->audioClips = {{ETutorialVoice::Tutorial_GoForCoal1, germanGoForCoal}};
        voice->localizedVoices = {german, english};
        voice->defaultVoice = english;
        voice->Construct(audio.audio, remote, others);
        voice->Init(others.language);
    }

    /// Whether a source of the pool plays `clip` now.
    bool IsPlaying(const std::shared_ptr<Platform::Sound>& clip) const {
        const std::vector<Platform::AudioSource*> sources =
            audio.audio.poolHolder->GetAllInChildren<Platform::AudioSource>(Platform::Search::IncludeInactive);
        return std::ranges::any_of(
            sources, [&](const Platform::AudioSource* source) { return source->IsPlaying() && source->sound == clip; });
    }

    static std::shared_ptr<Platform::Sound> Clip() {
        return std::make_shared<Platform::Sound>(std::vector<int16_t>(Platform::Sound::sampleRate, 1000));
    }

    AudioRig audio;
    CRemoteConfigQuenta remote;
    CSettingsDataOther others;
    std::shared_ptr<Platform::Sound> goForCoal = Clip(), openShop = Clip(), germanGoForCoal = Clip();
    std::shared_ptr<CConfigTutorialCommentatorVoice> english = std::make_shared<CConfigTutorialCommentatorVoice>();
    std::shared_ptr<CConfigTutorialCommentatorVoice> german = std::make_shared<CConfigTutorialCommentatorVoice>();
    std::shared_ptr<CTutorialCommentatorVoice> voice = std::make_shared<CTutorialCommentatorVoice>();
};

}  // namespace Brinmoor::Testing
