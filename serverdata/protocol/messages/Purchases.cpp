/*
 * Registers the purchase and refund messages of Purchases.h; the refund query's types say `Iaps`,
 * whereas their ids in EHit are spelt `GetIpsToRefund`.
 */
#include "serverdata/protocol/messages/Purchases.h"

#include "serverdata/protocol/HitRegistration.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace ServerData {

REGISTER_HIT(CValidatePurchaseResponse);
REGISTER_HIT(CValidatePurchaseRequest);
REGISTER_HIT(CHitGetIapsToRefundResponse);
REGISTER_HIT(CHitGetIapsToRefundRequest);
REGISTER_HIT(CHitConfirmIapRefundResponse);
REGISTER_HIT(CHitConfirmIapRefundRequest);

}  // namespace ServerData
