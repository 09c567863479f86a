/*
 * Ties the game's sounds to events: callers use the named plays, which choose a sound and hand it
 * to the base controller. The loading screen's two events drive the rest, switching between the
 * scene's listener and the helper, reporting the volume, and starting or stopping the world's
 * ambience. The fanfare fades the playing music down and relies on its stop event, or on the next
 * update when it could not play, to fade it up again. Both components remove their listeners on
 * destruction, as the events are held by pointer only.
 */
#include "game/core/resources/CAudioController.h"

#include "engine/base/CMath.h"
#include "game/core/model/CServerTime.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/services/model/CAnalytics.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {
namespace {

using OrvelEngine::CAudioSourceWrapper;
using ServerData::ETransportType;

constexpr float fanfareFade = 0.5f;

/// A value nearer to `other` than this is the same.
bool Same(float value, float other) {
    return std::abs(value - other) <= 0.00001f;
}

/// Null for the placeholder, which stands for a sound that did not play.
CAudioSourceWrapper* Played(OrvelEngine::IAudioSourceHandler& handler) {
    return dynamic_cast<CAudioSourceWrapper*>(&handler);
}

}  // namespace

void CAudioController::Attach(const CAudioResourceManager& clips, SLoadingScreenEvents events) {
    audioResourceManager = &clips;
    loadingScreen = events;
}

void CAudioController::Init() {
    CAudioControllerBase::Init();
    if (helperAudioListener)
        helperAudioListener->SetEnabled(false);
    ListenToLoadingScreen();
}

void CAudioController::ListenToLoadingScreen() {
    // Both events are needed; with either missing nothing is followed, and the listeners stay as
    // `Init` left them.
    if (!loadingScreen.loadingStart || !loadingScreen.loadingDone)
        return;
    // Until the first loading ends, only its end is followed. `OnFirstLoadingDone` then calls this
    // method again to take the other branch.
    if (!firstLoadingDone) {
        loadingScreen.loadingDone->AddListener(this, &CAudioController::OnFirstLoadingDone);
        return;
    }
    loadingScreen.loadingStart->AddListener(this, &CAudioController::ActivateHelperAudioListener);
    loadingScreen.loadingDone->AddListener(this, &CAudioController::DeactivateHelperAudioListener);
    loadingScreen.loadingDone->AddListener(this, &CAudioController::SendFinalVolumeAnalytics);
}

std::shared_ptr<CConfigAudioClip> CAudioController::GetAudioClip(EAudioSound sound) {
    // Null when no clips were attached, so callers must check the result.
    return audioResourceManager ? audioResourceManager->GetConfig(sound) : nullptr;
}

// Listeners

void CAudioController::ActivateHelperAudioListener() {
    if (helperAudioListener)
        helperAudioListener->SetEnabled(true);
    if (audioListener)
        audioListener->SetEnabled(false);
}

void CAudioController::DeactivateHelperAudioListener() {
    if (helperAudioListener)
        helperAudioListener->SetEnabled(false);
    if (audioListener)
        audioListener->SetEnabled(true);
}

void CAudioController::OnFirstLoadingDone() {
    loadingScreen.loadingDone->RemoveListener(this, &CAudioController::OnFirstLoadingDone);
    // Must be set before the call below, or that would add this same listener once more.
    firstLoadingDone = true;
    ListenToLoadingScreen();
}

void CAudioController::OnDestroy() {
    CAudioControllerBase::OnDestroy();
    if (loadingScreen.loadingStart)
        loadingScreen.loadingStart->RemoveListenersOf(*this);
    if (loadingScreen.loadingDone)
        loadingScreen.loadingDone->RemoveListenersOf(*this);
}

// Named plays

void CAudioController::PlayClipOnCurrencyBought(ServerData::ECurrency currency) {
    if (currency == ServerData::ECurrency::HardCurrency)
        PlayClip(EAudioSound::Bucks);
    else if (currency == ServerData::ECurrency::SoftCurrency)
        PlayClip(EAudioSound::Coins);
}

void CAudioController::PlayClipOnWorldBuildingClicked(ServerData::EWorldBuildingId building) {
    using enum ServerData::EWorldBuildingId;
    // The player's city is silent, and any building not named here sounds like a coal mine.
    switch (building) {
    case PlayerCity_Continent1: return;
    case SawMill:
    case LumberMill: PlayClip(EAudioSound::WoodMine); return;
    case SeafoodFarm: PlayClip(EAudioSound::WaterMine); return;
    default: PlayClip(EAudioSound::CoalMine); return;
    }
}

OrvelEngine::IAudioSourceHandler* CAudioController::PlayClipOnGameModeChangedTo(EGameMode mode) {
    if (mode == EGameMode::City)
        return &PlayClip(EAudioSound::EnterCity);
    if (mode == EGameMode::World)
        return &PlayClip(EAudioSound::EnterWorld);
    return nullptr;
}

void CAudioController::PlayClipOnDispatchVehicle(ETransportType type) {
    switch (type) {
    case ETransportType::Sea: PlayClip(EAudioSound::DispatchShip); return;
    case ETransportType::Air: PlayClip(EAudioSound::DispatchPlane); return;
    case ETransportType::Rail: PlayClip(EAudioSound::DispatchTrain); return;
    case ETransportType::Road: PlayClip(EAudioSound::DispatchCar); return;
    default: return;
    }
}

OrvelEngine::IAudioSourceHandler* CAudioController::PlayClipOnVehicleLive(ETransportType type,
                                                                          Platform::Node& transform) {
    EAudioSound sound = EAudioSound::None;
    switch (type) {
    case ETransportType::Sea: sound = EAudioSound::Ship; break;
    case ETransportType::Air: sound = EAudioSound::Airplane; break;
    case ETransportType::Rail: sound = EAudioSound::Train; break;
    case ETransportType::Road: sound = EAudioSound::Truck; break;
    // Leaves before anything plays, so `None` never reaches `PlayClip3D`.
    default: return nullptr;
    }
    IAudioSourceHandler& handler = PlayClip3D(sound, transform, true);
    handler.FadeIn(1);
    return &handler;
}

OrvelEngine::IAudioSourceHandler& CAudioController::PlayClipDuringFactoryProduction() {
    IAudioSourceHandler& handler = PlayClip(EAudioSound::ProductionLoop, true);
    handler.FadeIn(0.3f);
    return handler;
}

// The fanfare

OrvelEngine::IAudioSourceHandler& CAudioController::PlayClipFanfareShow() {
    // The music is faded down rather than stopped here, because `BringBackMusic` walks the same
    // collection to raise it. This runs before the fanfare starts, so the fanfare is not caught by
    // the fade.
    for (const auto& [source, sound] : MusicPlayingAudioSourcesDb)
        source->FadeOut(fanfareFade, 0);
    IAudioSourceHandler& fanfare = PlayClip(EAudioSound::FanfareShow);
    // The placeholder stands for a sound that did not play, so its stop is not waited for; the
    // flag lets `OnUpdate` restore the music instead.
    if (Played(fanfare))
        fanfare.OnStoppedPlaying().AddListener(this, &CAudioController::OnFanfareStopped);
    else
        musicWaitsForFanfare = true;
    return fanfare;
}

void CAudioController::OnFanfareStopped(IAudioSourceHandler* fanfare) {
    // Removed after one use, so a later stop of the same source does not raise the music again.
    fanfare->OnStoppedPlaying().RemoveListener(this, &CAudioController::OnFanfareStopped);
    BringBackMusic();
}

void CAudioController::BringBackMusic() {
    // Each source returns to the volume of its own clip, not to full; a sound without a config is
    // passed over.
    for (const auto& [source, sound] : MusicPlayingAudioSourcesDb)
        if (const std::shared_ptr<CConfigAudioClip> config = GetAudioClip(sound))
            source->FadeIn(fanfareFade, config->Volume().Value());
}

void CAudioController::OnUpdate() {
    CAudioControllerBase::OnUpdate();
    // Reads and clears the flag in one step, so the music is brought back once per failed fanfare.
    if (std::exchange(musicWaitsForFanfare, false))
        BringBackMusic();
}

// Restart and analytics

void CAudioController::ResetAudio() {
    StopAll(false);
    // Walks a copy, so the loop stays valid even if stopping a source takes it out of
    // `LoopSoundsDb`.
    const std::set<CAudioSourceWrapper*> loops = LoopSoundsDb;
    for (CAudioSourceWrapper* const loop : loops)
        loop->StopPlaying();
}

void CAudioController::SendFinalVolumeAnalytics() {
    // What the player hears is limited by the lower dial: system 0.8 and game 0.5 give a final
    // 0.5, logged as 8, 5 and 5. Turning the system up to 0.9 leaves the final at 0.5, so nothing
    // is logged. The remembered value starts at -1, below any volume, so the first call does log.
    const float system = systemVolume.Volume(), game = GetSfxVolume(), final = std::min(system, game);
    if (Same(final, lastLoggedFinalVolume))
        return;
    lastLoggedFinalVolume = final;
    CAnalytics::LogFinalVolume(OrvelEngine::CMath::RoundToInt(system * 10), OrvelEngine::CMath::RoundToInt(game * 10),
                               OrvelEngine::CMath::RoundToInt(final * 10));
}

// Background music

CAudioBackgroundMusic::CAudioBackgroundMusic(CAudioController& audio, const CPlayerDataLiveEventsManager& liveEvents,
                                             const CServerTime& serverTime)
    : audio(audio) {
    // Checked only on construction: an event that starts or ends later does not change the tune of
    // this object.
    if (serverTime.EpochTime >= liveEvents.EventUnlockTime() &&
        liveEvents.ActiveLiveEvent() == ServerData::ELiveEvent::Christmas)
        musicToPlay = EAudioSound::MainMusicChristmas;
}

void CAudioBackgroundMusic::TryPlayBackgroundMusic() {
    // Called again while the tune plays, this must do nothing, or the long fade-in would start
    // over.
    if (audio.IsMusicPlaying(musicToPlay))
        return;
    audio.PlayClip(musicToPlay, OrvelEngine::EAudioState::Persistent, true).FadeIn(10);
}

// World ambience

void CAudioWorldAmbient::Init(CAudioController& controller, Platform::Node& root, const IActiveGameMode& gameModes,
                              SLoadingScreenEvents events) {
    audio = &controller;
    cameraRoot = &root;
    gameModeManager = &gameModes;
    loadingScreen = events;
    // Unlike the audio controller, this one requires both events to be set.
    loadingScreen.loadingStart->AddListener(this, &CAudioWorldAmbient::StopPlayingWorldAmbient);
    loadingScreen.loadingDone->AddListener(this, &CAudioWorldAmbient::PlayAmbient);
    initialized = true;
}

void CAudioWorldAmbient::PlayAmbient() {
    // Runs after every loading, so the mode decides whether the world is what has just been
    // loaded.
    if (gameModeManager->ActiveGameMode() != EGameMode::World || !cameraRoot)
        return;
    CAudioSourceWrapper* const source = Played(audio->PlayClip(EAudioSound::WorldLoop, true));
    // With the placeholder there is no source to place in the world, and the handler stays as it
    // was.
    if (!source)
        return;
    // Attached to the camera's root, so the loop follows the point it is heard from.
    source->Set3DMode(*cameraRoot, static_cast<int>(EAudioSound::WorldLoop));
    source->SetRolloff(Platform::Rolloff::Linear).SetMinDistance(0).SetMaxDistance(maxDistance);
    worldAmbientHandler = source;
}

void CAudioWorldAmbient::StopPlayingWorldAmbient() {
    // Relies on the mode still being World when a loading starts; that is when the loop of the
    // world being left is stopped.
    if (gameModeManager->ActiveGameMode() != EGameMode::World || !worldAmbientHandler)
        return;
    // The handler is cleared as it is stopped, so a second loading start finds null and does not
    // stop the source twice.
    std::exchange(worldAmbientHandler, nullptr)->StopPlaying();
}

void CAudioWorldAmbient::OnDestroy() {
    // Before `Init` the event pointers are null, so a component destroyed early must not touch
    // them.
    if (!initialized)
        return;
    loadingScreen.loadingStart->RemoveListenersOf(*this);
    loadingScreen.loadingDone->RemoveListenersOf(*this);
}

DEFINE_COMPONENT(CAudioController)
DEFINE_COMPONENT(CAudioWorldAmbient)

}  // namespace Brinmoor
