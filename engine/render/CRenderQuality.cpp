#include "engine/render/CRenderQuality.h"

#include "platform/input/Screen.h"
#include "platform/scene/Stage.h"

namespace OrvelEngine {

CRenderQuality& CRenderQuality::Current() {
    return Stage::Current().Get<CRenderQuality>();
}

void CRenderQuality::SetQuality(EQualitySettings value) {
    if (std::exchange(quality, value) != value)
        OnQualityChange.Invoke(value);
}

void CRenderQuality::SetScreenDownsample(float value) {
    downsample = std::clamp(value, 0.f, 1.f);
}

Int2 CRenderQuality::RawScreenSize() const {
    const Vec2 size = Vec2(Screen::Current().Size()) * downsample;
    return {static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))};
}

}  // namespace OrvelEngine
