/// What a claimed level brings besides its own reward: each feature that opens something at a level adds its part of
/// the claim from its own .cpp file, as handlers are added.
///
///     void OpenFactories(CPlayerSession& session, int level, CHitClaimLevelResponse& response) { ... }
///     REGISTER_LEVEL_CLAIM(OpenFactories);
#pragma once

#include "server/player/CPlayerSession.h"
#include "serverdata/protocol/messages/Profile.h"

#define REGISTER_LEVEL_CLAIM(function)                                                                                 \
    [[maybe_unused]] static const bool levelClaim##function = ::LocalServer::CLevelClaims::Register(function)

namespace LocalServer {

class CLevelClaims {
public:
    /// Called with the session of the claim, the level now claimed, and the response to fill.
    using Part = void (*)(CPlayerSession& session, int level, CHitClaimLevelResponse& response);

    static bool Register(Part part);
    /// Runs every feature's part, in the order in which they were registered.
    static void Apply(CPlayerSession& session, int level, CHitClaimLevelResponse& response);
};

}  // namespace LocalServer
