/// The public profile of a company on a league's or an event's board. The player's own is the true one; a simulated
/// rival's is drawn from its id, so that it reads the same each time and fits the player's own stage of the game.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <memory>
#include <string>

namespace LocalServer {

/// Null for an id that is neither the player's nor one of `board`'s. `ownCountry` is the country that the player's
/// device last reported, which the player's own detail carries.
std::shared_ptr<CCompetitionPlayerDetailDto> CompetitorDetail(const CTransportUserInfoDto& state,
                                                              const std::vector<CCompetitionPlayerDto>& board,
                                                              const std::string& publicUid, int64_t now,
                                                              const std::string& ownCountry);

}  // namespace LocalServer
