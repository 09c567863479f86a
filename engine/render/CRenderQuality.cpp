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

float CRenderQuality::ScreenDownsample() const {
    return downsample ? std::clamp(downsample(), 0.f, 1.f) : 1;
}

Int2 CRenderQuality::RawScreenSize() const {
    const Vec2 size = Vec2(Screen::Current().Size()) * ScreenDownsample();
    return {static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))};
}

}  // namespace OrvelEngine
