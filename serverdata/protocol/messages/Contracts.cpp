/*
 * Registers the contract and story-task messages with the protocol: five requests with their
 * responses, and one response without a request.
 */
#include "serverdata/protocol/messages/Contracts.h"

#include "serverdata/protocol/HitRegistration.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace ServerData {

REGISTER_HIT(CHitCollectContractResponse);
REGISTER_HIT(CHitCollectContractRequest);
REGISTER_HIT(CHitDiscardContractResponse);
REGISTER_HIT(CHitDiscardContractRequest);
REGISTER_HIT(CHitContractsSeenResponse);
REGISTER_HIT(CHitContractsSeenRequest);
REGISTER_HIT(CHitContractsSeenIntroResponse);
REGISTER_HIT(CHitContractsSeenIntroRequest);
REGISTER_HIT(CHitClaimStoryProgressionTaskResponse);
REGISTER_HIT(CHitClaimStoryProgressionTaskRequest);
// Stands alone because the header defines no request for it; the client still has to be able to
// read it.
REGISTER_HIT(CHitActivateContractResponse);

}  // namespace ServerData
