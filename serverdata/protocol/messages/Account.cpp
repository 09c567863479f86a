/*
 * Registers the account messages, requests and responses alike, with one `REGISTER_HIT` for each
 * type. `Account.h` only declares the snapshot and complement types that its responses point to;
 * `UserInfo.h` supplies their definitions here.
 */
#include "serverdata/protocol/messages/Account.h"

#include "serverdata/protocol/HitRegistration.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace ServerData {

REGISTER_HIT(CHitConnectRequest);
REGISTER_HIT(CHitConnectResponse);
REGISTER_HIT(CRefreshTokenRequest);
REGISTER_HIT(CRefreshTokenResponse);
REGISTER_HIT(CHitServiceMigrationInfoRequest);
REGISTER_HIT(CHitServiceMigrationInfoResponse);
REGISTER_HIT(CHitServiceMigrationRequest);
REGISTER_HIT(CHitServiceMigrationResponse);
REGISTER_HIT(CHitDeleteAccountRequest);
REGISTER_HIT(CHitDeleteAccountResponse);
REGISTER_HIT(CHitGetUserInfoComplementRequest);
REGISTER_HIT(CHitGetUserInfoComplementResponse);
// This response and the next have no request type of their own.
REGISTER_HIT(CBanResponse);
REGISTER_HIT(CHitBadGameVersionResponse);
REGISTER_HIT(CHitPlayerDeleteRequest);
REGISTER_HIT(CHitPlayerDeleteResponse);
REGISTER_HIT(CHitFakeAddXpRequest);
REGISTER_HIT(CHitFakeAddXpResponse);
REGISTER_HIT(CHitCreatePresetRequest);
REGISTER_HIT(CHitCreatePresetResponse);
// Registered without a partner, since it names the base `CHitResponseBase` as its response.
REGISTER_HIT(CHitInternalErrorRequest);
REGISTER_HIT(CHitValidateDbRequest);
REGISTER_HIT(CHitValidateDbResponse);

}  // namespace ServerData
