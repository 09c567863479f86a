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

    /// Keeps the values that the server gives this player in place of the service's, each a number; they are
    /// apart from those that the client sends.
    static void SetOverrides(CDatabase& database, int64_t player, const CRemoteConfigDto& values);
    /// Those values, for the connect's answer.
    static CRemoteConfigDto Overrides(CDatabase& database, int64_t player);
};

}  // namespace LocalServer
