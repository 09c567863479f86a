/// Tells when spheres come into a camera's view and leave it. They are tested once a frame, after the late updates,
/// whether or not the frame is drawn. While the camera is disabled or gone nothing changes.
#pragma once

#include "platform/base/Math.h"
#include "platform/base/Signal.h"

#include <vector>

namespace Platform {

class Camera;

struct BoundingSphere {
    Vec3 center{};
    float radius = 0;
};

class CullingGroup final : public Tracked {
public:
    explicit CullingGroup(Camera& camera);

    int Count() const { return static_cast<int>(slots.size()); }
    /// A new sphere counts as invisible until it has been tested.
    void SetCount(int count);
    BoundingSphere& Sphere(int index) { return slots.at(index).sphere; }
    /// Copies a sphere together with its visibility, for closing gaps.
    void Move(int from, int to) { slots.at(to) = slots.at(from); }
    /// As of the last test. False for an index that is not in use.
    bool IsVisible(int index) const { return index >= 0 && index < Count() && slots[index].visible; }

    /// The sphere's index, and whether it is visible now.
    Signal<int, bool> Changed;

private:
    struct Slot {
        BoundingSphere sphere;
        bool visible = false;
    };

    void Test();

    Ref<Camera> camera;
    std::vector<Slot> slots;
};

}  // namespace Platform
