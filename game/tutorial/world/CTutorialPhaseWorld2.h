/// The world tutorial's second phase: with the road open, the commentator sends the player to the coal mine for coal,
/// has the coal collected from the dispatchers' list, and then sent on to the water purifier's contract, whose claim
/// hands over to the next phase. It owns the states from `FirstContractClaimed` to `MaterialSentToContract`.
///
/// Each step starts from the player's data alone, so that a restart at any of its states picks up where it was: a
/// dispatcher that came back meanwhile is pointed at at once, and a contract that nobody serves sends the player
/// through the warehouse's dialogue again.
#pragma once

#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/core/camera/CInputLock.h"
#include "game/tutorial/world/CTutorialPhaseWorld.h"

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

class CDispatchMenuBaseBase;
class CPlayerDataDispatcherDecorator;

class CTutorialPhaseWorld2 final : public CTutorialPhaseWorld {
public:
    explicit CTutorialPhaseWorld2(CTutorialControllerWorld& owner) : CTutorialPhaseWorld(owner) {}
    void Dispose() override;

    /// State `FirstContractClaimed`; only the first call on this phase does anything.
    void GoForCoal(bool isInitialSet);
    /// State `DispatcherIsGoingForMaterial`.
    void WaitForCoal();
    /// State `MaterialClaimed`.
    void SendCoalToContract();
    /// State `MaterialSentToContract`.
    void ProcessWaterPurifierClaim();

    bool HidesHud() const { return hidesHud; }

private:
    // Going for coal.
    void ShowSecondCoalText();
    void PointAtCoalMine();
    void OnCoalMenuOpenStart();
    void PointAtFirstCell(int attempt, int menuId, Platform::Vec2 sizeOffset);
    void OnCoalMenuCloseEnd();
    void OnDispatcherSentForCoal(CPlayerDataDispatcherDecorator& dispatcher);
    // Waiting for the coal and collecting it.
    void OnDispatcherChangedWhileWaiting(CPlayerDataDispatcherDecorator& dispatcher);
    void OnDispatcherBack();
    void HighlightDispatchersButton();
    void OnDispatchersMenuOpenEnd();
    void OnCoalCollected();
    void StopWaitingForDispatcher();
    // Sending it to the water purifier.
    void ShowSecondWarehouseText();
    void ShowThirdWarehouseText();
    void PointAtWaterPurifier();
    void OnWaterPurifierMenuOpenEnd(int attempt);
    void OnContractChangedWhileSending(const CContractDecoratorPtr& contract);
    // The claim.
    void WaitForWaterPurifierClaim();
    /// Shows the HUD's buttons and the map's tags again, if this phase hid them.
    void ShowHud();

    CInputLock escapeMenuLock{"TutorialWorldPhase2"};
    bool phaseStarted = false;
    bool hidesHud = false;
    HoldId coalMenuOpenStart = nullptr;
    HoldId coalMenuOpenEnd = nullptr;
    HoldId coalMenuCloseEnd = nullptr;
    HoldId sentForCoal = nullptr;
    HoldId materialsOpenEnd = nullptr;
    HoldId dispatcherBack = nullptr;
    HoldId vehicleBack = nullptr;
    HoldId dispatchersOpenStart = nullptr;
    HoldId dispatchersOpenEnd = nullptr;
    HoldId waterPurifierOpenEnd = nullptr;
    HoldId contractsChange = nullptr;
};

}  // namespace Brinmoor
