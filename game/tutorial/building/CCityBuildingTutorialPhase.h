/// The city-building tutorial's steps. In the city: the commentator, the buildings menu, a first road with the road
/// builder's guided mode, then a first building with the building builder's, after which the help page on city
/// building opens and the camera draws back. On the map: the go-to-city button is pointed at until a load starts.
#pragma once

#include "game/core/camera/CInputLock.h"
#include "game/tutorial/base/CTutorialPhaseBase.h"
#include "game/tutorial/building/CTutorialControllerCityBuilding.h"

namespace Brinmoor {

class CBuildingsMenu;
class CMenuBuildBuilding;

class CCityBuildingTutorialPhase final : public CTutorialPhaseBase<CTutorialControllerCityBuildingCity> {
public:
    /// How far the camera draws back over the city once the first building stands, as a share of its zoom range.
    static constexpr float finalZoomShare = 0.7f;

    using CTutorialPhaseBase::CTutorialPhaseBase;
    void Dispose() override;

    /// Once per phase: queues the steps until no full-screen menu is open.
    void BindToStart();
    bool TutorialStarted() const { return tutorialStarted; }
    const CInputLock& BuildRoadsInputLock() const { return buildRoadsInputLock; }

private:
    CBuildingsMenu* BuildingsMenu() const;
    CMenuBuildBuilding* BuildBuildingMenu() const;
    void LockMenus();
    void UnlockMenus();

    void StartTutorial();
    void ShowSecondText();
    void PointAtBuildingsButton();
    void OnBuildingsMenuOpened();
    void GoBuildRoad();
    void OnBuildRoadsMenuOpened();
    void OnRoadTutorialDone();
    void OnRoadBuilded();
    void OnBuildBuildingMenuOpenStart();
    void OnBuildingBuilt();

    bool tutorialStarted = false;
    bool holdsMenus = false;
    CInputLock buildRoadsInputLock{"BuildRoadInputLock"};
};

class CCityBuildingTutorialPhaseWorld final : public CTutorialPhaseBase<CTutorialControllerCityBuildingWorld> {
public:
    using CTutorialPhaseBase::CTutorialPhaseBase;

    void BindToStart();
    void Unbind();

private:
    void StartPhase();

    bool isBinded = false;
    HoldId loadingStart = nullptr;
};

}  // namespace Brinmoor
