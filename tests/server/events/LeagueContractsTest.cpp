/*
 * Follows the league contracts of a stored player from the opening of the league, through
 * collecting and the lock, to the claim that starts the next period. The fixture puts a player one
 * day into a period, and its tests move the clock by setting the player's `now` and then send
 * requests. Most checks compare the server's answer with the player read back from storage. The
 * last two tests make players of their own, one from a preset and one that claims the level at
 * which the league opens.
 */
#include "server/contracts/CSideContracts.h"
#include "server/events/CServerLeague.h"
#include "server/player/CPlayerPresets.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticLeagueContract.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/protocol/messages/Contracts.h"
#include "serverdata/protocol/messages/League.h"
#include "serverdata/protocol/messages/Profile.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

constexpr int64_t day = 86400;
constexpr int64_t start = 1'700'006'400;

// The pointers lead into the contracts passed in, so the caller has to keep that state or answer
// alive for as long as it uses them.
std::vector<const CContractItemDto*> LeagueContractsOf(const CContractsDto& contracts) {
    std::vector<const CContractItemDto*> held;
    for (const CContractItemDto& contract : contracts.Contracts)
        if (contract.Type == EContractType::League)
            held.push_back(&contract);
    return held;
}

/// A player of level 30 in region 2, one day into a period of the lowest league, with its league contracts.
class LeagueContracts : public testing::Test {
protected:
    LeagueContracts()
        : player(start + day, [](CTransportUserInfoDto& state) {
              state.Progress->Level = 30;
              state.Progress->HighestUnlockedRegion = ERegion::Region2;
              Testing::FinishSideContractSites(state, ERegion::Region1);
              // The period has to be running before its contracts are filled in. Both steps use
              // `start`, while the player's clock already stands a day later.
              Leagues::StartPeriod(state, ELeague::Wood1, start, 7);
              CSideContracts(state, start).FillLeaguePositions(ELeague::Wood1, 0);
          }) {}

    /// The first league contract, delivered in full.
    std::string Delivered() {
        std::string id;
        player.Edit([&](CTransportUserInfoDto& state) {
            for (CContractItemDto& contract : state.Contracts->Contracts)
                if (contract.Type == EContractType::League && id.empty()) {
                    // No trip is made: the contract is stored as having nothing left to deliver,
                    // which is enough to make it ready to collect. The check for an empty id
                    // limits this to the first one found, and the id stays empty if the player
                    // holds no league contract.
                    contract.RemainingMaterialAmount = 0;
                    id = contract.Id;
                }
        });
        return id;
    }

    Testing::CStoredPlayer player;
};

TEST_F(LeagueContracts, StandOnTheLeaguePlacesOfTheHighestRegionAndPayCoinsAndPoints) {
    const auto state = player.State();
    const auto held = LeagueContractsOf(*state->Contracts);
    ASSERT_EQ(static_cast<int>(held.size()),
              CConfigStatic::LeagueContracts().GetMaxContractsCount(ERegion::Region2, 30));
    const CLeagueData* wood = CConfigStatic::Leagues().GetLeague(ELeague::Wood1);
    for (const CContractItemDto* contract : held) {
        EXPECT_TRUE(CConfigStatic::LeagueContracts().IsPositionDefined(contract->ContractPosition));
        // The points lie from 40 to 59.
        EXPECT_GE(contract->Rewards.LeaguePoints, 40);
        EXPECT_LT(contract->Rewards.LeaguePoints, 60);
        ASSERT_EQ(contract->Rewards.Rewards.size(), 1u);
        // Each contract pays an even share of the day's coins. None has been collected yet, so all
        // of those held still fall within the day's rewarded number.
        EXPECT_EQ(contract->Rewards.Rewards[0],
                  (SCurrency{ECurrency::LeagueCoin, wood->MaxDailyCoinReward() / wood->MaxDailyRewardedContracts}));
        EXPECT_EQ(contract->TravelTime, CConfigStaticLeagueContract::ContractTravelTimeInSecs);
    }
}

TEST_F(LeagueContracts, ACollectCountsItsPointsAndDrawsTheNextUntilTheLock) {
    const std::string id = Delivered();
    const auto before = player.State();
    // The points are noted before the collect, because the contract is replaced by it.
    const auto contract =
        std::ranges::find(before->Contracts->Contracts, id, &CContractItemDto::Id)->Rewards.LeaguePoints;
    const CHitCollectContractResponse collected = player.Send(CHitCollectContractRequest{.ContractId = id});
    ASSERT_EQ(collected.Error, EErrorState::Ok);
    const auto after = player.State();
    // The period began without points, so the total equals those of this one contract.
    EXPECT_EQ(after->League->LeaguePoints, contract);
    ASSERT_NE(collected.ModifiedData->UnseenLeagueData, nullptr);
    EXPECT_EQ(collected.ModifiedData->UnseenLeagueData->LeaguePoints, contract);
    const auto& rows = collected.ModifiedData->UnseenLeagueData->ModifiedPlayers;
    // The player's own row in the standings is found by the public id of the profile, and must
    // already show the new points.
    const auto own = std::ranges::find(rows, after->Profile->PublicUid, &CCompetitionPlayerDto::PublicUid);
    ASSERT_NE(own, rows.end());
    EXPECT_EQ(own->Points, contract);
    EXPECT_EQ(LeagueContractsOf(*after->Contracts).size(), LeagueContractsOf(*before->Contracts).size())
        << "the next one stands in";
    // The new contract must also be in the answer, so that the client learns of it without loading
    // the player again.
    EXPECT_TRUE(std::ranges::any_of(collected.NewContracts->Collection,
                                    [](const CContractItemDto& drawn) { return drawn.Type == EContractType::League; }));

    // From the lock on, a league contract is no longer collected.
    const std::string late = Delivered();
    // The clock is set to the lock itself, so this checks the boundary: the first refused second
    // is LeagueLockTime, not the one after it.
    player.now = after->League->LeagueLockTime;
    const std::string stored = player.Stored();
    EXPECT_NE(player.Send(CHitCollectContractRequest{.ContractId = late}).Error, EErrorState::Ok);
    EXPECT_EQ(player.Stored(), stored);

    // A collect that the client made a moment before the lock still counts when it arrives after it.
    const auto held = player.State();
    // The refused collect left this contract delivered and in place, so the same one is used again
    // and its points are read from the stored player.
    const int points = std::ranges::find(held->Contracts->Contracts, late, &CContractItemDto::Id)->Rewards.LeaguePoints;
    player.now = after->League->LeagueLockTime + 2;
    CHitCollectContractRequest early{.ContractId = late};
    // The request arrives 2 seconds after the lock but carries a client time 1 second before it.
    // At the lock itself the same contract was refused without a client time, so it is the client
    // time that lets it through.
    early.ClientTime = after->League->LeagueLockTime - 1;
    ASSERT_EQ(player.Send(early).Error, EErrorState::Ok);
    EXPECT_EQ(player.State()->League->LeaguePoints, held->League->LeaguePoints + points);
}

TEST_F(LeagueContracts, TheDaysFirstContractsPayCoinsAndTheLaterOnesKeys) {
    const CLeagueData* wood = CConfigStatic::Leagues().GetLeague(ELeague::Wood1);
    // The clock stands still, so all these collects fall on one day and use up its rewarded
    // number. Each pass delivers whichever league contract then stands first, including those
    // drawn by earlier passes.
    for (int collected = 0; collected < wood->MaxDailyRewardedContracts; ++collected)
        ASSERT_EQ(player.Send(CHitCollectContractRequest{.ContractId = Delivered()}).Error, EErrorState::Ok);
    const auto state = player.State();
    // Contracts drawn before the coins ran out may still be held, so a single one that pays keys
    // is enough.
    for (const CContractItemDto* contract : LeagueContractsOf(*state->Contracts))
        if (contract->Rewards.Rewards.front().Id == ECurrency::SoftKey)
            return;
    ADD_FAILURE() << "no contract drawn after the day's coins pays keys";
}

TEST_F(LeagueContracts, TheClaimOfAnEndedPeriodReplacesThemWithThoseOfTheNext) {
    const auto before = player.State();
    // One second past the end, the period is over and its reward can be claimed.
    player.now = before->League->LeagueEndTime + 1;
    const CHitClaimLeagueRewardResponse claimed = player.Send(CHitClaimLeagueRewardRequest{});
    ASSERT_EQ(claimed.Error, EErrorState::Ok);
    ASSERT_NE(claimed.ContractsData, nullptr);
    const auto fresh = LeagueContractsOf(*claimed.ContractsData);
    ASSERT_FALSE(fresh.empty());
    // The ids are compared, so an old contract carried over into the new period would be noticed
    // even if the number held were right.
    for (const CContractItemDto* contract : fresh)
        EXPECT_TRUE(std::ranges::none_of(LeagueContractsOf(*before->Contracts),
                                         [&](const CContractItemDto* old) { return old->Id == contract->Id; }));
    EXPECT_EQ(LeagueContractsOf(*player.State()->Contracts).size(), fresh.size());
}

TEST_F(LeagueContracts, AClaimLongAfterTheEndStartsTheNextPeriodAtTheClaim) {
    const auto before = player.State();
    // The claim comes 30 days after the end, far enough to tell a period counted from the claim
    // from one counted from the old end.
    player.now = before->League->LeagueEndTime + 30 * 86400;
    ASSERT_EQ(player.Send(CHitClaimLeagueRewardRequest{}).Error, EErrorState::Ok);
    const auto after = player.State();
    // A period that started at the old end would be over already, and the next claim would demote unplayed.
    EXPECT_GT(after->League->LeagueLockTime, player.now);
    // The new period must last its full length from the moment of the claim. The length is read
    // for the league that the player is in afterwards, since a claim can change the league.
    EXPECT_EQ(after->League->LeagueEndTime - player.now,
              int64_t{CConfigStatic::Leagues().GetLeague(after->League->CurrentLeague)->DurationInDays} * 86400);
    EXPECT_NE(player.Send(CHitClaimLeagueRewardRequest{}).Error, EErrorState::Ok) << "nothing to claim yet";
}

}  // namespace
}  // namespace LocalServer

namespace LocalServer {
namespace {

// The preset is built in memory and checked directly; the stored player only supplies the account
// it is made for. The expected number comes from the region that the preset itself has reached.
TEST(LeagueContractsOfPresets, APresetInALeagueHoldsItsLeagueContracts) {
    Testing::CStoredPlayer stored(start);
    const auto state = CPlayerPresets::AtLevel(30, stored.player, 0, start);
    ASSERT_NE(state->League->CurrentLeague, ELeague::None);
    EXPECT_EQ(static_cast<int>(LeagueContractsOf(*state->Contracts).size()),
              CConfigStatic::LeagueContracts().GetMaxContractsCount(state->Progress->HighestUnlockedRegion, 30));
}

}  // namespace
}  // namespace LocalServer

namespace LocalServer {
namespace {

/// The claim of the league's level opens the league with its shop and its contracts, all in the answer.
TEST(LeagueContractsAtTheLevel, TheLevelThatOpensTheLeagueBringsItsShopAndContracts) {
    Testing::CStoredPlayer player(start, [](CTransportUserInfoDto& state) {
        state.Progress->Level = CConfigStaticLeagues::UnlockLevel;
        // The last level seen is one below the level reached, so there is exactly one level to
        // claim, the one that opens the league.
        state.Progress->LastSeenLevel = CConfigStaticLeagues::UnlockLevel - 1;
        state.Progress->HighestUnlockedRegion = ERegion::Region2;
        Testing::FinishSideContractSites(state, ERegion::Region1);
    });
    const CHitClaimLevelResponse claimed = player.Send(CHitClaimLevelRequest{});
    ASSERT_EQ(claimed.Error, EErrorState::Ok);
    ASSERT_NE(claimed.LeagueData, nullptr);
    EXPECT_EQ(claimed.LeagueData->CurrentLeague, CConfigStaticLeagues::LowestLeague);
    ASSERT_NE(claimed.NewLeagueShop, nullptr);
    EXPECT_FALSE(claimed.NewLeagueShop->Items.empty());
    const auto state = player.State();
    const auto held = LeagueContractsOf(*state->Contracts);
    EXPECT_FALSE(held.empty());
    // Each contract held must be in the answer exactly once, so one left out and one listed twice
    // both fail.
    for (const CContractItemDto* contract : held)
        EXPECT_EQ(std::ranges::count(claimed.NewContracts.Collection, contract->Id, &CContractItemDto::Id), 1);
    // The total counts every contract that the player holds, of whatever type, and not just the
    // league's.
    EXPECT_EQ(claimed.NewContracts.TotalCollectionLenght, static_cast<int>(state->Contracts->Contracts.size()));
}

}  // namespace
}  // namespace LocalServer
