#include "server/events/CServerLeague.h"
#include "server/player/Balances.h"
#include "server/player/CPlayerPresets.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/protocol/messages/Contracts.h"
#include "serverdata/protocol/messages/Dispatch.h"
#include "serverdata/protocol/messages/League.h"
#include "serverdata/rules/CDispatchTrips.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace LocalServer {
namespace {

constexpr int64_t start = 1'700'006'400;

/// A player of level 30 in a fresh period of `league`, whose points at the lock put it at `rank` (from 0) among the
/// group's rivals as they stand then: strictly between the rival above and the one below, so that no tie decides the
/// place, in the first group drawn that leaves room there (rivals who give up stand level at nothing).
Testing::CStoredPlayer PlayerFinishing(ELeague league, int rank) {
    return Testing::CStoredPlayer(start, [&](CTransportUserInfoDto& state) {
        state.Progress->Level = 30;
        for (int32_t seed = 1; seed <= 20; ++seed) {
            Leagues::StartPeriod(state, league, start, seed);
            Leagues::AdvanceRivals(state, state.League->LeagueLockTime);
            std::vector<int> rivals;
            for (const CCompetitionPlayerDto& player : *state.League->Players)
                if (player.PublicUid != state.Profile->PublicUid)
                    rivals.push_back(player.Points);
            std::ranges::sort(rivals, std::greater<>());
            const int above = rank == 0 ? rivals.front() + 100 : rivals[rank - 1];
            const int below = rank == static_cast<int>(rivals.size()) ? -1 : rivals[rank];
            if (above - below > 1) {
                state.League->LeaguePoints = below + 1;
                return;
            }
        }
        FAIL() << "no group leaves room at rank " << rank;
    });
}

struct SFinish {
    ELeague league;
    int rank;
    ELeague next;
};

TEST(LeagueSeasonEnd, TheFinalPlacePromotesTheFirstSixAndDemotesTheLastSixAndPaysItsCoins) {
    static constexpr SFinish finishes[] = {
        {ELeague::Silver1, 0, ELeague::Silver2},  {ELeague::Silver1, 5, ELeague::Silver2},
        {ELeague::Silver1, 6, ELeague::Silver1},  {ELeague::Silver1, 13, ELeague::Silver1},
        {ELeague::Silver1, 14, ELeague::Bronze3}, {ELeague::Silver1, 19, ELeague::Bronze3},
        {ELeague::Gold3, 0, ELeague::Gold3},      {ELeague::Gold2, 5, ELeague::Gold3},
        {ELeague::Gold3, 19, ELeague::Gold2},     {ELeague::Bronze1, 14, ELeague::Wood3},
        {ELeague::Wood3, 19, ELeague::Wood3},     {ELeague::Wood1, 19, ELeague::Wood1},
        {ELeague::Wood1, 0, ELeague::Wood2},
    };
    for (const SFinish& finish : finishes) {
        SCOPED_TRACE(testing::Message() << Platform::EnumName(finish.league) << ", rank " << finish.rank);
        Testing::CStoredPlayer player = PlayerFinishing(finish.league, finish.rank);
        const auto before = player.State();
        player.now = before->League->LeagueEndTime + 1;
        const CHitGetLeagueResultsResponse results = player.Send(CHitGetLeagueResultsRequest{});
        ASSERT_EQ(results.Error, EErrorState::Ok);
        ASSERT_EQ(results.FinalStandings.at(finish.rank).PublicUid, before->Profile->PublicUid);
        ASSERT_EQ(player.Send(CHitClaimLeagueRewardRequest{}).Error, EErrorState::Ok);
        const std::string claimed = player.Stored();
        EXPECT_NE(player.Send(CHitClaimLeagueRewardRequest{}).Error, EErrorState::Ok) << "the period claimed again";
        EXPECT_NE(player.Send(CHitGetLeagueResultsRequest{}).Error, EErrorState::Ok) << "a claimed period's standings";
        EXPECT_TRUE(player.Stored() == claimed);
        const auto after = player.State();
        EXPECT_EQ(after->League->CurrentLeague, finish.next);
        EXPECT_EQ(Balance(*after, ECurrency::LeagueCoin) - Balance(*before, ECurrency::LeagueCoin),
                  CConfigStatic::Leagues().GetLeagueCoinReward(finish.rank, finish.league));
    }
}

const CDispatcherItemDto* Held(const CTransportUserInfoDto& state, EDispatcher id) {
    const auto found = std::ranges::find(*state.Dispatchers, id, &CDispatcherItemDto::Id);
    return found == state.Dispatchers->end() ? nullptr : &*found;
}

// Gold's dispatcher comes with a gold league and leaves with it, at the claim; one busy then still ends its trip.
TEST(LeagueSeasonEnd, TheClaimHiresTheReachedLeaguesDispatcherAndLetsTheLeftOnesGo) {
    struct SMove {
        ELeague league;
        int rank;
        bool heldBefore;
        bool busy;
        bool heldAfter;
    };
    static constexpr SMove moves[] = {
        {ELeague::Silver3, 0, false, false, true},  {ELeague::Silver3, 7, false, false, false},
        {ELeague::Gold1, 7, true, false, true},     {ELeague::Gold3, 0, true, false, true},
        {ELeague::Gold1, 19, true, false, false},   {ELeague::Gold1, 19, true, true, false},
        {ELeague::Silver1, 0, false, false, false},
    };
    for (const SMove& move : moves) {
        SCOPED_TRACE(testing::Message() << Platform::EnumName(move.league) << ", rank " << move.rank
                                        << (move.busy ? ", busy" : ""));
        Testing::CStoredPlayer player = PlayerFinishing(move.league, move.rank);
        const int64_t end = player.State()->League->LeagueEndTime;
        player.Edit([&](CTransportUserInfoDto& state) {
            std::erase_if(*state.Dispatchers, [](const CDispatcherItemDto& d) { return d.Id == EDispatcher::Nela; });
            if (move.heldBefore)
                state.Dispatchers->push_back(
                    {.Id = EDispatcher::Nela,
                     .Status = move.busy ? EDispatcherStatus::GoForMaterial : EDispatcherStatus::Free,
                     .CompletionTime = move.busy ? end + 3600 : 0,
                     .ExpirationTime = CDispatchTrips::Forever});
        });
        player.now = end + 10;
        const CHitClaimLeagueRewardResponse claim = player.Send(CHitClaimLeagueRewardRequest{});
        ASSERT_EQ(claim.Error, EErrorState::Ok);
        const auto after = player.State();
        const CDispatcherItemDto* nela = Held(*after, EDispatcher::Nela);
        if (!move.heldBefore && !move.heldAfter) {
            EXPECT_EQ(nela, nullptr);
            continue;
        }
        ASSERT_NE(nela, nullptr);
        EXPECT_EQ(nela->ExpirationTime, move.heldAfter ? CDispatchTrips::Forever : player.now);
        if (move.busy)
            EXPECT_EQ(nela->CompletionTime, end + 3600) << "the trip under way is finished";
        // The answer carries the dispatcher as the server now holds it, for the client to take.
        const auto& sent = claim.ModifiedData->Dispatchers.Collection;
        const auto told = std::ranges::find(sent, EDispatcher::Nela, &CDispatcherItemDto::Id);
        ASSERT_NE(told, sent.end());
        EXPECT_EQ(told->ExpirationTime, nela->ExpirationTime);
    }
}

int Stock(const CTransportUserInfoDto& state, EMaterialId material) {
    const auto found = std::ranges::find(*state.Materials, material, &CMaterialItemDto::Id);
    return found == state.Materials->end() ? 0 : found->Amount;
}

// The season's end lets gold's dispatcher go while it is on its way: a trip for material still brings its load, which
// is collected once it is back, and a trip to a contract still counts for it and ends at its own time.
TEST(LeagueSeasonEnd, TheDispatcherThatLeavesLosesNoneOfTheGoodsUnderWay) {
    for (const EDispatcherStatus trip : {EDispatcherStatus::GoForMaterial, EDispatcherStatus::GoForContract}) {
        SCOPED_TRACE(Platform::EnumName(trip));
        Testing::CStoredPlayer player = PlayerFinishing(ELeague::Gold1, 19);
        const int64_t end = player.State()->League->LeagueEndTime;
        const int64_t back = end + 3600;
        const std::string contractId = "casual-under-way";
        player.Edit([&](CTransportUserInfoDto& state) {
            std::erase_if(*state.Dispatchers, [](const CDispatcherItemDto& d) { return d.Id == EDispatcher::Nela; });
            CDispatcherItemDto nela{.Id = EDispatcher::Nela,
                                    .Status = trip,
                                    .Material = EMaterialId::Coal,
                                    .Vehicle = state.Vehicles->Vehicles.front().Id,
                                    .TransportedMaterialAmount = 6,
                                    .StartTime = end - 600,
                                    .CompletionTime = back,
                                    .ExpirationTime = CDispatchTrips::Forever};
            if (trip == EDispatcherStatus::GoForContract) {
                nela.ContractId = contractId;
                // Its load was booked as it left: 6 of the 20 on the way, 4 still to send.
                state.Contracts->Contracts.push_back({.Id = contractId,
                                                      .Type = EContractType::Casual,
                                                      .MaterialToTransport = EMaterialId::Coal,
                                                      .InitialMaterialAmount = 20,
                                                      .RemainingMaterialAmount = 4,
                                                      .TravelTime = 3600});
            }
            state.Dispatchers->push_back(nela);
        });
        const int coal = Stock(*player.State(), EMaterialId::Coal);
        player.now = end + 10;
        ASSERT_EQ(player.Send(CHitClaimLeagueRewardRequest{}).Error, EErrorState::Ok);
        const auto claimed = player.State();
        ASSERT_NE(Held(*claimed, EDispatcher::Nela), nullptr);
        EXPECT_EQ(Held(*claimed, EDispatcher::Nela)->Status, trip) << "the trip goes on";
        if (trip == EDispatcherStatus::GoForContract) {
            const auto& held = claimed->Contracts->Contracts;
            const auto contract = std::ranges::find(held, contractId, &CContractItemDto::Id);
            ASSERT_NE(contract, held.end());
            EXPECT_EQ(contract->RemainingMaterialAmount, 4) << "the load on the way still counts";
            continue;
        }
        // Back after the season's end: what it fetched goes into the warehouse, and then it is gone for good.
        player.now = back + 5;
        const CHitDispatcherCollectMaterialResponse collected = player.Send(CHitDispatcherCollectMaterialRequest{
            .Records = {{.Dispatcher = EDispatcher::Nela, .ClickTime = back + 5}}});
        ASSERT_EQ(collected.Error, EErrorState::Ok);
        EXPECT_EQ(Stock(*player.State(), EMaterialId::Coal), coal + 6);
        EXPECT_EQ(Held(*player.State(), EDispatcher::Nela)->Status, EDispatcherStatus::Free);
    }
}

// The claim has no time of its own to settle trips by. One that ended a moment ago by the server's clock may still be
// under way by the client's, whose timer ends it up to a second later, so the answer leaves it to the client and the
// next record's time settles it here. Only a trip to one of the season's contracts ends with the claim.
TEST(LeagueSeasonEnd, TheClaimLeavesATripThatHasJustEndedToTheClientsClock) {
    Testing::CStoredPlayer player = PlayerFinishing(ELeague::Silver1, 5);
    const int64_t end = player.State()->League->LeagueEndTime;
    const std::string contractId = "casual-just-delivered";
    player.Edit([&](CTransportUserInfoDto& state) {
        std::erase_if(*state.Dispatchers, [](const CDispatcherItemDto& d) { return d.Id == EDispatcher::Peter; });
        state.Dispatchers->push_back({.Id = EDispatcher::Peter,
                                      .Status = EDispatcherStatus::GoForContract,
                                      .Material = EMaterialId::Coal,
                                      .Vehicle = state.Vehicles->Vehicles.front().Id,
                                      .TransportedMaterialAmount = 6,
                                      .ContractId = contractId,
                                      .StartTime = end - 600,
                                      .CompletionTime = end + 9,
                                      .ExpirationTime = CDispatchTrips::Forever});
        state.Contracts->Contracts.push_back({.Id = contractId,
                                              .Type = EContractType::Casual,
                                              .MaterialToTransport = EMaterialId::Coal,
                                              .InitialMaterialAmount = 20,
                                              .RemainingMaterialAmount = 14,
                                              .TravelTime = 600});
    });
    player.now = end + 10;
    const CHitClaimLeagueRewardResponse claimed = player.Send(CHitClaimLeagueRewardRequest{});
    ASSERT_EQ(claimed.Error, EErrorState::Ok);
    ASSERT_TRUE(claimed.ModifiedData);
    EXPECT_FALSE(std::ranges::any_of(claimed.ModifiedData->Dispatchers.Collection,
                                     [](const CDispatcherItemDto& d) { return d.Id == EDispatcher::Peter; }))
        << "the answer shows no change of the trip";
    EXPECT_EQ(Held(*player.State(), EDispatcher::Peter)->Status, EDispatcherStatus::GoForContract);
}

/// The player's place in the group as the server keeps it, from 1.
int OwnPlace(const CTransportUserInfoDto& state) {
    std::vector<CCompetitionPlayerDto> players = state.League->Players.value();
    SortCompetitors(players);
    return static_cast<int>(std::ranges::find(players, state.Profile->PublicUid, &CCompetitionPlayerDto::PublicUid) -
                            players.begin()) +
           1;
}

/// A stored player made from a preset, at the presets' own clock, with the public id `publicUid` if it has one.
Testing::CStoredPlayer FromPreset(std::string_view name, std::string_view publicUid) {
    return Testing::CStoredPlayer(start, [name, publicUid](CTransportUserInfoDto& state) {
        const SPlayer own{.id = 1,
                          .publicUid = publicUid.empty() ? state.Profile->PublicUid : std::string(publicUid),
                          .created = start};
        const auto preset = CPlayerPresets::Make(name, own, 0, start);
        ASSERT_NE(preset, nullptr);
        state = *preset;
    });
}

// The public id draws the group. Besides a new account's own, ids whose groups once left the places to a tie or to a
// rival's next action: level rivals around the seventh place, around the fourth, and around the third at the lock;
// rivals one point apart there; a rival who passes the fourth place within the minute before the collect.
TEST(LeaguePresets, StandAtThePlacesThatTheirJourneysPlay) {
    for (const std::string_view publicUid :
         {"", "2dff5776-d703-4b71-8f17-93ed68ab0ccb", "6e3b4fd1-e310-4e29-89f2-82f93c6a3a9b",
          "5f2a311e-fed3-407a-8555-6db76e6265f5", "843e4ac6-1728-4329-a87f-741f41c4901f",
          "7755cb54-afb7-4802-972e-b1770c51a26f"}) {
        SCOPED_TRACE(publicUid);
        // Seventh, and fourth once the delivered league contract is collected.
        Testing::CStoredPlayer rankUp = FromPreset("league-rank-up", publicUid);
        const auto before = rankUp.State();
        ASSERT_EQ(before->League->CurrentLeague, ELeague::Wood1);
        EXPECT_EQ(OwnPlace(*before), 7);
        const auto contract =
            std::ranges::find(before->Contracts->Contracts, EContractType::League, &CContractItemDto::Type);
        ASSERT_NE(contract, before->Contracts->Contracts.end());
        EXPECT_EQ(contract->RemainingMaterialAmount, 0);
        rankUp.now += 60;
        ASSERT_EQ(rankUp.Send(CHitCollectContractRequest{.ContractId = contract->Id}).Error, EErrorState::Ok);
        EXPECT_EQ(OwnPlace(*rankUp.State()), 4);

        // Third at the lock, and so promoted; without a point in a silver league, so among the last six (a rival who
        // gave up may stand below), and demoted.
        struct SAtLock {
            std::string_view preset;
            ELeague league;
            int leastPlace;
            int mostPlace;
            ELeague next;
        };
        for (const SAtLock& atLock : {SAtLock{"league-top", ELeague::Wood1, 3, 3, ELeague::Wood2},
                                      SAtLock{"league-bottom", ELeague::Silver1, 15, 20, ELeague::Bronze3}}) {
            SCOPED_TRACE(atLock.preset);
            Testing::CStoredPlayer player = FromPreset(atLock.preset, publicUid);
            const auto state = player.State();
            ASSERT_EQ(state->League->CurrentLeague, atLock.league);
            player.now = state->League->LeagueEndTime + 1;
            const CHitGetLeagueResultsResponse results = player.Send(CHitGetLeagueResultsRequest{});
            ASSERT_EQ(results.Error, EErrorState::Ok);
            const int place = static_cast<int>(std::ranges::find(results.FinalStandings, state->Profile->PublicUid,
                                                                 &CCompetitionPlayerDto::PublicUid) -
                                               results.FinalStandings.begin()) +
                              1;
            EXPECT_GE(place, atLock.leastPlace);
            EXPECT_LE(place, atLock.mostPlace);
            ASSERT_EQ(player.Send(CHitClaimLeagueRewardRequest{}).Error, EErrorState::Ok);
            EXPECT_EQ(player.State()->League->CurrentLeague, atLock.next);
        }
    }
}

}  // namespace
}  // namespace LocalServer
