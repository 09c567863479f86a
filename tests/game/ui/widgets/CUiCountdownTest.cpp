/*
 * Drives a countdown with a clock that the test sets by hand, and records what its two callbacks
 * report. Each step moves the clock and runs a frame; the text, the list of ticks and the count of
 * zeros then show what the countdown made of it.
 */
#include "game/ui/widgets/CUiCountdown.h"

#include "platform/ui/Text.h"
#include "serverdata/protocol/ITimeProvider.h"
#include "tests/support/scene/StageTest.h"

#include <string>
#include <vector>

namespace Brinmoor {
namespace {

class CTestClock : public ServerData::ITimeProvider {
public:
    int64_t GetTime() const override { return now; }
    int64_t now = 1000;
};

class CUiCountdownTest : public Testing::StageTest {
protected:
    CUiCountdownTest() {
        Platform::Node& node = Platform::Node::Create("Countdown");
        text = &node.Add<Platform::Text>();
        countdown = &node.Add<CUiCountdown>();
        countdown->Construct(clock);
        countdown->Init([](int64_t left) { return std::to_string(left); },
                        {countdown, [this](int64_t left) { ticks.push_back(left); }}, {countdown, [this] { ++zeros; }});
    }

    /// Moves the server clock and lets a frame pass.
    void At(int64_t now) {
        // The clock moves first, so that the frame already sees the new time.
        clock.now = now;
        RunFrames();
    }

    CTestClock clock;
    Platform::Text* text = nullptr;
    CUiCountdown* countdown = nullptr;
    std::vector<int64_t> ticks;
    int zeros = 0;
};

TEST_F(CUiCountdownTest, ItCountsDownFiresOnceAtZeroAndRunsOnBelow) {
    countdown->SetTargetTime(1003);
    countdown->SetEnabled(true);
    EXPECT_EQ(text->GetText(), "3");
    for (int64_t now = 1001; now <= 1004; ++now)
        At(now);
    EXPECT_EQ(text->GetText(), "-1");
    // The opening 3 is reported too, before any frame has run; the four steps add 2, 1, 0 and -1.
    EXPECT_EQ(ticks, (std::vector<int64_t>{3, 2, 1, 0, -1}));
    EXPECT_EQ(zeros, 1);
}

TEST_F(CUiCountdownTest, AClockThatJumpsOverZeroStillFiresOnce) {
    countdown->SetTargetTime(1005);
    countdown->SetEnabled(true);
    At(1002);
    // The time left goes from 3 to -4 without ever being 0, so the callback must answer to the
    // crossing, not to the exact value.
    At(1009);  // a pause of the device
    At(1010);
    EXPECT_EQ(text->GetText(), "-5");
    EXPECT_EQ(zeros, 1);
}

TEST_F(CUiCountdownTest, ATargetAtTheCurrentSecondShowsZeroAndNeverFires) {
    countdown->SetTargetTime(1000);
    countdown->SetEnabled(true);
    EXPECT_EQ(text->GetText(), "0");
    At(1000);
    At(1001);
    // The time left starts at 0 and goes to -1, so it never comes down from above zero.
    EXPECT_EQ(zeros, 0);
}

TEST_F(CUiCountdownTest, ACountdownNeverEnabledShowsOnlyItsFirstValue) {
    countdown->SetTargetTime(1003);
    At(1001);
    At(1004);
    // Setting the target wrote the 3; at 1004 a running countdown would show -1.
    EXPECT_EQ(text->GetText(), "3");
    EXPECT_EQ(zeros, 0);
}

}  // namespace
}  // namespace Brinmoor
