/// The player's first tutorial on the world map: the road to the first region is blocked by rocks. The commentator
/// asks the player to send a vehicle to the road-repair contract, and then to collect the finished contract. It owns
/// the states `None` and `FirstDispatcherOnTheWay` and hands over with `FirstContractClaimed`.
///
/// Between its steps it holds no lock: each step takes its highlight, its camera lock and its hold on the dispatch
/// menu's back key away before it writes the next state.
#pragma once

#include "game/core/camera/CInputLock.h"
#include "game/tutorial/world/CTutorialPhaseWorld.h"

#include <memory>

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

class CDispatchForContractMenu;
class CPlayerDataContractDecorator;

class CTutorialPhaseWorld1 final : public CTutorialPhaseWorld {
public:
    explicit CTutorialPhaseWorld1(CTutorialControllerWorld& owner);
    void Dispose() override;

    /// For a new player: the map opens over the blocked road.
    void TryMoveCameraToInitialPosition();
    /// State `None`.
    void GoRepairRoad();
    /// State `FirstDispatcherOnTheWay`.
    void ClaimFirstDispatcher();

private:
    std::shared_ptr<CPlayerDataContractDecorator> RoadContract() const;
    /// The tutorial rect of the road contract's tag on the map; null while the tag is not there.
    Platform::RectTransform* RoadContractTagRect() const;
    CDispatchForContractMenu* ContractMenu() const;

    void OnGameModeChangedForCamera(HoldId hold, EGameMode mode);
    void ShowSecondText();
    void PointAtRoadContract();
    void OnContractMenuOpenStart();
    void OnContractMenuOpenEnd();
    void PointAtFirstVehicle(int attempt);
    void OnVehicleSent();
    void PointAtFinishedContract();
    void OnClaimMenuOpenStart(CDispatchForContractMenu& menu);
    void OnClaimMenuCloseStart();

    CInputLock escapeMenuLock{"TutorialWorldPhase1"};
    HoldId contractMenuOpenStart = nullptr;
    bool holdsNameTags = false;
};

}  // namespace Brinmoor
