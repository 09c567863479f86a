/// The video quality that the rendering effects follow, and the size at which the 3D view is drawn. The game's video
/// settings give both; until they do, the quality is `High` and the view has the screen's own size.
#pragma once

#include "engine/Namespace.h"
#include "engine/base/CEvent.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"

#include <functional>

namespace OrvelEngine {

ENUM(EQualitySettings, None = 0, Low = 1, Medium = 2, High = 3, VeryHigh = 4);

class CRenderQuality {
public:
    /// The stage's one.
    static CRenderQuality& Current();

    EQualitySettings Quality() const { return quality; }
    /// Sets the renderer's samples, shadows and levels of detail to the quality's, and raises `OnQualityChange` when
    /// the quality is new.
    void SetQuality(EQualitySettings value);

    /// The share of the screen's size at which the 3D view is drawn, from 0 to 1: what the source gives for the
    /// screen of the moment, 1 without one.
    float ScreenDownsample() const;
    /// The game's video settings are the source; null takes it away.
    void SetScreenDownsample(std::function<float()> source) { downsample = std::move(source); }
    /// The screen's size times the downsample, each side rounded up.
    Int2 RawScreenSize() const;

    CEvent<EQualitySettings> OnQualityChange;

private:
    EQualitySettings quality = EQualitySettings::High;
    std::function<float()> downsample;
};

}  // namespace OrvelEngine
