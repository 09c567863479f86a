/*
 * Smooths the real frame time in `OnUpdate`, then in `OnLateUpdate` inverts it into a rate and
 * rewrites the label when that has moved enough.
 */
#include "game/core/overlays/CFpsCounter.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace Brinmoor {

DEFINE_COMPONENT(CFpsCounter)

void CFpsCounter::Init() {
    fpsCounter = Owner().Get<Platform::Text>();
}

void CFpsCounter::OnUpdate() {
    // Moves the average a tenth of the way to the newest time: from 0.020, a frame of 0.030 gives
    // 0.021.
    if (fpsCounter)
        deltaTime += (Platform::Time::UnscaledDelta() - deltaTime) * 0.1f;
}

void CFpsCounter::OnLateUpdate() {
    if (!fpsCounter || deltaTime <= 0 || Platform::Time::Frame() % 10 != 0)
        return;
    const float rate = 1 / deltaTime;
    if (std::abs(rate - currentValue) < 0.5f)
        return;
    currentValue = rate;
    fpsCounter->SetText(fmt::format("{0}/{1} fps", std::lround(rate), Platform::Stage::Current().targetFrameRate));
}

}  // namespace Brinmoor
