/*
 * Keeps the wheels given to `Init`, then starts either the clip or an endless tween per wheel;
 * `StopWheels` goes back over the kept list to kill the tweens.
 */
#include "game/vehicles/live/CVehicleWheelRotator.h"

#include "platform/motion/ClipPlayer.h"
#include "platform/motion/Ease.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CVehicleWheelRotator)

Vec3 CVehicleWheelRotator::TargetOf(Vec3 localEuler, EAxis axis) {
    // Local angles (10, 20, 30) with axis `Y` give (10, 360, 30). An index outside 0 to 2 gives
    // all zeros instead of writing past the vector.
    const int index = static_cast<int>(axis);
    if (index < 0 || index > 2)
        return Vec3(0);
    localEuler[index] = 360;
    return localEuler;
}

void CVehicleWheelRotator::Init(const std::vector<Node*>& wheels) {
    rotatingWheels.emplace(wheels.begin(), wheels.end());
    if (wheelAnimation) {
        wheelAnimation->Play();
        return;
    }
    RotateWheels(wheels);
}

void CVehicleWheelRotator::RotateWheels(const std::vector<Node*>& wheels) {
    for (Node* wheel : wheels) {
        if (!wheel)
            continue;
        rot = TargetOf(wheel->LocalEuler(), axis);
        // The angles themselves are tweened, so that the wheel goes all the way round rather than the short way.
        Tweens::To(
            *wheel, [wheel] { return wheel->LocalEuler(); }, [wheel](Vec3 degrees) { wheel->SetLocalEuler(degrees); },
            rot, DURATION)
            .SetEase(Ease::Linear)
            .SetLoops(-1, Loop::Restart);
    }
}

void CVehicleWheelRotator::StopWheels() {
    if (!rotatingWheels)
        return;
    // A wheel may be null from the start or destroyed since `Init`, so each reference is tested
    // first.
    for (const Ref<Node>& wheel : *rotatingWheels)
        if (wheel)
            Tweens::Kill(*wheel);
}

}  // namespace Brinmoor
