#include "platform/base/DataFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

/// Gives each test an empty data folder, so that none sees another's files or touches the developer's own game.
class FreshDataFolders : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { data.emplace(folder.emplace().Path()); }
    void OnTestEnd(const testing::TestInfo&) override {
        data.reset();
        folder.reset();
    }

    std::optional<Testing::TemporaryFolder> folder;
    std::optional<Platform::DataFolder> data;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace Platform;

    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshDataFolders);
    const Log::Listener failOnErrors([](Log::Severity severity, std::string_view text) {
        if (severity == Log::Severity::Error && !Testing::LogCapture::IsAnyWatching())
            ADD_FAILURE() << "Logged an error: " << text;
    });
    return RUN_ALL_TESTS();
}
