/*
 * Keeps the surface's size and hidden edges, and raises `Changed` only after the new values are
 * stored and only when they make a difference.
 */
#include "platform/input/Screen.h"

#include "platform/base/Strings.h"
#include "platform/scene/Stage.h"

namespace Platform {

Screen& Screen::Current() {
    return Stage::Current().Get<Screen>();
}

std::optional<Int2> Screen::ParseSize(std::string_view text) {
    constexpr int shortest = 64;
    constexpr int longest = 8192;
    const std::vector<std::string_view> sides = Split(text, "x");
    if (sides.size() != 2)
        return std::nullopt;
    // A side that is no number becomes 0, which the range check below turns down along with the
    // likes of 32 or 9000.
    const Int2 parsed(ParseNumber<int>(sides[0]).value_or(0), ParseNumber<int>(sides[1]).value_or(0));
    return glm::clamp(parsed, shortest, longest) == parsed ? std::optional(parsed) : std::nullopt;
}

void Screen::SetSize(Int2 pixels) {
    // Keeps `Aspect` from dividing by zero.
    pixels = glm::max(pixels, 1);
    if (std::exchange(size, pixels) != pixels)
        Changed.Raise();
}

void Screen::SetHiddenEdges(Vec2 leftAndBottom, Vec2 rightAndTop) {
    const Rect before = SafeArea();
    hiddenBelow = leftAndBottom;
    hiddenAbove = rightAndTop;
    if (SafeArea() != before)
        Changed.Raise();
}

}  // namespace Platform
