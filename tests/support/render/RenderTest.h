/// A fixture for tests that draw and look at pixels: a stage, a GL context that needs no display, and a small screen.
#pragma once

#include "platform/render/GlContext.h"
#include "platform/render/Rendering.h"
#include "tests/support/scene/StageTest.h"

#include <ostream>

namespace Platform {

void PrintTo(const Color& color, std::ostream* out);

}  // namespace Platform

namespace Testing {

/// Matches a colour when no channel is off by more than `tolerance`.
testing::Matcher<Platform::Color> IsColor(Platform::Color expected, float tolerance = 0.02f);

class RenderTest : public StageTest {
protected:
    static constexpr Platform::Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

    explicit RenderTest(Platform::Int2 screenSize = {64, 64});

    /// Draws the scene as it stands; it does not run a frame. When the variable BRINMOOR_SHOTS names a folder, the
    /// picture is also saved there under the test's name.
    Platform::Pixels Shot();

    std::optional<Platform::GlContext> gl{std::in_place};
    Platform::Rendering& rendering = Platform::Rendering::Current();
};

}  // namespace Testing
