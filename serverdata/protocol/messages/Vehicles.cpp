/*
 * Registers each response and request of Vehicles.h, for upgrades, repairs, evolution and the two
 * steps of a merge; a message added to the header needs its pair of lines here as well.
 */
#include "serverdata/protocol/messages/Vehicles.h"

#include "serverdata/protocol/HitRegistration.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace ServerData {

REGISTER_HIT(CHitVehicleUpgradeResponse);
REGISTER_HIT(CHitVehicleUpgradeRequest);
REGISTER_HIT(CHitRepairVehicleResponse);
REGISTER_HIT(CHitRepairVehicleRequest);
REGISTER_HIT(CHitEvolveVehicleResponse);
REGISTER_HIT(CHitEvolveVehicleRequest);
REGISTER_HIT(CHitStartEvolutionItemMergeResponse);
REGISTER_HIT(CHitStartEvolutionItemMergeRequest);
REGISTER_HIT(CHitClaimEvolutionItemMergeResponse);
REGISTER_HIT(CHitClaimEvolutionItemMergeRequest);

}  // namespace ServerData
