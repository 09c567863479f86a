/*
 * Registers the city messages with the protocol, one registration for each concrete request and
 * response struct of the header. The two build templates are not registered themselves, only what
 * is made from them: the plain build pair and the daily claim pair, each under `EHit` ids of its
 * own.
 */
#include "serverdata/protocol/messages/City.h"

#include "serverdata/protocol/HitRegistration.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace ServerData {

REGISTER_HIT(CHitClaimDailyBuildingResponse);
REGISTER_HIT(CHitClaimDailyBuildingRequest);
REGISTER_HIT(CMoveBuildingResponse);
REGISTER_HIT(CMoveBuildingRequest);
REGISTER_HIT(CUpgradeBuildingResponse);
REGISTER_HIT(CUpgradeBuildingRequest);
REGISTER_HIT(CHitClaimBuildingUpgradeResponse);
REGISTER_HIT(CHitClaimBuildingUpgradeRequest);
REGISTER_HIT(CSpeedupUpgradeBuildingResponse);
REGISTER_HIT(CSpeedupUpgradeBuildingRequest);
REGISTER_HIT(CMoveBuildingToStashResponse);
REGISTER_HIT(CMoveBuildingToStashRequest);
REGISTER_HIT(CMoveBuildingFromStashResponse);
REGISTER_HIT(CMoveBuildingFromStashRequest);
REGISTER_HIT(CSetBuildingTypeSeenResponse);
REGISTER_HIT(CSetBuildingTypeSeenRequest);
REGISTER_HIT(CHitCityRoadsChangeResponse);
REGISTER_HIT(CHitCityRoadsChangeRequest);
REGISTER_HIT(CHitBuyFreeLandResponse);
REGISTER_HIT(CHitBuyFreeLandRequest);
REGISTER_HIT(CHitCityHallClaimResponse);
REGISTER_HIT(CHitCityHallClaimRequest);
REGISTER_HIT(CHitHeadquartersSeenResponse);
REGISTER_HIT(CHitHeadquartersSeenRequest);
REGISTER_HIT(CHitRevealDailyBuildingResponse);
REGISTER_HIT(CHitRevealDailyBuildingRequest);
// These two names are aliases of template instances, not structs, so the macro has to be given
// something that works as a type name without `struct` in front.
REGISTER_HIT(CBuildBuildingResponse);
REGISTER_HIT(CBuildBuildingRequest);

}  // namespace ServerData
