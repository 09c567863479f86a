/// The state of each player as the server keeps it: one row per player in the server's database, holding the
/// snapshot that a connect answers with as JSON, written and read through the snapshot's field lists.
#pragma once

#include "server/CDatabase.h"
#include "server/CHitHandlers.h"
#include "serverdata/protocol/dto/Connection.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <memory>

namespace LocalServer {

class CPlayerStates {
public:
    /// Of the JSON in a row. A row of a later version is refused, since this server would drop what it does not know.
    static constexpr int stateVersion = 1;

    /// Makes the table when the database lacks it.
    explicit CPlayerStates(CDatabase& database) : database(database) {}

    /// Null when the player has none yet. Throws `CDatabaseError` for a row that cannot be read, which is left as it
    /// is; that player cannot connect, while the others play on.
    std::shared_ptr<CTransportUserInfoDto> Find(int64_t player);
    /// Without the two clock fields, which each answer sets anew.
    void Save(int64_t player, const CTransportUserInfoDto& state);
    /// The seed of the player's next request, which follows from the player and the requests before it.
    int32_t NextSeed(int64_t player);
    /// The seed that follows `draws` requests of `player`; that of 0 makes the player's first state.
    static int32_t SeedOf(int64_t player, int64_t draws);

private:
    CDatabase& database;
};

/// What a connect answers with: the stored state, or else a new player's, which is stored. With `develop`, a preset
/// that the connection data names makes the new state. Null, with a warning, for a preset that does not exist and
/// for a time zone that none is.
std::shared_ptr<CTransportUserInfoDto> PlayerStateOnConnect(CRequestContext& context, const SPlayer& player,
                                                            const CConnectionDataDto& data);

}  // namespace LocalServer
