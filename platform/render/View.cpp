/*
 * Builds the view of a camera or of the overlay and decides what is in sight of it. Both
 * constructors make one view-projection matrix and cut the frustum's planes from it, so the matrix
 * must be initialised first. `Sees` then tests the layer mask, the planes and the layer's distance
 * in turn.
 */
#include "platform/render/View.h"

#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Platform {
namespace {

/// Leaves room for what is tilted out of the screen's plane.
constexpr float overlayDepth = 10'000;

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int side = 0; side < 6; ++side) {
        // Clip space shows -w to w on each axis, so even sides are w + axis and odd ones w - axis:
        // side 3 is w - y.
        const Vec4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        // With unit normals the dot products below are distances in world units.
        planes[side] = plane / glm::length(Vec3(plane));
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty())
        return false;
    const Vec4 center(bounds.Center(), 1);
    const Vec3 reach = bounds.Size() * 0.5f;
    return std::ranges::all_of(
        planes, [&](const Vec4& plane) { return glm::dot(plane, center) >= -glm::dot(glm::abs(Vec3(plane)), reach); });
}

bool Frustum::Touches(Vec3 center, float radius) const {
    return std::ranges::all_of(planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

View::View(Vec2 screenSize)
    : viewProjection(glm::orthoLH_NO(0.f, screenSize.x, 0.f, screenSize.y, -overlayDepth, overlayDepth)),
      frustum(viewProjection),
      size(screenSize) {}

View::View(const Camera& camera)
    : camera(&camera),
      viewProjection(camera.ProjectionMatrix() * camera.ViewMatrix()),
      frustum(viewProjection),
      size(camera.PixelRect().size) {
    const Mat4 pose = glm::inverse(camera.ViewMatrix());
    right = pose[0];
    up = pose[1];
    forward = pose[2];
    position = pose[3];
}

bool View::Sees(int layer, const Bounds& worldBounds) const {
    if (!camera || !HasLayer(camera->cullingMask, layer) || !frustum.Touches(worldBounds))
        return false;
    const float limit = camera->layerCullDistances[layer & (layerCount - 1)];
    // The box's nearest depth counts: 60 ahead with a reach of 15 gives 45, within a limit of 50.
    const float reach = glm::dot(glm::abs(forward), worldBounds.Size() * 0.5f);
    return limit <= 0 || glm::dot(worldBounds.Center() - position, forward) - reach <= limit;
}

}  // namespace Platform
