/// Turns a model shown in the UI: by dragging, with momentum that fades when asked for, by turning on its own, and by
/// an impulse when it is enabled. Inside a scroll view it can decide per drag whether the drag turns the model or
/// scrolls the view.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Enum.h"
#include "platform/scene/Node.h"
#include "platform/ui/PointerEvents.h"

#include <map>
#include <set>
#include <vector>

namespace OrvelEngine {

class CModelRotator : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    NESTED_ENUM(EAxis, None = 0, X = 1, Y = 2, Z = 3);
    NESTED_ENUM(EControlAxis, None = 0, X = 1, Y = 2);
    NESTED_ENUM(EControlLock, None = 0, Parent = 1, Rotator = 2);

    struct SAxisRotationInfo {
        /// The model's axis that turns.
        EAxis MovingAxis = EAxis::Y;
        /// The part of the drag that drives it.
        EControlAxis DetectionAxis = EControlAxis::X;
        bool EnableAutorotation = false;
        /// A full-speed impulse whenever the component is enabled.
        bool OnEnableMaxImpulse = false;
        /// Signed, in degrees a step.
        float AutoRotationSpeed = 0;
        float MaxRotationSpeed = 10;
        /// At 0.0001 or less, the axis keeps no momentum when a drag ends.
        float SensitivityMultiplier = 1;
        FIELDS(MovingAxis, DetectionAxis, EnableAutorotation, OnEnableMaxImpulse, AutoRotationSpeed, MaxRotationSpeed,
               SensitivityMultiplier)
    };

    /// The engine's fixed step.
    static constexpr float fixedUnscaledDeltaTime = 0.02f;

    Node* ObjectToRotate() const { return objectToRotate.Get(); }
    /// Null is ignored.
    void SetObjectToRotate(Node* node);
    bool IgnoreTimescale() const { return ignoreTimescale; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override { LockControlAxis(event); }
    /// Notes the drag of a held pointer, which the next step applies.
    void OnDrag(PointerEvent& event) override;

    /// A full-speed impulse to the axes that this part of the drag drives; `None` for all.
    void SetImpuls(EControlAxis axis);
    /// At least as fast as `speed`, in the direction of the last drag.
    void SetImpuls(EControlAxis axis, float speed);
    /// Back to the configured automatic speed, and to no momentum.
    void Reset(EControlAxis axis);
    float GetAxisValueDelta(EControlAxis axis) const;

    /// One step of turning: the held pointers' drags, then automatic rotation or momentum.
    void ProcessRotationStep();

    Ref<Node> objectToRotate;
    float autoRotationSpeed = 1;
    float mouseSensitivity = 1;
    float touchSensitivity = 1;
    /// Momentum lost a step.
    float smoothSloweringSpeed = 0.1f;
    bool enableSmoothMove = false;
    bool enableManualRotation = true;
    bool ignoreTimescale = false;
    bool fixedUpdate = true;
    /// A scroll view around it, which takes the drags along the axes that no controlled axis detects.
    Ref<Component> parentScrollRect;
    /// One drag either turns or scrolls, never both.
    bool exclusiveControl = false;
    std::vector<SAxisRotationInfo> controlledAxes;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void TrySetStartingImpulse();
    void LockControlAxis(const PointerEvent& event);
    /// Applies one held pointer's drag.
    void ApplyDrag(PointerEvent& event);
    void EndDrag(PointerEvent& event);
    void Rotate(const SAxisRotationInfo& axis, float value, float factor);
    float& DragValue(EControlAxis axis);
    IDragHandler* ScrollView() const;

    std::map<int, PointerEvent> pointers;
    std::vector<float> axisAutoSpeed;
    Vec2 lastNotNullDeltaDragVector{0.01f};
    Vec2 deltaDragVector{};
    bool dragTriggered = false;
    float unsteppedTime = 0;
    EControlLock controlLock = EControlLock::None;
    std::set<EControlAxis> parentAxes;

    COMPONENT(CModelRotator, Component, objectToRotate, autoRotationSpeed, mouseSensitivity, touchSensitivity,
              smoothSloweringSpeed, enableSmoothMove, enableManualRotation, ignoreTimescale, fixedUpdate,
              parentScrollRect, exclusiveControl, controlledAxes)
};

}  // namespace OrvelEngine
