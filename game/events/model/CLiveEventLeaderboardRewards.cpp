/*
 * Builds the rows of the running event's reward tiers, finds the player's row and claims its
 * rewards. Claim uses the other methods in turn: it tests the offer, takes the rows, marks the
 * reward claimed, adds the currencies due at once and sends the request, whose answer goes to the
 * queued rewards. No state is kept here; the claimed mark lives in the events' manager that the
 * caller passes in.
 */
#include "game/events/model/CLiveEventLeaderboardRewards.h"

#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CServerHits.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLiveEventBase.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/protocol/messages/LiveEvents.h"

namespace Brinmoor {

using ServerData::ERewardId;

SLiveEventLeaderboardRewards CLiveEventLeaderboardRewards::Tiers(const CPlayerDataLiveEventsManager& events) {
    SLiveEventLeaderboardRewards rows;
    const ServerData::CConfigStaticLiveEventBase* config = events.CurrentEventConfig();
    if (!config)
        return rows;
    const int own = events.GetMyPositionInLeaderboard();
    const auto& tiers = config->LeaderboardRewards;
    for (size_t i = 0; i < tiers.size(); ++i) {
        const bool mine = own >= 0 && tiers[i].ContainsTier(own);
        // The first tier that holds the place wins, so at most one row is the player's even if
        // tiers overlap. With tiers 0-0, 1-4 and 5-9 and place 3, the row is 1.
        if (mine && rows.myIndex < 0)
            rows.myIndex = static_cast<int>(i);
        rows.tiers.push_back({.LowestTier = tiers[i].MinTier,
                              .HighestTier = tiers[i].MaxTier,
                              .ThisIsMe = mine && rows.myIndex == static_cast<int>(i),
                              .IsLast = i + 1 == tiers.size(),
                              .Rewards = tiers[i].Rewards});
    }
    return rows;
}

float CLiveEventLeaderboardRewards::ScrollPosition(int myIndex, int rows) {
    if (myIndex < 0 || rows <= 1)
        return 1;
    // With 5 rows, row 1 gives 1 - 1/4 = 0.75 and row 4 gives 0, the bottom. The casts keep the
    // division from truncating, and the test above keeps the divisor from being 0.
    return 1 - static_cast<float>(myIndex) / static_cast<float>(rows - 1);
}

bool CLiveEventLeaderboardRewards::IsClaimOffered(const CPlayerDataLiveEventsManager& events) {
    return events.HasEvent() && events.IsLocked() && !events.IsExpired() && events.GetMyPositionInLeaderboard() >= 0 &&
           !events.LeaderboardRewardClaimed();
}

std::vector<ServerData::SCurrency> CLiveEventLeaderboardRewards::CurrenciesPaidAtOnce(ERewardId reward,
                                                                                      ServerData::ERegion region) {
    std::vector<ServerData::SCurrency> paid;
    const ServerData::CConfigStaticRewards& rewards = ServerData::CConfigStatic::Rewards();
    // The reward must be defined before it is looked up. The cast gives null for another kind of
    // reward, which then ends as an empty list.
    const auto* constant =
        rewards.IsRewardDefined(reward) ? dynamic_cast<const ServerData::CRewardConstant*>(&rewards[reward]) : nullptr;
    // The server queues a reward of more than currencies whole, as it does a box.
    if (!constant || !constant->dispatchers.empty() || !constant->buildings.empty() || !constant->vehicles.empty() ||
        !constant->specialItems.empty() || !constant->frames.empty())
        return paid;
    for (const ServerData::SCurrencyReward& currency : constant->reward)
        if (const int amount = currency.GetCurrency(region, false).Value(); amount > 0)
            paid.push_back({currency.currency, amount});
    return paid;
}

ELeaderboardClaim CLiveEventLeaderboardRewards::Claim(const SPeers& peers,
                                                      const std::function<CParticleSource(ERewardId)>& sourceOf) {
    // Tested first, because IsClaimOffered is false for a claimed reward too and would turn this
    // answer into NotOffered.
    if (peers.events.LeaderboardRewardClaimed())
        return ELeaderboardClaim::AlreadyClaimed;
    if (!IsClaimOffered(peers.events))
        return ELeaderboardClaim::NotOffered;
    const SLiveEventLeaderboardRewards rows = Tiers(peers.events);
    // Marked before the request goes out, so a second call made while the answer is pending ends
    // at the first test.
    peers.events.OnLeaderboardRewardClaimed();
    // A place past the last tier earns nothing, but the claim still closes the board for the server.
    if (rows.myIndex >= 0)
        for (const ERewardId reward : rows.tiers[static_cast<size_t>(rows.myIndex)].Rewards)
            for (const ServerData::SCurrency& currency : CurrenciesPaidAtOnce(reward, peers.highestRegion))
                peers.currencies.AddCurrencyAmount(currency, sourceOf ? sourceOf(reward) : CParticleSource());
    // The answer may come after Claim has returned, when peers may be gone, so the callback refers
    // to the manager itself, which has to outlive the request.
    CPlayerDataQueuedRewardsManager& queued = peers.queuedRewards;
    // The queued rewards apply the answer's delta; applying it again would count it twice.
    peers.hits.Hit(ServerData::CClaimEventLeaderboardRewardRequest{}, false)
        .SuccessCallback({&queued,
                          [&queued](const ServerData::CClaimEventLeaderboardRewardResponse& response) {
                              queued.HandlePurchase(response, true);
                          }})
        .Go();
    return ELeaderboardClaim::Sent;
}

}  // namespace Brinmoor
