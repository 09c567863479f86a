/// Shows the world from its node, looking along the node's z axis. Enabled cameras draw every frame.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Signal.h"
#include "platform/render/View.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Platform {

class RenderTexture;

/// What a camera wipes before it draws. `Color` includes depth.
ENUM(CameraClear, Color = 0, Depth = 1, Nothing = 2);

class Camera : public Component {
public:
    /// The enabled camera with the lowest `order` among those whose node is tagged "MainCamera", or else among all that
    /// draw to the screen. Null when there is none.
    static Camera* Main();

    /// Draws now, enabled or not, with both hooks.
    void Render();
    /// Takes the other's settings and pose, but not its target, hooks or being enabled.
    void CopyFrom(const Camera& other);

    /// The part of the target, or of the screen, that it draws to.
    Rect PixelRect() const;
    float Aspect() const;

    /// From the world to the camera's space, in which x is right, y up and z forward.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// The projection with its near plane replaced by `plane`, given in the camera's space as (normal, distance). It
    /// shows the side to which the normal points.
    Mat4 ObliqueProjection(Vec4 plane) const;

    // A screen point is in pixels and a viewport point runs from 0 to 1, both from the bottom left. Their z is the
    // distance in front of the camera, negative for what lies behind it.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Starts on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const;

    /// May still change the target and any setting, or render other cameras.
    Signal<> BeforeRender;
    Signal<> AfterRender;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    CameraClear clear = CameraClear::Color;
    Color background = Color::black;
    LayerMask cullingMask = allLayers;
    /// A higher one draws later.
    int order = 0;
    /// As shares of the target.
    Rect viewport{{0, 0}, {1, 1}};

    /// What lies farther ahead than its layer's distance is not drawn. 0 stands for `farClip`.
    std::array<float, layerCount> layerCullDistances{};
    /// Null for the screen.
    std::shared_ptr<RenderTexture> target;
    /// Replaces the node's pose. With one that mirrors, the faces that are culled swap by themselves.
    std::optional<Mat4> customView;
    std::optional<Mat4> customProjection;

private:
    friend class ViewPainter;

    void OnEnable() override;
    void OnDisable() override;

    Vec2 ScreenToViewport(Vec2 point) const;

    COMPONENT(Camera, Component, fieldOfView, orthographic, orthographicSize, nearClip, farClip, clear, background,
              cullingMask, order, viewport)

    /// The view with several samples a pixel that is drawn before it goes to the screen, kept from frame to frame
    /// while the camera is enabled, also through frames in which it shows nothing.
    mutable std::shared_ptr<RenderTexture> smoothView;
};

}  // namespace Platform
