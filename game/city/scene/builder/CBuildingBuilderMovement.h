/// Build mode's pointer: a tap or a hold on a placed building picks it up, a drag that starts on the held building
/// carries it cell by cell under the finger, a tap elsewhere moves it to the nearest place around the tapped cell
/// where it may stand, and a drag that reaches the screen's edge scrolls the camera along.
#pragma once

#include "game/city/scene/builder/CBuildingBuilder.h"
#include "game/core/camera/CInputLock.h"

#include <array>
#include <vector>

namespace Brinmoor {

class CCameraController;
class CInputController;
class CMovement;

class CBuildingBuilderMovement final : public CBuildingBuilderComponent {
public:
    static constexpr float RaycastLength = 400;
    static constexpr float InputTimeThreshold = 0.5f;
    /// Squared pixels, summed over the frames of a press.
    static constexpr float InputMovementThreshold = 20;
    static constexpr std::array<Platform::Int3, 4> Directions{Platform::Int3{1, 0, 0}, Platform::Int3{0, 0, 1},
                                                              Platform::Int3{-1, 0, 0}, Platform::Int3{0, 0, -1}};

    void Construct(CCameraController* camera, CInputController* input, CMovement* movement) {
        cameraController = camera;
        inputController = input;
        cameraMovement = movement;
    }

    void UpdateComponent() override { UpdateMovement(); }
    void Release() override { SetBuildingMovementState(false); }

    /// The world cell under the pointer.
    Platform::Int3 GetPointerGridPosition() const;
    /// The places tried for a tap, `first` first, then along a square spiral around it: right, forward, left, back,
    /// legs of 1, 1, 2, 2, 3, 3 and so on.
    static std::vector<Platform::Int3> SpiralCandidates(Platform::Int3 first, int count);
    /// Whether a drag by `delta` with the pointer at the screen fraction `pointer` scrolls the camera, given the
    /// camera's forward and right directions on the ground.
    static bool IsEdgeScroll(Platform::Vec2 pointer, Platform::Vec3 delta, Platform::Vec3 forward,
                             Platform::Vec3 right);

private:
    void UpdateMovement();
    void ProcessView();
    void ProcessEdit();
    void ProcessBuildingSelection();
    void ProcessBuildingClick();
    void ResetInput();
    void AccumulateInput();
    void SetBuildingMovementState(bool enabled);
    void UpdateBuildingPosition();
    void UpdateBuildingPositionToPointer();
    CCityBuildingBase* HeldBuilding() const;

    COMPONENT(CBuildingBuilderMovement, CBuildingBuilderComponent)

    CCameraController* cameraController = nullptr;
    CInputController* inputController = nullptr;
    CMovement* cameraMovement = nullptr;
    CInputLock inputLock{"BuildingBuilder"};
    bool isBuildingMovement = false;
    Platform::Int3 startMovementPosition{};
    float inputTimer = 0;
    float inputMovement = 0;
    Platform::Vec3 lastPointerPosition{};
    /// The press went down over the city while viewing, not over the UI or while a building was held: only such a
    /// press picks a building when it is held or let go.
    bool pressInView = false;
};

}  // namespace Brinmoor
