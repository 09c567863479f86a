/// The controller of the building live scene: while the live mode is on it shows the building of the mode's data on
/// the stage, lends the game camera to the stage's orbit rig, opens the building's menu and takes the back key, which
/// leads back to the mode the view was opened from.
#pragma once

#include "game/core/ui/IGameScenes.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Brinmoor {

class CBuildingLiveModelManager;
class CCameraController;
class CCameraMovementLive;
class CGameModeDataBase;
class CGameModeManager;
class CMenuManagerBuildingLive;

class CBuildingLiveSceneController final : public Platform::Component, public IEscapeHandler {
public:
    void Construct(CMenuManagerBuildingLive& menus, CCameraController& camera, IEscapeHandlers& escape,
                   CGameModeManager& modes) {
        menuManager = &menus;
        cameraController = &camera;
        escapeController = &escape;
        gameModeManager = &modes;
    }

    /// As the mode's controller initialises.
    void Init();
    /// The mode comes, with the building's `CGameModeDataBuildingLive`.
    void OnSceneActivated(const std::shared_ptr<CGameModeDataBase>& data);
    /// The mode goes; again without harm.
    void OnSceneDeactivated();
    /// Only while the live mode is the active one.
    bool ProcessEscape() override;
    void BackToPreviousScene();

    Platform::Ref<CBuildingLiveModelManager> buildingLiveModelManager;
    Platform::Ref<CCameraMovementLive> cameraMovement;

private:
    void OnDestroy() override;

    COMPONENT(CBuildingLiveSceneController, Platform::Component, buildingLiveModelManager, cameraMovement)

    CMenuManagerBuildingLive* menuManager = nullptr;
    CCameraController* cameraController = nullptr;
    IEscapeHandlers* escapeController = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    bool isEscapeHandler = false;
    /// The camera is given back only when it was lent: a mode that never came has nothing to give back.
    bool isCameraLent = false;
};

}  // namespace Brinmoor
