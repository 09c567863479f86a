/// The message menu in the running game against its own server, on the inbox a new player finds: a message's rewards
/// are credited from the message, every one of them, and once; a message without rewards is claimed on opening.
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataMessages.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/pass/messages/CMessageMenu.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using ServerData::ECurrency;
using Testing::PlayIn;
using Testing::Service;

constexpr Platform::Int2 size{1280, 720};

class MessageMenuInTheGame : public ::testing::Test {
protected:
    static void Open(std::string_view guid) {
        const CPlayerDataMessages::CMessage* message = Service<CPlayerDataMessagesManager>().GetMessage(guid);
        ASSERT_TRUE(message) << guid;
        Service<CMenuManagerGlobal>().Open<SOpenMessageMenu>(*message);
    }
    static int Held(ECurrency currency) {
        return Service<CPlayerDataCurrencyManager>().GetCurrencyAmount(currency, EPlayerDataType::Local);
    }

    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver{{.dataFolder = folder.Path(), .size = size}};
};

TEST_F(MessageMenuInTheGame, AClaimCreditsEveryRewardOfTheMessageOnceAndTheServerAgrees) {
    ASSERT_TRUE(PlayIn(driver, "start welcome\nwait 1\n", size));
    const CPlayerDataMessages::CMessage* message = Service<CPlayerDataMessagesManager>().GetMessage("inbox-thank-you");
    ASSERT_TRUE(message);
    ASSERT_GT(message->Reward.size(), 4u);
    std::vector<int> before;
    for (const ServerData::SCurrency& reward : message->Reward)
        before.push_back(Held(reward.Id));
    const std::vector<ServerData::SCurrency> rewards = message->Reward;
    Open("inbox-thank-you");
    ASSERT_TRUE(PlayIn(driver, "see MessageMenu/Window\nwait 1\nshot message-rewards\n", size));
    // The row has room for fewer than the message holds: the last ones have no item until it is scrolled to them,
    // and the claim pays them all the same.
    const auto& row = Service<CMenuManagerGlobal>().GetMenu<CMessageMenu>(int(EGlobalMenuId::Message))->RewardsPool();
    const int last = static_cast<int>(rewards.size()) - 1;
    ASSERT_TRUE(row.ItemShowing(0));
    ASSERT_FALSE(row.ItemShowing(last));
    ASSERT_TRUE(
        PlayIn(driver, "drag MessageRewardItem[5] MessageRewardItem\nwait 1\nshot message-rewards-scrolled\n", size));
    ASSERT_TRUE(row.ItemShowing(last));
    ASSERT_EQ(row.ItemShowing(last)->Reward().Id, rewards.back().Id);
    ASSERT_TRUE(PlayIn(driver, "tap MessageMenu/Window/Claim\nwait 1\n", size));
    for (size_t index = 0; index < rewards.size(); ++index)
        EXPECT_EQ(Held(rewards[index].Id), before[index] + rewards[index].Value) << rewards[index].ToString();
    EXPECT_TRUE(Service<CPlayerDataMessagesManager>().GetMessage("inbox-thank-you")->IsClaimed);
    ASSERT_TRUE(PlayIn(driver, "expect /MessagesData/Messages/3/IsClaimed true\n", size));

    // A second tap, and the menu opened again, grant nothing more.
    ASSERT_TRUE(PlayIn(driver,
                       "tap MessageMenu/Window/Claim\nwait 0.5\ntap MessageMenu/Window/Close\n"
                       "gone MessageMenu/Window\n",
                       size));
    Open("inbox-thank-you");
    ASSERT_TRUE(PlayIn(driver, "see MessageMenu/Window\nwait 1\ntap MessageMenu/Window/Claim\nwait 0.5\n", size));
    for (size_t index = 0; index < rewards.size(); ++index)
        EXPECT_EQ(Held(rewards[index].Id), before[index] + rewards[index].Value) << rewards[index].ToString();
}

TEST_F(MessageMenuInTheGame, AMessageWithoutRewardsIsClaimedOnceTheMenuHasOpened) {
    ASSERT_TRUE(PlayIn(driver, "start welcome\nwait 1\n", size));
    ASSERT_FALSE(Service<CPlayerDataMessagesManager>().GetMessage("inbox-release-notes")->IsClaimed);
    Open("inbox-release-notes");
    ASSERT_TRUE(
        PlayIn(driver,
               "see MessageMenu/Window\nwait 1.5\nshot message-plain\nexpect /MessagesData/Messages/1/IsClaimed true\n"
               "tap MessageMenu/Window/Close\ngone MessageMenu/Window\n",
               size));
    EXPECT_TRUE(Service<CPlayerDataMessagesManager>().GetMessage("inbox-release-notes")->IsClaimed);
    EXPECT_EQ(Service<CPlayerDataMessagesManager>().GetUnreadMessages(), 3) << "the other three wait";
}

}  // namespace
}  // namespace Brinmoor
