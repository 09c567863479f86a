/// The daily allowance of rewarded adverts of each place, as the server keeps it in the player's state. A place
/// without a record has the configuration's full allowance and no cooldown.
#pragma once

#include "server/player/CPlayerSession.h"

#include <optional>

namespace LocalServer {

/// False, changing nothing, when no advert of the place is left or its cooldown has not passed at `at` (the server's
/// clock when none is given; a batched record's own time otherwise). Else one use, the place's cooldown from then,
/// the record in the delta, and one advert watched for the challenges.
[[nodiscard]] bool UseAdvert(CPlayerSession& session, EAdType adType, std::optional<int64_t> at = std::nullopt);
/// Adverts of a place whose own rule says how many a day it takes, as the wheel's spins do: each takes one use, down
/// to 0 and never refused, starts the cooldown and counts one advert watched for the challenges.
void TakeAdverts(CPlayerSession& session, EAdType adType, int count);
/// At the day refresh: every place's uses start again from the configuration's maximum; cooldowns run on.
void RefreshAdsDay(CTransportUserInfoDto& state);

}  // namespace LocalServer
