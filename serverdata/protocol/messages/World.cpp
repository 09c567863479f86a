/*
 * Registers each response and request of World.h at namespace scope, with no function to call; the
 * waste dump's response goes by its type name here, so the odd spelling of its id does not show.
 */
#include "serverdata/protocol/messages/World.h"

#include "serverdata/protocol/HitRegistration.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace ServerData {

REGISTER_HIT(CHitClaimWasteContainerResponse);
REGISTER_HIT(CHitClaimWasteContainerRequest);
REGISTER_HIT(CHitClaimWasteDumpResponse);
REGISTER_HIT(CHitClaimWasteDumpRequest);
REGISTER_HIT(CHitContainerMenuOpenResponse);
REGISTER_HIT(CHitContainerMenuOpenRequest);
REGISTER_HIT(CHitActivateHyperloopResponse);
REGISTER_HIT(CHitActivateHyperloopRequest);
REGISTER_HIT(CHitClaimHyperloopResponse);
REGISTER_HIT(CHitClaimHyperloopRequest);
REGISTER_HIT(CHitRegionSeenResponse);
REGISTER_HIT(CHitRegionSeenRequest);

}  // namespace ServerData
