/// The remote-configuration values that the client sent when it last connected, for the rules where the server must
/// decide as the client does. Kept with the player's counters, as numbers.
#pragma once

#include "server/CDatabase.h"
#include "serverdata/protocol/dto/Connection.h"

#include <cstdint>

namespace LocalServer {

class CRemoteConfigValues {
public:
    /// Keeps each value sent, in place of the one before; a value that is no number is kept as none.
    static void Remember(CDatabase& database, int64_t player, const CRemoteConfigDto& sent);
    /// The value as a number, as the client reads it; none when it was never sent or is no number.
    static std::optional<int32_t> Get(CDatabase& database, int64_t player, ERemoteConfigKey key);
};

}  // namespace LocalServer
