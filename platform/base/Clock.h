/// The one source of time. Frames, timers, the calendar and the local server all read it, so a test or the driver can
/// take all of them over with a `ManualClock`. Any thread may read it.
#pragma once

#include <chrono>

namespace Platform {

using Duration = std::chrono::microseconds;
using UtcTime = std::chrono::sys_time<Duration>;

namespace Clock {

/// Time since some fixed moment. It never runs backwards.
Duration Monotonic();
UtcTime UtcNow();
int64_t UnixMilliseconds();
std::chrono::year_month_day UtcDate();
/// The device's calendar and wall clock. Under a `ManualClock` the device is in UTC.
std::chrono::local_time<Duration> LocalNow();

}  // namespace Clock

/// While one lives, time stands still except when it is told to move.
class ManualClock {
public:
    explicit ManualClock(UtcTime start = std::chrono::sys_days(std::chrono::year(2025) / 6 / 2));
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock();

    void Advance(Duration duration);
    /// Sets the calendar, as a player can in the device's settings. Monotonic time is not affected.
    void SetUtc(UtcTime now);
};

}  // namespace Platform
