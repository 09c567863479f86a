/*
 * Registers the league messages with the protocol, five requests and their responses. The claim
 * and the final standings have requests without listed fields; these are registered like the
 * others, because the id alone says what is asked.
 */
#include "serverdata/protocol/messages/League.h"

#include "serverdata/protocol/HitRegistration.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace ServerData {

REGISTER_HIT(CHitClaimLeagueRewardResponse);
REGISTER_HIT(CHitClaimLeagueRewardRequest);
REGISTER_HIT(CHitBuyFromLeagueShopResponse);
REGISTER_HIT(CHitBuyFromLeagueShopRequest);
REGISTER_HIT(CHitGetLeagueResultsResponse);
REGISTER_HIT(CHitGetLeagueResultsRequest);
REGISTER_HIT(CHitSetLeagueTutorialStateResponse);
REGISTER_HIT(CHitSetLeagueTutorialStateRequest);
REGISTER_HIT(CHitGetLeaguePlayerDetailResponse);
REGISTER_HIT(CHitGetLeaguePlayerDetailRequest);

}  // namespace ServerData
