#include "platform/base/Clock.h"

#include <atomic>
#include <ctime>
#include <stdexcept>

namespace Platform {

using namespace std::chrono;

namespace {

std::atomic<bool> manual = false;
std::atomic<Duration> manualMonotonic;
std::atomic<Duration> manualUtcOffset;

}  // namespace

Duration Clock::Monotonic() {
    return manual ? manualMonotonic.load() : duration_cast<Duration>(steady_clock::now().time_since_epoch());
}

UtcTime Clock::UtcNow() {
    return manual ? UtcTime(manualMonotonic.load() + manualUtcOffset.load()) : floor<Duration>(system_clock::now());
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
    if (const std::time_t whole = system_clock::to_time_t(now); !manual)
        localtime_r(&whole, &local);
    return local_time<Duration>(now.time_since_epoch() + seconds(local.tm_gmtoff));
}

ManualClock::ManualClock(UtcTime start) {
    if (manual)
        throw std::logic_error("Another ManualClock is in charge already");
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

}  // namespace Platform
