/// The surface that the game is shown on: `Screen::Current()`. Places on it are in pixels from the bottom left.
#pragma once

#include "platform/base/Math.h"
#include "platform/base/Signal.h"

namespace Platform {

class Screen {
public:
    /// That of the current stage.
    static Screen& Current();
    /// From "1280x720". Empty when the text is no size, or one that no screen has.
    static std::optional<Int2> ParseSize(std::string_view text);

    /// At least one pixel each way.
    Int2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
    Rect Area() const { return {{0, 0}, size}; }
    /// What no notch or rounded corner hides.
    Rect SafeArea() const { return Rect::FromCorners(hiddenBelow, Vec2(size) - hiddenAbove).Intersection(Area()); }

    // For whoever owns the surface.
    void SetSize(Int2 pixels);
    /// How much is hidden along the left and bottom edges, and along the right and top ones.
    void SetHiddenEdges(Vec2 leftAndBottom, Vec2 rightAndTop);

    /// The size or the safe area is new.
    Signal<> Changed;

private:
    Int2 size{1280, 720};
    Vec2 hiddenBelow{};
    Vec2 hiddenAbove{};
};

}  // namespace Platform
