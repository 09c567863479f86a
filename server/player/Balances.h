/// A player's balance of each currency, read and set on the stored state itself. The state holds a currency from its
/// first gain on; one that it does not hold, and every currency of a state that holds none, stands at 0.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace LocalServer {

/// 0 for a currency the player has never had.
int Balance(const CTransportUserInfoDto& state, ECurrency currency);
/// A currency the player has never had is added at the end, unless `value` is 0: it stands at 0 already.
void SetBalance(CTransportUserInfoDto& state, ECurrency currency, int value);

}  // namespace LocalServer
