/// What a player's devices are told of the player's sign-ins.
#pragma once

#include "server/CHitHandlers.h"
#include "serverdata/protocol/dto/SignIn.h"

#include <string_view>

namespace LocalServer {

/// A new login token of the player for the device, and a login token for each account that is linked to the player,
/// which the client keeps as the services it is signed in with.
CLoggedServicesDto LoggedServices(CRequestContext& context, int64_t player, std::string_view deviceId);

}  // namespace LocalServer
