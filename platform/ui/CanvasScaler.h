/// Gives a root canvas the scale factor that fits a layout made for one screen size onto the screen that there is.
#pragma once

#include "platform/base/Enum.h"
#include "platform/scene/Node.h"

namespace Platform {

ENUM(ScaleMode, ConstantPixelSize = 0, ScaleWithScreenSize = 1);
/// `Expand` fits the whole reference size onto the screen, so the canvas is at least that large each way; `Shrink`
/// fills the screen with it, so the canvas is at most that large; `MatchWidthOrHeight` blends by `match`, from the
/// width at 0 to the height at 1.
ENUM(ScreenMatch, Expand = 0, Shrink = 1, MatchWidthOrHeight = 2);

class CanvasScaler : public Component {
public:
    /// For a screen of that many pixels.
    float ScaleFor(Vec2 screenSize) const;

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920, 1080};
    ScreenMatch screenMatch = ScreenMatch::Expand;
    float match = 0;
    /// For `ConstantPixelSize`.
    float scaleFactor = 1;

private:
    COMPONENT(CanvasScaler, Component, scaleMode, referenceResolution, screenMatch, match, scaleFactor)
};

}  // namespace Platform
