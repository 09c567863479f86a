#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    using namespace Platform;

    testing::InitGoogleMock(&argc, argv);
    const Log::Listener failOnErrors([](Log::Severity severity, std::string_view text) {
        if (severity == Log::Severity::Error && !Testing::LogCapture::IsAnyWatching())
            ADD_FAILURE() << "Logged an error: " << text;
    });
    return RUN_ALL_TESTS();
}
