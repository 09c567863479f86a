/*
 * Turns pointer presses and drags into runs of road cells through a small state machine. A press
 * waits in a timer; when it fires, it either starts a run or only notes its point, and UpdateFlag
 * then follows the held pointer to choose a direction, carry on the last run or draw. Drawing
 * takes the run's cells off and lays them again, so createdRoads must list only cells this run
 * laid: RemoveRoads clears those, while ConfirmRoads empties the list so that they stay. Construct
 * and Init come before any input, because the grid pointer is assumed to be set.
 */
#include "game/city/scene/roads/CRoadBuilderStrategy.h"

#include "engine/core/CComponentTimerExtensions.h"
#include "game/city/scene/CCityServices.h"
#include "game/city/scene/grid/CCityGrid.h"
#include "game/city/scene/roads/CRoadBuilder.h"
#include "game/city/scene/roads/CRoadBuilderTutorial.h"
#include "game/city/scene/roads/CRoadBuilderUndo.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/resources/CConfigAudioClip.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

#include <cmath>
#include <cstdlib>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CRoadBuilderStrategy)

namespace {

constexpr Int3 Right{1, 0, 0};
constexpr Int3 Left{-1, 0, 0};
constexpr Int3 Forward{0, 0, 1};
constexpr Int3 Back{0, 0, -1};
constexpr Int3 Zero{0, 0, 0};

int Dot(Int3 a, Int3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 ToVec(Int3 cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)};
}

}  // namespace

void CRoadBuilderStrategy::Construct(CCityGrid& pCityGrid, CInputController* pInputController,
                                     CCameraController* pCameraController) {
    cityGrid = &pCityGrid;
    inputController = pInputController;
    cameraController = pCameraController;
}

void CRoadBuilderStrategy::Init(CRoadBuilder& builder) {
    roadBuilder = &builder;
    createdRoads.reserve(100);
    // Markers that are not assigned stay null here and are skipped; the run is laid the same way
    // without them.
    flags = {flag.Get(), origin.Get(), arrowLeft.Get(), arrowRight.Get()};
    for (CRoadBuilderFlag* marker : flags)
        if (marker)
            marker->Init();
}

void CRoadBuilderStrategy::Release() {
    // This hides the start and end markers and empties the run's list, but leaves the arrows as
    // they are; the loop below takes those down.
    ChangeState(ERoadFlagState::None);
    for (CRoadBuilderFlag* marker : flags)
        if (marker)
            marker->SetState(false);
    ReleaseThresholdTimer();
}

// --- markers

void CRoadBuilderStrategy::PlaceFlag(Ref<CRoadBuilderFlag>& marker, Int3 cell) {
    if (marker)
        marker->SetPosition(cell);
}

void CRoadBuilderStrategy::ShowFlag(Ref<CRoadBuilderFlag>& marker, bool shown) {
    if (marker)
        marker->SetState(shown);
}

void CRoadBuilderStrategy::HideArrows() {
    ShowFlag(arrowLeft, false);
    ShowFlag(arrowRight, false);
}

// The four pairs listed take the right arrow, and any other pair takes the left one. For a run
// along +z that turns to +x, the right arrow gets a yaw of 270, which swings its +x to -z corner
// round to +z to +x.
CRoadBuilderFlag* CRoadBuilderStrategy::GetArrowFlag(Int3 turn) {
    const bool clockwise = (originDirection == Right && turn == Back) ||
                           (originDirection == Forward && turn == Right) ||
                           (originDirection == Left && turn == Forward) || (originDirection == Back && turn == Left);
    CRoadBuilderFlag* const arrow = clockwise ? arrowRight.Get() : arrowLeft.Get();
    if (!arrow)
        return nullptr;
    // Unturned, the right arrow turns from +x to -z and the left one from +x to +z.
    float yaw = 0;
    if (originDirection == Forward)
        yaw = 270;
    else if (originDirection == Left)
        yaw = 180;
    else if (originDirection == Back)
        yaw = 90;
    arrow->SetRotation(FromEuler({0, yaw, 0}));
    return arrow;
}

// --- the press

void CRoadBuilderStrategy::ProcessThreshold(Action action) {
    ReleaseThresholdTimer();
    thresholdTimer = OrvelEngine::CComponentTimerExtensions::Timer(*this,
                                                                   {this,
                                                                    [this, action] {
                                                                        // With a second finger down the press was the
                                                                        // start of a camera move; the mark stays until
                                                                        // the next press or change of state.
                                                                        if (Input::Current().Touches().size() >= 2)
                                                                            return;
                                                                        // Cleared before the action, because a pending timer
                                                                        // keeps UpdateFlag idle and OnPointerDown can return
                                                                        // without a ChangeState to clear it. It also keeps
                                                                        // ReleaseThresholdTimer, reached through
                                                                        // ChangeState, from stopping the timer that is
                                                                        // running this code.
                                                                        thresholdTimer.reset();
                                                                        action();
                                                                        // The frame's own update of the roads has run
                                                                        // already; what the press laid shows now, even
                                                                        // when the pointer was lifted before it.
                                                                        if (roadBuilder)
                                                                            roadBuilder->UpdateDirtyRoads();
                                                                    }},
                                                                   PressDelay);
}

void CRoadBuilderStrategy::ReleaseThresholdTimer() {
    if (thresholdTimer)
        thresholdTimer->Stop();
    thresholdTimer.reset();
}

bool CRoadBuilderStrategy::IsPointerOverUi() const {
    return cameraController && cameraController->IsPointerOverUi();
}

Vec3 CRoadBuilderStrategy::PointerPoint() const {
    return cameraController ? cameraController->GetPointerForwardIntersection() : Vec3{};
}

bool CRoadBuilderStrategy::IsRoadBlocked(Int3 cell) const {
    const CRoadBuilderTutorial* const tutorial = roadBuilder ? roadBuilder->Tutorial() : nullptr;
    // While the tutorial runs, its answer replaces the grid's here; the grid's TryBuild is still
    // asked before a cell is laid.
    if (tutorial && tutorial->IsActive())
        return !tutorial->TryBuild(cell);
    return cityGrid->IsRoadBlocked(cell);
}

void CRoadBuilderStrategy::UpdateInput() {
    if (!inputController || !cameraController)
        return;
    const bool pressed = inputController->IsInputKeyDown(EInputKey::LeftMouseButton);
    const bool released = inputController->IsInputKeyUp(EInputKey::LeftMouseButton);
    if (pressed || released)
        UpdateInput(pressed, released, pressed ? PointerPoint() : Vec3{});
}

void CRoadBuilderStrategy::UpdateInput(bool pressed, bool released, Vec3 point) {
    if (!roadBuilder || roadBuilder->State() != ERoadBuilderState::Building || roadBuilder->IsBuildingCollision())
        return;
    if (pressed) {
        // The point is kept from the moment of the press, so the cell does not shift if the
        // pointer drifts during the delay.
        originPositionThreshold = point;
        ProcessThreshold({this, &CRoadBuilderStrategy::OnPointerDown});
    }
    if (released)
        OnPointerUp();
}

void CRoadBuilderStrategy::OnPointerDown() {
    if (IsPointerOverUi())
        return;
    const Int3 cell = CRoadBuilder::ToCell(originPositionThreshold);
    // After a finished run the press only notes its point. UpdateFlag decides between continuing
    // and starting anew, since that depends on the distance to the run's end and on the drag.
    if (state == ERoadFlagState::WaitingPosition) {
        waitingPosition = originPositionThreshold;
        return;
    }
    if (IsRoadBlocked(cell))
        return;
    originPosition = cell;
    targetPosition = cell;
    // The earlier run's list must be emptied before the new run is drawn, or the first redraw
    // would take the earlier roads away.
    ConfirmRoads(true);
    ChangeState(ERoadFlagState::Down);
}

void CRoadBuilderStrategy::OnPointerUp() {
    // With an empty list there is no run to end, so a press still waiting in its timer outlives a
    // quick release and lays its cell when the timer fires.
    if (createdRoads.empty())
        return;
    const CRoadBuilderTutorial* const tutorial = roadBuilder ? roadBuilder->Tutorial() : nullptr;
    // Idle empties the list, while waiting keeps it so that a drag back can take the run up again.
    ChangeState(tutorial && tutorial->IsActive() ? ERoadFlagState::None : ERoadFlagState::WaitingPosition);
}

// --- states

void CRoadBuilderStrategy::ChangeState(ERoadFlagState newState) {
    const ERoadFlagState oldState = state;
    state = newState;
    switch (newState) {
    case ERoadFlagState::None: ConfirmRoads(false); break;
    // The last leg's way is unknown until ProcessRoads reaches the leg that leads straight to the
    // target.
    case ERoadFlagState::Direction: lastSegmentDirection = Zero; break;
    case ERoadFlagState::Down:
        targetPosition = originPosition;
        lastSegmentPosition = originPosition;
        // A run that ends where it starts has no last leg; an older run's would lead a continuation astray.
        lastSegmentDirection = Zero;
        // Only a start from idle lays its cell at once; after the other states ProcessRoads lays
        // the start, if it is free, when the drag is drawn.
        if (oldState == ERoadFlagState::None && roadBuilder && cityGrid->TryBuild(originPosition)) {
            roadBuilder->SetDirtyRoad(originPosition, true, true, true);
            createdRoads.push_back(originPosition);
            PlayCitySound(EAudioSound::BuildRoad);
        }
        HideArrows();
        break;
    case ERoadFlagState::WaitingPosition: break;
    }
    PlaceFlag(flag, lastSegmentPosition);
    PlaceFlag(origin, originPosition);
    const bool shown = newState != ERoadFlagState::None;
    ShowFlag(flag, shown);
    ShowFlag(origin, shown);
    // A change of state drops a waiting press, so an old timer cannot act on the new state.
    ReleaseThresholdTimer();
}

void CRoadBuilderStrategy::ConfirmRoads(bool recordUndo) {
    if (recordUndo && roadBuilder)
        if (CRoadBuilderUndo* const undo = roadBuilder->Undo())
            for (const Int3 cell : createdRoads)
                undo->Record(cell, true);
    createdRoads.clear();
}

void CRoadBuilderStrategy::RemoveRoads() {
    // A run without cells of its own leaves the undo's current step untouched.
    if (createdRoads.empty() || !roadBuilder)
        return;
    for (const Int3 cell : createdRoads)
        roadBuilder->SetDirtyRoad(cell, false, true, true);
    HideArrows();
    ConfirmRoads(false);
    // The step never keeps the cells of a run that is drawn again.
    if (CRoadBuilderUndo* const undo = roadBuilder->Undo())
        undo->ClearCurrent();
}

Int3 CRoadBuilderStrategy::NormalizeDirection(Int3 direction) {
    // One axis must win, because a diagonal step would join cells only at their corners: (3, 0,
    // -5) becomes (0, 0, -1).
    if (direction.x != 0 && direction.z != 0)
        direction.x = 0;
    direction.x = std::clamp(direction.x, -1, 1);
    direction.z = std::clamp(direction.z, -1, 1);
    return direction;
}

// --- drawing

void CRoadBuilderStrategy::UpdateFlag() {
    if (cameraController)
        UpdateFlag(PointerPoint());
}

void CRoadBuilderStrategy::UpdateFlag(Vec3 point) {
    // Until the waiting press is settled, drawing would still use the previous start.
    if (thresholdTimer)
        return;
    const Int3 cell = CRoadBuilder::ToCell(point);
    // The first cell entered fixes the way of the first leg: leaving (4, 0, 4) for (5, 0, 4) gives
    // (1, 0, 0). The Direction block below then draws in the same call.
    if (state == ERoadFlagState::Down && cell != originPosition) {
        originDirection = NormalizeDirection(cell - originPosition);
        ChangeState(ERoadFlagState::Direction);
    }
    if (state == ERoadFlagState::WaitingPosition) {
        const Int3 waitingCell = CRoadBuilder::ToCell(waitingPosition);
        const Int3 fromEnd = lastSegmentPosition - waitingCell;
        const float distance = std::sqrt(static_cast<float>(Dot(fromEnd, fromEnd)));
        // With the run's end at (5, 0, 5), a press on (6, 0, 6) is about 1.41 away and continues
        // the run, while (7, 0, 5) is exactly 2 away and starts a new one.
        if (distance >= 2) {
            // A press away from the run's end starts a new road where the pointer is.
            ProcessThreshold({this, [this, cell] {
                                  originPosition = cell;
                                  targetPosition = cell;
                                  ConfirmRoads(false);
                                  ChangeState(ERoadFlagState::Down);
                              }});
            return;
        }
        const Vec3 delta = point - waitingPosition;
        const float length = glm::length(delta);
        // Waits for a drag long enough to show a direction; this also keeps the division by length
        // below away from zero.
        if (length < 0.2f)
            return;
        if (lastSegmentDirection == Zero) {
            // A run without a leg (a single cell) has no way to go on in: the drag chooses it, as from a press.
            originPosition = lastSegmentPosition;
            ConfirmRoads(false);
            ChangeState(ERoadFlagState::Down);
            return;
        }
        // With a last leg along +x, a drag straight back gives -1 and takes up the old run, while
        // one halfway between back and sideways gives about -0.71 and still continues from the
        // end.
        if (glm::dot(delta / length, ToVec(lastSegmentDirection)) >= -0.8f) {
            // On from the end, in the last leg's way; a drag back along it takes up the last run again instead.
            const Int3 direction = lastSegmentDirection;
            originPosition = lastSegmentPosition;
            targetPosition = lastSegmentPosition;
            ConfirmRoads(false);
            ChangeState(ERoadFlagState::Down);
            originDirection = direction;
        }
        // A drag back arrives here with the last run's start, direction and list intact, so the
        // next redraw reshapes that run instead of adding to it.
        ChangeState(ERoadFlagState::Direction);
        return;
    }
    if (state == ERoadFlagState::Direction) {
        // Back on its start the run is taken off and the state returns to Down, so the drag can
        // leave in a different direction.
        if (cell == originPosition) {
            RemoveRoads();
            ChangeState(ERoadFlagState::Down);
        }
        targetPosition = cell;
        ProcessRoads();
    }
    // audioPosition limits the sound to once for each new cell under the pointer, not once a
    // frame.
    if (state != ERoadFlagState::None && cell != audioPosition) {
        PlayCitySound(EAudioSound::BuildRoad);
        audioPosition = cell;
    }
}

void CRoadBuilderStrategy::ProcessRoads() {
    // The run is redrawn on even frames only; the target is already stored, so a skipped frame
    // loses nothing while the pointer is held.
    if (Time::Frame() % 2 != 0 || !roadBuilder)
        return;
    // A pointer that crosses to the other side of the start flips the first leg: with +x and a
    // target three cells towards -x the product is -3. Unflipped, the walk would move away from
    // the target's column.
    if (Dot(originDirection, targetPosition - originPosition) < 0)
        originDirection = Zero - originDirection;
    // The old cells go first, or TryBuild would pass them over as existing roads and they would
    // drop out of the run's list.
    RemoveRoads();
    if (cityGrid->TryBuild(originPosition)) {
        roadBuilder->SetDirtyRoad(originPosition, true, true, true);
        createdRoads.push_back(originPosition);
    }
    // From (2, 0, 2) along +x to (5, 0, 4), the walk steps to x = 5, finds the target's column,
    // sets turn to +z and goes through (5, 0, 3) to the target. The arrow lands on the corner (5,
    // 0, 2).
    Int3 pos = originPosition;
    Int3 turn = Zero;
    bool firstLeg = false;
    for (int count = 0; pos != targetPosition && count < MaxRunSteps; ++count) {
        const Int3 previous = pos;
        if (pos.x == targetPosition.x || pos.z == targetPosition.z) {
            if (turn == Zero) {
                turn = NormalizeDirection(targetPosition - pos);
                lastSegmentDirection = turn;
            }
            pos = pos + turn;
        } else {
            pos = pos + originDirection;
            firstLeg = true;
        }
        // The run ends before a blocked cell and does not look for a way round; what it has laid
        // so far stays.
        if (IsRoadBlocked(pos)) {
            PlaceFlag(flag, previous);
            return;
        }
        // firstLeg is set only by a step along originDirection, so a straight run, which shares a
        // line with the target from the outset, gets no arrow. At the first step after the turn,
        // previous is the corner.
        if (firstLeg && turn != Zero) {
            if (CRoadBuilderFlag* const arrow = GetArrowFlag(turn)) {
                arrow->SetPosition(previous);
                arrow->SetState(true);
            }
            firstLeg = false;
        }
        // A cell that holds a road already is passed over: neither laid again nor the run's own.
        if (cityGrid->TryBuild(pos)) {
            roadBuilder->SetDirtyRoad(pos, true, true, true);
            createdRoads.push_back(pos);
            lastSegmentPosition = pos;
        }
    }
    PlaceFlag(flag, pos);
}

}  // namespace Brinmoor
