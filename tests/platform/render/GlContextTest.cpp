#include "platform/render/GlContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace Platform {
namespace {

/// What a player without a display or without GL is told: one line that says which.
void ExpectOneLine(const std::function<void()>& open, std::string_view problem) {
    try {
        open();
        ADD_FAILURE() << "it opened";
    } catch (const GraphicsError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith(std::string(problem)));
        EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("\n")));
    }
}

TEST(GlContextDeathTest, WithoutADisplayOrGlTheErrorIsOneLine) {
    // In a child, so that neither the environment nor the loaded drivers reach the other tests.
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            ExpectOneLine([] { GlContext("Brinmoor", {320, 200}); }, "There is no display");
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            setenv("LIBGL_DRIVERS_PATH", "/nonexistent", 1);
            setenv("GALLIUM_DRIVER", "nonexistent", 1);
            ExpectOneLine([] { GlContext(); }, "OpenGL ES 3.0 is not available");
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Platform
