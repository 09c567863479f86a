#include "game/production/ui/menu/CRowRecords.h"

#include <cmath>

namespace Brinmoor {

namespace {

/// Both animations take a tenth of a second.
constexpr float widthSpeed = 10.0f;

}  // namespace

CRowRecord::CRowRecord(int index, float width, float spacing, bool grow)
    : Index(index), Width(grow ? 0 : width), Spacing(spacing), DefaultWidth(width) {
    if (grow)
        animation = EAnimation::Grow;
}

void CRowRecord::Destroy(Platform::Action onComplete) {
    animation = EAnimation::Shrink;
    progress = 0;
    onDestroyed = std::move(onComplete);
}

bool CRowRecord::Tick(float deltaSeconds) {
    switch (animation) {
    case EAnimation::None: return false;
    case EAnimation::Grow:
        progress += widthSpeed * deltaSeconds;
        Width = std::lerp(0.0f, DefaultWidth, std::min(progress, 1.0f));
        if (Width >= DefaultWidth) {
            animation = EAnimation::None;
            OnGrown();
        }
        return false;
    case EAnimation::Shrink:
        // The place is gone on the first frame after it reached no width.
        if (progress >= 1) {
            animation = EAnimation::None;
            return true;
        }
        progress += widthSpeed * deltaSeconds;
        Width = std::lerp(DefaultWidth, 0.0f, std::min(progress, 1.0f));
        return false;
    }
    return false;
}

}  // namespace Brinmoor
