#include "platform/base/DataFolder.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace Platform {
namespace {

TEST(DataFolderDeathTest, LiesUnderTheDataHomeAndMayOutliveOtherStatics) {
    EXPECT_EXIT(
        {
            setenv("XDG_DATA_HOME", "/data", 1);
            setenv("HOME", "/home/player", 1);
            const std::filesystem::path underData = DataFolder::DefaultPath();
            setenv("XDG_DATA_HOME", "relative", 1);  // which the convention passes over
            const std::filesystem::path underHome = DataFolder::DefaultPath();
            if (underData != "/data/brinmoor" || underHome != "/home/player/.local/share/brinmoor")
                std::_Exit(2);
            // One that a static holds is destroyed at the very end, after the list of open folders.
            static Testing::TemporaryFolder folder;
            static std::optional<DataFolder> kept;
            kept.emplace(folder.Path());
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Platform
