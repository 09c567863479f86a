/*
 * Builds the view and projection matrices from the node's pose and the camera's settings, and uses
 * them to carry points and rays between world, viewport and pixels. Nothing is cached: the
 * conversions ask `ViewMatrix`, `ProjectionMatrix` and `PixelRect` again on each call, so a
 * changed setting or target counts at once. Enabling adds the camera to the list in `Rendering`,
 * which `Main` searches.
 */
#include "platform/render/Camera.h"

#include "platform/input/Screen.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Rendering.h"
#include "platform/scene/ComponentType.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Platform {

DEFINE_COMPONENT(Camera)

Camera* Camera::Main() {
    // The lower rank wins, and false sorts before true: a tagged camera of order 5 beats an
    // untagged one of order -1.
    const auto rank = [](const Camera* camera) {
        return std::pair(camera->Owner().tag != "MainCamera", camera->order);
    };
    Camera* main = nullptr;
    // A camera with a target of its own counts only if it is tagged. Of equals, the first in the
    // list stays.
    for (Camera* const camera : Rendering::Current().Cameras())
        if ((!camera->target || !rank(camera).first) && (!main || rank(camera) < rank(main)))
            main = camera;
    return main;
}

void Camera::Render() {
    Rendering::Current().Render(*this);
}

void Camera::CopyFrom(const Camera& other) {
    fieldOfView = other.fieldOfView;
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    nearClip = other.nearClip;
    farClip = other.farClip;
    clear = other.clear;
    background = other.background;
    cullingMask = other.cullingMask;
    order = other.order;
    viewport = other.viewport;
    layerCullDistances = other.layerCullDistances;
    customView = other.customView;
    customProjection = other.customProjection;
    Owner().SetPosition(other.Owner().Position());
    Owner().SetRotation(other.Owner().Rotation());
}

Rect Camera::PixelRect() const {
    const Vec2 whole = target ? Vec2(target->Size()) : Vec2(Screen::Current().Size());
    // Both edges are rounded, not the size, so that neighbouring viewports meet without a gap: 100
    // pixels split at a third give 0 to 33 and 33 to 100. The minimum of one pixel keeps `Aspect`
    // from dividing by zero.
    const Vec2 corner = glm::round(viewport.Min() * whole);
    return {corner, glm::max(glm::round(viewport.Max() * whole) - corner, 1.f)};
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().size;
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    if (customView)
        return *customView;
    const Quat unturn = glm::conjugate(Owner().Rotation());
    // The inverse of the pose, without the node's scale, which therefore does not affect the view.
    return Compose(unturn * -Owner().Position(), unturn, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    if (customProjection)
        return *customProjection;
    if (!orthographic)
        return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    const float halfWidth = orthographicSize * Aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Mat4 Camera::ObliqueProjection(Vec4 plane) const {
    // The plane is scaled so that the new far plane passes through the corner of the view that lies farthest from it.
    const Mat4 projection = ProjectionMatrix();
    // The far corner of the clip cube on the side to which the plane's normal points, taken back
    // to the camera's space.
    const Vec4 corner = glm::inverse(projection) * Vec4(glm::sign(plane.x), glm::sign(plane.y), 1, 1);
    Mat4 rows = glm::transpose(projection);
    // Near is where z = -w, so the z and w rows must add up to the scaled plane. At the corner w
    // is 1 and the scaled plane gives 2, so z is 2 - 1 = 1, which is the far plane. The other rows
    // stay, and with them the place of each point in the picture.
    rows[2] = plane * (2 / glm::dot(plane, corner)) - rows[3];
    return glm::transpose(rows);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec4 seen = ViewMatrix() * Vec4(point, 1);
    const Vec4 clip = ProjectionMatrix() * seen;
    // In a perspective view w is 0 for a point level with the camera, which is then put at the
    // centre instead of being divided by zero.
    return {(clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0)) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 share = WorldToViewport(point);
    const Rect pixels = PixelRect();
    return {pixels.position + Vec2(share) * pixels.size, share.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Mat4 projection = ProjectionMatrix();
    const Vec4 onAxis = projection * Vec4(0, 0, point.z, 1);
    // Solves the projection for x and y at a known depth, which takes w to depend on depth alone.
    // In an orthographic view 20 wide, a viewport x of 0.75 becomes 0.5, and divided by the scale
    // of 0.1 it gives 5.
    const Vec2 offset = ((Vec2(point) * 2.f - 1.f) * onAxis.w - Vec2(onAxis)) / Vec2(projection[0].x, projection[1].y);
    return glm::inverse(ViewMatrix()) * Vec4(offset, point.z, 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld({ScreenToViewport(point), point.z});
}

Ray Camera::ViewportRay(Vec2 point) const {
    const Vec3 origin = ViewportToWorld({point, nearClip});
    // Going through the same viewport point on both planes makes the ray right for perspective and
    // orthographic views alike.
    return {origin, glm::normalize(ViewportToWorld({point, farClip}) - origin)};
}

Ray Camera::ScreenRay(Vec2 point) const {
    return ViewportRay(ScreenToViewport(point));
}

void Camera::OnEnable() {
    Rendering::Current().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Rendering::Current().cameras, this);
    smoothView = nullptr;
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    const Rect pixels = PixelRect();
    return (point - pixels.position) / pixels.size;
}

}  // namespace Platform
