/// Contract trips end by the clock: a trip that has arrived has delivered, since its load was booked when it left,
/// and its dispatcher is free again. The handlers settle them at each record's time, and a connect settles them at
/// its own, so that the snapshot shows the trips that ended while the game was closed as over. A trip to a contract
/// that the player no longer holds is over whatever the clock says: the contract was collected, which only an ended
/// trip allows, and a clock set back since then would otherwise show the trip under way to a contract that is gone.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <vector>

namespace LocalServer {

/// Frees every dispatcher whose contract trip has ended by `at`, or whose contract is no longer held; the
/// dispatchers it freed.
std::vector<EDispatcher> SettleContractTrips(CTransportUserInfoDto& state, int64_t at);
/// Frees every dispatcher whose contract is no longer held, whatever the clock says; the dispatchers it freed. A
/// request without a record time of its own ends only those: a trip that has ended by the server's clock may still be
/// under way by the client's, whose timer ends it up to a second later, and the next record's time settles it.
std::vector<EDispatcher> EndTripsToContractsGone(CTransportUserInfoDto& state);

}  // namespace LocalServer
