/// The controller of one game mode: a component of the mode's scene that turns the mode's objects on and off when the
/// mode manager enables or disables the mode. It registers with the manager when its scene's objects are initialised
/// and leaves it when its scene starts to unload.
///
/// The manager may disable a controller that is not active (its release runs the disable steps whatever the mode), so
/// every disable step must bear being repeated. What features do in a phase are steps that they register
/// (CModeSteps.h); the controller runs them at their places among its own.
#pragma once

#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeSignals.h"
#include "game/core/ui/CModeSteps.h"
#include "platform/scene/Container.h"

#include <array>
#include <string_view>
#include <vector>

namespace OrvelEngine {
class CStaticBatcherScene;
}

namespace Brinmoor {

class CAudioBackgroundMusic;
class CGameModeManager;
class IGoToActions;
class IGoToData;
class ILoadingScreen;
class ISceneLoader;

class CGameModeControllerBase : public Platform::Component,
                                public Platform::IInitializable,
                                public Platform::IDisposable {
public:
    virtual EGameMode GameMode() const = 0;
    void Dispose() override {}
    void Initialize() override;
    /// After every switch, on every registered controller.
    virtual void OnGameModeChanged(EGameMode mode) = 0;
    virtual void OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data);
    virtual void OnGameModeEnabledLate([[maybe_unused]] const std::shared_ptr<CGameModeDataBase>& data) {}
    virtual void OnGameModeDisabled() { IsActive = false; }
    virtual void OnGameModeDisabledLate() {}
    virtual void OnSignalReceived([[maybe_unused]] const IGameModeSignal& signal) {}

    void Construct(CGameModeManager& manager, ISceneLoader& scenes, CAudioBackgroundMusic* music,
                   ILoadingScreen* loading = nullptr, IGoToActions* goTo = nullptr);
    /// Leaves the manager, while it still exists.
    void Release();

    /// Between enabling and disabling.
    bool IsActive = false;

    /// The order of the controller's steps; by default its mode's, none for a mode that takes no steps.
    virtual const SModeStepOrder* StepOrder() const { return ModeStepOrderOf(GameMode()); }
    /// What the phase's last run ran: the features' steps, and the controller's own that mark their places.
    const std::vector<std::string_view>& StepsRun(EModePhase phase) const { return stepsRun[int(phase)]; }

protected:
    /// A run of the steps that features register for the phase, whose objects the controller's scene binds.
    CModeStepRun Steps(EModePhase phase);
    CModeStepRun Steps(EModePhase phase, const std::shared_ptr<CGameModeDataBase>& data,
                       const IGameModeSignal* signal = nullptr);

    CGameModeManager& Manager() const { return *gameModeManager; }
    /// Hands a go-to request that came with the mode's data back to the go-to controller once the loading screen
    /// is done; the HUD stays blocked across the switch until that request ends.
    void RunGoToOnLoadingDone(std::shared_ptr<const IGoToData> request);
    /// Null when the scene was loaded without the game's loading screen.
    ILoadingScreen* LoadingScreen() const { return loadingScreen; }

private:
    void OnFirstLoadingDone();

    COMPONENT(CGameModeControllerBase, Platform::Component)

    Platform::Ref<CGameModeManager> gameModeManager;
    ISceneLoader* sceneLoader = nullptr;
    CAudioBackgroundMusic* backgroundMusic = nullptr;
    ILoadingScreen* loadingScreen = nullptr;
    IGoToActions* goToActions = nullptr;
    Platform::Ref<OrvelEngine::CStaticBatcherScene> staticBatcherScene;
    std::array<std::vector<std::string_view>, 7> stepsRun;
};

}  // namespace Brinmoor
