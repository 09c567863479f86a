/// What a player would see now: the nodes of the UI that show something on the screen and the colliders of the world
/// in view, where they are, and whether a tap there would reach them. The driver finds its targets with it and prints
/// it as the `tree`.
#pragma once

#include "platform/base/Lifetime.h"
#include "platform/base/Math.h"
#include "tools/drive/Journey.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Node;
class Selectable;
}  // namespace Platform

namespace Tools {

struct Sighting {
    Platform::Ref<Platform::Node> node;
    std::string path;
    /// In pixels from the bottom left, clipped to the screen and to the masks above.
    Platform::Rect area;
    /// Empty for a node that shows no text.
    std::string text;
    bool takesTaps = false;

    /// Where a finger would press it, in pixels from the bottom left.
    Platform::Vec2 Middle() const { return area.Center(); }
};

class Sight {
public:
    /// Looks at all loaded scenes.
    static Sight Now();

    /// The visible nodes in tree order: those with a graphic that shows or a collider in view, and those above them
    /// with a rectangle.
    const std::vector<Sighting>& Visible() const { return visible; }
    /// The match of a text or a path, or empty. A point on the screen is a sighting without a node.
    std::optional<Sighting> Find(const Target& target) const;
    /// Lines of path, rectangle from the top left, text and "taps".
    std::string Describe() const;

private:
    std::vector<Sighting> visible;
};

/// Pixels from the top left, as journeys count them, to pixels from the bottom left, at the middle of that pixel.
Platform::Vec2 FromTopLeft(Platform::Int2 point);
/// What took or would take a press at the point, if anything: the node that a ray hits first.
Platform::Node* NodeAt(Platform::Vec2 screenPoint);
/// The switch that a press on the node would go to, as the event system chooses it, when it lets presses pass now:
/// switched off itself or under a canvas group that is, as a menu's buttons are while it opens and closes. Null when
/// a press there would be taken.
const Platform::Selectable* IgnoringPresses(const Platform::Node& node);

}  // namespace Tools
