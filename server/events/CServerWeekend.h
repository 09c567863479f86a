/// The server's side of the weekend mini events. Every weekend has one, from Friday's midnight to Monday's in the
/// player's time zone, announced a day before; the weeks take turns between the city's building weekend and the
/// manufacturing weekend, each with another bonus every other time. A player gets the event with the snapshot of a
/// connect, and the client applies its bonuses to the data that it loaded until it loads again; the handlers therefore
/// read the stored event, which is the one of the last connect, by the client's own rule.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <optional>

namespace LocalServer::Weekend {

/// The event whose announcement and end hold `now` for the player's time zone; null between two of them.
std::shared_ptr<CWeekendMiniEventDto> Scheduled(int64_t timeZoneOffset, int64_t now);
/// Gives the state the event of `now`, as each connect does; true when that changed it.
bool ScheduleOnConnect(CTransportUserInfoDto& state, int64_t now);

/// While the stored event's free crew holds at `now`, its dispatcher works for the player until the event's end, as a
/// hire of limited time; one hired for longer, or for good, is left as it is. True when that changed the state.
bool GrantFreeCrew(CTransportUserInfoDto& state, int64_t now);

/// The configured value of `bonus` while the stored event grants it at `at`: from its start second on, with its end
/// not looked at, as the client holds it. None otherwise, or for a bonus without a value of this kind.
template <class T>
std::optional<T> Bonus(const CTransportUserInfoDto& state, EWeekendEventBonus bonus, int64_t at);

}  // namespace LocalServer::Weekend
