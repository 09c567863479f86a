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

/// Where tests and played scripts start unless they name a time of their own: Monday 2 June 2025, midnight UTC, an
/// ordinary working day with no event of the calendar on it, so that the same run meets the same calendar on any day.
inline constexpr UtcTime fixedStart{std::chrono::sys_days(std::chrono::year(2025) / 6 / 2)};

}  // namespace Clock

/// While one lives, time stands still except when it is told to move.
class ManualClock {
public:
    explicit ManualClock(UtcTime start = Clock::fixedStart);
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock();

    void Advance(Duration duration);
    /// Sets the calendar, as a player can in the device's settings. Monotonic time is not affected.
    void SetUtc(UtcTime now);
};

/// While one lives, time runs at its real pace, but the calendar starts at `start` and the device is in UTC: for what
/// must run in real time (a real window, a server on a thread of its own) and still meet the same days each run. A
/// `ManualClock` takes over from it while that lives; a later one takes over from an earlier one until it ends.
class ShiftedClock {
public:
    explicit ShiftedClock(UtcTime start = Clock::fixedStart);
    ShiftedClock(const ShiftedClock&) = delete;
    ShiftedClock& operator=(const ShiftedClock&) = delete;
    ~ShiftedClock();

private:
    /// The one that was in charge before, given back at the end.
    bool wasShifted;
    Duration earlierShift;
};

}  // namespace Platform
