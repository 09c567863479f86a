/// The warehouse of a player's stored state: its size and what it holds. Collections check the room with it.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace LocalServer {

struct CWarehouse {
    /// The level's capacity, the last level's beyond the table, with the current league's bonus.
    static int Capacity(const CTransportUserInfoDto& state);
    /// All the stock, special items included.
    static int64_t Total(const CTransportUserInfoDto& state);
    /// Whether `amount` more fits.
    static bool HasRoomFor(const CTransportUserInfoDto& state, int64_t amount) {
        return Total(state) + amount <= Capacity(state);
    }
};

}  // namespace LocalServer
