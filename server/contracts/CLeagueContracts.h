/// The league contracts of a running league period: drawn for the free league places, paying league points until the
/// period locks, and the first of each day league coins besides. The server keeps the day's count of collected ones
/// beside the state.
#pragma once

#include "server/player/CPlayerSession.h"

#include <vector>

namespace LocalServer::LeagueContracts {

/// A league period runs for the player and has not locked by `at`: only then do its contracts take trips and pay.
[[nodiscard]] bool IsOpen(const CTransportUserInfoDto& state, int64_t at);
/// The new league contracts, also added to the held ones; none unless a league period runs and is not locked.
std::vector<CContractItemDto> Fill(CPlayerSession& session);
/// The held league contracts go, as when their period ends.
void Drop(CTransportUserInfoDto& state);
/// Pays a collected league contract's points and counts it for the day, with the league's changes in the delta.
/// False, changing nothing, when the period was locked at `at`: the client's time of the collect, which it judges by.
[[nodiscard]] bool Collected(CPlayerSession& session, const CContractItemDto& contract, int64_t at);

}  // namespace LocalServer::LeagueContracts
