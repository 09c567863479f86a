/// The short film of a story site: the first time a story contract is opened the screen goes black, the HUD and the
/// tags go, and the camera is set at the site's viewpoints one after another, each with a slow move and a title, as
/// the contract's row lists them; a finished contract may have one at its end. Three presses skip it, and every way
/// out gives back the locks that it took.
#pragma once

#include "engine/base/CListening.h"
#include "game/core/base/EGameMode.h"
#include "game/core/camera/CInputController.h"
#include "game/core/camera/CInputLock.h"
#include "game/core/resources/CConfigAudioClip.h"
#include "platform/base/Callback.h"
#include "platform/scene/Component.h"
#include "serverdata/config/contracts/CConfigStaticStoryContractItem.h"

#include <map>
#include <optional>
#include <vector>

namespace OrvelEngine {
class IAudioSourceHandler;
}

namespace Brinmoor {

class CAudioController;
class CCameraEffectController;
class CFogController;
class CGameModeControllerWorld;
class CGameModeManager;
class CLevelUpLocker;
class CMainMenu;
class CMenuManagerGlobal;
class CMenuManagerWorld;
class CMovement;
class CRemoteConfigQuenta;
class CStoryContractController;
class CUiNameTagManagerWorld;

/// A viewpoint of the site.
struct CPositionData {
    ServerData::ECameraEffectPosition CameraPosition{};
    Platform::Ref<Platform::Node> CameraTransform;
    FIELDS(CameraPosition, CameraTransform)
};

class CStoryContractCameraIntro final : public Platform::Component {
public:
    static constexpr float SyncDelay = 0.05f;
    static constexpr int InputSkipCount = 3;
    static constexpr float FadeSeconds = 0.4f;

    /// The camera that it holds still is the world mode's: a region's scene that comes up while the city's is loaded
    /// would otherwise find the city's camera above it.
    void Construct(CCameraEffectController& cameraEffects, CInputController& input, CMenuManagerGlobal* menusGlobal,
                   CGameModeControllerWorld* worldMode, CUiNameTagManagerWorld* nameTags, CMenuManagerWorld* menusWorld,
                   CFogController* fog, CMainMenu* mainMenu, CGameModeManager* modes, CRemoteConfigQuenta* remoteConfig,
                   CLevelUpLocker* levelUps, CAudioController* audioController);
    void Init(CStoryContractController& site);
    void Dispose();

    void PlayIntro(Platform::Action onComplete, bool force);
    /// Plays the finished contract's outro, then calls `onComplete`; a sequence cut short by a mode change plays again
    /// on the way back to the world.
    void PlayOutro(ServerData::EStoryContract storyContract, Platform::Action onComplete, bool force);
    /// Stops a running sequence and forgets its completion; the locks stay with the sequence's end.
    void Release();
    /// The skip: the sequence ends through the black screen, and its completion runs.
    void StopIntro();

    bool IsRunning() const { return introSequence.IsRunning(); }
    bool IsOutroPending() const { return outroCancelled; }

private:
    Platform::Routine StartIntro(std::vector<ServerData::CCameraEffectData> effects, bool force);
    Platform::Routine Skip();
    /// Whether the contract's final reward is a vehicle, which the crate opening shows before the outro may play.
    static bool FinalRewardHasVehicle(ServerData::EStoryContract storyContract);
    void Lock();
    void Unlock();
    void ShowWorldAgain();
    void Complete();
    /// The site's sound plays along from the sequence's first viewpoint; a skip stops it, while a sequence that runs
    /// to its end lets it play out.
    void PlaySiteSound();
    void StopSiteSound();
    void ForgetSiteSound();
    void OnSiteSoundStopped(OrvelEngine::IAudioSourceHandler* stopped);
    void OnClick(EInputKeyState state);
    void OnGameModeChanged(EGameMode mode);
    void OnDisable() override;
    void OnDestroy() override;

    std::vector<CPositionData> positionData;
    EAudioSound sound = EAudioSound(0);
    COMPONENT(CStoryContractCameraIntro, Component, positionData, sound)

    CStoryContractController* controller = nullptr;
    CCameraEffectController* cameraEffectController = nullptr;
    CInputController* inputController = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CMovement* movement = nullptr;
    CUiNameTagManagerWorld* nameTagManager = nullptr;
    CMenuManagerWorld* menuManagerWorld = nullptr;
    CFogController* fogController = nullptr;
    CMainMenu* mainMenu = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    CRemoteConfigQuenta* remoteConfig = nullptr;
    CLevelUpLocker* levelUpLocker = nullptr;
    CAudioController* audio = nullptr;
    /// The site's sound while it plays; null once it has stopped.
    OrvelEngine::IAudioSourceHandler* audioHandler = nullptr;
    std::map<ServerData::ECameraEffectPosition, Platform::Ref<Platform::Node>> cameraPositions;
    std::vector<ServerData::CCameraEffectData> cameraIntroEffects;
    std::vector<ServerData::CCameraEffectData> cameraOutroEffects;
    std::optional<ServerData::CCameraEffectFog> cameraEffectFog;
    Platform::Action completeAction;
    Platform::RoutineHandle introSequence;
    int inputCounter = 0;
    bool outroCancelled = false;
    /// The running sequence is the outro, not the intro.
    bool playingOutro = false;
    int abValue = 1;
    bool locked = false;
    /// On from `Init` to `Dispose`.
    OrvelEngine::CListening listening;
    const CInputLock hideLock{"CameraIntro"};
    const CInputLock inputLock{"CameraIntro"};
};

}  // namespace Brinmoor
