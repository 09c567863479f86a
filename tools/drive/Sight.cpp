/*
 * Walks the active nodes of the loaded scenes once and lists those that show something, each with
 * its path, clipped rectangle, text and whether it takes taps. Sight::Now fills the list through
 * Survey, and Find and Describe read it back. Points and places of the world are not in the list:
 * Find works them out from the screen and camera at the time of the call. The list does not follow
 * later changes, so a new Sight is needed once the scene has moved on. Rectangles count from the
 * bottom left, and FromTopLeft and Describe convert from and to the top left.
 */
#include "tools/drive/Sight.h"

#include "game/core/camera/CCameraController.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <regex>

namespace Tools {

using namespace Platform;

namespace {

/// Less than this and a graphic is as good as clear.
constexpr float leastAlpha = 0.01f;

/// The camera that draws the node's layer last, or null.
const Camera* CameraFor(const Node& node) {
    // Cameras with a target are passed over, as their picture does not go straight to the screen.
    // Of two with the same order the first in the list stays chosen.
    const Camera* chosen = nullptr;
    for (const Camera* camera : Rendering::Current().Cameras())
        if (!camera->target && HasLayer(camera->cullingMask, node.layer) && (!chosen || camera->order > chosen->order))
            chosen = camera;
    return chosen;
}

/// The camera that shows the world on the screen: the game's, or in a scene without the game, the last to draw the
/// world's layer.
const Camera* WorldCamera() {
    // The first controller whose camera is enabled wins. A controller without one does not end the
    // search, and the choice by layer below then steps in.
    for (const Brinmoor::CCameraController* controller :
         Stage::Current().Get<Scenes>().FindAll<Brinmoor::CCameraController>())
        if (const Camera* camera = controller->ActiveCamera(); camera && camera->IsActiveAndEnabled())
            return camera;
    const Camera* chosen = nullptr;
    for (const Camera* camera : Rendering::Current().Cameras())
        if (!camera->target && camera->IsActiveAndEnabled() && HasLayer(camera->cullingMask, 0) &&
            (!chosen || camera->order > chosen->order))
            chosen = camera;
    return chosen;
}

/// Where the box around a collider in the world lies on the screen, or empty when no camera shows all of it ahead.
std::optional<Rect> ColliderArea(const Node& node) {
    const auto* const collider = node.Get<Collider>();
    const Camera* const camera = collider && collider->IsActiveAndEnabled() ? CameraFor(node) : nullptr;
    // Also the way out for a node without a collider or with one switched off, so the collider is
    // not null below.
    if (!camera)
        return std::nullopt;
    const Bounds bounds = collider->WorldBounds();
    // Starting at the opposite extremes makes the first corner replace both.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    // The three low bits of the number pick the larger or smaller x, y and z: corner 5 is binary
    // 101, so it takes the largest x, the smallest y and the largest z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1) ? bounds.max.x : bounds.min.x, (corner & 2) ? bounds.max.y : bounds.min.y,
                         (corner & 4) ? bounds.max.z : bounds.min.z);
        const Vec3 place = camera->WorldToScreen(point);
        // A corner beside or behind the camera has no usable place on the screen, and would
        // distort the rectangle. One such corner gives up the whole box, so a wide collider that
        // reaches behind the camera has no area here.
        if (place.z <= 0)
            return std::nullopt;
        min = glm::min(min, Vec2(place));
        max = glm::max(max, Vec2(place));
    }
    // The intersection can be empty for a box ahead of the camera but outside its view, so callers
    // must test for that too.
    return Rect::FromCorners(min, max).Intersection(camera->PixelRect());
}

/// Where the node's rectangle, or its collider in the world, lies on the screen; empty for anything else.
std::optional<Rect> ScreenArea(const Node& node) {
    if (const std::optional<Rect> area = ColliderArea(node))
        return area;
    const auto* const rect = node.Get<RectTransform>();
    Canvas* const canvas = node.GetInParents<Canvas>();
    if (!rect || !canvas)
        return std::nullopt;
    // Without an event camera the corners already are pixels of the screen and are used as they
    // stand.
    const Camera* const camera = canvas->Root().EventCamera();
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    // Taking the extremes of all corners gives the upright box around a rectangle that is turned.
    for (const Vec3& corner : rect->WorldCorners()) {
        const Vec2 place = camera ? Vec2(camera->WorldToScreen(corner)) : Vec2(corner);
        min = glm::min(min, place);
        max = glm::max(max, place);
    }
    return Rect::FromCorners(min, max);
}

/// A graphic under a canvas that is switched off is neither drawn nor pressed.
bool IsDrawn(const Graphic& graphic) {
    const Canvas* const canvas = graphic.GetCanvas();
    return graphic.IsActiveAndEnabled() && canvas && canvas->IsActiveAndEnabled();
}

// An enabled collider is enough by itself, whatever its colour. For graphics the alphas multiply:
// 0.1 of the colour, 0.2 of the tint and 0.4 of the group give 0.008, which is below leastAlpha
// and does not show.
bool Shows(const Node& node) {
    if (const auto* const collider = node.Get<Collider>(); collider && collider->IsActiveAndEnabled())
        return true;
    const CanvasGroup::Effect group = CanvasGroup::At(node);
    for (const Graphic* graphic : node.GetAll<Graphic>())
        if (IsDrawn(*graphic) && graphic->GetColor().a * graphic->Tint().a * group.alpha >= leastAlpha)
            return true;
    return false;
}

// Two things are needed: a ray must be able to hit this very node, and something must answer a
// press or a drag there. A switched-off button still counts, as IgnoringPresses is what tells that
// apart.
bool TakesTaps(const Node& node) {
    const CanvasGroup::Effect group = CanvasGroup::At(node);
    const auto* const graphic = node.Get<Graphic>();
    const auto* const collider = node.Get<Collider>();
    const bool target = (graphic && IsDrawn(*graphic) && graphic->raycastTarget && group.blocksRaycasts) ||
                        (collider && collider->IsActiveAndEnabled());
    return target && (PressTarget(&node) || HandlerAbove<IDragHandler>(&node));
}

/// The words that the node shows, without the tags that style them.
std::string ShownText(const Node& node) {
    const auto* const text = node.Get<Text>();
    if (!text || !text->IsActiveAndEnabled())
        return {};
    if (!text->style.richText)
        return text->GetText();
    // Built once, as compiling a regex is slow. Only the named tags go: "<color=red>Play</color>"
    // becomes "Play", while an unlisted tag stays in the text.
    static const std::regex tags(R"(</?(color|size|b|u|nobr|voffset)(=[^>]*)?>)");
    return std::regex_replace(text->GetText(), tags, "");
}

// Appends to a list that it does not own, which must outlive it.
class Survey {
public:
    explicit Survey(std::vector<Sighting>& found) : found(found) {}

    /// Returns whether anything at or below the node is visible.
    bool Visit(Node& node, Rect clip) {
        // A node without an area is not listed itself, but its children are still visited with the
        // clip unchanged.
        const std::optional<Rect> area = ScreenArea(node);
        const Rect shown = area ? area->Intersection(clip) : Rect{};
        // The clip is a copy, so a mask narrows it for the nodes below and not for its siblings.
        if (area && (node.Get<RectMask>() || node.Get<Mask>()))
            clip = shown;
        // Whether a node is listed can depend on its children, so they are visited first and the
        // node is then inserted in front of them. With 3 sightings so far and two added by the
        // children at 3 and 4, the node goes in at 3 and they move to 4 and 5, which keeps tree
        // order.
        const size_t place = found.size();
        bool anything = false;
        // Visit stands before the "or" so that a visible child does not keep its later siblings
        // from being visited.
        for (const std::unique_ptr<Node>& child : node.Children())
            if (child->IsActive())
                anything = Visit(*child, clip) || anything;
        const bool itself = area && !shown.IsEmpty() && Shows(node);
        if (area && !shown.IsEmpty() && (itself || anything)) {
            const auto at = found.begin() + static_cast<std::ptrdiff_t>(place);
            found.insert(at, {node, node.Path(), shown, ShownText(node), TakesTaps(node)});
        }
        return itself || anything;
    }

private:
    std::vector<Sighting>& found;
};

// A text must match whole. A path may match by its end, but only from a slash on: "Close" finds
// "Menu/Close" and not "Menu/AutoClose". Equal strings are settled first, so the character before
// the ending exists when it is looked up.
bool Matches(const Sighting& sighting, const Target& target) {
    if (target.kind == Target::Kind::Text)
        return sighting.text == target.text;
    const std::string& path = sighting.path;
    return path == target.text || (path.ends_with(target.text) && path[path.size() - target.text.size() - 1] == '/');
}

}  // namespace

Sight Sight::Now() {
    Sight sight;
    Survey survey(sight.visible);
    for (const std::unique_ptr<Scene>& scene : Stage::Current().Get<Scenes>().All())
        if (scene->Top().IsActive())
            for (const std::unique_ptr<Node>& root : scene->Top().Children())
                if (root->IsActive())
                    survey.Visit(*root, Screen::Current().Area());
    return sight;
}

// Points and places become a rectangle of one pixel, set back by half a pixel so that its Middle
// is the place itself.
std::optional<Sighting> Sight::Find(const Target& target) const {
    if (target.kind == Target::Kind::Point) {
        const Vec2 place = FromTopLeft(target.point);
        if (!Screen::Current().Area().Contains(place))
            return std::nullopt;
        return Sighting{.path = target.Describe(), .area = {place - Vec2(0.5f), Vec2(1)}};
    }
    if (target.kind == Target::Kind::World) {
        const Camera* const camera = WorldCamera();
        // With no camera the depth of -1 fails the next test first, so the null camera is not used
        // there.
        const Vec3 place = camera ? camera->WorldToScreen(target.place) : Vec3(0, 0, -1);
        if (place.z <= 0 || !camera->PixelRect().Contains(Vec2(place)) ||
            !Screen::Current().Area().Contains(Vec2(place)))
            return std::nullopt;
        return Sighting{.path = target.Describe(), .area = {Vec2(place) - Vec2(0.5f), Vec2(1)}};
    }
    int skipped = 0;
    // The counter moves only on a match, so index 0 returns the first match and index 1 the
    // second.
    for (const Sighting& sighting : visible)
        if (Matches(sighting, target) && skipped++ == target.index)
            return sighting;
    return std::nullopt;
}

std::string Sight::Describe() const {
    std::string lines;
    const float height = static_cast<float>(Screen::Current().Height());
    for (const Sighting& sighting : visible) {
        // The upper edge is measured down from the top: on a screen 720 high, an area that reaches
        // up to 700 prints a y of 20.
        const Int2 topLeft{std::lround(sighting.area.Min().x), std::lround(height - sighting.area.Max().y)};
        const Int2 size = glm::round(sighting.area.size);
        lines += fmt::format("{} [{},{} {}x{}]", sighting.path, topLeft.x, topLeft.y, size.x, size.y);
        if (!sighting.text.empty())
            lines += fmt::format(" \"{}\"", sighting.text);
        if (sighting.takesTaps)
            lines += " taps";
        lines += '\n';
    }
    return lines;
}

// On a screen 720 high, the point 0,0 becomes 0.5,719.5 and 10,719 becomes 10.5,0.5.
Vec2 FromTopLeft(Int2 point) {
    return {static_cast<float>(point.x) + 0.5f, static_cast<float>(Screen::Current().Height() - point.y) - 0.5f};
}

Node* NodeAt(Vec2 screenPoint) {
    const std::span<const PointerHit> hits = EventSystem::Current().RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().node;
}

// Also null when nothing takes the press or when what takes it is no Selectable, since the cast
// then gives null.
const Selectable* IgnoringPresses(const Node& node) {
    const auto* const selectable = dynamic_cast<const Selectable*>(PressTarget(&node));
    return selectable && !selectable->IsInteractable() ? selectable : nullptr;
}

}  // namespace Tools
