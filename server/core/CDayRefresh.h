/// The player's new day, in the player's time zone. It turns when the client turns its own: at the connect, and at the
/// client's request for the day's data, which it sends once its clock reaches midnight. The client holds that request
/// back while the wheel, a crate or an advert is showing, so the requests that it makes meanwhile, however long past
/// midnight, still count on the old day, as the client counts them. Each feature adds what its new day does from its
/// own .cpp file:
///
///     void RenewWheel(CTransportUserInfoDto& state, int64_t now) { ... }
///     REGISTER_DAY_REFRESH(RenewWheel);
///
/// The parts run inside the request's seeded draws, in the order in which they were registered.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"

#define REGISTER_DAY_REFRESH(function)                                                                                 \
    [[maybe_unused]] static const bool dayRefresh##function = ::LocalServer::CDayRefresh::Register(function)
/// What the client's request for the day's data tells besides the day's sections, in that answer's delta: a part
/// that moves what the clock moves, whether or not the day turned.
#define REGISTER_DAY_DELTA(function)                                                                                   \
    [[maybe_unused]] static const bool dayDelta##function = ::LocalServer::CDayRefresh::RegisterDelta(function)

namespace LocalServer {

class CDatabase;
class CPlayerSession;

class CDayRefresh {
public:
    using Part = void (*)(CTransportUserInfoDto& state, int64_t now);

    static bool Register(Part part);
    using DeltaPart = void (*)(CPlayerSession& session);
    static bool RegisterDelta(DeltaPart part);

    /// The number of the player's day at `now`, in the time zone of the state's profile.
    static int DayOf(const CTransportUserInfoDto& state, int64_t now);
    /// When the player's next day begins, as the client's own day refresh waits for it: in the same time zone as
    /// `DayOf`, whatever the device reports now.
    static int64_t NextDayStart(const CTransportUserInfoDto& state);
    /// The day's draw of a part for the player: the player's seed, the part's own `salt` and the day of `now`, so that
    /// each day and each part draw apart.
    static int32_t DaySeed(const CTransportUserInfoDto& state, int64_t now, int32_t salt);
    /// Renews the state when `now` falls on a later day than the one it was last renewed on, which the database
    /// keeps beside the state; true when it did. The caller stores the state.
    static bool Apply(CDatabase& database, int64_t player, CTransportUserInfoDto& state, int64_t now);
    /// What the client asks for after its own day refresh: the sections that change with the day.
    static CTransportUserInfoComplement Complement(const CTransportUserInfoDto& state);
};

}  // namespace LocalServer
