/*
 * Picks a clip for a tutorial line and plays it, keeping a handle to the newest sound. Construct
 * and Init come first: without the settings or a chosen set, PlayVoice does nothing. The handle
 * and the stop listener are set together in PlayVoice and cleared together in StopListening,
 * whether the line ends by itself, is stopped or gives way to another.
 */
#include "game/ui/tutorial/CTutorialCommentatorVoice.h"

#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/resources/CAudioController.h"
#include "platform/audio/Sound.h"
#include "platform/scene/AssetType.h"

#include <algorithm>

namespace Brinmoor {

DEFINE_ASSET(CConfigTutorialCommentatorVoice)
DEFINE_ASSET(CTutorialCommentatorVoice)

std::shared_ptr<Platform::Sound> CConfigTutorialCommentatorVoice::GetClip(ETutorialVoice soundId) const {
    const auto line = std::ranges::find(audioClips, soundId, &CTutorialVoice::SoundId);
    return line == audioClips.end() ? nullptr : line->Clip;
}

void CTutorialCommentatorVoice::Construct(CAudioController& audio, const CRemoteConfigQuenta& remote,
                                          const CSettingsDataOther& others) {
    audioController = &audio;
    remoteConfig = &remote;
    otherSettings = &others;
}

void CTutorialCommentatorVoice::Init(ELanguage language) {
    voiceConfig = GetVoice(language);
}

std::shared_ptr<CConfigTutorialCommentatorVoice> CTutorialCommentatorVoice::GetVoice(ELanguage language) const {
    for (const std::shared_ptr<CConfigTutorialCommentatorVoice>& voice : localizedVoices)
        if (voice && voice->Language() == language)
            return voice;
    return defaultVoice;
}

bool CTutorialCommentatorVoice::CanPlayVoice() const {
    // Where no set matches the UI language, Init has stored the default set, and this comparison
    // keeps it silent unless it is in that language itself.
    if (!voiceConfig || !otherSettings || !remoteConfig || otherSettings->language != voiceConfig->Language())
        return false;
    // A remote value that is absent counts as switched off.
    const std::optional<CRemoteConfigValue> dubbing = remoteConfig->GetValue(ERemoteConfigKey::VuzirDubbing);
    return dubbing && dubbing->BoolValue;
}

std::shared_ptr<Platform::Sound> CTutorialCommentatorVoice::GetAudioClip(ETutorialVoice sound) const {
    std::shared_ptr<Platform::Sound> clip = voiceConfig ? voiceConfig->GetClip(sound) : nullptr;
    // CanPlayVoice compares the language of the chosen set only, so a line missing there is spoken
    // from the default set, whatever its language.
    if (!clip && defaultVoice)
        clip = defaultVoice->GetClip(sound);
    return clip;
}

void CTutorialCommentatorVoice::PlayVoice(ETutorialVoice sound) {
    if (!audioController || !CanPlayVoice())
        return;
    // A line that neither set has is silent; the voice sound's own clips are for no line.
    std::shared_ptr<Platform::Sound> clip = GetAudioClip(sound);
    if (!clip)
        return;
    // The clip has to be in place before PlayClip starts the sound.
    audioController->SetOverrideAudioClips(EAudioSound::Tutorial_Voice, {std::move(clip)});
    // A line already speaking goes on beneath the new one; only the newest can be stopped.
    StopListening();
    currentSound = &audioController->PlayClip(EAudioSound::Tutorial_Voice);
    currentSound->OnStoppedPlaying().AddListener(this, &CTutorialCommentatorVoice::OnStoppedPlaying);
}

void CTutorialCommentatorVoice::StopCurrentVoice() {
    // StopListening clears the member, so a local copy is kept for the stop. Unsubscribing first
    // means that the stop does not come back through OnStoppedPlaying.
    if (OrvelEngine::IAudioSourceHandler* const sound = currentSound) {
        StopListening();
        sound->StopPlaying();
    }
}

void CTutorialCommentatorVoice::OnStoppedPlaying(OrvelEngine::IAudioSourceHandler* sound) {
    if (sound == currentSound)
        StopListening();
}

void CTutorialCommentatorVoice::StopListening() {
    // A pooled source goes on to play other sounds once the line has ended, so the handle is dropped as it ends.
    if (currentSound)
        currentSound->OnStoppedPlaying().RemoveListener(this, &CTutorialCommentatorVoice::OnStoppedPlaying);
    currentSound = nullptr;
}

}  // namespace Brinmoor
