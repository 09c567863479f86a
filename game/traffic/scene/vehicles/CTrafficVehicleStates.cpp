/*
 * Takes a vehicle through a leg: Spawn leads to Move, Move to Wait, and Wait to Release, which
 * asks for the next dispatch. A jammed ambient vehicle goes from Move straight to Release, and
 * SpeedUp returns the vehicle to the traffic manager instead of asking for another leg. Where a
 * vehicle grows or shrinks, the next step hangs on the callback given to ScaleComponents and not
 * on stateTime. The state objects serve leg after leg, so each Start has to reset what its Update
 * counts.
 */
#include "game/traffic/scene/vehicles/CTrafficVehicleStates.h"

#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/stations/CTrafficStations.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleBase.h"
#include "platform/scene/Time.h"

namespace Brinmoor {

using ServerData::ETutorialState;

namespace {

// True in this one tutorial state only, whereas the train check in the spawn state's ScaleVehicle
// also takes in the states before it.
bool IsTutorialTrain(const CTrafficVehicleBase& vehicle) {
    return vehicle.TrafficType() == ETrafficVehicleType::Train &&
           vehicle.TrafficManager().TutorialState() == ETutorialState::DispatcherIsGoingForMaterial;
}

}  // namespace

void CTrafficVehicleState::Update() {
    stateTime += Platform::Time::Delta();
}

void CTrafficVehicleStateMove::Start() {
    CTrafficVehicleState::Start();
    // Otherwise a standstill from an earlier leg would count towards a jam on this one.
    blockedDuration = 0;
}

void CTrafficVehicleStateMove::Update() {
    CTrafficVehicleState::Update();
    vehicle->UpdateMovement();
    ProcessTrafficJam();
    // The state is checked again because ProcessTrafficJam may just have moved the vehicle on to
    // Release, and a vehicle at its station would then be pulled back into Wait.
    if (vehicle->ActiveState() == ETrafficVehicleState::Move && vehicle->IsAtStation())
        vehicle->ChangeState(ETrafficVehicleState::Wait);
}

// Only ambient vehicles are taken off; the player's wait out any jam. A single frame at a speed of
// 1 or more starts the count again. After 8 seconds a colliding vehicle counts as jammed (over 6),
// another does not (12). The count also runs in view, so a vehicle blocked there for long goes in
// the first frame it is culled.
void CTrafficVehicleStateMove::ProcessTrafficJam() {
    if (vehicle->EnviroType() == ETrafficEnviroType::None)
        return;
    if (vehicle->CurrentSpeed() < 1)
        blockedDuration += Platform::Time::Delta();
    else
        blockedDuration = 0;
    // Only what nobody sees is taken off.
    const bool jammed =
        blockedDuration > ReleaseDuration || (blockedDuration > ReleaseDuration / 2 && vehicle->IsCollision);
    if (jammed && vehicle->IsCulled)
        vehicle->ChangeState(ETrafficVehicleState::Release);
}

void CTrafficVehicleStateWait::Start() {
    CTrafficVehicleState::Start();
    const CTrafficVehicleData& leg = *vehicle->VehicleData();
    if (vehicle->TrafficManager().IsStationShown(*leg.DestinationStation))
        leg.DestinationStation->OnVehicleArrived(*vehicle);
    // The depot is tested first, so its short wait holds whatever the station's type. At a
    // material station, three added components make 1 + 0.5 * 3 = 2.5 seconds.
    if (leg.IsDestinationDepo())
        waitingDuration = 0.2f;
    else if (leg.DestinationStation->Type() == ETrafficStationType::Material)
        waitingDuration = 1 + 0.5f * float(vehicle->AddedComponents().size());
    else
        waitingDuration = 1;
}

void CTrafficVehicleStateWait::Update() {
    CTrafficVehicleState::Update();
    if (stateTime < waitingDuration) {
        vehicle->UpdateMovement();
        return;
    }
    // A vehicle in a garage stays in this state, with only its engines updated, and asks again
    // every frame until it may leave.
    if (vehicle->VehicleData()->DestinationStation->Type() == ETrafficStationType::Garage && !ShouldLeaveGarage()) {
        vehicle->UpdateEngines();
        return;
    }
    vehicle->ChangeState(ETrafficVehicleState::Release);
}

// With a path of 100 and 20 seconds left after the reserve, the vehicle needs a top speed of 2 *
// 100 / 20 = 10. The speed needed rises as time runs out, so a vehicle that has become too slow
// stays parked for the rest of that dispatch. Without a dispatcher it stays too.
bool CTrafficVehicleStateWait::ShouldLeaveGarage() const {
    const CPlayerDataDispatcherDecorator* const dispatcher = vehicle->Dispatcher();
    if (!dispatcher)
        return false;
    const int64_t left =
        dispatcher->Data().CompletionTime.LocalValue - vehicle->TrafficManager().Now() - int64_t(TimeSync);
    // Together with the reserve this asks for at least 10 seconds before completion, and it keeps
    // the division below away from zero and negative times.
    if (left < 5)
        return false;
    return float(vehicle->MaxSpeed()) >= 2 * vehicle->VehicleData()->PathDistance / float(left);
}

// Leaving in the middle of a scaling must not leave the vehicle half grown. The scaling is stopped
// first, so that it cannot overwrite the full size.
void CTrafficVehicleStateScale::Release() {
    vehicle->StopScaling();
    vehicle->SetComponentsScale(1);
}

void CTrafficVehicleStateSpawn::Start() {
    CTrafficVehicleState::Start();
    isProcessing = false;
    isCollision = false;
    vehicle->RefreshCollisions(true);
    if (vehicle->IsCollision) {
        vehicle->SetComponentsScale(0);
        // Remembered here because vehicle->IsCollision is false again by the time Decide runs.
        isCollision = true;
    }
    // Runs the first update at once, so a vehicle with a free way is moved and its entrance
    // decided without waiting a frame.
    Update();
}

void CTrafficVehicleStateSpawn::Update() {
    CTrafficVehicleState::Update();
    if (vehicle->IsCollision) {
        // It waits, unseen, at its start until the way is free.
        vehicle->RefreshCollisions(false);
        return;
    }
    vehicle->UpdateMovement();
    // Decide runs once for each spawn. Repeating it would set the scale back to 0 every frame
    // while the vehicle grows.
    if (!isProcessing) {
        isProcessing = true;
        Decide();
    }
}

void CTrafficVehicleStateSpawn::Decide() {
    // Such a vehicle is hidden at scale 0, so it has to grow whatever its type or origin; going
    // straight to Move would make it appear all at once.
    if (isCollision) {
        ScaleVehicle(false);
        return;
    }
    switch (vehicle->TrafficType()) {
    case ETrafficVehicleType::Plane:
    case ETrafficVehicleType::Helicopter: ScaleVehicle(false); return;
    case ETrafficVehicleType::Ship: vehicle->ChangeState(ETrafficVehicleState::Move); return;
    default: break;
    }
    if (IsTutorialTrain(*vehicle))
        ScaleVehicle(true);
    else if (vehicle->VehicleData()->IsOriginDepo())
        vehicle->ChangeState(ETrafficVehicleState::Move);
    else
        ScaleVehicle(false);
}

void CTrafficVehicleStateSpawn::ScaleVehicle(bool force) {
    if (vehicle->TrafficType() == ETrafficVehicleType::Train &&
        vehicle->TrafficManager().TutorialState() <= ETutorialState::DispatcherIsGoingForMaterial) {
        // Start may have hidden the train because of a collision, and no growing follows here to
        // bring it back.
        vehicle->SetComponentsScale(1);
        vehicle->ChangeState(ETrafficVehicleState::Move);
        return;
    }
    vehicle->SetComponentsScale(0);
    CTrafficVehicleBase* const owner = vehicle;
    vehicle->ScaleComponents(true, ScaleDuration, force ? 0 : WaitDuration,
                             {owner, [owner] { owner->ChangeState(ETrafficVehicleState::Move); }});
}

void CTrafficVehicleStateRelease::Start() {
    CTrafficVehicleState::Start();
    const CTrafficVehicleData& leg = *vehicle->VehicleData();
    if (vehicle->EnviroType() != ETrafficEnviroType::None) {
        // Nobody sees it shrink, so the next leg is asked for at once.
        if (vehicle->IsCulled)
            vehicle->RequestDispatch();
        else
            ScaleVehicle(false);
        return;
    }
    // Planes and helicopters always shrink, ships only at a garage. Trains and trucks fall through
    // to the checks below, where a leg that ends with the network needs no shrinking.
    switch (vehicle->TrafficType()) {
    case ETrafficVehicleType::Plane:
    case ETrafficVehicleType::Helicopter: ScaleVehicle(false); return;
    case ETrafficVehicleType::Ship:
        if (leg.DestinationStation->Type() == ETrafficStationType::Garage)
            ScaleVehicle(false);
        else
            vehicle->RequestDispatch();
        return;
    default: break;
    }
    if (IsTutorialTrain(*vehicle))
        ScaleVehicle(true);
    else if (leg.IsDestinationDepo())
        vehicle->RequestDispatch();
    else
        ScaleVehicle(false);
}

// The next leg is asked for in the callback, not here, so the vehicle keeps its present leg, and
// Update keeps moving it, while it shrinks.
void CTrafficVehicleStateRelease::ScaleVehicle(bool force) {
    CTrafficVehicleBase* const owner = vehicle;
    vehicle->ScaleComponents(false, ScaleDuration, force ? 0 : WaitDuration,
                             {owner, [owner] { owner->RequestDispatch(); }});
}

void CTrafficVehicleStateRelease::Update() {
    CTrafficVehicleState::Update();
    vehicle->UpdateMovement();
}

void CTrafficVehicleStateSpeedUp::Start() {
    CTrafficVehicleState::Start();
    CTrafficVehicleBase* const owner = vehicle;
    vehicle->ScaleComponents(false, ScaleDuration, WaitDuration,
                             {owner, [owner] { owner->TrafficManager().ReturnVehicle(*owner); }});
}

void CTrafficVehicleStateSpeedUp::Update() {
    CTrafficVehicleState::Update();
    vehicle->UpdateMovement();
}

}  // namespace Brinmoor
