/// The game's sounds: named plays for the events that recur all over the game, the switch to a listener of its own
/// while a loading screen shows, the fanfare that hushes the music, the music of the game modes and the world's
/// ambience.
///
///     CBaseGame::Instance()->AudioController().PlayClipOnButtonClick();
#pragma once

#include "engine/base/CEvent.h"
#include "engine/core/audio/CAudioControllerBase.h"
#include "game/core/base/EGameMode.h"
#include "game/core/resources/CResourceManagers.h"
#include "platform/audio/AudioListener.h"

namespace Brinmoor {

class CPlayerDataLiveEventsManager;
class CServerTime;

/// The device's media volume. The desktop has no such dial, so it reads full unless a test turns it.
class SystemVolumeController {
public:
    /// From 0 to 1.
    float Volume() const { return std::clamp(plugin ? plugin() : 1.0f, 0.0f, 1.0f); }

    std::function<float()> plugin;
};

/// The two moments of every loading screen that the audio follows.
struct SLoadingScreenEvents {
    OrvelEngine::CEvent<>* loadingStart = nullptr;
    OrvelEngine::CEvent<>* loadingDone = nullptr;
};

class CAudioController : public OrvelEngine::CAudioControllerBase<EAudioSound, CConfigAudioClip> {
public:
    using IAudioSourceHandler = OrvelEngine::IAudioSourceHandler;

    /// What the root object gives before `Init`: the clips of its resources and its loading screen's events.
    void Attach(const CAudioResourceManager& clips, SLoadingScreenEvents loadingScreen);
    void Init() override;
    /// Follows the loading screen's events again after a reset has dropped their listeners.
    void ListenToLoadingScreen();
    void RegisterAudioListener(Platform::AudioListener& listener) { audioListener = &listener; }

    std::shared_ptr<CConfigAudioClip> GetAudioClip(EAudioSound sound) override;

    void PlayClipOnButtonClick() { PlayClip(EAudioSound::ButtonDefault); }
    void PlayClipOnFailedButtonClick() { PlayClip(EAudioSound::ButtonDecline); }
    void PlayClipOnTabClick() { PlayClip(EAudioSound::TabChange); }
    void PlayClipOnShopExchange() { PlayClip(EAudioSound::KaChing); }
    void PlayClipOnClaimContract() { PlayClip(EAudioSound::Contract); }
    void PlayClipOnSpeedUp() { PlayClip(EAudioSound::FastFoward); }
    void PlayClipOnCurrencyBought(ServerData::ECurrency currency);
    void PlayClipOnWorldBuildingClicked(ServerData::EWorldBuildingId building);
    /// Null for a mode without a sound of its own.
    IAudioSourceHandler* PlayClipOnGameModeChangedTo(EGameMode mode);
    void PlayClipOnDispatchVehicle(ServerData::ETransportType type);
    /// A loop under `transform` that fades in; null for a type without one.
    IAudioSourceHandler* PlayClipOnVehicleLive(ServerData::ETransportType type, Platform::Node& transform);
    IAudioSourceHandler& PlayClipDuringFactoryProduction();
    /// Hushes the music while the fanfare plays, and brings it back after.
    IAudioSourceHandler& PlayClipFanfareShow();

    /// The soft restart's clean-up: everything stops, persistent loops and the music too.
    void ResetAudio();
    void SendFinalVolumeAnalytics();

    SystemVolumeController systemVolume;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ActivateHelperAudioListener();
    void DeactivateHelperAudioListener();
    void OnFirstLoadingDone();
    void OnFanfareStopped(IAudioSourceHandler* fanfare);
    void BringBackMusic();

    Platform::Ref<Platform::AudioListener> helperAudioListener;
    COMPONENT(CAudioController, CAudioControllerBase, helperAudioListener)

    Platform::Ref<Platform::AudioListener> audioListener;
    const CAudioResourceManager* audioResourceManager = nullptr;
    SLoadingScreenEvents loadingScreen;
    float lastLoggedFinalVolume = -1;
    /// The first loading has no scene listener to switch off yet; the others each switch to the helper and back.
    bool firstLoadingDone = false;
    /// The fanfare could not play, so the music comes back at the next frame.
    bool musicWaitsForFanfare = false;
};

/// The music under the game modes, chosen once: the winter tune while the Christmas event runs.
class CAudioBackgroundMusic {
public:
    CAudioBackgroundMusic(CAudioController& audio, const CPlayerDataLiveEventsManager& liveEvents,
                          const CServerTime& serverTime);

    /// Starts the music unless it plays already, so that it runs on across changes of mode.
    void TryPlayBackgroundMusic();
    EAudioSound MusicToPlay() const { return musicToPlay; }

private:
    CAudioController& audio;
    EAudioSound musicToPlay = EAudioSound::MainMusic;
};

/// What the ambience asks of the game modes.
class IActiveGameMode {
public:
    virtual ~IActiveGameMode() = default;
    virtual EGameMode ActiveGameMode() const = 0;
};

/// The wind and water of the world map, heard from the camera while the world mode is on.
class CAudioWorldAmbient : public Platform::Component {
public:
    /// The world mode's controller calls it once; `cameraRoot` is where the ambience is heard from.
    void Init(CAudioController& audio, Platform::Node& cameraRoot, const IActiveGameMode& gameModes,
              SLoadingScreenEvents loadingScreen);

    static constexpr float maxDistance = 250;

private:
    void PlayAmbient();
    void StopPlayingWorldAmbient();
    void OnDestroy() override;

    COMPONENT(CAudioWorldAmbient, Component)

    CAudioController* audio = nullptr;
    Platform::Ref<Platform::Node> cameraRoot;
    const IActiveGameMode* gameModeManager = nullptr;
    SLoadingScreenEvents loadingScreen;
    OrvelEngine::CAudioSourceWrapper* worldAmbientHandler = nullptr;
    bool initialized = false;
};

}  // namespace Brinmoor
