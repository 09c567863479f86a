/*
 * Serves real time, or the values a `ManualClock` has put in its place, from atomics that any
 * thread can read. A `ShiftedClock` moves only the calendar and leaves monotonic time alone.
 */
#include "platform/base/Clock.h"

#include "platform/base/ShiftedClock.h"

#include <atomic>
#include <ctime>
#include <stdexcept>

namespace Platform {

using namespace std::chrono;

namespace {

std::atomic<bool> manual = false;
std::atomic<Duration> manualMonotonic;
std::atomic<Duration> manualUtcOffset;
std::atomic<bool> shifted = false;
/// What a `ShiftedClock` adds to the real calendar.
std::atomic<Duration> shift;

}  // namespace

Duration Clock::Monotonic() {
    return manual ? manualMonotonic.load() : duration_cast<Duration>(steady_clock::now().time_since_epoch());
}

UtcTime Clock::UtcNow() {
    // The manual calendar is monotonic time plus an offset, so `Advance` moves both together.
    if (manual)
        return UtcTime(manualMonotonic.load() + manualUtcOffset.load());
    return floor<Duration>(system_clock::now()) + (shifted ? shift.load() : Duration::zero());
}

int64_t Clock::UnixMilliseconds() {
    return floor<milliseconds>(UtcNow()).time_since_epoch().count();
}

year_month_day Clock::UtcDate() {
    return floor<days>(UtcNow());
}

local_time<Duration> Clock::LocalNow() {
    const UtcTime now = UtcNow();
    std::tm local{};
    // Under a manual or shifted clock `local` stays zeroed, so its offset is 0 and local time
    // equals UTC. Otherwise an offset of 7200 puts it two hours ahead.
    if (const std::time_t whole = system_clock::to_time_t(now); !manual && !shifted)
        localtime_r(&whole, &local);
    return local_time<Duration>(now.time_since_epoch() + seconds(local.tm_gmtoff));
}

ManualClock::ManualClock(UtcTime start) {
    if (manual)
        throw std::logic_error("Another ManualClock is in charge already");
    // `manual` is set last, so that a reader who sees it finds the start values in place.
    manualMonotonic = Duration::zero();
    SetUtc(start);
    manual = true;
}

ManualClock::~ManualClock() {
    manual = false;
}

void ManualClock::Advance(Duration duration) {
    manualMonotonic = manualMonotonic.load() + duration;
}

void ManualClock::SetUtc(UtcTime now) {
    manualUtcOffset = now.time_since_epoch() - manualMonotonic.load();
}

// Remembers the earlier shift, so that shifts can nest; they must end in reverse order.
ShiftedClock::ShiftedClock(UtcTime start) : wasShifted(shifted), earlierShift(shift) {
    shift = start - floor<Duration>(system_clock::now());
    shifted = true;
}

ShiftedClock::~ShiftedClock() {
    shift = earlierShift;
    shifted = wasShifted;
}

}  // namespace Platform
