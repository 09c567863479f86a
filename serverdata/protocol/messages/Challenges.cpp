/*
 * Registers the messages for challenges, the inbox, the prompts and postal packages, each response
 * next to its request. A new message type needs a line of its own here.
 */
#include "serverdata/protocol/messages/Challenges.h"

#include "serverdata/protocol/HitRegistration.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace ServerData {

REGISTER_HIT(CClaimChallengeResponse);
REGISTER_HIT(CClaimChallengeRequest);
REGISTER_HIT(CHitDiscardChallengeResponse);
REGISTER_HIT(CHitDiscardChallengeRequest);
REGISTER_HIT(CHitClaimMessagesResponse);
REGISTER_HIT(CHitClaimMessagesRequest);
REGISTER_HIT(CHitClaimCommunityNewsResponse);
REGISTER_HIT(CHitClaimCommunityNewsRequest);
REGISTER_HIT(CHitSignInRewardResponse);
REGISTER_HIT(CHitSignInRewardRequest);
REGISTER_HIT(CHitSignInRewardSeenAtResponse);
REGISTER_HIT(CHitSignInRewardSeenAtRequest);
REGISTER_HIT(CHitSetRateUsSeenResponse);
REGISTER_HIT(CHitSetRateUsSeenRequest);
REGISTER_HIT(CHitSetRateUsShownAtResponse);
REGISTER_HIT(CHitSetRateUsShownAtRequest);
REGISTER_HIT(CHitClaimPostalPackagesResponse);
// `MergeHits` appends the later request's records to this one's: 2 records merged with 3 give 5,
// the earlier ones first.
REGISTER_HIT(CHitClaimPostalPackagesRequest);

}  // namespace ServerData
