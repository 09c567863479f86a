/// The base of every tutorial's controller. A controller is a scene object of one game mode: when its mode is ready it
/// reads its tutorial's state and starts the matching step of one of its phases; a step that has written the next
/// state asks it to process the state again, which starts the next step at once.
///
/// It owns one input lock, which it and its phases put into the HUD's input blocker, the mode's camera and a name-tag
/// manager. The blocker belongs to the base scene, so the controller takes its lock out of it and out of the camera as
/// it goes: no tutorial lock outlives the scene that held its controller. A game mode's load clears the tooltips and
/// the highlight and frees the camera.
///
/// The phases join a controller from their own folders (see CTutorialPhases.h); the controller makes those that its
/// order names and starts their steps by name:
///
///     CreatePhases(std::array<std::string_view, 2>{"CTutorialPhaseWorld1", "CTutorialPhaseWorld2"});
///     StartStep("CTutorialPhaseWorld2.GoForCoal", isInitialSet);
#pragma once

#include "game/core/camera/CInputLock.h"
#include "game/tutorial/base/CTutorialPhaseBase.h"
#include "platform/base/Callback.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brinmoor {

class CGameModeManager;
class CMainMenu;
class CMenuManagerGlobal;
class CMenuStartupQueue;
class CMovement;
class CPlayerDataContractsManager;
class CPlayerDataDispatchersManager;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CPlayerDataVehiclesManager;
class CTutorialHighlight;
class CTutorialTextTooltipsPool;
class CUiInputBlocker;
class ILoadingScreen;
class ISceneLoader;
enum class EGameMode : int32_t;

class CTutorialControllerBase : public Platform::Component,
                                public Platform::IInitializable,
                                public Platform::IDisposable {
public:
    /// Without the HUD (a scene shown alone), the blocker, the highlight and the tooltips are absent and their verbs
    /// do nothing.
    void Construct(CPlayerDataProgressManager& progress, CMenuManagerGlobal& menusGlobal, CMainMenu* mainMenu,
                   CUiInputBlocker* inputBlocker, CPlayerDataContractsManager& contracts,
                   CPlayerDataDispatchersManager& dispatchers, CTutorialHighlight* highlight,
                   CTutorialTextTooltipsPool* tooltips, CPlayerDataMaterialsManager& materials,
                   CPlayerDataVehiclesManager& vehicles, CGameModeManager& modes, CMenuStartupQueue& startupQueue,
                   ISceneLoader& scenes, ILoadingScreen& loadingScreen);
    void Initialize() override;
    void Dispose() override;

    virtual const CInputLock& GetInputLock() const = 0;
    virtual void ProcessTutorialState(bool isInitialSet) = 0;

    /// Runs `action` once, as soon as no full-screen menu is open and the highlight is off. The action's owner
    /// decides how long it may still run: a phase's dies with the phase.
    void BindToOnAllMenusClosed(Platform::Action action);
    /// As a close-end listener of both level-up menus; a menu that does not exist is skipped.
    void BindToLevelUpClosed(Platform::Action action);
    void UnBindFromLevelUpClosed(const Platform::Action& action);
    bool AreAllMenusClosed() const;

    // The controller's lock in its holders. Each holder that is absent is skipped.
    void LockUi();
    void UnlockUi();
    void LockCamera();
    void UnlockCamera();

    // What the phases reach through their controller.
    CPlayerDataProgressManager& PlayerDataProgressManager() const { return *progressManager; }
    CMenuManagerGlobal& MenuManagerGlobal() const { return *menuManagerGlobal; }
    CMainMenu* MainMenu() const { return mainMenu; }
    CUiInputBlocker* InputBlocker() const { return inputBlocker; }
    CPlayerDataContractsManager& PlayerDataContractsManager() const { return *contractsManager; }
    CPlayerDataDispatchersManager& DispatchersManager() const { return *dispatchersManager; }
    CTutorialHighlight* TutorialHighlight() const { return tutorialHighlight; }
    CTutorialTextTooltipsPool* TooltipsPool() const { return tooltipsPool; }
    CPlayerDataMaterialsManager& PlayerDataMaterialsManager() const { return *materialsManager; }
    CPlayerDataVehiclesManager& PlayerDataVehiclesManager() const { return *vehiclesManager; }
    CGameModeManager& GameModeManager() const { return *gameModeManager; }
    ILoadingScreen& LoadingScreen() const { return *loadingScreen; }
    ISceneLoader& SceneLoader() const { return *sceneLoader; }
    /// The camera of the controller's mode; null for a mode without one.
    CMovement* Movement() const { return movement; }
    const CInputLock& TutorialLockObject() const { return GetInputLock(); }

    /// The phases made, in their order.
    const std::vector<std::unique_ptr<CTutorialPhaseCommon>>& Phases() const { return phases; }
    /// The phase of that class, or null when it has not joined this controller.
    template <class TPhase>
    TPhase* Phase() const {
        for (const auto& phase : phases)
            if (auto* found = dynamic_cast<TPhase*>(phase.get()))
                return found;
        return nullptr;
    }
    /// The step that the last `StartStep` started, "CClass.Step"; empty before the first.
    const std::string& LastStartedStep() const { return lastStartedStep; }

protected:
    /// The subclass's own camera, given in its `Construct`.
    void SetMovement(CMovement* cameraMovement) { movement = cameraMovement; }
    /// Makes the phases that joined this controller's class, in the order of `order`; a phase that joined but is not
    /// in the order is an error, and one in the order that has not joined is left out.
    void CreatePhases(std::span<const std::string_view> order);
    /// Disposes the phases, last made first, and lets them go, so that none of their listeners and waits runs again.
    void DisposePhases();
    /// Starts "CClass.Step" of a phase made; false, with a warning, when no phase has it.
    bool StartStep(std::string_view step, bool isInitialSet);

private:
    void OnGameModeLoadingStart(EGameMode mode);
    void OnLevelUpClosed();
    void RemoveLockFromHolders();

    COMPONENT(CTutorialControllerBase, Platform::Component)

    CPlayerDataProgressManager* progressManager = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CMainMenu* mainMenu = nullptr;
    CUiInputBlocker* inputBlocker = nullptr;
    CPlayerDataContractsManager* contractsManager = nullptr;
    CPlayerDataDispatchersManager* dispatchersManager = nullptr;
    CTutorialHighlight* tutorialHighlight = nullptr;
    CTutorialTextTooltipsPool* tooltipsPool = nullptr;
    CPlayerDataMaterialsManager* materialsManager = nullptr;
    CPlayerDataVehiclesManager* vehiclesManager = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    CMenuStartupQueue* startupQueue = nullptr;
    ISceneLoader* sceneLoader = nullptr;
    ILoadingScreen* loadingScreen = nullptr;
    CMovement* movement = nullptr;
    std::vector<std::unique_ptr<CTutorialPhaseCommon>> phases;
    /// The class of each phase, as the orders name it.
    std::vector<std::string> phaseNames;
    std::vector<Platform::Action> levelUpActions;
    std::string lastStartedStep;
};

}  // namespace Brinmoor
