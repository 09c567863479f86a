#include "engine/render/CRenderQuality.h"

#include "platform/input/Screen.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Stage.h"

namespace OrvelEngine {

CRenderQuality& CRenderQuality::Current() {
    return Stage::Current().Get<CRenderQuality>();
}

void CRenderQuality::SetQuality(EQualitySettings value) {
    // The renderer's levels count from Low at 0. Its shadow distance is the scene's, which the camera sets as a scene
    // becomes active, so a new level keeps it.
    Platform::Quality& drawn = Platform::Rendering::Current().quality;
    const float shadowDistance = drawn.shadowDistance;
    drawn = Platform::Quality::Level(static_cast<int>(value) - 1);
    drawn.shadowDistance = shadowDistance;
    if (std::exchange(quality, value) != value)
        OnQualityChange.Invoke(value);
}

float CRenderQuality::ScreenDownsample() const {
    return downsample ? std::clamp(downsample(), 0.f, 1.f) : 1;
}

Int2 CRenderQuality::RawScreenSize() const {
    const Vec2 size = Vec2(Screen::Current().Size()) * ScreenDownsample();
    return {static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))};
}

}  // namespace OrvelEngine
