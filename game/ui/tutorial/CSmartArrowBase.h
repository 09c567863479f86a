/// What the arrows that point at a world object share: the test whether the object is in view, the point on the
/// screen's border in its direction, and the panels of the UI that cover the world: the scene's fixed ones and those
/// that the HUD shows at times (its tray). A panel hides what lies under it, and an arrow on its way to the border
/// stops at the edge of one that stands in between. All of it is worked out in
/// the units of the arrow's canvas (screen pixels over the canvas's scale factor), from the bottom left, with one
/// scratch array and list that every call reuses, so that an arrow that tracks its object allocates nothing a frame.
///
///     const Vec3 p = arrow.Project(target, offset, scale);
///     if (!arrow.IsOnScreen(p, size, scale))
///         rotator.SetAnchoredPosition(arrow.GetPointOnBounds(p, size, {0, 0}, scale));
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace Platform {
class GraphicRaycaster;
}

namespace Brinmoor {

class CCameraController;
class ISmartArrowCovers;

class CSmartArrowBase : public Platform::Component, public Platform::IInitializable {
public:
    /// The top of the screen that counts as out of view, as a share of its height.
    static constexpr float TopShare = 0.92f;
    /// The margins at the sides that count as out of view.
    static constexpr float SideMargin = 25;
    /// How far an arrow's picture reaches from its tip when it stands on the border: to each side along the border,
    /// half its width with room for its turn towards the target and its bob, and its length into the screen (the
    /// larger of the tutorial's and the city's arrows).
    static constexpr Platform::Vec2 BorderReach{80, 136};

    /// Without the HUD's covers (a scene shown alone), only the fixed panels count.
    void Construct(CCameraController& camera, ISmartArrowCovers* hudCovers = nullptr) {
        cameraController = &camera;
        covers = hudCovers;
    }
    void Initialize() override;
    virtual void SetActive(bool state) { Owner().SetActive(state); }
    /// Nothing for an arrow without a raycaster.
    void SetActiveRaycaster(bool state);

    /// The world point as the game camera sees it, in canvas units, with `offset` in screen pixels; z is the distance
    /// ahead of the camera.
    Platform::Vec3 Project(Platform::Vec3 worldPoint, Platform::Vec2 offset, float scaleFactor) const;
    /// Below the top 8 %, above the bottom, clear of the side margins, ahead of the camera and under no panel.
    bool IsOnScreen(Platform::Vec3 point, Platform::Vec2 screenSize, float scaleFactor);
    /// The point on the border, `offset` inside it, in the direction of `screenPos` from the middle (mirrored for a
    /// point behind the camera), or the edge of a panel that lies on the way there. A border point whose arrow would
    /// lie under a panel beside it moves along the border until the arrow is clear of it.
    Platform::Vec2 GetPointOnBounds(Platform::Vec3 screenPos, Platform::Vec2 screenSize, Platform::Vec2 offset,
                                    float scaleFactor);
    /// Of the two infinite lines; none when they are parallel.
    static std::optional<Platform::Vec2> LineLineIntersection(Platform::Vec2 a1, Platform::Vec2 a2, Platform::Vec2 b1,
                                                              Platform::Vec2 b2);
    /// Where the line through the two points crosses the circle, the one nearer to `point1` first.
    static std::pair<std::optional<Platform::Vec2>, std::optional<Platform::Vec2>>
    FindLineCircleIntersections(Platform::Vec2 centre, float radius, Platform::Vec2 point1, Platform::Vec2 point2);
    bool IsPointInBlockedRect(Platform::Vec2 point, float scaleFactor);

    /// The panels that cover the world, for a scene or a test that lays them out itself.
    void SetBlockedRects(std::vector<Platform::Ref<Platform::RectTransform>> rects);
    CCameraController* CameraController() const { return cameraController; }

protected:
    /// A point behind the camera is mirrored, so that the arrow points the way that the camera would turn to it.
    static Platform::Vec3 FacingForward(Platform::Vec3 screenPos) { return screenPos.z >= 0 ? screenPos : -screenPos; }
    /// The turn about the view axis, in degrees, of an arrow whose picture points down, that points from the middle of
    /// the screen at `screenPos`.
    static float PointingAngle(Platform::Vec2 screenPos, Platform::Vec2 screenSize);
    /// Moves `rotator` the share `share` of its way to the point on the border that `GetPointOnBounds` finds.
    void GlideToBorder(Platform::RectTransform& rotator, Platform::Vec3 screenPos, Platform::Vec2 screenSize,
                       Platform::Vec2 offset, float scaleFactor, float share);
    /// The arrow's rectangle, which spans its canvas, in canvas units.
    Platform::Vec2 ScreenSize() const;
    /// The scale factor of the arrow's root canvas: screen pixels per canvas unit; 1 without a canvas.
    float RootScaleFactor() const;

private:
    /// The rect's corners on the screen in canvas units: bottom left, top left, top right, bottom right.
    void ProjectCorners(const Platform::RectTransform& rect, float scaleFactor);
    /// `border` moved along its edge out of the panels' reach, from `covering` as the last search left it.
    Platform::Vec2 ClearOfPanelsAlongBorder(Platform::Vec2 border, Platform::Vec2 screenSize, Platform::Vec2 offset,
                                            float scaleFactor);
    /// The fixed panels and the HUD's covers that show now, in `covering`.
    const std::vector<const Platform::RectTransform*>& CoveringRects();

    std::vector<Platform::Ref<Platform::RectTransform>> blockedRects;
    COMPONENT(CSmartArrowBase, Platform::Component, blockedRects)

    CCameraController* cameraController = nullptr;
    ISmartArrowCovers* covers = nullptr;
    Platform::GraphicRaycaster* raycaster = nullptr;
    std::vector<const Platform::RectTransform*> covering;
    std::array<Platform::Vec3, 4> corners{};
    std::vector<Platform::Vec2> points;
};

}  // namespace Brinmoor
