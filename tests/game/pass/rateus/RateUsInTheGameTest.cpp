/// The rate-us prompt in the running game against its own server: a return within four seconds of the rate tap does
/// not count, and the next return is measured from the same tap; the later button only closes the prompt; the
/// commentator beside the title takes the prompt's own poses, talking while the title is revealed and still after.
#include "game/core/model/CPlayerDataProgress.h"
#include "game/pass/rateus/CRateUs.h"
#include "game/ui/tutorial/CAnimaRenderer.h"
#include "platform/motion/Animator.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Brinmoor {
namespace {

using Testing::PlayIn;
using Testing::Service;

constexpr Platform::Int2 size{1280, 720};

constexpr std::string_view giftReady = "start zizud-ready\n";
/// Zizud's gift, collected at its site and back from its showcase: a story contract of the prompt's list.
constexpr std::string_view collectGift =
    "tap Hud/Bottom/World\ntap Bottom/Contracts\nsee \"Collect\"\n"
    "wait 1\ntap \"Collect\"\ntap DispatchForContractMenu/Window/Guide/Panel/Done/Claim\n"
    "see \"Skip\"\nwait 1\ntap \"Skip\"\nsee \"Collect\"\nwait 1\ntap \"Collect\"\n"
    "see RateUsMenu/Window\nwait 3\n";

class RateUsInTheGame : public ::testing::Test {
protected:
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver{{.dataFolder = folder.Path(), .size = size}};
};

TEST_F(RateUsInTheGame, AShortTimeAwayDoesNotCountAndTheNextReturnIsMeasuredFromTheSameTap) {
    ASSERT_TRUE(PlayIn(driver, std::string(giftReady) + std::string(collectGift), size));
    EXPECT_EQ(Service<CRateUsTrigger>().StoryContractTrigger(), ServerData::EStoryContract::Region1_GiftFromZizud);
    ASSERT_TRUE(PlayIn(driver, "tap RateUsMenu/Window/Rate\ngone RateUsMenu/Window\naway 3\nwait 1\n", size));
    EXPECT_TRUE(Service<CRateUsTrigger>().HasClicked());
    EXPECT_FALSE(Service<CPlayerDataProgressManager>().RateUsSeen());
    ASSERT_TRUE(
        PlayIn(driver, "expect /Progress/RateUsSeen false\naway 3\nwait 1\nexpect /Progress/RateUsSeen true\n", size));
    EXPECT_FALSE(Service<CRateUsTrigger>().HasClicked());
}

TEST_F(RateUsInTheGame, LaterOnlyClosesThePrompt) {
    ASSERT_TRUE(PlayIn(driver, std::string(giftReady) + std::string(collectGift), size));
    ASSERT_TRUE(PlayIn(driver,
                       "tap RateUsMenu/Window/Later\ngone RateUsMenu/Window\naway 6\nwait 1\n"
                       "expect /Progress/RateUsSeen false\n",
                       size));
    EXPECT_FALSE(Service<CRateUsTrigger>().HasClicked());
    EXPECT_EQ(Service<CRateUsTrigger>().StoryContractTrigger(), ServerData::EStoryContract::Region1_GiftFromZizud)
        << "the trigger keeps watching";
}

TEST_F(RateUsInTheGame, TheCommentatorTalksInThePromptsOwnPose) {
    // Shared with the listener, which the animator may still call while the game is taken down.
    const auto entered = std::make_shared<std::vector<std::string>>();
    ASSERT_TRUE(PlayIn(driver, std::string(giftReady), size));
    Platform::Animator* const vuzir = Service<CAnimaRenderer>().GetAnimator();
    ASSERT_NE(vuzir, nullptr);
    vuzir->StateEntered.Add(Platform::Unowned([entered](int layer, const std::string& state) {
        if (layer == 1)
            entered->push_back(state);
    }));
    ASSERT_TRUE(PlayIn(driver, std::string(collectGift), size));
    ASSERT_TRUE(PlayIn(driver, "wait 5\n", size));
    const auto opened = std::ranges::find(*entered, CAnimaRenderer::RateUsTalkingHash);
    ASSERT_NE(opened, entered->end()) << "the commentator talked in the prompt";
    EXPECT_EQ(std::find(opened, entered->end(), CAnimaRenderer::IsTalkingHash), entered->end())
        << "nor in the tutorial's pose while the prompt is open";
    EXPECT_EQ(vuzir->CurrentState(1), CAnimaRenderer::RateUsNotTalkingHash)
        << "he is still once the title is shown: " << fmt::format("{}", fmt::join(*entered, ","));
}

}  // namespace
}  // namespace Brinmoor
