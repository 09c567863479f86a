/// Crates opened against the real local server: the server draws, the client gives what it revealed on the claim,
/// and a restart shows the same fleet, wallet and pity counts.
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataToRequestManager.h"
#include "game/core/root/CPlayerData.h"
#include "game/crates/model/CCrateOpeningRewards.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/crates/model/CPlayerDataPityGatcha.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/base/Json.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/protocol/CBaseRequestData.h"
#include "serverdata/protocol/messages/Rewards.h"
#include "tests/support/game/CLocalCore.h"
#include "tests/support/game/CPlayerDataFixture.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

/// The managers of one connection that a crate opening touches.
struct CCrateOpening : CLocalCore {
    // The references bind to data that the CLocalCore base has already built. The managers are
    // members first and are wired in the body, since they take one another by address or reference
    // and could not all be complete at once.
    explicit CCrateOpening(CLocalGame& game)
        : CLocalCore(game),
          hits(game.Hits()),
          vehicles(playerData.Vehicles()),
          queuedRewards(playerData.QueuedRewards()),
          pityGatcha(playerData.PityGatcha()) {
        // This hands over the address of vehicles before vehicles.Construct has run, because the
        // two managers refer to each other and one of them has to come first.
        modifiedData.Construct(currencies, toRequest, {.vehicles = &vehicles});
        vehicles.Construct({.hits = hits,
                            .currencies = currencies,
                            .progress = progress,
                            .profile = profile,
                            .modifiedDataHandler = modifiedData,
                            .challenges = &peers,
                            .storyProgression = &peers});
        // The shared helper fills in the common collaborators. Challenges and story progression
        // are both played by peers, whose error list the tests expect to be empty at the end.
        auto queue = QueueCollaborators(hits, currencies, modifiedData, progress, screens);
        queue.challenges = &peers;
        queue.storyProgression = &peers;
        queuedRewards.Construct(queue);
        rewards.Construct({.hits = hits,
                           .currencies = currencies,
                           .vehicles = vehicles,
                           .queuedRewards = queuedRewards,
                           .pityGatcha = pityGatcha});
        vehicles.Initialize();
        // With the crate opening marked as active, a revealed reward is left for the test to
        // claim. The second test clears this flag so that the queue opens its crates through the
        // hooks of screens instead.
        screens.crateOpeningActive = true;
    }

    CServerHits& hits;
    CFakeRewardScreens screens;
    CPlayerDataVehiclesManager vehicles;
    CPlayerDataQueuedRewardsManager queuedRewards;
    CPlayerDataPityGatchaManager pityGatcha;
    CCrateOpeningRewards rewards;
};

TEST(CratesOnTheLocalServer, ACrateIsDrawnByTheServerAndGivenOnTheClaim) {
    CLocalGame game("level12");
    ASSERT_TRUE(game.IsConnected());
    constexpr int crates = 12;  // more than the pity count, so that one legendary is certain
    // The edit changes the server's stored state, so the client sees these crates only after the
    // Reconnect below. Each crate gets its own Guid because the loop recognises its answer by it.
    game.EditState([&](CTransportUserInfoDto& state) {
        for (int i = 0; i < crates; ++i)
            state.QueuedReward->DynamicRewardsInQueue.push_back(
                {.SourceReward = ERewardId::VehicleBox, .Guid = fmt::format("crate-{}", i)});
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    CCrateOpening opening(game);
    // The size is taken before the first claim, as each claim may add a vehicle to this same
    // manager.
    const size_t fleetBefore = opening.vehicles.GetAllVehicleIds().size();
    // Ten is what a kind of crate without a record reports. Twelve openings therefore go past the
    // guarantee whatever the draws are.
    EXPECT_EQ(opening.pityGatcha.GetSpinsToLegendary(ERewardId::VehicleBox), 10) << "no record yet";

    int legendaries = 0;
    for (int i = 0; i < crates; ++i) {
        // The shared pointer is copied, not referenced, so the Guid can still be compared once the
        // queue has dropped the entry. Taking the front each time relies on the previous round
        // having been settled.
        const auto dynamic = opening.playerData.QueuedRewards().DynamicRewards.front();
        opening.rewards.ClaimDynamicReward(*dynamic, ERegion::Region1);
        // Waiting for the matching Guid, not just for any revealed reward, keeps a reward of the
        // previous round from being taken for this one.
        ASSERT_TRUE(game.PumpUntil([&] {
            const auto& revealed = opening.playerData.QueuedRewards().QueuedReward;
            return revealed && revealed->Guid == dynamic->Guid;
        }));
        // This copy keeps the reward alive through the claim, after which its vehicle is still
        // looked up.
        const std::shared_ptr<CPlayerQueuedReward> reward = opening.playerData.QueuedRewards().QueuedReward;
        const CConfigStaticVehicleItem& drawn = *CConfigStatic::Vehicles().GetVehicle(reward->Vehicle);
        EXPECT_EQ(drawn.Region, ERegion::Region1);
        legendaries += drawn.Rarity == ERarity::Legendary ? 1 : 0;
        // This has to be checked before the claim, which adds the vehicle and would make every
        // draw look like one owned already. A new vehicle must have no compensation, and an owned
        // one must have some.
        EXPECT_EQ(reward->CurrencyCompensation.empty(), !opening.vehicles.ContainsVehicle(reward->Vehicle))
            << "a vehicle owned already comes as its compensation";
        // The claim takes effect on the client at once: the next line finds the vehicle without
        // pumping the server. For a duplicate that line holds anyway, as the vehicle was there
        // before.
        opening.rewards.ClaimQueuedReward(ECrateOpeningType::Vehicle, ERewardId::VehicleBox, reward);
        EXPECT_TRUE(opening.vehicles.ContainsVehicle(reward->Vehicle));
        // The server has to catch up with the claim before the next crate is taken from the front
        // of the queue.
        ASSERT_TRUE(game.Settle());
    }
    EXPECT_GE(legendaries, 1);
    // Duplicates leave the fleet as it was, so the growth is at most twelve. The test only asks
    // that at least one draw was new.
    EXPECT_GT(opening.vehicles.GetAllVehicleIds().size(), fleetBefore);
    EXPECT_TRUE(opening.IsConsistent());
    EXPECT_THAT(opening.peers.errors, testing::IsEmpty());

    // The managers in opening still hold what the first connection worked out, so the comparisons
    // below set the client's own results against what the server stored.
    const std::shared_ptr<CTransportUserInfoDto> restarted = game.Reconnect();
    ASSERT_NE(restarted, nullptr);
    std::vector<EVehicleId> stored;
    for (const CVehicleItemDto& vehicle : restarted->Vehicles->Vehicles)
        stored.push_back(vehicle.Id);
    // The order of the two lists does not matter, but a vehicle stored twice or missing on either
    // side fails here.
    EXPECT_THAT(stored, testing::UnorderedElementsAreArray(opening.vehicles.GetAllVehicleIds()));
    // The local amounts include the compensations that the client paid out itself, so a difference
    // from the server in any stored currency shows up here.
    for (const SCurrency& currency : *restarted->Currencies)
        EXPECT_EQ(opening.currencies.GetCurrencyAmount(currency.Id, EPlayerDataType::Local), currency.Value)
            << fmt::format("{}", currency.Id);
    ASSERT_NE(restarted->PityGacha, nullptr);
    // Twelve openings of one kind of crate leave a single record that is updated, not one record
    // per opening.
    ASSERT_EQ(restarted->PityGacha->Records.size(), 1u);
    EXPECT_EQ(restarted->PityGacha->Records[0].RemainingSpinsToGuaranteedLegendary,
              opening.pityGatcha.GetSpinsToLegendary(ERewardId::VehicleBox));
    // An empty queue and no revealed reward together mean that each claim reached the server. A
    // lost confirmation would bring its reward back after the restart.
    EXPECT_THAT(restarted->QueuedReward->RewardsInQueue, testing::IsEmpty());
    EXPECT_EQ(restarted->QueuedReward->QueuedReward, nullptr);
}

TEST(CratesOnTheLocalServer, QueuedCratesOpenedWithoutAWheelAreGivenAndConfirmedAndTheQueueEnds) {
    CLocalGame game("level12");
    ASSERT_TRUE(game.IsConnected());
    // Two different kinds of crate are queued, so the second opening cannot succeed by reusing the
    // kind of the first.
    game.EditState([](CTransportUserInfoDto& state) {
        for (const char* guid : {"epic", "basic"})
            state.QueuedReward->DynamicRewardsInQueue.push_back(
                {.SourceReward = std::string_view(guid) == "epic" ? ERewardId::EpicVehicleBox : ERewardId::VehicleBox,
                 .Guid = guid});
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    CCrateOpening opening(game);
    // As the crate opening does with a kind of crate that its scene has no wheel for: the server draws a dynamic
    // reward's content, and what it reveals is given and confirmed as the showcase's claim would.
    opening.screens.crateOpeningActive = false;
    // The visit is built only to derive the opening type and the reward id from the reward. It has
    // no claim callback and is gone when the hook returns.
    opening.screens.openCrate = [&](std::shared_ptr<CPlayerQueuedReward> reward, ERegion region) {
        const CGameModeDataCrateOpening visit(reward, region, nullptr);
        opening.rewards.ClaimQueuedReward(visit.GetCrateOpeningType(), visit.RewardId, reward);
    };
    // This hook asks the server to draw the content. What the server reveals then comes back
    // through openCrate above, so a crate passes through both hooks.
    opening.screens.openDynamicCrate = [&](std::shared_ptr<CPlayerDataQueuedDynamicReward> reward) {
        opening.rewards.ClaimDynamicReward(*reward, ERegion::Region1);
    };
    const size_t fleetBefore = opening.vehicles.GetAllVehicleIds().size();

    // This is the only push the queue gets. The second crate has to be started by the queue itself
    // while the answers are pumped.
    opening.queuedRewards.ProcessNext();
    ASSERT_TRUE(game.PumpUntil([&] {
        // An empty dynamic queue alone would be too early, since a drawn reward can still be
        // waiting to be given. The released input lock marks the end of the whole run.
        const auto& queue = opening.playerData.QueuedRewards();
        return queue.DynamicRewards.empty() && queue.RewardsInQueue.empty() && !opening.screens.inputLocked;
    }));
    EXPECT_GT(opening.vehicles.GetAllVehicleIds().size(), fleetBefore);
    EXPECT_TRUE(opening.IsConsistent());
    EXPECT_THAT(opening.peers.errors, testing::IsEmpty());

    const std::shared_ptr<CTransportUserInfoDto> restarted = game.Reconnect();
    ASSERT_NE(restarted, nullptr);
    EXPECT_THAT(restarted->QueuedReward->RewardsInQueue, testing::IsEmpty());
    EXPECT_THAT(restarted->QueuedReward->DynamicRewardsInQueue, testing::IsEmpty());
    EXPECT_EQ(restarted->QueuedReward->QueuedReward, nullptr);
    EXPECT_EQ(restarted->Vehicles->Vehicles.size(), opening.vehicles.GetAllVehicleIds().size());
}

TEST(CratesOnTheLocalServer, TheLastShardOfACrateThatPaysInShardsObtainsTheVehicle) {
    CLocalGame game("level12");
    ASSERT_TRUE(game.IsConnected());
    // The crate is read as a generated-vehicle reward because its EventId is needed to list the
    // vehicles it can give.
    const auto& crate = *CConfigStatic::Rewards().Get<CRewardGeneratedVehicle>(ERewardId::WinterBox);
    // The rest of the test makes sense only for a crate that pays in shards, so a change of the
    // configuration stops it here.
    ASSERT_TRUE(CConfigStatic::Rewards().IsRewardUsingShardSystem(crate.rewardId));
    game.EditState([&](CTransportUserInfoDto& state) {
        // Three shards of every vehicle that the crate may give, so that any draw is the last one needed.
        for (const EVehicleId vehicle : CConfigStatic::Vehicles().GetVehicles(crate.EventId))
            state.Vehicles->VehicleShards.push_back({vehicle, 3});
        state.QueuedReward->DynamicRewardsInQueue.push_back({.SourceReward = crate.rewardId, .Guid = "winter"});
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    CCrateOpening opening(game);
    opening.rewards.ClaimDynamicReward(*opening.playerData.QueuedRewards().DynamicRewards.front(), ERegion::Region1);
    ASSERT_TRUE(game.PumpUntil([&] { return opening.playerData.QueuedRewards().QueuedReward != nullptr; }));
    const std::shared_ptr<CPlayerQueuedReward> reward = opening.playerData.QueuedRewards().QueuedReward;
    // Before the claim three of four shards are held, which leaves one quarter of the glass. The
    // claim adds the fourth, and the state goes to None below.
    EXPECT_EQ(opening.rewards.GetVehicleGlassState(reward->Vehicle, crate.rewardId), EVehicleGlassState::OneQuarter);
    opening.rewards.ClaimQueuedReward(ECrateOpeningType::Vehicle, crate.rewardId, reward);
    EXPECT_TRUE(opening.vehicles.ContainsVehicle(reward->Vehicle));
    EXPECT_EQ(opening.rewards.GetVehicleGlassState(reward->Vehicle, crate.rewardId), EVehicleGlassState::None);
    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(opening.IsConsistent());

    const std::shared_ptr<CTransportUserInfoDto> restarted = game.Reconnect();
    ASSERT_NE(restarted, nullptr);
    // Exactly one entry is expected: the completed vehicle must be stored, and not a second time
    // when the server handles the claim.
    EXPECT_EQ(std::ranges::count(restarted->Vehicles->Vehicles, reward->Vehicle, &CVehicleItemDto::Id), 1);
    const auto shard =
        std::ranges::find(restarted->Vehicles->VehicleShards, reward->Vehicle, &CVehicleShardDataDto::VehicleId);
    ASSERT_NE(shard, restarted->Vehicles->VehicleShards.end());
    // Completing a vehicle does not remove its shard record: the 3 shards put in above plus the 1
    // drawn stay stored as 4.
    EXPECT_EQ(shard->ShardsCount, 4);
}

TEST(CratesOnTheLocalServer, ADynamicRewardIsDrawnOnceAndOnlyForARegionThePlayerHasReached) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    game.EditState([](CTransportUserInfoDto& state) {
        state.QueuedReward->DynamicRewardsInQueue.push_back({.SourceReward = ERewardId::VehicleBox, .Guid = "one"});
    });
    ASSERT_NE(game.Reconnect(), nullptr);
    // The request goes straight to the server without the client's managers, so the errors seen
    // below are the server's own answers and not a check made earlier by the client.
    const auto claim = [&](std::string guid, ERegion region) {
        CHitClaimDynamicRewardRequest request;
        request.RewardGuid = std::move(guid);
        request.Region = region;
        request.CommunicationToken = CBaseRequestData::Token();
        return game.Answer(*MakeHit(request))->As<CHitClaimDynamicRewardResponse>()->Error;
    };
    // The order of these claims matters. A refused region must not use up the reward, as the same
    // Guid has to succeed two lines on, and only that success makes the last claim fail.
    EXPECT_NE(claim("one", ERegion::Region4), EErrorState::Ok) << "a region not reached";
    EXPECT_NE(claim("two", ERegion::Region1), EErrorState::Ok) << "a reward not queued";
    EXPECT_EQ(claim("one", ERegion::Region1), EErrorState::Ok);
    EXPECT_NE(claim("one", ERegion::Region1), EErrorState::Ok) << "drawn once";
}

}  // namespace
}  // namespace Brinmoor::Testing
