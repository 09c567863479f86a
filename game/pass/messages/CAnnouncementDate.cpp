/*
 * Chooses a translation key by comparing local calendar days, with the age in seconds as a second
 * condition.
 */
#include "game/pass/messages/CAnnouncementDate.h"

#include "serverdata/protocol/CServerData.h"

namespace Brinmoor {

SAnnouncementDate AnnouncementDate(int64_t now, int64_t created, int64_t timeZoneOffset) {
    constexpr int64_t day = 86400;
    constexpr int64_t recent = 20 * day;
    const int64_t age = now - created;
    const int today = ServerData::CServerData::EpochDays(now, timeZoneOffset);
    const int itemDay = ServerData::CServerData::EpochDays(created, timeZoneOffset);
    if (age < day && itemDay == today)
        return {"Generic.Today", 0};
    if (age < recent && itemDay == today - 1)
        return {"Generic.Yesterday", 1};
    // Counts full 24-hour spans, not dates: 26 hours across two midnights gives 1.
    return {"Generic.DaysAgo", age / day};
}

}  // namespace Brinmoor
