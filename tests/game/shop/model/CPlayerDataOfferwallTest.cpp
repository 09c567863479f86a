/*
 * Drives the chain of offerwall rewards through a fake start-up queue and a scripted server. The
 * manager queues an action, the test runs it to open the menu, and ClaimCurrent takes the front
 * reward off the local queue and sends its event id. The server's answer carries the rewards still
 * open, and the manager queues the next action if some are left. The last test checks the
 * conditions under which the offerwall is offered.
 */
#include "game/shop/model/CPlayerDataOfferwall.h"

#include "game/core/model/CRemoteConfigQuenta.h"
#include "platform/base/Json.h"
#include "platform/services/Services.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for the game around the manager. It holds a single pending action, as the start-up
// queue would, and counts calls so that a test can tell a second queueing from the first.
struct CFakeOfferwallPeers final : IOfferwallPeers {
    bool IsOfferWallActionQueued() const override { return static_cast<bool>(action); }
    void AddOfferWallAction(Platform::Action open, std::function<bool()> available) override {
        action = std::move(open);
        isAvailable = std::move(available);
        ++queued;
    }
    void OpenOfferwallMenu() override { ++menusOpened; }
    bool MigratedToNewAccountInThisSession() const override { return migrated; }

    /// The start-up queue runs its action and lets it go.
    void RunAction() {
        ASSERT_TRUE(action && isAvailable());
        // The action is taken out and the slot cleared before it runs, so IsOfferWallActionQueued
        // is already false inside it and an action queued by it would not be wiped afterwards.
        Platform::Action running = std::move(action);
        action = {};
        running();
    }

    Platform::Action action;
    std::function<bool()> isAvailable;
    int queued = 0;
    int menusOpened = 0;
    bool migrated = false;
};

class Offerwall : public Testing::PlayerDataTest {
protected:
    Offerwall() {
        // A claim is recorded by its event id and answered with a copy of afterClaim, so a test
        // has to set afterClaim before it claims. Other requests get a bare response.
        answer = [this](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
            if (request.Id() == EHit::ClaimOfferWallRequest) {
                claimed.push_back(request.As<CHitOfferWallClaimRequest>()->EventId);
                CHitOfferWallClaimResponse response;
                response.NewOfferWallDataDto = std::make_shared<COfferWallDto>(afterClaim);
                response.ModifiedDataDto = Testing::EmptyDelta();
                return MakeHit(std::move(response));
            }
            return MakeHit(CHitResponseBase());
        };
        remoteConfig.Init();
        manager.Construct(hits, modifiedData, progress, remoteConfig, wall);
    }
    ~Offerwall() override {
        // The answer function captures this, so outstanding requests are finished while the
        // members still exist. The platform is shared by the whole process and has to be put back
        // for the tests that follow.
        Settle();
        Platform::Services::Current().device.platform = Platform::DevicePlatform::Android;
    }

    COfferWallDto connect = Platform::FromJson<COfferWallDto>(R"({"Rewards": [
        {"Reward": 300, "RewardMultiplicator": 1.5, "EventId": "e1"},
        {"Reward": 40, "RewardMultiplicator": 1, "EventId": "e2"}]})");
    CPlayerDataOfferwall part{&connect};
    CRemoteConfigQuenta remoteConfig;
    CFakeOfferwallPeers wall;
    CPlayerDataOfferwallManager manager{part};
    COfferWallDto afterClaim;
    std::vector<std::string> claimed;
};

TEST_F(Offerwall, EachQueuedRewardGetsOneDialogAndIsClaimedInTurn) {
    EXPECT_EQ(manager.GetCurrentReward().Reward, 300);
    EXPECT_FLOAT_EQ(manager.GetCurrentReward().Multiplicator, 1.5f);
    manager.Initialize();
    EXPECT_EQ(wall.queued, 1);
    EXPECT_TRUE(manager.IsProcessing());
    wall.RunAction();
    EXPECT_EQ(wall.menusOpened, 1);

    // The server now lists just e2, which matches the local queue after e1 is taken off. That one
    // remaining reward is why the answer queues a second action.
    afterClaim = {.Rewards = {connect.Rewards[1]}};
    manager.ClaimCurrent();
    EXPECT_EQ(part.rewardQueue.size(), 1u);  // at once, before the answer
    ASSERT_TRUE(PumpUntil([&] { return wall.queued == 2; }));
    EXPECT_THAT(claimed, ElementsAre("e1"));

    wall.RunAction();
    afterClaim = {};
    manager.ClaimCurrent();
    EXPECT_TRUE(part.rewardQueue.empty());
    ASSERT_TRUE(PumpUntil([&] { return !manager.IsProcessing(); }));
    EXPECT_THAT(claimed, ElementsAre("e1", "e2"));
    EXPECT_EQ(wall.queued, 2);
}

TEST_F(Offerwall, NewRewardsWhileIdleStartTheChainAndAnEmptyListQueuesNothing) {
    // The part was built with two rewards, so a null list has to empty the queue; otherwise
    // Initialize would queue an action here.
    manager.Sync(nullptr);
    manager.Initialize();
    EXPECT_EQ(wall.queued, 0);
    EXPECT_FALSE(manager.IsProcessing());
    COfferWallDto empty;
    manager.Sync(&empty);
    EXPECT_EQ(wall.queued, 0);

    manager.Sync(&connect);
    manager.Sync(&connect);  // a running chain only takes the new queue
    EXPECT_EQ(wall.queued, 1);
}

TEST_F(Offerwall, AvailableFromTheConfiguredLevelOffIos) {
    const int startLevel = remoteConfig.GetValue(ERemoteConfigKey::OfferwallStartLevel)->IntValue;
    playerData.Progress().Level.UpdateValue(startLevel - 1, EPlayerDataType::All);
    EXPECT_FALSE(manager.IsAvailable());
    playerData.Progress().Level.UpdateValue(startLevel, EPlayerDataType::All);
    EXPECT_TRUE(manager.IsAvailable());
    wall.migrated = true;
    EXPECT_FALSE(manager.IsAvailable());
    wall.migrated = false;
    Platform::Services::Current().device.platform = Platform::DevicePlatform::Ios;
    EXPECT_FALSE(manager.IsAvailable());
    Platform::Services::Current().device.platform = Platform::DevicePlatform::Android;

    // A configuration that has no keys yet gives its default level, neither never nor always.
    CRemoteConfigQuenta bare;
    // Shares the part and the progress with the first manager. The level still equals startLevel
    // and the platform is Android again, so the missing key is the one difference, and the
    // fallback has to match startLevel exactly.
    CPlayerDataOfferwallManager early{part};
    early.Construct(hits, modifiedData, progress, bare, wall);
    ASSERT_FALSE(bare.GetValue(ERemoteConfigKey::OfferwallStartLevel));
    EXPECT_TRUE(early.IsAvailable());
    playerData.Progress().Level.UpdateValue(startLevel - 1, EPlayerDataType::All);
    EXPECT_FALSE(early.IsAvailable());
}

}  // namespace
}  // namespace Brinmoor
