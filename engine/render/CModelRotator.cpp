/*
 * Collects pointer drags between steps and turns them into rotation in ProcessRotationStep, which
 * OnUpdate runs at a fixed rate or once a frame. A step applies the held drags through ApplyDrag
 * or, with no drag under way, turns the model by automatic speed or leftover momentum.
 * deltaDragVector carries both the current drag and the momentum after release, while
 * lastNotNullDeltaDragVector remembers the direction for impulses and automatic rotation. With
 * exclusive control, LockControlAxis decides once per drag who gets it, and EndDrag clears that
 * decision.
 */
#include "engine/render/CModelRotator.h"

#include "engine/base/CMath.h"
#include "engine/core/CPlatform.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

namespace OrvelEngine {

DEFINE_COMPONENT(CModelRotator)

void CModelRotator::SetObjectToRotate(Node* node) {
    if (node)
        objectToRotate = node;
}

void CModelRotator::OnCreate() {
    // Entry i is the live speed of controlledAxes[i]: EndDrag may flip its sign, while the
    // configured speed stays for Reset.
    axisAutoSpeed.clear();
    parentAxes = {EControlAxis::X, EControlAxis::Y};
    for (const SAxisRotationInfo& axis : controlledAxes) {
        axisAutoSpeed.push_back(axis.AutoRotationSpeed);
        // What is left belongs to the scroll view: a single axis detecting X leaves only Y.
        parentAxes.erase(axis.DetectionAxis);
    }
}

void CModelRotator::OnEnable() {
    TrySetStartingImpulse();
    // Time left over from before a disable must not run as extra steps.
    unsteppedTime = 0;
}

void CModelRotator::OnUpdate() {
    // Scaled steps stop with the game's time; with `ignoreTimescale` they run in real time.
    const float delta = ignoreTimescale ? Time::UnscaledDelta() : Time::Delta();
    if (!fixedUpdate)
        return ProcessRotationStep();
    // A frame of 0.05 s runs two steps and carries about 0.01 s over; a shorter frame may run
    // none, and its drags wait in the held events.
    for (unsteppedTime += delta; unsteppedTime >= fixedUnscaledDeltaTime; unsteppedTime -= fixedUnscaledDeltaTime)
        ProcessRotationStep();
}

void CModelRotator::TrySetStartingImpulse() {
    for (const SAxisRotationInfo& axis : controlledAxes)
        if (axis.OnEnableMaxImpulse)
            SetImpuls(axis.DetectionAxis, axis.MaxRotationSpeed);
}

void CModelRotator::OnPointerDown(PointerEvent& event) {
    if (pointers.contains(event.pointerId))
        return;
    dragTriggered = true;
    PointerEvent& held = pointers[event.pointerId] = event;
    // The press itself must not turn the model; OnDrag adds up from zero.
    held.delta = {};
    LockControlAxis(event);
}

void CModelRotator::OnPointerUp(PointerEvent& event) {
    if (!pointers.erase(event.pointerId))
        return;
    dragTriggered = false;
    EndDrag(event);
}

void CModelRotator::OnDrag(PointerEvent& event) {
    if (const auto held = pointers.find(event.pointerId); held != pointers.end()) {
        // Several events may come before one step, so their movements add up: (3, 0) and (2, 1)
        // give (5, 1).
        const Vec2 delta = held->second.delta + event.delta;
        held->second = event;
        held->second.delta = delta;
    }
}

void CModelRotator::SetImpuls(EControlAxis axis) {
    for (const SAxisRotationInfo& info : controlledAxes)
        if (axis == EControlAxis::None || info.DetectionAxis == axis)
            SetImpuls(info.DetectionAxis, info.MaxRotationSpeed);
}

void CModelRotator::SetImpuls(EControlAxis axis, float speed) {
    if (axis == EControlAxis::None)
        return;
    float& value = DragValue(axis);
    // With speed 10, a current value of 4 and a last drag to the negative side, the result is -10.
    const float strongest = speed >= 0 ? std::max(speed, value) : std::min(speed, value);
    const float direction = axis == EControlAxis::X ? lastNotNullDeltaDragVector.x : lastNotNullDeltaDragVector.y;
    value = strongest * (direction < 0 ? -1.f : 1.f);
}

void CModelRotator::Reset(EControlAxis axis) {
    for (size_t i = 0; i < controlledAxes.size(); ++i) {
        const SAxisRotationInfo& info = controlledAxes[i];
        if (axis != EControlAxis::None && info.DetectionAxis != axis)
            continue;
        axisAutoSpeed.at(i) = info.AutoRotationSpeed;
        if (info.DetectionAxis == EControlAxis::None)
            continue;
        DragValue(info.DetectionAxis) = info.EnableAutorotation ? info.AutoRotationSpeed : 0;
        float& last =
            info.DetectionAxis == EControlAxis::X ? lastNotNullDeltaDragVector.x : lastNotNullDeltaDragVector.y;
        // Only the sign matters: a later SetImpuls then goes in the configured direction.
        last = info.AutoRotationSpeed >= 0 ? 0.01f : -0.01f;
    }
}

float CModelRotator::GetAxisValueDelta(EControlAxis axis) const {
    switch (axis) {
    case EControlAxis::X: return deltaDragVector.x;
    case EControlAxis::Y: return deltaDragVector.y;
    default: return 0;
    }
}

void CModelRotator::ProcessRotationStep() {
    if (axisAutoSpeed.size() != controlledAxes.size())
        OnCreate();  // the axes were changed in code after the component was made
    for (auto& [id, event] : pointers) {
        ApplyDrag(event);
        event.delta = {};  // applied; a finger that rests drags no further
    }
    if (enableManualRotation && dragTriggered)
        return;

    // Automatic speed is given per fixed step, so without fixed steps a frame of 0.03 s counts as
    // 1.5.
    const float frames = fixedUpdate ? 1 : Time::Delta() / fixedUnscaledDeltaTime;
    for (size_t i = 0; i < controlledAxes.size(); ++i) {
        const SAxisRotationInfo& axis = controlledAxes[i];
        const float automatic = axisAutoSpeed[i] * frames;
        const float drag = GetAxisValueDelta(axis.DetectionAxis);
        // Momentum wins until it falls to the automatic speed: with automatic 2, a drag value of 5
        // is used and 1.5 is not. Negative speeds compare the other way round.
        const bool strongEnough = automatic >= 0 ? automatic >= drag : automatic <= drag;
        const bool useAutomatic = axis.EnableAutorotation && (strongEnough || !enableSmoothMove);
        Rotate(axis, useAutomatic ? automatic : drag, autoRotationSpeed);
    }

    // Without smooth movement a drag leaves no momentum behind.
    if (enableSmoothMove && glm::length(deltaDragVector) > 0.01f)
        deltaDragVector = {CMath::MoveTowards(deltaDragVector.x, 0, smoothSloweringSpeed),
                           CMath::MoveTowards(deltaDragVector.y, 0, smoothSloweringSpeed)};
    else
        deltaDragVector = {};
}

void CModelRotator::LockControlAxis(const PointerEvent& event) {
    if (!parentScrollRect || !exclusiveControl || controlLock != EControlLock::None)
        return;
    const Vec2 size = glm::abs(event.delta);
    // Neither direction is larger yet, as with no movement at all; the choice waits for a later
    // event.
    if (size.x == size.y)
        return;
    const EControlAxis axis = size.x > size.y ? EControlAxis::X : EControlAxis::Y;
    if (parentAxes.contains(axis)) {
        controlLock = EControlLock::Parent;
        PointerEvent forwarded = event;
        ScrollView()->OnBeginDrag(forwarded);
    } else {
        controlLock = EControlLock::Rotator;
        dragTriggered = enableManualRotation;
    }
}

void CModelRotator::ApplyDrag(PointerEvent& event) {
    LockControlAxis(event);
    if (controlLock == EControlLock::Parent) {
        if (IDragHandler* const scrollView = ScrollView())
            scrollView->OnDrag(event);
        return;
    }
    if (!enableManualRotation)
        return;
    deltaDragVector = event.delta;
    // Tiny movements do not count, so a finger that rests before release keeps the last real
    // direction.
    if (glm::length(deltaDragVector) >= 0.01f)
        lastNotNullDeltaDragVector = deltaDragVector;
    const float sensitivity = CPlatform::Current().IsMobileDevice() ? touchSensitivity : mouseSensitivity;
    for (const SAxisRotationInfo& axis : controlledAxes)
        Rotate(axis, GetAxisValueDelta(axis.DetectionAxis), axis.SensitivityMultiplier * sensitivity);
}

void CModelRotator::EndDrag(PointerEvent& event) {
    if (IDragHandler* const scrollView = ScrollView())
        scrollView->OnEndDrag(event);
    if (enableManualRotation) {
        deltaDragVector = event.delta;
        for (size_t i = 0; i < controlledAxes.size(); ++i) {
            const SAxisRotationInfo& axis = controlledAxes[i];
            if (axis.SensitivityMultiplier <= 0.0001f || axis.DetectionAxis == EControlAxis::None)
                continue;
            // Automatic rotation goes on in the direction of the last drag.
            const float direction =
                axis.DetectionAxis == EControlAxis::X ? lastNotNullDeltaDragVector.x : lastNotNullDeltaDragVector.y;
            axisAutoSpeed.at(i) = std::abs(axisAutoSpeed.at(i)) * (direction < 0 ? -1.f : 1.f);
            float& value = DragValue(axis.DetectionAxis);
            // Rotate limits the turn anyway, but smooth slowing has to start from the limit: 40
            // with a maximum of 10 and 0.1 lost a step would otherwise turn at full speed for 300
            // steps.
            value = std::clamp(value, -axis.MaxRotationSpeed, axis.MaxRotationSpeed);
        }
    }
    controlLock = EControlLock::None;
    dragTriggered = false;
}

void CModelRotator::Rotate(const SAxisRotationInfo& axis, float value, float factor) {
    if (!objectToRotate || axis.MovingAxis == EAxis::None)
        return;
    Vec3 turn{};
    // EAxis counts from 1 and the vector from 0; None would give index -1, hence the check above.
    // MaxRotationSpeed must not be negative, as std::clamp needs its bounds in order. The factor
    // comes after the limit, so 25 with a maximum of 10 and a factor of 0.5 turns by -5.
    turn[static_cast<int>(axis.MovingAxis) - 1] = -std::clamp(value, -axis.MaxRotationSpeed, axis.MaxRotationSpeed);
    objectToRotate->SetRotation(FromEuler(turn * factor) * objectToRotate->Rotation());
}

float& CModelRotator::DragValue(EControlAxis axis) {
    // Anything but X yields the Y part, so callers rule out None first.
    return axis == EControlAxis::X ? deltaDragVector.x : deltaDragVector.y;
}

IDragHandler* CModelRotator::ScrollView() const {
    return dynamic_cast<IDragHandler*>(parentScrollRect.Get());
}

}  // namespace OrvelEngine
