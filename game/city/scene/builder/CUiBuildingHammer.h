/// The long press on a placed building: a jackhammer over the pointer while the press lasts, and when the pointer
/// has stayed still for 0.8 s the builder picks the building up; a building that may not move now shows the hammer's
/// error look and is never picked up. `CBuildingHammerController` sits on each building object and runs one press;
/// `CUiBuildingHammer` is the one widget of the city's interface.
#pragma once

#include "game/city/scene/CCityTypes.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"

#include <map>
#include <string>
#include <vector>

namespace OrvelEngine {
class CAudioSourceWrapper;
class CPoolControllerBase;
}  // namespace OrvelEngine

namespace Platform {
class Animator;
class Canvas;
}  // namespace Platform

namespace Brinmoor {

class CBuildingOutline;
class CCameraController;
class CCityBuildingBase;
class CUiBuildingHammer;

class CBuildingHammerController : public Platform::Component {
public:
    static constexpr float HammerAnimationTime = 0.8f;
    /// Pointer travel, in screen fractions, that ends the press.
    static constexpr float HammerMovementThreshold = 0.05f;

    void Init(CCityBuildingBase& building);
    /// `Base` lifts the building at the end; `Error` only shows that it cannot move. Nothing while a press runs.
    void StartHammerAnimation(EBuildingHammerState state);
    void StopHammerAnimation();
    /// Forgets the building and lets the widget go.
    void Release();

    bool IsHammerAnimation() const { return isHammerAnimation; }

protected:
    void OnUpdate() override;
    /// An outline under the building goes with it.
    void OnDestroy() override {
        buildingOutline = nullptr;
        Release();
    }

private:
    void SetHammerState(EBuildingHammerState state, Platform::Vec3 worldPosition);
    /// The outline back to the city's others pool, while the city still holds the building.
    void ReturnOutline();
    static OrvelEngine::CPoolControllerBase* Others();
    /// The city's one widget, through the building's manager.
    CUiBuildingHammer* Hammer() const;
    Platform::Vec2 PointerFraction() const;

    COMPONENT(CBuildingHammerController, Platform::Component)

    CCityBuildingBase* building = nullptr;
    Platform::Ref<CBuildingOutline> buildingOutline;
    EBuildingHammerState hammerState = EBuildingHammerState::None;
    bool isHammerAnimation = false;
    float hammerTimer = 0;
    Platform::Vec2 hammerPosition{};
};

class CUiBuildingHammer : public Platform::Component, public Platform::IInitializable {
public:
    void Construct(CCameraController* camera) { cameraController = camera; }

    /// Once, by the city's interface: the widget starts hidden.
    void Initialize() override;
    /// Over `worldPosition`, in the look of `state`; `Base` starts the jackhammer's loop.
    void EnableBuildingHammer(EBuildingHammerState state, Platform::Vec3 worldPosition);
    void DisableBuildingHammer();
    void SetPosition(Platform::Vec3 worldPosition) { targetPosition = worldPosition; }
    /// The widget, its animators and its per-frame work on or off together.
    void SetState(bool enabled);
    void SetAnimatorState(EBuildingHammerState state);
    /// The loop fades out over half a second; the widget forgets it at once.
    void ReleaseAudio();

    bool IsShown() const { return isShown; }
    EBuildingHammerState ShownState() const { return shownState; }

    /// What the widget plays for each look.
    static std::string AnimatorStateOf(EBuildingHammerState state);

protected:
    void OnLateUpdate() override;
    void OnDestroy() override { ReleaseAudio(); }

private:
    void Init();

    COMPONENT(CUiBuildingHammer, Platform::Component)

    CCameraController* cameraController = nullptr;
    std::vector<Platform::Animator*> animators;
    Platform::Canvas* canvas = nullptr;
    OrvelEngine::CAudioSourceWrapper* audioSource = nullptr;
    Platform::Vec3 targetPosition{};
    Platform::Vec3 targetOffset{};
    EBuildingHammerState shownState = EBuildingHammerState::None;
    bool isShown = false;
    bool initialised = false;
};

}  // namespace Brinmoor
