/*
 * Compares colours channel by channel and saves a test's picture on request, for tests that draw.
 */
#include "tests/support/render/RenderTest.h"

#include "platform/input/Screen.h"

void Platform::PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

namespace Testing {

using namespace Platform;

namespace {

MATCHER_P2(IsNearColor, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return glm::all(glm::lessThanEqual(glm::abs(arg.ToVector() - expected.ToVector()), Vec4(tolerance)));
}

}  // namespace

testing::Matcher<Color> IsColor(Color expected, float tolerance) {
    return IsNearColor(expected, tolerance);
}

// The stage, the GL context and the rendering are built before this body runs, so the screen is
// sized last.
RenderTest::RenderTest(Int2 screenSize) {
    Screen::Current().SetSize(screenSize);
}

Pixels RenderTest::Shot() {
    Pixels pixels = rendering.Screenshot();
    if (const char* const folder = std::getenv("BRINMOOR_SHOTS")) {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // A slash would point into a subfolder: the picture of "Draws/0" is saved as Draws-0.png.
        std::ranges::replace(name, '/', '-');  // that of a test with a parameter
        pixels.SavePng(fmt::format("{}/{}.png", folder, name));
    }
    return pixels;
}

}  // namespace Testing
