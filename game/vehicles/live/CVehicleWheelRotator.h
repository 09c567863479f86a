/// Turns a vehicle model's wheels without end while it is shown large: either by the model's own clip, or by a tween
/// of each wheel's local angle about one axis, once round in `DURATION`.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace Platform {
class ClipPlayer;
}

namespace Brinmoor {

class CVehicleWheelRotator final : public Platform::Component {
public:
    NESTED_ENUM(EAxis, X = 0, Y = 1, Z = 2);

    static constexpr float DURATION = 0.4f;

    /// Plays the wheel clip when the model has one; otherwise turns `wheels`.
    void Init(const std::vector<Platform::Node*>& wheels);
    void RotateWheels(const std::vector<Platform::Node*>& wheels);
    void StopWheels();

    /// The local angles that the last wheel turned towards: its own with the axis's at 360.
    Platform::Vec3 LastTarget() const { return rot; }
    static Platform::Vec3 TargetOf(Platform::Vec3 localEuler, EAxis axis);

    Platform::OptionalRef<Platform::ClipPlayer> wheelAnimation;
    EAxis axis = EAxis::X;

private:
    COMPONENT(CVehicleWheelRotator, Component, wheelAnimation, axis)

    Platform::Vec3 rot{};
    /// Null until `Init`.
    std::optional<std::vector<Platform::Ref<Platform::Node>>> rotatingWheels;
};

}  // namespace Brinmoor
