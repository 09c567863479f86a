#include "game/ui/tutorial/CSmartArrowBase.h"

#include "game/core/camera/CCameraController.h"
#include "game/ui/tutorial/ISmartArrowCovers.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CSmartArrowBase)

namespace {

constexpr float HalfPi = 1.57079632679f;
constexpr float Degrees = 57.29578f;

/// Whether `value` lies between the two ends, or the ends are one.
bool Within(float value, float end1, float end2) {
    if (std::abs(end1 - end2) < 1e-5f)
        return true;
    return value >= std::min(end1, end2) && value <= std::max(end1, end2);
}

}  // namespace

namespace {

/// Room for the HUD's covers, so that the lists do not grow while an arrow tracks its object.
constexpr size_t hudCoverRoom = 8;

}  // namespace

void CSmartArrowBase::Initialize() {
    raycaster = Owner().Get<GraphicRaycaster>();
    points.reserve((blockedRects.size() + hudCoverRoom) * 4);
    covering.reserve(blockedRects.size() + hudCoverRoom);
}

void CSmartArrowBase::SetActiveRaycaster(bool state) {
    if (raycaster)
        raycaster->SetEnabled(state);
}

void CSmartArrowBase::SetBlockedRects(std::vector<Ref<RectTransform>> rects) {
    blockedRects = std::move(rects);
    points.reserve((blockedRects.size() + hudCoverRoom) * 4);
    covering.reserve(blockedRects.size() + hudCoverRoom);
}

const std::vector<const RectTransform*>& CSmartArrowBase::CoveringRects() {
    covering.clear();
    for (const Ref<RectTransform>& rect : blockedRects)
        if (rect)
            covering.push_back(rect.Get());
    if (covers)
        covers->AddShownCovers(covering);
    return covering;
}

Vec2 CSmartArrowBase::ScreenSize() const {
    return RectTransform::Of(Owner()).Size();
}

float CSmartArrowBase::RootScaleFactor() const {
    const Canvas* const canvas = Owner().GetInParents<Canvas>();
    return canvas ? canvas->Root().ScaleFactor() : 1.0f;
}

Vec3 CSmartArrowBase::Project(Vec3 worldPoint, Vec2 offset, float scaleFactor) const {
    const Camera* const camera = cameraController ? cameraController->ActiveCamera() : nullptr;
    const Vec3 screen = camera ? camera->WorldToScreen(worldPoint) : Vec3(0, 0, -1);
    return {(screen.x + offset.x) / scaleFactor, (screen.y + offset.y) / scaleFactor, screen.z};
}

bool CSmartArrowBase::IsOnScreen(Vec3 point, Vec2 screenSize, float scaleFactor) {
    return point.y < TopShare * screenSize.y && point.y > 0 && point.x < screenSize.x - SideMargin && point.z > 0 &&
           point.x > SideMargin && !IsPointInBlockedRect(Vec2(point), scaleFactor);
}

void CSmartArrowBase::ProjectCorners(const RectTransform& rect, float scaleFactor) {
    const std::array<Vec3, 4> world = rect.WorldCorners();
    // The overlay's world is the screen; a canvas before a camera is seen through the UI camera.
    const Canvas* const canvas = rect.Owner().GetInParents<Canvas>();
    const Camera* const camera = canvas && canvas->Root().renderMode != RenderMode::Overlay && cameraController
                                     ? cameraController->UiCamera()
                                     : nullptr;
    for (size_t i = 0; i < world.size(); ++i)
        corners[i] = (camera ? camera->WorldToScreen(world[i]) : world[i]) / scaleFactor;
}

bool CSmartArrowBase::IsPointInBlockedRect(Vec2 point, float scaleFactor) {
    for (const RectTransform* rect : CoveringRects()) {
        ProjectCorners(*rect, scaleFactor);
        if (corners[0].x <= point.x && point.x <= corners[3].x && corners[0].y <= point.y && point.y <= corners[1].y)
            return true;
    }
    return false;
}

float CSmartArrowBase::PointingAngle(Vec2 screenPos, Vec2 screenSize) {
    const Vec2 centre = screenSize * 0.5f;
    return (std::atan2(screenPos.y - centre.y, screenPos.x - centre.x) - HalfPi) * Degrees + 180;
}

void CSmartArrowBase::GlideToBorder(RectTransform& rotator, Vec3 screenPos, Vec2 screenSize, Vec2 offset,
                                    float scaleFactor, float share) {
    const Vec2 border = GetPointOnBounds(screenPos, screenSize, offset, scaleFactor);
    const Vec2 at = rotator.AnchoredPosition();
    rotator.SetAnchoredPosition(at + (border - at) * share);
}

Vec2 CSmartArrowBase::GetPointOnBounds(Vec3 screenPos, Vec2 screenSize, Vec2 offset, float scaleFactor) {
    const Vec2 centre = screenSize * 0.5f;
    Vec2 direction = Vec2(screenPos) - centre;
    if (screenPos.z < 0)
        direction = -direction;

    // The border point along the direction: the top or bottom edge, unless the side comes first. Straight above or
    // below, the slope is infinite and the border's x comes out as 0.
    const float theta = std::atan2(direction.y, direction.x) - HalfPi;
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    const float slope = c / -s;
    float by = c > 0 ? centre.y : -centre.y;
    float bx = by / slope;
    if (bx > centre.x) {
        bx = centre.x;
        by = centre.x * slope;
    } else if (bx < -centre.x) {
        bx = -centre.x;
        by = -centre.x * slope;
    }
    // A rectangle not laid out yet (an arrow shown in the frame that switches it on) has no room inside the offset.
    const Vec2 border{std::clamp(centre.x + bx, offset.x, std::max(offset.x, screenSize.x - offset.x)),
                      std::clamp(centre.y + by, offset.y, std::max(offset.y, screenSize.y - offset.y))};

    // A panel between the middle and the border holds the arrow at its edge.
    points.clear();
    const Vec2 along = glm::normalize(border - centre);
    for (const RectTransform* rect : CoveringRects()) {
        ProjectCorners(*rect, scaleFactor);
        for (size_t k = 0; k < corners.size(); ++k) {
            const Vec2 from = Vec2(corners[k]);
            const Vec2 to = Vec2(corners[(k + 1) % corners.size()]);
            const std::optional<Vec2> cross = LineLineIntersection(centre, border, from, to);
            if (!cross || !(glm::dot(glm::normalize(*cross - centre), along) > 0.95f))
                continue;
            if (Within(cross->x, from.x, to.x) && Within(cross->y, from.y, to.y))
                points.push_back(*cross);
        }
    }
    Vec2 nearest = border;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Vec2 point : points) {
        const float distance = glm::distance(point, centre);
        if (distance <= nearestDistance) {
            nearestDistance = distance;
            nearest = point;
        }
    }
    if (points.empty())
        nearest = ClearOfPanelsAlongBorder(border, screenSize, offset, scaleFactor);
    return nearest;
}

Vec2 CSmartArrowBase::ClearOfPanelsAlongBorder(Vec2 border, Vec2 screenSize, Vec2 offset, float scaleFactor) {
    // The line to the border passed the panels by, but the arrow's picture reaches back from its tip into the screen
    // and spreads to both sides of it: close beside a panel at the edge (the dispatchers' button), it would lie
    // under it. It slides along the border to the panel's nearer end, far enough for the picture to stay clear.
    const bool onSide = border.x <= offset.x + 0.5f || border.x >= screenSize.x - offset.x - 0.5f;
    const int along = onSide ? 1 : 0;
    const int across = 1 - along;
    const float inward = border[across] < screenSize[across] * 0.5f ? 1.0f : -1.0f;
    Vec2 at = border;
    // Each panel moved past can bring the arrow beside another; a few rounds settle it.
    for (size_t round = 0; round <= covering.size(); ++round) {
        bool moved = false;
        for (const RectTransform* rect : covering) {
            ProjectCorners(*rect, scaleFactor);
            const Vec2 low{std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)};
            const Vec2 high{std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
            // The picture spans from the tip inward by its length, and half its width to each side.
            const float reachFrom = std::min(at[across], at[across] + inward * BorderReach.y);
            const float reachTo = std::max(at[across], at[across] + inward * BorderReach.y);
            if (reachTo < low[across] || reachFrom > high[across])
                continue;
            if (at[along] < low[along] - BorderReach.x || at[along] > high[along] + BorderReach.x)
                continue;
            const float before = low[along] - BorderReach.x;
            const float after = high[along] + BorderReach.x;
            const float limit = screenSize[along] - offset[along];
            const bool beforeFits = before >= offset[along];
            const bool afterFits = after <= limit;
            if (!beforeFits && !afterFits)
                continue;
            const bool goBefore = beforeFits && (!afterFits || at[along] - before <= after - at[along]);
            at[along] = goBefore ? before : after;
            moved = true;
        }
        if (!moved)
            break;
    }
    return at;
}

std::optional<Vec2> CSmartArrowBase::LineLineIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const float A1 = a2.y - a1.y;
    const float B1 = a1.x - a2.x;
    const float C1 = A1 * a1.x + B1 * a1.y;
    const float A2 = b2.y - b1.y;
    const float B2 = b1.x - b2.x;
    const float C2 = A2 * b1.x + B2 * b1.y;
    const float det = A1 * B2 - A2 * B1;
    if (det == 0)
        return std::nullopt;
    return Vec2((B2 * C1 - B1 * C2) / det, (A1 * C2 - A2 * C1) / det);
}

std::pair<std::optional<Vec2>, std::optional<Vec2>>
CSmartArrowBase::FindLineCircleIntersections(Vec2 centre, float radius, Vec2 point1, Vec2 point2) {
    const Vec2 d = point2 - point1;
    const Vec2 fromCentre = point1 - centre;
    const float A = glm::dot(d, d);
    const float B = 2 * glm::dot(d, fromCentre);
    const float C = glm::dot(fromCentre, fromCentre) - radius * radius;
    const float disc = B * B - 4 * A * C;
    if (A <= 1e-7f || disc < 0)
        return {};
    if (disc == 0)
        return {point1 + d * (-B / (2 * A)), std::nullopt};
    const float root = std::sqrt(disc);
    Vec2 first = point1 + d * ((-B + root) / (2 * A));
    Vec2 second = point1 + d * ((-B - root) / (2 * A));
    if (glm::distance(second, point1) < glm::distance(first, point1))
        std::swap(first, second);
    return {first, second};
}

}  // namespace Brinmoor
