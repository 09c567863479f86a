/// What the contact sheets of the content's pictures share: cards laid out from the sheet's top left, and how much of a
/// picture its subject covers.
#pragma once

#include "platform/render/Pixels.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"

namespace Tools {

/// A rectangle below `parent` whose top left lies `at` pixels from its parent's top left.
inline Platform::RectTransform& SheetBox(Platform::Node& parent, std::string name, Platform::Vec2 at,
                                         Platform::Vec2 size) {
    using namespace Platform;
    RectTransform& rect = RectTransform::Of(Node::Create(std::move(name), &parent));
    rect.SetAnchor(Anchor::TopLeft);
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({at.x, -at.y});
    return rect;
}

/// The share of a picture that is not clear.
inline float Coverage(const Platform::Pixels& pixels) {
    int covered = 0;
    for (int y = 0; y < pixels.size.y; ++y)
        for (int x = 0; x < pixels.size.x; ++x)
            covered += pixels.At({x, y}).a > 0.5f;
    return static_cast<float>(covered) / static_cast<float>(pixels.size.x * pixels.size.y);
}

}  // namespace Tools
