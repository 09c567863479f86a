/// The server's side of the hyperloop: its tasks, drawn from the tables for the player's level, and the two requests
/// that activate it and dispatch or release the train.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace LocalServer {

class CHyperloop {
public:
    /// Gives a player who has reached the hyperloop's level a current and a next task, if they lack them.
    static void EnsureTasks(CTransportUserInfoDto& state);
};

}  // namespace LocalServer
