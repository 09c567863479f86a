/// The world map's controller, in the world scene: it shows the continent that the mode data names, freezes the map's
/// input while something else moves the camera, and tells the map's objects when the mode comes and goes.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/camera/CInputLock.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/ui/CGameModeControllerBase.h"

namespace Brinmoor {

class CCameraController;
class IJumpToWorld;
class ILoadingScreen;
class IWorldMap;
class IWorldScene;
class CMenuManagerWorld;
class CMovement;
class CPlayerDataContractsManager;
class CPlayerDataProgressManager;

ENUM(ECurrentWorldAction, None = 0, MovingToDifferentWorldBuilding = 1);

class CGameModeControllerWorld final : public CGameModeControllerBase {
public:
    void Construct(CMenuManagerWorld& menuManager, CMovement& movement, CPlayerDataContractsManager& contracts,
                   CPlayerDataProgressManager& progress, CCameraController& cameraController,
                   ILoadingScreen& loadingScreen, CAudioController* audio);

    EGameMode GameMode() const override { return EGameMode::World; }
    void Initialize() override;
    void Dispose() override;
    void OnGameModeChanged([[maybe_unused]] EGameMode mode) override {}
    void OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) override;
    void OnGameModeEnabledLate(const std::shared_ptr<CGameModeDataBase>& data) override;
    void OnGameModeDisabled() override;

    /// The camera is frozen as well when asked, and always during the tutorial.
    void AddWorldInputLock(bool blockCameraMovement);
    /// Kept while the camera moves to another world building.
    void RemoveWorldInputLock();
    void SetCurrentWorldAction(ECurrentWorldAction action) { CurrentWorldAction = action; }
    void ClearCurrentWorldAction();

    CMenuManagerWorld& MenuManagerWorld() const { return *menuManagerWorld; }
    CMovement& CameraMovement() const { return *movement; }
    CPlayerDataContractsManager& PlayerDataContractsManager() const { return *contractsManager; }
    CPlayerDataProgressManager& PlayerDataProgressManager() const { return *progressManager; }

    /// The world scene's jump controller, map queries and input lock, which the world map lends as its scene's list
    /// binds it; none while the world scene is not loaded.
    void SetWorldScene(IJumpToWorld* jumps, IWorldMap* map, IWorldScene* scene = nullptr);
    IJumpToWorld* JumpToWorld() const { return jumpToWorld; }
    IWorldMap* WorldMap() const { return worldMap; }

    OrvelEngine::CEvent<> OnGameModeEnabledEarlyEvent;
    OrvelEngine::CEvent<> OnGameModeEnabledLateEvent;
    OrvelEngine::CEvent<> OnGameModeDisabledEvent;
    ECurrentWorldAction CurrentWorldAction = ECurrentWorldAction::None;
    /// From the moment the world is left until it is shown again; the world menus' closing reads it.
    static inline bool WorldSceneClosing = false;

private:
    /// The scene's wind and water; it plays only in the world mode.
    Platform::OptionalRef<CAudioWorldAmbient> audioWorldAmbient;
    COMPONENT(CGameModeControllerWorld, CGameModeControllerBase, audioWorldAmbient)

    CMenuManagerWorld* menuManagerWorld = nullptr;
    CMovement* movement = nullptr;
    CPlayerDataContractsManager* contractsManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CCameraController* cameraController = nullptr;
    ILoadingScreen* loadingScreen = nullptr;
    CAudioController* audioController = nullptr;
    IJumpToWorld* jumpToWorld = nullptr;
    IWorldMap* worldMap = nullptr;
    IWorldScene* worldScene = nullptr;
    /// The mode manager, as the ambience asks it.
    class CActiveMode final : public IActiveGameMode {
    public:
        explicit CActiveMode(const CGameModeControllerWorld& controller) : controller(controller) {}
        EGameMode ActiveGameMode() const override;

    private:
        const CGameModeControllerWorld& controller;
    } activeMode{*this};
    const CInputLock inputLock{"GameModeWorld"};
};

}  // namespace Brinmoor
