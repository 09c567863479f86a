/// Two players of one server: every id that one player's requests name is looked up in that player's own state, so
/// that the ids of the other's contracts, rewards, offers, buildings and challenges are refused and neither stored
/// player changes.
#include "platform/base/Json.h"
#include "server/player/CPlayerStates.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/Account.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/protocol/messages/Contracts.h"
#include "serverdata/protocol/messages/League.h"
#include "serverdata/protocol/messages/Rewards.h"
#include "serverdata/protocol/messages/Shop.h"
#include "serverdata/protocol/messages/Vehicles.h"
#include "tests/server/CServerOnThread.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace LocalServer {
namespace {

// Two devices sign in to one running server, the first player is given things with known ids
// straight in the database, and the second then sends requests that name them. A refusal is judged
// by the answer's error and by both stored players, whose JSON must equal the text taken before
// the first cheat. Requests go through the server with the token from `Connect`, while edits and
// reads open the server's database file by themselves. The order matters: connect both, edit both,
// take the JSON, then send.
class OtherPlayersIds : public testing::Test {
protected:
    struct SConnected {
        int64_t id = 0;
        std::string publicUid;
        std::string token;
    };

    OtherPlayersIds() { server.Start({.dataDir = folder / "data", .timeoutInSecs = 10}); }

    SConnected Connect(std::string device) {
        // The answer stays in a local because `connected` below refers to the response reached
        // through it.
        const auto answer = server->Answer(*MakeHit(CHitConnectRequest{.ConnectionData = {.DeviceId = device}}));
        const auto& connected = *answer->As<CHitConnectResponse>();
        // The profile carries the player id as text, while the stored states are looked up by
        // number.
        return {.id = std::stoll(connected.UserInfo->Profile->PlayerId),
                .publicUid = connected.UserInfo->Profile->PublicUid,
                .token = connected.CommunicationToken};
    }

    // Each call opens the file anew, so a read does not lean on anything that the running server
    // holds in memory.
    CDatabase Database() const { return CDatabase(folder / "data" / CServer::databaseName); }
    std::shared_ptr<CTransportUserInfoDto> Stored(const SConnected& player) {
        CDatabase database = Database();
        return CPlayerStates(database).Find(player.id);
    }
    // The whole state as text, so a change in any field written to JSON shows up. The player must
    // already be stored, since the result of `Find` is dereferenced.
    std::string Json(const SConnected& player) { return Platform::ToJson(*Stored(player)); }
    // Loads the whole state, changes it and saves it whole. Anything the server stored between the
    // two steps would be overwritten, so call it only while no request is under way.
    void Edit(const SConnected& player, const std::function<void(CTransportUserInfoDto&)>& change) {
        CDatabase database = Database();
        const auto state = CPlayerStates(database).Find(player.id);
        change(*state);
        CPlayerStates(database).Save(player.id, *state);
    }

    template <class Request>
    typename Request::Response Send(const SConnected& player, Request request) {
        // Token and time are overwritten here, so the sender is always `player`, whatever the
        // request names, and a refusal cannot come from a stale time set by the caller.
        request.CommunicationToken = player.token;
        request.ClientTime = CServerData::UnixTimestamp();
        // Returned by value, because the answer that holds the response is gone after this
        // statement.
        return *server->Answer(*MakeHit(std::move(request)))->template As<typename Request::Response>();
    }

    ::Testing::TemporaryFolder folder;
    // Declared after the folder, so it is destroyed before the folder that holds its data.
    CServerOnThread server;
};

TEST_F(OtherPlayersIds, AreRefusedAndNeitherPlayerChanges) {
    const SConnected owner = Connect("owner's phone");
    const SConnected other = Connect("other phone");
    // If both devices led to one player, the requests below would name the sender's own things and
    // prove nothing.
    ASSERT_NE(owner.id, other.id);
    const int64_t now = CServerData::UnixTimestamp();
    // The owner holds a delivered contract, a message, a revealed crate and a dynamic one behind it, an offerwall
    // reward, a revealed daily building and a finished challenge; the other holds gold and coins to pay with.
    Edit(owner, [&](CTransportUserInfoDto& state) {
        // A copy of a contract the server made keeps its other fields plausible. With no material
        // remaining it counts as delivered, so being unfinished cannot be the reason for a
        // refusal.
        CContractItemDto delivered = state.Contracts->Contracts.front();
        delivered.Id = "owner-contract";
        delivered.Type = EContractType::Casual;
        delivered.RemainingMaterialAmount = 0;
        state.Contracts->Contracts.push_back(delivered);
        state.MessagesData->Messages.push_back(
            {.Guid = "owner-message",
             .Reward = std::make_shared<CMessageRewardDto>(CMessageRewardDto{{{ECurrency::HardCurrency, 500}}})});
        // The revealed reward and the first entry of the queue carry the same guid, so the two
        // parts of the state agree.
        auto revealed = std::make_shared<CPlayerQueuedRewardDto>();
        revealed->Guid = "owner-reward";
        revealed->CurrencyRewards = {{ECurrency::HardCurrency, 500}};
        state.QueuedReward->QueuedReward = revealed;
        state.QueuedReward->RewardsInQueue = {"owner-reward"};
        state.QueuedReward->DynamicRewardsInQueue = {{.SourceReward = ERewardId::VehicleBox, .Guid = "owner-dynamic"}};
        state.OfferWall->Rewards = {{.Reward = 500, .EventId = "owner-wall"}};
        state.DailyBuildings->DailyBuildings = {{.Guid = "owner-offer",
                                                 .BuildingId = ECityBuildingId::ToyStore,
                                                 .RemainingCount = 1,
                                                 .DealRevealed = true}};
        // One progress point of one needed: the challenge is finished, and only its owner is wrong
        // for the claim.
        state.Challenges->ActiveChallenges.push_back({.Id = EChallengeId::WatchAd,
                                                      .Type = EChallengeType::Daily,
                                                      .Guid = "owner-challenge",
                                                      .ProgressPoints = 1,
                                                      .TargetProgressPoints = 1,
                                                      .Rewards = {{ECurrency::HardCurrency, 500}}});
    });
    // The wallet is replaced by 10,000 hard and 1,000,000 soft currency, so the paid requests
    // below, such as the discard or the quick upgrade, are not refused for want of money.
    Edit(other, [](CTransportUserInfoDto& state) {
        state.Currencies = {{ECurrency::HardCurrency, 10'000}, {ECurrency::SoftCurrency, 1'000'000}};
    });
    // Both states are read after the edits, to pick a building and a daily deal whose ids the
    // server gave out itself.
    const auto owned = Stored(owner);
    const auto others = Stored(other);
    const int building = owned->City->Buildings.front().BuildingId;
    const std::string deal = owned->DailyDeals->DailyDeals.front().Guid;
    // The other player must not hold the same building id or deal guid by chance, or the request
    // would be about the sender's own and could rightly succeed.
    ASSERT_EQ(std::ranges::count(others->City->Buildings, building, &CPlayerDataBuildingDto::BuildingId), 0);
    ASSERT_EQ(std::ranges::count(others->DailyDeals->DailyDeals, deal, &CDailyDealDto::Guid), 0);

    const auto daily = [&] {
        CHitDailyDealClaimRequest request;
        request.Guid = deal;
        request.RequestSendTime = now;
        return Send(other, request).Error;
    };
    // The kind is the one that the owner's offer holds, so the request fits the offer it names.
    const auto offer = [&] {
        CHitClaimDailyBuildingRequest request;
        request.Id = ECityBuildingId::ToyStore;
        request.Position = {30, 30};
        request.Variant = ECityBuildingVariant::A;
        request.Guid = 7;
        request.DealGuid = "owner-offer";
        return Send(other, request).Error;
    };
    // Nothing is sent while the table is built: each entry is called in the loop below, after the
    // JSON of both players has been taken.
    const std::pair<std::string_view, std::function<EErrorState()>> cheats[] = {
        {"collecting the owner's contract",
         [&] { return Send(other, CHitCollectContractRequest{.ContractId = "owner-contract"}).Error; }},
        {"discarding the owner's contract",
         [&] {
             return Send(other, CHitDiscardContractRequest{.ContractId = "owner-contract", .UseHardCurrency = true})
                 .Error;
         }},
        {"the owner's message",
         [&] { return Send(other, CHitClaimMessagesRequest{.MessageId = "owner-message"}).Error; }},
        {"the owner's revealed crate",
         [&] { return Send(other, CRewardSeenRequest{.RewardGuid = "owner-reward"}).Error; }},
        {"the owner's dynamic crate",
         [&] {
             return Send(other,
                         CHitClaimDynamicRewardRequest{.RewardGuid = "owner-dynamic", .Region = ERegion::Region1})
                 .Error;
         }},
        {"the owner's offerwall reward",
         [&] { return Send(other, CHitOfferWallClaimRequest{.EventId = "owner-wall"}).Error; }},
        {"the owner's daily deal", daily},
        {"the owner's daily building", offer},
        {"revealing the owner's daily building",
         [&] { return Send(other, CHitRevealDailyBuildingRequest{.DealGuid = "owner-offer"}).Error; }},
        {"the owner's challenge", [&] { return Send(other, CClaimChallengeRequest{.Guid = "owner-challenge"}).Error; }},
        {"upgrading the owner's building",
         [&] { return Send(other, CUpgradeBuildingRequest{.BuildingGuid = building, .IsQuickUpgrade = true}).Error; }},
        {"stashing the owner's building",
         [&] { return Send(other, CMoveBuildingToStashRequest{.Guid = building}).Error; }},
        {"a merge in the owner's building",
         [&] {
             return Send(other, CHitClaimEvolutionItemMergeRequest{.BuildingId = building, .IsSpeedup = true}).Error;
         }},
    };
    // One pair of texts serves the whole table, as no entry may change anything. If one does, the
    // entries after it fail as well, so look at the first failure.
    const std::string ownerBefore = Json(owner);
    const std::string otherBefore = Json(other);
    for (const auto& [what, send] : cheats) {
        SCOPED_TRACE(what);
        EXPECT_NE(send(), EErrorState::Ok);
        // Compared inside `EXPECT_TRUE`, so a failure prints the short message and not two whole
        // states.
        EXPECT_TRUE(Json(owner) == ownerBefore) << "the owner's stored player changed";
        EXPECT_TRUE(Json(other) == otherBefore) << "the other's stored player changed";
    }
    // Another group's company has no detail to give.
    EXPECT_FALSE(Send(other, CHitGetLeaguePlayerDetailRequest{.PlayerPublicUid = owner.publicUid}).PlayerDetail);
    // The ids are real: the owner's own message pays.
    EXPECT_EQ(Send(owner, CHitClaimMessagesRequest{.MessageId = "owner-message"}).Error, EErrorState::Ok);
}

}  // namespace
}  // namespace LocalServer
