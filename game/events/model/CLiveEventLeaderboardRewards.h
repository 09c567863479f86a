/// The rewards of the live event's board: one row per tier of places with its rewards, the row that holds the
/// player's place, and the claim of that row's rewards, once, between the event's lock and its end. The rewards menu
/// shows the rows and calls the claim; so do tests and the play bot.
#pragma once

#include "game/core/model/CPlayerDataCurrencies.h"
#include "serverdata/config/ids/Rewards.h"

#include <functional>
#include <vector>

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataLiveEventsManager;
class CPlayerDataQueuedRewardsManager;
class CServerHits;

/// One tier of the board's rewards, by places counted from 0, both ends included.
struct CLiveEventLeaderboardRewardItemData {
    int LowestTier = 0;
    int HighestTier = 0;
    bool ThisIsMe = false;
    bool IsLast = false;
    std::vector<ServerData::ERewardId> Rewards;
};

struct SLiveEventLeaderboardRewards {
    std::vector<CLiveEventLeaderboardRewardItemData> tiers;
    /// The row of the player's place; -1 when the player is not on the board or past its last tier.
    int myIndex = -1;
};

enum class ELeaderboardClaim { Sent, AlreadyClaimed, NotOffered };

class CLiveEventLeaderboardRewards {
public:
    /// The rows of the running event; none without one.
    static SLiveEventLeaderboardRewards Tiers(const CPlayerDataLiveEventsManager& events);
    /// The list's vertical position that shows the row: 1 is the top. At the top for no row of the player's, and for
    /// a list of one row.
    static float ScrollPosition(int myIndex, int rows);
    /// Whether the claim is offered to the player: the board has locked, the player is on it, its reward unclaimed.
    static bool IsClaimOffered(const CPlayerDataLiveEventsManager& events);

    struct SPeers {
        CPlayerDataLiveEventsManager& events;
        CPlayerDataCurrencyManager& currencies;
        CPlayerDataQueuedRewardsManager& queuedRewards;
        CServerHits& hits;
        ServerData::ERegion highestRegion{};
    };
    /// Claims the rewards of the player's row: marks the reward claimed, pays the currencies that the server pays
    /// at once (each flying from `sourceOf` its reward), and sends the claim, whose answer brings the boxes and the
    /// rest as queued rewards, with its delta applied once. A second claim sends nothing.
    static ELeaderboardClaim Claim(const SPeers& peers,
                                   const std::function<CParticleSource(ServerData::ERewardId)>& sourceOf = {});
    /// The currencies of a reward that the server credits at once; none for a box or a reward of more than
    /// currencies, which come as queued rewards.
    static std::vector<ServerData::SCurrency> CurrenciesPaidAtOnce(ServerData::ERewardId reward,
                                                                   ServerData::ERegion region);
};

}  // namespace Brinmoor
