/*
 * Registers the messages of the transport pass, the daily reward and the lucky wheel with the
 * protocol. Each of the five responses is followed by the request whose answer type it is.
 */
#include "serverdata/protocol/messages/Pass.h"

#include "serverdata/protocol/HitRegistration.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace ServerData {

REGISTER_HIT(CTransportPassUnlockTierResponse);
REGISTER_HIT(CTransportPassUnlockTierRequest);
REGISTER_HIT(CClaimTransportPassRewardResponse);
REGISTER_HIT(CClaimTransportPassRewardRequest);
REGISTER_HIT(CHitSetTransportPassTutorialStateResponse);
REGISTER_HIT(CHitSetTransportPassTutorialStateRequest);
REGISTER_HIT(CClaimDailyRewardResponse);
REGISTER_HIT(CClaimDailyRewardRequest);
REGISTER_HIT(CClaimLuckyWheelResponse);
REGISTER_HIT(CClaimLuckyWheelRequest);

}  // namespace ServerData
