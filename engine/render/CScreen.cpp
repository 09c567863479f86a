/*
 * Answers questions about the screen's size and safe area, and compares UI rectangles in world
 * space. Size and SafeArea share one ScreenCache for each stage: the first call in a frame reads
 * the value from the platform, and later calls in that frame return the stored one.
 */
#include "engine/render/CScreen.h"

#include "engine/base/CMath.h"
#include "platform/input/Screen.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Time.h"
#include "platform/ui/RectTransform.h"

namespace OrvelEngine {
namespace {

struct ScreenCache {
    Int2 size = Screen::Current().Size();
    int64_t lastSizeFrame = Time::Frame();
    int64_t lastSafeAreaRecalculationFrame = -1;
    Rect safeArea;
};

ScreenCache& Cache() {
    return Stage::Current().Get<ScreenCache>();
}

}  // namespace

// Read again once a frame, as the safe area is: a phone's screen keeps its size, but the desktop's window can be
// resized, and the safe area's anchors, shares of this size, must follow it.
Int2 CScreen::Size() {
    ScreenCache& cache = Cache();
    if (cache.lastSizeFrame != Time::Frame()) {
        cache.lastSizeFrame = Time::Frame();
        cache.size = Screen::Current().Size();
    }
    return cache.size;
}

Rect CScreen::SafeArea() {
    ScreenCache& cache = Cache();
    if (cache.lastSafeAreaRecalculationFrame != Time::Frame()) {
        cache.lastSafeAreaRecalculationFrame = Time::Frame();
        cache.safeArea = Screen::Current().SafeArea();
    }
    return cache.safeArea;
}

float CScreen::SafeAreaRight() {
    return static_cast<float>(Screen::Current().Size().x) - SafeArea().size.x;
}

bool CScreen::IsLowAspectRatio() {
    const Int2 size = Size();
    // A 4:3 screen gives 1.33 and counts as low, while 16:9 gives 1.78 and does not. Without the
    // casts the whole-number division would turn 1.78 into 1.
    return static_cast<float>(size.x) / static_cast<float>(size.y) < 1.7f;
}

Rect CRectTransformUtils::GetWorldRect(const RectTransform& rect) {
    // Corners 0 and 2 are opposite ones, so their difference is the size. The result describes the
    // whole rectangle only while its sides are parallel to the axes.
    const std::array<Vec3, 4> corners = rect.WorldCorners();
    return {Vec2(corners[0]), Vec2(corners[2] - corners[0])};
}

bool CRectTransformUtils::RectContainsAnother(const RectTransform& a, const RectTransform& b) {
    // Rounding makes edges equal that differ only by float error: 10.001 and 10.004 both become
    // 10.
    const auto edges = [](const RectTransform& rect) {
        const Rect world = GetWorldRect(rect);
        return Vec4(CMath::Round(world.Min().x, 2), CMath::Round(world.Min().y, 2), CMath::Round(world.Max().x, 2),
                    CMath::Round(world.Max().y, 2));
    };
    const Vec4 outer = edges(a), inner = edges(b);
    return outer.x <= inner.x && outer.y <= inner.y && outer.z >= inner.z && outer.w >= inner.w;
}

}  // namespace OrvelEngine
