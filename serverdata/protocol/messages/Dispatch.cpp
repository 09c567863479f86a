/*
 * Registers the dispatch messages with the protocol: the trips for material and to contracts, the
 * collecting, the speedup and the following of a vehicle, each as a response and its request.
 */
#include "serverdata/protocol/messages/Dispatch.h"

#include "serverdata/protocol/HitRegistration.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace ServerData {

REGISTER_HIT(CHitGoForMaterialResponse);
REGISTER_HIT(CHitGoForMaterialRequest);
REGISTER_HIT(CHitGoForContractResponse);
REGISTER_HIT(CHitGoForContractRequest);
REGISTER_HIT(CHitDispatcherCollectMaterialResponse);
REGISTER_HIT(CHitDispatcherCollectMaterialRequest);
REGISTER_HIT(CHitDispatcherSpeedupResponse);
REGISTER_HIT(CHitDispatcherSpeedupRequest);
REGISTER_HIT(CHitVehicleFollowResponse);
REGISTER_HIT(CHitVehicleFollowRequest);

}  // namespace ServerData
