/// Waste and a region's reveal played against the real local server: the client's prediction is what the server
/// stores, and a restart shows the same.
#include "game/contracts/model/CPlayerDataStoryProgression.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/root/CPlayerDataProperties.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/world/model/CPlayerDataWasteContainers.h"
#include "game/world/model/CPlayerDataWasteDumps.h"
#include "game/world/model/CRegionReveal.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/config/world/CConfigStaticWasteDump.h"
#include "tests/support/game/CLocalCore.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

/// The container advert as the ads manager keeps it: the snapshot's record, used up locally.
struct CFakeContainerPeers final : IWasteContainerPeers {
    // Takes the count once, at construction, so later server changes don't reach it. Without a
    // list, or without a container record in it, the count stays empty; with several such records
    // the last one wins.
    explicit CFakeContainerPeers(const CTransportUserInfoDto& snapshot) {
        if (!snapshot.RemainingAds)
            return;
        for (const CRemainingAdDto& ad : *snapshot.RemainingAds)
            if (ad.AdType == EAdType::ContainerReward)
                remainingUses = ad.RemainingUsesCount;
    }
    std::optional<int> ContainerAdRemainingUses() const override { return remainingUses; }
    // Mirrors on the client what a claim costs: 10 becomes 9. Zero stays zero and an empty count
    // stays empty, so the number never goes negative.
    void MarkContainerAdUsed() override {
        if (remainingUses && *remainingUses > 0)
            --*remainingUses;
    }
    bool ContainersCanBeFree() const override { return true; }
    std::string_view GameModeName() const override { return "City"; }

    // Empty means the snapshot had no container advert at all, which differs from zero, an advert
    // that is used up.
    std::optional<int> remainingUses;
};

// A client built from the game's current snapshot, so a test can make a second one after a restart
// and compare the two. The managers are bound to the base's player data, which exists before them;
// the snapshot must be there too, as it is dereferenced while the members are initialised.
struct CWasteWorld : CLocalCore {
    explicit CWasteWorld(CLocalGame& game) : CLocalCore(game), containerPeers(*game.Snapshot()) {
        // The members are complete when the body runs, so their addresses can be handed out here,
        // before their own Construct calls.
        Wire({.materials = &materials, .storyProgression = &story});
        materials.Construct(hits, currencies, profile, modifiedData, &peers, nullptr, nullptr, nullptr);
        story.Construct({.hits = hits, .progress = progress, .currencies = currencies});
        dumps.Construct({.hits = hits,
                         .currencies = currencies,
                         .materials = materials,
                         .modifiedDataHandler = modifiedData,
                         .progress = progress,
                         .challenges = &peers,
                         .storyProgression = &story});
        containers.Construct({.hits = hits,
                              .currencies = currencies,
                              .materials = materials,
                              .modifiedDataHandler = modifiedData,
                              .progress = progress,
                              .peers = containerPeers});
        reveal.Construct(hits, progress, modifiedData, &story);
        // Initialisation starts after the last Construct, so no manager starts without its
        // collaborators. The materials go first because the dumps and the containers both hold
        // them.
        materials.Initialize();
        dumps.Initialize();
        containers.Initialize();
    }

    bool IsConsistent() const { return CPlayerDataProperties::ValidateObject(playerData, false, true); }

    CFakeContainerPeers containerPeers;
    CPlayerDataMaterialsManager materials{playerData.Materials()};
    CPlayerDataStoryProgressionManager story{playerData.StoryProgression()};
    CPlayerDataWasteDumpsManager dumps{playerData.WasteDumps()};
    CPlayerDataWasteContainersManager containers{playerData.WasteContainers()};
    CRegionReveal reveal;
};

class WasteOnTheLocalServer : public testing::Test {
protected:
    // Edits the stored player and then reconnects, so that the worlds built in the test start from
    // the edited state.
    void SetUp() override {
        ASSERT_TRUE(game.IsConnected());
        // A player who has not looked at the continent since region 1, with room in the warehouse, ten container
        // adverts, a first dump of a material and a second of coins, and a first container that needs its advert.
        game.EditState([](CTransportUserInfoDto& state) {
            state.Progress->LastRegionSeen = ERegion::Region1;
            // Caps the stock and doesn't raise it: 5 becomes 2, while 1 stays 1. The first dump
            // then adds 3 to whatever is left.
            for (CMaterialItemDto& material : *state.Materials)
                material.Amount = std::min(material.Amount, 2);
            state.RemainingAds->push_back({.AdType = EAdType::ContainerReward, .RemainingUsesCount = 10});
            std::vector<CWasteDumpDto>& dumps = state.WasteDumps->Rewards;
            // The whole reward is replaced, so fields not named here fall back to their defaults
            // and nothing of the preset's reward remains. The two dumps pay different kinds, which
            // lets the test tell the first claim from the second.
            dumps.at(0).Reward = {.Material = state.Materials->front().Id, .RewardValue = 3};
            dumps.at(1).Reward = {.CurrencyId = ECurrency::SoftCurrency, .RewardValue = 7};
            // Makes the first claim cost an advert use, which is what takes the count from 10 to 9
            // later on.
            state.WasteContainers->Containers.at(0).IsAdFree = false;
        });
        ASSERT_NE(game.Reconnect(), nullptr);
    }

    CLocalGame game{"level30"};
};

TEST_F(WasteOnTheLocalServer, DumpsContainersAndARegionAreStoredAsTheClientShowsThem) {
    CWasteWorld world(game);
    // A reference into the game's snapshot, not a copy. The numbers needed after the restart are
    // therefore saved as plain values below, and `before` is not read again once the claims begin.
    const CTransportUserInfoDto& before = *game.Snapshot();
    const EMaterialId material = before.WasteDumps->Rewards[0].Reward.Material;
    const int stock = world.materials.GetAmount(material);
    const int coins = world.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local);
    const int dumpsCleared = before.Progress->ClaimedWasteDumpsCount;
    const int containersClaimed = before.Progress->ClaimedContainersCount;

    // Two dumps, taken in the list's order.
    world.dumps.AddActiveWasteDumps(2);
    // Two dumps were activated and two are claimed, which brings the active count down to 0. No
    // Settle has run yet, so the amounts checked next are the client's own prediction: 3 more of
    // the material from the first dump, 7 more coins from the second.
    ASSERT_TRUE(world.dumps.RequestClaimReward());
    ASSERT_TRUE(world.dumps.RequestClaimReward());
    EXPECT_EQ(world.materials.GetAmount(material), stock + 3);
    EXPECT_EQ(world.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local), coins + 7);
    EXPECT_EQ(world.dumps.ActiveWasteDumps, 0);
    EXPECT_EQ(world.dumps.GetRewardsClaimed(), 2);
    EXPECT_EQ(world.peers.challengePoints[EChallengeId::RemoveWasteDump], 2);

    // A container claimed with its advert, and the next one discarded.
    world.containers.AddActiveContainers(2);
    // Read after the containers are activated and before the first claim, as the baseline for the
    // check that follows Settle.
    const int queued = world.containers.ContainersLeft();
    // The first argument chooses between claiming (false) and discarding (true). Only the claim
    // uses the advert, so the fake ends at 9 and not 8, yet both calls count as claimed or
    // discarded.
    ASSERT_TRUE(world.containers.RequestClaimReward(false, {}, "Spawn1"));
    ASSERT_TRUE(world.containers.RequestClaimReward(true));
    EXPECT_EQ(world.containerPeers.remainingUses, 9);
    EXPECT_EQ(world.containers.ContainersClaimedOrDiscarded, 2);

    // The continent view reveals the region that the level opened since it was last looked at.
    const ERegion region = world.reveal.NewRegion();
    // These stop the test early: opening no region, or the one already seen, would make the later
    // checks on the reveal meaningless.
    ASSERT_NE(region, ERegion::None);
    ASSERT_NE(region, ERegion::Region1);
    world.reveal.OpenRegion(region);
    EXPECT_EQ(world.reveal.NewRegion(), ERegion::None) << "one reveal per region";

    // Lets the server work through the requests. The checks above saw the prediction alone; from
    // here on, an error reported by the server would show up in the peers.
    ASSERT_TRUE(game.Settle());
    EXPECT_THAT(world.peers.errors, testing::IsEmpty());
    // With a queue of 5, the claim and the discard leave 3, and the two containers that follow
    // them make it 5 again.
    EXPECT_EQ(world.containers.ContainersLeft(), queued - 2 + 2) << "each claim queues the next container";
    EXPECT_TRUE(world.IsConsistent());

    const std::shared_ptr<CTransportUserInfoDto> restarted = game.Reconnect();
    ASSERT_NE(restarted, nullptr);
    // A claim time of 0 marks a dump not yet taken. The first two have a time and the third has
    // none, so the server took the same dumps, in the same order, as the client.
    EXPECT_GT(restarted->WasteDumps->Rewards[0].ClaimTime, 0);
    EXPECT_GT(restarted->WasteDumps->Rewards[1].ClaimTime, 0);
    EXPECT_EQ(restarted->WasteDumps->Rewards[2].ClaimTime, 0);
    EXPECT_EQ(restarted->Progress->ClaimedWasteDumpsCount, dumpsCleared + 2);
    EXPECT_EQ(restarted->Progress->ClaimedContainersCount, containersClaimed + 1) << "a discard counts no claim";
    EXPECT_EQ(restarted->Progress->LastRegionSeen, region);
    const auto ad = std::ranges::find(*restarted->RemainingAds, EAdType::ContainerReward, &CRemainingAdDto::AdType);
    EXPECT_EQ(ad->RemainingUsesCount, 9);

    // The restarted client shows what the last one did.
    CWasteWorld again(game);
    // The first world is still alive beside this one, so its final values can serve as the
    // expected ones below.
    EXPECT_TRUE(again.IsConsistent());
    EXPECT_EQ(again.dumps.GetRewardsClaimed(), 2);
    EXPECT_EQ(again.containers.ContainersClaimedOrDiscarded, 2);
    EXPECT_EQ(again.containers.ContainersLeft(), world.containers.ContainersLeft());
    EXPECT_EQ(again.materials.GetAmount(material), world.materials.GetAmount(material));
    EXPECT_EQ(again.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local),
              world.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local));
    EXPECT_EQ(again.progress.LastRegionSeen(), region);
    EXPECT_EQ(again.reveal.NewRegion(), ERegion::None);
    // Both claims were made moments ago in this test, so the new client must count 2 from the
    // stored claim times.
    EXPECT_EQ(again.dumps.GetRewardsGeneratedLastHour(), 2) << "claims of the last hour count against its budget";
}

// Covers a player who reaches the required level during the session, so that the dumps have to
// become available without a reconnect.
TEST(WasteOfANewPlayer, TheDaysDumpsAreThereWhenTheLevelClaimOpensThem) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    game.EditState([](CTransportUserInfoDto& state) {
        // The level is reached but the last seen one is a step behind, which leaves exactly one
        // level to claim: with a required level of 8, the player would have seen 7.
        state.Progress->Level = CConfigStaticWasteDump::RequiredPlayerLevel;
        state.Progress->LastSeenLevel = CConfigStaticWasteDump::RequiredPlayerLevel - 1;
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    {
        CWasteWorld world(game);
        world.progress.RequestClaimLevel(ERegion::Region1, CConfigStaticWasteDump::RequiredPlayerLevel);
        // The level claim has to be settled before a dump is taken, since it is what opens the
        // dumps.
        ASSERT_TRUE(game.Settle());
        world.dumps.AddActiveWasteDumps(1);
        ASSERT_TRUE(world.dumps.RequestClaimReward()) << "the client knows the day's dumps";
        ASSERT_TRUE(game.Settle());
        EXPECT_THAT(world.peers.errors, testing::IsEmpty());
        EXPECT_TRUE(world.IsConsistent());
    }
    // The inner block has ended, so the first client is gone before the restart, and what follows
    // can come from the server's stored state alone.
    const std::shared_ptr<CTransportUserInfoDto> restarted = game.Reconnect();
    ASSERT_NE(restarted, nullptr);
    EXPECT_GT(restarted->WasteDumps->Rewards.at(0).ClaimTime, 0);
    CWasteWorld again(game);
    // One dump was activated and claimed before the restart, and the new client must read that 1
    // from the stored state.
    EXPECT_EQ(again.dumps.GetRewardsClaimed(), 1);
    EXPECT_TRUE(again.IsConsistent());
}

}  // namespace
}  // namespace Brinmoor::Testing
