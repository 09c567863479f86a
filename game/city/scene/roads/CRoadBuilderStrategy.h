/// The drawing gesture of a road edit: a press picks the start cell, a drag lays an L of road cells from it towards
/// the pointer (first along the way the drag left the start, then straight to the pointer), and markers show the
/// run's start, its end and the arrow at its corner. The run is laid again as the pointer moves; after the pointer is
/// lifted its end stays marked, and a press near it carries the road on from there. It changes roads only through the
/// road builder.
#pragma once

#include "game/city/scene/roads/CRoadBuilderFlag.h"
#include "platform/base/Callback.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

#include <array>
#include <optional>
#include <vector>

namespace Brinmoor {

class CCameraController;
class CCityGrid;
class CInputController;
class CRoadBuilder;

class CRoadBuilderStrategy final : public Platform::Component {
public:
    /// Idle; a start chosen and not left yet; a run being drawn; a run ended, its end waiting for a continuation.
    NESTED_ENUM(ERoadFlagState, None = 0, Down = 1, Direction = 2, WaitingPosition = 3);

    /// How long a press waits before it picks its cell, so that a second finger can still make it a camera move.
    static constexpr float PressDelay = 0.1f;
    /// The longest run, in cells stepped.
    static constexpr int MaxRunSteps = 300;

    void Construct(CCityGrid& pCityGrid, CInputController* pInputController, CCameraController* pCameraController);
    void Init(CRoadBuilder& builder);
    void Dispose() {}
    /// Back to idle with the markers hidden and the press forgotten; the run's roads stay, unrecorded.
    void Release();

    /// Every frame of the edit, after the builder's own pointer work: the press and the release.
    void UpdateInput();
    void UpdateInput(bool pressed, bool released, Platform::Vec3 point);
    /// Every frame in which the pointer is held in drawing mode.
    void UpdateFlag();
    void UpdateFlag(Platform::Vec3 point);

    /// Blocked for the grid, or outside the road tutorial's cells while it runs.
    bool IsRoadBlocked(Platform::Int3 cell) const;
    void ChangeState(ERoadFlagState newState);
    void OnPointerDown();
    void OnPointerUp();
    /// Runs the action once the press has lasted `PressDelay`, unless two fingers are down by then.
    void ProcessThreshold(Platform::Action action);
    void ReleaseThresholdTimer();
    /// Lays the run again from its start to the target.
    void ProcessRoads();
    /// Takes the run's own cells away again.
    void RemoveRoads();
    void ConfirmRoads(bool recordUndo);
    /// A diagonal counts as along z; each part becomes -1, 0 or 1.
    static Platform::Int3 NormalizeDirection(Platform::Int3 direction);
    /// The arrow of a turn from the run's first leg into `turn`, turned to fit.
    CRoadBuilderFlag* GetArrowFlag(Platform::Int3 turn);

    ERoadFlagState State() const { return state; }
    const std::vector<Platform::Int3>& CreatedRoads() const { return createdRoads; }
    bool IsPressPending() const { return thresholdTimer.has_value(); }
    const CRoadBuilderFlag* EndFlag() const { return flag.Get(); }
    const CRoadBuilderFlag* OriginFlag() const { return origin.Get(); }
    const CRoadBuilderFlag* ArrowLeft() const { return arrowLeft.Get(); }
    const CRoadBuilderFlag* ArrowRight() const { return arrowRight.Get(); }

    Platform::Ref<CRoadBuilderFlag> flag;
    Platform::Ref<CRoadBuilderFlag> origin;
    Platform::Ref<CRoadBuilderFlag> arrowRight;
    Platform::Ref<CRoadBuilderFlag> arrowLeft;

private:
    void PlaceFlag(Platform::Ref<CRoadBuilderFlag>& marker, Platform::Int3 cell);
    void ShowFlag(Platform::Ref<CRoadBuilderFlag>& marker, bool shown);
    void HideArrows();
    /// The ground point under the pointer.
    Platform::Vec3 PointerPoint() const;
    bool IsPointerOverUi() const;

    COMPONENT(CRoadBuilderStrategy, Platform::Component, flag, origin, arrowRight, arrowLeft)

    /// The end, the start, the left and the right arrow.
    std::array<CRoadBuilderFlag*, 4> flags{};
    std::vector<Platform::Int3> createdRoads;
    ERoadFlagState state = ERoadFlagState::None;
    std::optional<Platform::RoutineHandle> thresholdTimer;
    Platform::Int3 originPosition{};
    Platform::Int3 originDirection{};
    Platform::Vec3 originPositionThreshold{};
    Platform::Int3 targetPosition{};
    Platform::Vec3 waitingPosition{};
    Platform::Int3 lastSegmentPosition{};
    Platform::Int3 lastSegmentDirection{};
    Platform::Int3 audioPosition{};

    CRoadBuilder* roadBuilder = nullptr;
    CInputController* inputController = nullptr;
    CCameraController* cameraController = nullptr;
    CCityGrid* cityGrid = nullptr;
};

using ERoadFlagState = CRoadBuilderStrategy::ERoadFlagState;

}  // namespace Brinmoor
