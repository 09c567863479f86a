/// The debug switches of a connect, which a server honours only when it runs for development. A connect that asks for
/// one elsewhere is refused with `InvalidServiceValidation`, as the debug requests are.
#pragma once

#include "server/CHitHandlers.h"
#include "serverdata/protocol/dto/Connection.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <chrono>

namespace LocalServer {

class CDebugSwitches {
public:
    /// The longest wait that a connect may ask for before its answer; the server answers the others meanwhile.
    static constexpr std::chrono::milliseconds longestDelay{5000};
    /// What `LikeABoss` tops each currency up to.
    static constexpr int bossAmount = 1'000'000;

    /// Whether this server takes the switches that `data` sets: only when developing, and a delay within bounds.
    static bool AreAllowed(const CRequestContext& context, const CConnectionDataDto& data);
    /// Applies the switches to the state of `player`, which is stored again when they change it; `isNew` when the
    /// connect has just made it. Sets the context's answer delay.
    static void Apply(CRequestContext& context, int64_t player, CTransportUserInfoDto& state,
                      const CConnectionDataDto& data, bool isNew);
};

}  // namespace LocalServer
