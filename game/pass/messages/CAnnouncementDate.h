/// How old an item of the inbox reads: today, yesterday, or a number of days ago. Today and yesterday are calendar
/// days of the player's local time, compared as dates, so that the turn of a month changes nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace Brinmoor {

struct SAnnouncementDate {
    std::string_view key;
    /// The whole days since the item, for "Generic.DaysAgo".
    int64_t days = 0;

    bool operator==(const SAnnouncementDate&) const = default;
};

/// `now` and `created` in Unix seconds; `timeZoneOffset` in seconds east of UTC.
SAnnouncementDate AnnouncementDate(int64_t now, int64_t created, int64_t timeZoneOffset);

}  // namespace Brinmoor
