/// The screen's size as it was when first asked for, the device's safe area (read at most once a frame), and whether
/// the screen is narrower than the layouts are made for. Each stage keeps its own.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Math.h"

#include <array>

namespace Platform {
class RectTransform;
}

namespace OrvelEngine {

class CScreen {
public:
    /// Not renewed when the resolution or the orientation changes.
    static Int2 Size();
    static int width() { return Size().x; }
    static int height() { return Size().y; }
    /// In pixels from the bottom left.
    static Rect SafeArea();
    /// The screen's width now minus the safe area's: its left and right insets together.
    static float SafeAreaRight();
    /// Narrower than 1.7 to 1.
    static bool IsLowAspectRatio();
    /// The values come with the first use.
    static void Init() {}
};

class CRectTransformUtils {
public:
    /// From the bottom left corner in the world to the top right.
    static Rect GetWorldRect(const RectTransform& rect);
    /// Whether `b` lies within `a` in the world, with every edge rounded to two decimals.
    static bool RectContainsAnother(const RectTransform& a, const RectTransform& b);
};

}  // namespace OrvelEngine
