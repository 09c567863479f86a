#include "platform/ui/CanvasScaler.h"

#include "platform/scene/ComponentType.h"

namespace Platform {

DEFINE_COMPONENT(CanvasScaler)

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    if (scaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return std::max(scaleFactor, 1e-3f);
    const Vec2 ratio = screenSize / referenceResolution;
    switch (screenMatch) {
    case ScreenMatch::Expand: return std::min(ratio.x, ratio.y);
    case ScreenMatch::Shrink: return std::max(ratio.x, ratio.y);
    case ScreenMatch::MatchWidthOrHeight: break;
    }
    // Blended in logarithms, so that halving one way and doubling the other meet at 1.
    const float weight = std::clamp(match, 0.f, 1.f);
    return std::exp2(glm::mix(std::log2(ratio.x), std::log2(ratio.y), weight));
}

}  // namespace Platform
