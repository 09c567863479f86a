/*
 * Registers the live event messages with the protocol, four requests and their responses.
 * Unlocking a tier and claiming the leaderboard's reward add no fields to their requests, so there
 * the id carries the meaning.
 */
#include "serverdata/protocol/messages/LiveEvents.h"

#include "serverdata/protocol/HitRegistration.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace ServerData {

REGISTER_HIT(CHitClaimEventTransportPassResponse);
REGISTER_HIT(CHitClaimEventTransportPassRequest);
REGISTER_HIT(CHitEventPassUnlockTierResponse);
REGISTER_HIT(CHitEventPassUnlockTierRequest);
REGISTER_HIT(CClaimEventLeaderboardRewardResponse);
REGISTER_HIT(CClaimEventLeaderboardRewardRequest);
REGISTER_HIT(CHitGetLeaderboardPlayerDetailResponse);
REGISTER_HIT(CHitGetLeaderboardPlayerDetailRequest);

}  // namespace ServerData
