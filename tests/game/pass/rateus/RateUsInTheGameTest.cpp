/// The rate-us prompt in the running game against its own server: a return within four seconds of the rate tap does
/// not count, and the next return is measured from the same tap; the later button only closes the prompt.
#include "game/core/model/CPlayerDataProgress.h"
#include "game/pass/rateus/CRateUs.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using Testing::PlayIn;
using Testing::Service;

constexpr Platform::Int2 size{1280, 720};

/// Zizud's gift, collected at its site and back from its showcase: a story contract of the prompt's list.
constexpr std::string_view collectGift =
    "start zizud-ready\ntap Hud/Bottom/World\ntap Bottom/Contracts\nsee \"Collect\"\n"
    "wait 1\ntap \"Collect\"\ntap DispatchForContractMenu/Window/Guide/Panel/Done/Claim\n"
    "see \"Skip\"\nwait 1\ntap \"Skip\"\nsee \"Collect\"\nwait 1\ntap \"Collect\"\n"
    "see RateUsMenu/Window\nwait 3\n";

class RateUsInTheGame : public ::testing::Test {
protected:
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver{{.dataFolder = folder.Path(), .size = size}};
};

TEST_F(RateUsInTheGame, AShortTimeAwayDoesNotCountAndTheNextReturnIsMeasuredFromTheSameTap) {
    ASSERT_TRUE(PlayIn(driver, std::string(collectGift), size));
    EXPECT_EQ(Service<CRateUsTrigger>().StoryContractTrigger(), ServerData::EStoryContract::Region1_GiftFromZizud);
    ASSERT_TRUE(PlayIn(driver, "tap RateUsMenu/Window/Rate\ngone RateUsMenu/Window\naway 3\nwait 1\n", size));
    EXPECT_TRUE(Service<CRateUsTrigger>().HasClicked());
    EXPECT_FALSE(Service<CPlayerDataProgressManager>().RateUsSeen());
    ASSERT_TRUE(
        PlayIn(driver, "expect /Progress/RateUsSeen false\naway 3\nwait 1\nexpect /Progress/RateUsSeen true\n", size));
    EXPECT_FALSE(Service<CRateUsTrigger>().HasClicked());
}

TEST_F(RateUsInTheGame, LaterOnlyClosesThePrompt) {
    ASSERT_TRUE(PlayIn(driver, std::string(collectGift), size));
    ASSERT_TRUE(PlayIn(driver,
                       "tap RateUsMenu/Window/Later\ngone RateUsMenu/Window\naway 6\nwait 1\n"
                       "expect /Progress/RateUsSeen false\n",
                       size));
    EXPECT_FALSE(Service<CRateUsTrigger>().HasClicked());
    EXPECT_EQ(Service<CRateUsTrigger>().StoryContractTrigger(), ServerData::EStoryContract::Region1_GiftFromZizud)
        << "the trigger keeps watching";
}

}  // namespace
}  // namespace Brinmoor
