/*
 * Runs a contract site's camera sequence as a routine over the black screen, the HUD, the menus,
 * the fog, the name tags and the site's sound. Init reads viewpoints and effects and starts
 * listening; PlayIntro and PlayOutro then start the routine, and a skip swaps it for a shorter one
 * under the same handle. `locked` records whether the input, name tag and level-up locks are held,
 * and `completeAction` whether a completion is still due. A sequence can end by itself, by a skip
 * or by the site being switched off, and each of these paths restores the world and unlocks. An
 * outro that is owed waits in `outroCancelled` until the world mode returns.
 */
#include "game/world/scene/sites/CStoryContractCameraIntro.h"

#include "game/core/camera/CCameraEffectController.h"
#include "game/core/camera/CFogController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/menus/CLevelUpLocker.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/world/scene/sites/CStoryContractController.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::CCameraEffectData;

DEFINE_COMPONENT(CStoryContractCameraIntro)

void CStoryContractCameraIntro::Construct(CCameraEffectController& cameraEffects, CInputController& input,
                                          CMenuManagerGlobal* menusGlobal, CGameModeControllerWorld* worldMode,
                                          CUiNameTagManagerWorld* nameTags, CMenuManagerWorld* menusWorld,
                                          CFogController* fog, CMainMenu* hud, CGameModeManager* modes,
                                          CRemoteConfigQuenta* config, CLevelUpLocker* levelUps,
                                          CAudioController* audioController) {
    // The camera effects and the input are used without a test. The pointers that follow may be
    // null, and each use of them checks first.
    cameraEffectController = &cameraEffects;
    inputController = &input;
    menuManagerGlobal = menusGlobal;
    movement = worldMode ? &worldMode->CameraMovement() : nullptr;
    nameTagManager = nameTags;
    menuManagerWorld = menusWorld;
    fogController = fog;
    mainMenu = hud;
    gameModeManager = modes;
    remoteConfig = config;
    levelUpLocker = levelUps;
    audio = audioController;
}

void CStoryContractCameraIntro::Init(CStoryContractController& site) {
    controller = &site;
    // Init may run again for the site without subscribing twice; a second click listener would
    // count every press double and skip after two.
    if (!listening.IsOn()) {
        inputController->AddKeyListener(listening, EInputKey::LeftMouseButton,
                                        {this, &CStoryContractCameraIntro::OnClick});
        if (gameModeManager)
            listening.Add(gameModeManager->OnGameModeChange, this, &CStoryContractCameraIntro::OnGameModeChanged);
    }
    cameraPositions.clear();
    for (const CPositionData& position : positionData) {
        // The first node listed for a position wins; later duplicates are logged and left out.
        if (cameraPositions.contains(position.CameraPosition)) {
            Log::Error("Contract {0} has already added camera into position: {1}", site.ContractId(),
                       position.CameraPosition);
            continue;
        }
        cameraPositions.emplace(position.CameraPosition, position.CameraTransform);
    }
    // Without a row for the contract the effect lists stay as they are. Empty ones make an intro
    // complete at once and an outro not start.
    if (const auto* row = ServerData::CConfigStatic::StoryContracts().GetStoryContract(site.ContractId())) {
        cameraIntroEffects = row->CameraIntroEffects;
        cameraOutroEffects = row->CameraOutroEffects;
        cameraEffectFog = row->CameraEffectFog;
    }
    // `abValue` starts at 1, so the outro stays on unless the remote config delivers a 0.
    if (remoteConfig)
        if (const auto value = remoteConfig->GetValue(ServerData::ERemoteConfigKey::ShowOutroAB))
            abValue = value->IntValue;
}

void CStoryContractCameraIntro::Dispose() {
    listening.Stop();
    Unlock();
}

void CStoryContractCameraIntro::OnDisable() {
    // Leaving the world switches the site off before the mode change is told, and the sequence's routine ends with
    // it wherever it stands: what the sequence took comes back here at once, or the camera would stay lent to a
    // viewpoint that is off, under a black screen, with the HUD hidden and the camera and level-ups locked. A
    // finished contract's outro that has not reached its end is owed again for the way back.
    if (!locked)
        return;
    inputCounter = 0;
    // Complete empties the action, so one that is still set means the outro had not reached its
    // end. It is kept for the replay; in the other cases it is dropped uncalled.
    if (playingOutro && completeAction)
        outroCancelled = true;
    else
        completeAction = nullptr;
    ShowWorldAgain();
    StopSiteSound();
    cameraEffectController->ReleaseAtOnce();
    Unlock();
}

void CStoryContractCameraIntro::OnDestroy() {
    // The sound's handler must not keep a listener that points to a destroyed object.
    ForgetSiteSound();
    Dispose();
}

void CStoryContractCameraIntro::PlayIntro(Action onComplete, bool force) {
    // Has to come before the assignment, because Release clears `completeAction`. The completion
    // of a replaced sequence is not called.
    Release();
    completeAction = std::move(onComplete);
    playingOutro = false;
    introSequence = Start(StartIntro(cameraIntroEffects, force));
}

void CStoryContractCameraIntro::PlayOutro(ServerData::EStoryContract storyContract, Action onComplete, bool force) {
    // Returns ahead of Release, so a sequence under way is left alone and `onComplete` is not
    // called.
    if (abValue == 0 || cameraOutroEffects.empty())
        return;
    Release();
    completeAction = std::move(onComplete);
    playingOutro = true;
    if (FinalRewardHasVehicle(storyContract)) {
        // The vehicle is handed over in the crate opening first; the outro is owed until the world comes back.
        outroCancelled = true;
        return;
    }
    introSequence = Start(StartIntro(cameraOutroEffects, force));
}

bool CStoryContractCameraIntro::FinalRewardHasVehicle(ServerData::EStoryContract storyContract) {
    // A replay passes None and so is not put off a second time.
    if (storyContract == ServerData::EStoryContract::None)
        return false;
    const auto* const reward = ServerData::CConfigStatic::StoryContracts().GetFinalReward(storyContract);
    return reward && reward->VehicleId != ServerData::EVehicleId::None;
}

void CStoryContractCameraIntro::Release() {
    inputCounter = 0;
    if (introSequence.IsRunning()) {
        introSequence.Stop();
        cameraEffectController->Release();
    }
    completeAction = nullptr;
}

void CStoryContractCameraIntro::Lock() {
    // A sequence that replaces a running one finds the locks still held, as Release leaves them.
    // They are taken once, and a single Unlock frees them.
    if (locked)
        return;
    locked = true;
    if (nameTagManager)
        nameTagManager->HideNameTags(true, hideLock);
    if (movement)
        movement->AddInputLock(inputLock);
    if (levelUpLocker)
        levelUpLocker->Lock(ELocker::ContractIntro);
}

void CStoryContractCameraIntro::Unlock() {
    if (!locked)
        return;
    locked = false;
    if (nameTagManager)
        nameTagManager->HideNameTags(false, hideLock);
    if (movement)
        movement->RemoveInputLock(inputLock);
    if (levelUpLocker)
        levelUpLocker->Unlock(ELocker::ContractIntro);
}

void CStoryContractCameraIntro::ShowWorldAgain() {
    if (mainMenu)
        mainMenu->HideButtonsAnim(false, nullptr, EMainMenuButtons::All);
    // Gives back the view only; the input and level-up locks stay until Unlock, so that the player
    // cannot move the camera during the last fade.
    cameraEffectController->Release();
    if (fogController && cameraEffectFog)
        fogController->Release();
    if (nameTagManager)
        nameTagManager->HideNameTags(false, hideLock);
}

void CStoryContractCameraIntro::Complete() {
    // The action is taken out before it is called, so it runs at most once, and a callback that
    // starts another sequence does not have its new action wiped.
    if (Action done = std::exchange(completeAction, nullptr))
        done();
}

Routine CStoryContractCameraIntro::StartIntro(std::vector<CCameraEffectData> effects, bool force) {
    // Nothing has been locked or blackened at this point, so there is nothing to undo. The effects
    // are a copy, which the routine can keep across its waits even if Init refills the lists.
    if (effects.empty()) {
        Complete();
        co_return;
    }
    // Locked before the first wait, since OnDisable cleans up only when `locked` is set.
    Lock();
    cameraEffectController->UpdateBlackScreen(true, nullptr, force);
    if (!force)
        co_await WaitSeconds(FadeSeconds + SyncDelay);
    // Even the quick fade of a forced start must end first: the overlay takes no other fade meanwhile, and the first
    // viewpoint's fade out of the black would be lost, leaving the whole sequence black.
    while (cameraEffectController->IsProcessing())
        co_await NextFrame();
    if (menuManagerWorld)
        menuManagerWorld->KillAllMenus();
    if (menuManagerGlobal)
        menuManagerGlobal->KillAllMenus();
    if (mainMenu)
        mainMenu->HideButtonsAnim(true, nullptr, EMainMenuButtons::All);
    PlaySiteSound();
    if (fogController && cameraEffectFog)
        fogController->UpdateFog(cameraEffectFog->StartDistance, cameraEffectFog->EndDistance);
    for (const CCameraEffectData& effect : effects) {
        const auto viewpoint = cameraPositions.find(effect.Position);
        // A position without a usable node shows nothing, but its time is still waited out.
        if (viewpoint != cameraPositions.end() && viewpoint->second)
            cameraEffectController->PlayEffect(*viewpoint->second, ECameraEffect(int(effect.Effect)), effect.Duration,
                                               effect.Speed, effect.TranslationKey);
        // Covers the effect, two fades and the delay: a duration of 3 takes 3 + 0.8 + 0.05 = 3.85
        // seconds.
        co_await WaitSeconds(effect.Duration + 2 * FadeSeconds + SyncDelay);
    }
    ShowWorldAgain();
    cameraEffectController->UpdateBlackScreen(false, nullptr, false);
    // The completion runs before the wait for the last fade, while the locks are still held.
    Complete();
    co_await WaitSeconds(FadeSeconds);
    Unlock();
    // Only the listener goes; the sound itself plays on to its end.
    ForgetSiteSound();
    co_await NextFrame();
}

void CStoryContractCameraIntro::StopIntro() {
    introSequence.Stop();
    // The same handle now holds the skip, so IsRunning stays true until the skip is over.
    // `completeAction` is left for Skip to call.
    introSequence = Start(Skip());
}

Routine CStoryContractCameraIntro::Skip() {
    inputCounter = 0;
    cameraEffectController->UpdateBlackScreen(true, nullptr, false);
    // Waits 0.45 seconds for the black, so that the camera and the HUD change unseen.
    co_await WaitSeconds(FadeSeconds + SyncDelay);
    ShowWorldAgain();
    Complete();
    StopSiteSound();
    cameraEffectController->UpdateBlackScreen(false, nullptr, false);
    co_await WaitSeconds(FadeSeconds + SyncDelay);
    Unlock();
}

void CStoryContractCameraIntro::PlaySiteSound() {
    // Lets go of an earlier sound first, so that its end cannot be taken for the end of the new
    // one.
    ForgetSiteSound();
    if (sound == EAudioSound::None || !audio)
        return;
    audioHandler = &audio->PlayClip(sound);
    audioHandler->OnStoppedPlaying().AddListener(this, &CStoryContractCameraIntro::OnSiteSoundStopped);
}

void CStoryContractCameraIntro::StopSiteSound() {
    if (OrvelEngine::IAudioSourceHandler* const playing = audioHandler) {
        // The listener is removed before the stop, so stopping does not call back into this
        // object. The local pointer is needed because ForgetSiteSound nulls the member.
        ForgetSiteSound();
        playing->StopPlaying();
    }
}

void CStoryContractCameraIntro::ForgetSiteSound() {
    if (OrvelEngine::IAudioSourceHandler* const playing = std::exchange(audioHandler, nullptr))
        playing->OnStoppedPlaying().RemoveListener(this, &CStoryContractCameraIntro::OnSiteSoundStopped);
}

void CStoryContractCameraIntro::OnSiteSoundStopped(OrvelEngine::IAudioSourceHandler* stopped) {
    // Reacts to the current sound alone; one that was replaced must not clear its successor.
    if (stopped == audioHandler)
        ForgetSiteSound();
}

// Only the Down state counts, so a press and its release make one step towards the three.
void CStoryContractCameraIntro::OnClick(EInputKeyState state) {
    // Presses count only while the view is not fading.
    if (!introSequence.IsRunning() || cameraEffectController->IsProcessing() || state != EInputKeyState::Down)
        return;
    if (++inputCounter >= InputSkipCount)
        StopIntro();
}

void CStoryContractCameraIntro::OnGameModeChanged(EGameMode mode) {
    // Any change of mode cuts a running sequence short, whichever mode comes next. The skip then
    // runs the completion, so a later replay has none left to call.
    if (introSequence.IsRunning()) {
        // Only a finished contract's outro is owed again on the way back; an intro cut short is simply over.
        if (playingOutro)
            outroCancelled = true;
        StopIntro();
        return;
    }
    if (mode == EGameMode::World && outroCancelled) {
        outroCancelled = false;
        // The action moves into the parameter before PlayOutro's Release clears the member, so a
        // completion still due survives. The forced start leaves out the fixed wait for the first
        // fade.
        PlayOutro(ServerData::EStoryContract::None, std::move(completeAction), true);
    }
}

}  // namespace Brinmoor
