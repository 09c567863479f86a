/*
 * Checks the order in which escape handlers are kept and the pause between two reactions to low
 * memory, each on a bare stage without the whole game. The escape test reads the controller's list
 * after every change and never sends a key. The memory test lets stage time pass and counts the
 * reports in the analytics file, so its waits add up from one step to the next.
 */
#include "game/core/scene/CEscapeController.h"
#include "game/core/scene/CLowMemoryHandler.h"
#include "platform/assets/Assets.h"
#include "platform/base/DataFolder.h"
#include "tests/support/scene/StageTest.h"

#include <fstream>

namespace Brinmoor {
namespace {

class Behaviours : public Testing::StageTest {
protected:
    static int LowMemoryReports() {
        // A file that does not exist yet gives no lines and so a count of 0. A line adds 1 at
        // most, however often it holds the word.
        std::ifstream lines(Platform::DataFolder::Current().Path() / "analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(lines, line);)
            count += line.find("LowMemory") != std::string::npos;
        return count;
    }
};

struct Handler final : CEscapeController::IEscapeHandler {
    explicit Handler(bool global = false) : global(global) {}
    bool ProcessEscape() override { return false; }
    bool IsGlobalMenuManager() const override { return global; }
    bool global;
};

TEST_F(Behaviours, TheGlobalMenuManagerIsAskedFirstAndTheLatestHandlerNext) {
    CEscapeController& controller = Make<CEscapeController>();
    Handler a;
    Handler global(true);
    Handler b;
    controller.SetActiveEscapeHandler(a);
    controller.SetActiveEscapeHandler(global);
    controller.SetActiveEscapeHandler(b);
    // The last is asked first.
    EXPECT_THAT(controller.Handlers(), testing::ElementsAre(&a, &b, &global));
    // Setting a handler that is already listed moves it to the latest place instead of listing it
    // twice, yet it stays behind the global one.
    controller.SetActiveEscapeHandler(a);
    EXPECT_THAT(controller.Handlers(), testing::ElementsAre(&b, &a, &global));
    controller.RemoveHandler(global);
    // Removing a handler that is no longer listed must change nothing.
    controller.RemoveHandler(global);
    EXPECT_THAT(controller.Handlers(), testing::ElementsAre(&b, &a));
}

TEST_F(Behaviours, LowMemoryUnloadsAtMostOnceInTwoMinutesAndNotAtTheStart) {
    Platform::Assets::Install();
    Make<CLowMemoryHandler>();
    RunSeconds(30);
    stage.ReportLowMemory();
    RunFrames();
    EXPECT_EQ(LowMemoryReports(), 0);
    // Now 30 + 170 = 200 seconds in, so the start no longer holds the report back.
    RunSeconds(170);
    stage.ReportLowMemory();
    RunFrames();
    EXPECT_EQ(LowMemoryReports(), 1);
    // Only about 60 seconds after the counted report, still inside the two minutes, so the count
    // stays at 1.
    RunSeconds(60);
    stage.ReportLowMemory();
    RunFrames();
    EXPECT_EQ(LowMemoryReports(), 1);
}

}  // namespace
}  // namespace Brinmoor
