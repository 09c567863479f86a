#include "platform/base/DataFolder.h"
#include "platform/base/ShiftedClock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

/// Gives each test an empty data folder, so that none sees another's files or touches the developer's own game.
/// Each also starts on the same day, whatever today is, as a journey does, at its noon: what keeps the real time (a
/// server on a thread of its own, the connects of a local game) runs at its real pace from the fixed start, so that no
/// calendar event of the real day, such as a weekend's, comes into a test about something else. A test with a
/// `ManualClock` keeps time its own way.
class FreshStarts : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        clock.emplace();
        data.emplace(folder.emplace().Path());
    }
    void OnTestEnd(const testing::TestInfo&) override {
        data.reset();
        folder.reset();
        clock.reset();
    }

    std::optional<Platform::ShiftedClock> clock;
    std::optional<Testing::TemporaryFolder> folder;
    std::optional<Platform::DataFolder> data;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace Platform;

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStarts);
    const Log::Listener failOnErrors([](Log::Severity severity, std::string_view text) {
        if (severity == Log::Severity::Error && !Testing::LogCapture::IsAnyWatching())
            ADD_FAILURE() << "Logged an error: " << text;
    });
    return RUN_ALL_TESTS();
}
