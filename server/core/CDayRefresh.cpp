/*
 * Renews a player's state once the day number in the player's time zone has moved on, and answers
 * the client's request for the day's data. Other .cpp files put functions into two lists at
 * start-up: Apply runs the first list when the day has turned, and the request's handler runs the
 * second on each request. The handler renews the day before anything else, so that the delta parts
 * and the Complement sections read the new day's state.
 */
#include "server/core/CDayRefresh.h"

#include "server/CDatabase.h"
#include "server/CHitHandlers.h"
#include "server/player/CPlayerSession.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/Account.h"

#include <vector>

namespace LocalServer {
namespace {

// A static inside a function is built at the first call, so parts registered during the static
// initialization of other .cpp files find the list ready, whatever the order.
std::vector<CDayRefresh::Part>& Parts() {
    static std::vector<CDayRefresh::Part> parts;
    return parts;
}

std::vector<CDayRefresh::DeltaPart>& DeltaParts() {
    static std::vector<CDayRefresh::DeltaPart> parts;
    return parts;
}

CHitGetUserInfoComplementResponse GetComplement(CRequestContext& context, const CHitGetUserInfoComplementRequest&) {
    CPlayerSession session(context);
    session.RenewDay();
    for (const CDayRefresh::DeltaPart part : DeltaParts())
        part(session);
    CHitGetUserInfoComplementResponse response;
    response.Data = std::make_shared<CTransportUserInfoComplement>(CDayRefresh::Complement(session.State()));
    response.Data->ModifiedData = session.Finish();
    return response;
}

void AddDayRefreshHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitGetUserInfoComplementRequest>(GetComplement);
}

}  // namespace

REGISTER_HANDLERS(AddDayRefreshHandlers);

bool CDayRefresh::Register(Part part) {
    Parts().push_back(part);
    return true;
}

bool CDayRefresh::RegisterDelta(DeltaPart part) {
    DeltaParts().push_back(part);
    return true;
}

int CDayRefresh::DayOf(const CTransportUserInfoDto& state, int64_t now) {
    return CServerData::EpochDays(now, state.Profile ? state.Profile->TimeZoneOffset : 0);
}

int64_t CDayRefresh::NextDayStart(const CTransportUserInfoDto& state) {
    return CServerData::GetTimeToMidnight(state.Profile ? state.Profile->TimeZoneOffset : 0);
}

// Unsigned arithmetic lets large seeds wrap without undefined behaviour. With seed 2, salt 1 and
// day 20000 the sum is 62 + 7919 + 20000 = 27981, and the next day gives 27982.
int32_t CDayRefresh::DaySeed(const CTransportUserInfoDto& state, int64_t now, int32_t salt) {
    const uint32_t seed = state.Profile ? static_cast<uint32_t>(state.Profile->GlobalSeed) : 0u;
    return static_cast<int32_t>(seed * 31u + static_cast<uint32_t>(salt) * 7919u +
                                static_cast<uint32_t>(DayOf(state, now)));
}

bool CDayRefresh::Apply(CDatabase& database, int64_t player, CTransportUserInfoDto& state, int64_t now) {
    const int today = DayOf(state, now);
    CStatement select(database, "SELECT refreshed_day FROM player_states WHERE player_id = ?");
    const std::optional<int64_t> last = select.Bind(1, player).Step() ? select.OptionalInt(0) : std::nullopt;
    // A day number that falls back to an earlier day renews nothing. After a gap, say from day 100
    // to day 103, the parts run once, not three times.
    if (last && *last >= today)
        return false;
    CStatement(database, "UPDATE player_states SET refreshed_day = ? WHERE player_id = ?")
        .Bind(1, int64_t{today})
        .Bind(2, player)
        .Run();
    // An empty refreshed_day has by now been set to today, so the parts first run on a later day.
    if (!last)
        return false;  // the state was made today, and is today's already
    for (const Part part : Parts())
        part(state, now);
    return true;
}

CTransportUserInfoComplement CDayRefresh::Complement(const CTransportUserInfoDto& state) {
    CTransportUserInfoComplement complement;
    complement.DailyDeals = state.DailyDeals;
    complement.SpecialOffers = state.StoreSortiment ? state.StoreSortiment->SpecialOffers : nullptr;
    complement.WasteDumpsDto = state.WasteDumps;
    complement.Challenges = state.Challenges;
    complement.TransportPassSeasonId = state.TransportPass ? state.TransportPass->SeasonId : 0;
    complement.WheelDataDto = state.LuckyWheel;
    complement.TransportPass = state.TransportPass;
    complement.ContainersDto = state.WasteContainers;
    complement.LeagueShop = state.LeagueShop;
    complement.DailyBuildings = state.DailyBuildings;
    complement.DayRefreshTime = NextDayStart(state);
    return complement;
}

}  // namespace LocalServer
