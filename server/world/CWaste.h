/// The server's side of the waste on the maps: each day's list of dump rewards and queue of containers, drawn from
/// the tables for the player's level and region, and the two claims that take them in order.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace LocalServer {

class CWaste {
public:
    /// Containers queued at the start of a day, so that the spawner can show as many at once as it may; each claim
    /// queues one more until the day's number is reached.
    static constexpr int ContainersQueuedAtStart = 5;

    /// The day's dump rewards and first containers, in place of any before. Draws from the current source.
    static void NewDay(CTransportUserInfoDto& state);
    /// Only the dumps, or only the containers, of the day.
    static void DrawDumps(CTransportUserInfoDto& state);
    static void DrawContainers(CTransportUserInfoDto& state);
};

}  // namespace LocalServer
