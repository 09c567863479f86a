/*
 * Registers each response and request of Rewards.h, a response ahead of its request; a new message
 * there needs its own pair of lines here, whether or not its type has the `CHit` prefix.
 */
#include "serverdata/protocol/messages/Rewards.h"

#include "serverdata/protocol/HitRegistration.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace ServerData {

REGISTER_HIT(CRewardSeenResponse);
REGISTER_HIT(CRewardSeenRequest);
REGISTER_HIT(CClaimQueuedRewardResponse);
REGISTER_HIT(CClaimQueuedRewardRequest);
REGISTER_HIT(CHitClaimDynamicRewardResponse);
REGISTER_HIT(CHitClaimDynamicRewardRequest);
REGISTER_HIT(CHitBuySpecialItemForAdResponse);
REGISTER_HIT(CHitBuySpecialItemForAdRequest);
REGISTER_HIT(CClaimScrewBoxResponse);
REGISTER_HIT(CClaimScrewBoxRequest);
REGISTER_HIT(CHitClaimSpecialRewardPackResponse);
REGISTER_HIT(CHitClaimSpecialRewardPackRequest);

}  // namespace ServerData
