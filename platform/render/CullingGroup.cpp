/*
 * Tests the spheres against the camera's frustum in the layout phase, and raises `Changed` for
 * those whose visibility differs from the last test.
 */
#include "platform/render/CullingGroup.h"

#include "platform/render/Camera.h"
#include "platform/scene/Stage.h"

namespace Platform {

CullingGroup::CullingGroup(Camera& camera) : camera(camera) {
    Stage::Current().During(Phase::Layout).Add(this, &CullingGroup::Test);
}

void CullingGroup::SetCount(int count) {
    slots.resize(std::max(count, 0));
}

void CullingGroup::Test() {
    if (!camera || !camera->IsActiveAndEnabled())
        return;
    const Frustum frustum(camera->ProjectionMatrix() * camera->ViewMatrix());
    const Life life = Lifetime();  // a listener may shrink the group, or destroy it
    for (int index = 0; life.IsAlive() && index < Count(); ++index) {
        Slot& slot = slots[index];
        const bool visible = frustum.Touches(slot.sphere.center, slot.sphere.radius);
        // The new state is stored before listeners run, so `IsVisible` agrees with the event.
        // `slot` may dangle once they have run.
        if (std::exchange(slot.visible, visible) != visible)
            Changed.Raise(index, visible);
    }
}

}  // namespace Platform
