/// A calendar that starts at a fixed moment and then keeps the real pace: for what must run in real time (a real
/// window, a server on a thread of its own) and still meet the same days on every run.
#pragma once

#include "platform/base/Clock.h"

namespace Platform {

namespace Clock {

/// Where tests and played scripts start unless they name a time of their own: Monday 2 June 2025, midnight UTC, an
/// ordinary working day with no event of the calendar on it, so that the same run meets the same calendar on any day.
inline constexpr UtcTime fixedStart{std::chrono::sys_days(std::chrono::year(2025) / 6 / 2)};
/// The same day's noon, where a calendar that runs at the real pace starts by default: clear of the day's turn, which a
/// client and its server, a moment apart, could otherwise see on its two sides.
inline constexpr UtcTime fixedNoon = fixedStart + std::chrono::hours(12);

}  // namespace Clock

/// While one lives, time runs at its real pace, but the calendar starts at `start` and the device is in UTC. A
/// `ManualClock` takes over from it while that lives; a later one takes over from an earlier one until it ends.
class ShiftedClock {
public:
    explicit ShiftedClock(UtcTime start = Clock::fixedNoon);
    ShiftedClock(const ShiftedClock&) = delete;
    ShiftedClock& operator=(const ShiftedClock&) = delete;
    ~ShiftedClock();

private:
    /// The one that was in charge before, given back at the end.
    bool wasShifted;
    Duration earlierShift;
};

}  // namespace Platform
