/*
 * Registers each response and request that Profile.h declares, at namespace scope in this one
 * source file, so including the header elsewhere does not register them again.
 */
#include "serverdata/protocol/messages/Profile.h"

#include "serverdata/protocol/HitRegistration.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace ServerData {

REGISTER_HIT(CHitChangeCompanyNameResponse);
REGISTER_HIT(CHitChangeCompanyNameRequest);
REGISTER_HIT(CHitChangeCompanyIconResponse);
REGISTER_HIT(CHitChangeCompanyIconRequest);
REGISTER_HIT(CHitSetCustomPlayerDataResponse);
REGISTER_HIT(CHitSetCustomPlayerDataRequest);
REGISTER_HIT(CHitClaimLevelResponse);
REGISTER_HIT(CHitClaimLevelRequest);

}  // namespace ServerData
