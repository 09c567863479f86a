#include "serverdata/config/events/SYearIndependentData.h"

#include "engine/base/CDebug.h"

#include <stdexcept>
#include <tuple>

namespace ServerData {

namespace {

using namespace std::chrono;

/// Day counts are applied in a year without 29 February, so that every stored day exists in every year.
constexpr int referenceYear = 2001;
constexpr int lastYear = 9999;

sys_days Midnight(int yearNumber, int monthNumber, int dayNumber) {
    // The calendar's own types keep only the low bits of a number, so the numbers are checked as well.
    const year_month_day date = year(yearNumber) / monthNumber / dayNumber;
    const bool numbersFit = yearNumber >= 1 && yearNumber <= lastYear && monthNumber >= 1 && monthNumber <= 12 &&
                            dayNumber >= 1 && dayNumber <= 31;
    if (!numbersFit || !date.ok())
        throw std::out_of_range(fmt::format("There is no date {}.{}.{}", dayNumber, monthNumber, yearNumber));
    return date;
}

int YearOf(sys_seconds moment) {
    if (moment < Midnight(1, 1, 1) || moment >= Midnight(lastYear, 12, 31) + days(1))
        throw std::out_of_range(fmt::format("The time {} is no date", moment.time_since_epoch().count()));
    return static_cast<int>(year_month_day(floor<days>(moment)).year());
}

std::pair<int, int> DayAndMonth(year_month_day date) {
    return {static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month())};
}

}  // namespace

SYearIndependentData::SYearIndependentDateRange::SDateRange::SDateRange(int startDay, int startMonth, int endDay,
                                                                        int endMonth, int currentYear)
    : Start(Midnight(currentYear, startMonth, startDay)),
      End(Midnight(endMonth < startMonth ? currentYear + 1 : currentYear, endMonth, endDay)) {}

SYearIndependentData::SYearIndependentDateRange::SYearIndependentDateRange(int startDay, int startMonth, int endDay,
                                                                           int endMonth, int64_t currentTime)
    : inputDate(seconds(currentTime)) {
    try {
        const int thisYear = YearOf(inputDate);
        const SDateRange previous(startDay, startMonth, endDay, endMonth, thisYear - 1);
        occurrence =
            previous.Contains(inputDate) ? previous : SDateRange(startDay, startMonth, endDay, endMonth, thisYear);
    } catch (const std::out_of_range& error) {
        CDebug::LogError(error.what());
    }
}

SYearIndependentData::SYearIndependentData(int startDay, int startMonth, int showBeforeStart, int duration,
                                           int showAfterEnd)
    : EventUnlockDay(startDay), EventUnlockMonth(startMonth) {
    const sys_days unlock = Midnight(referenceYear, startMonth, startDay);
    const sys_days lock = unlock + days(duration);
    std::tie(GenerationStartDay, GenerationStartMonth) = DayAndMonth(unlock - days(showBeforeStart));
    std::tie(EventLockDay, EventLockMonth) = DayAndMonth(lock);
    std::tie(EndDay, EndMonth) = DayAndMonth(lock + days(showAfterEnd));
}

int64_t SYearIndependentData::GetGenerationStartTime(int64_t clientTime, int64_t timeZoneOffset) const {
    return WholeWindow(clientTime).GetStartTime() - timeZoneOffset;
}

int64_t SYearIndependentData::GetUnlockTime(int64_t clientTime, int64_t timeZoneOffset) const {
    const SYearIndependentDateRange fromUnlock(EventUnlockDay, EventUnlockMonth, EndDay, EndMonth, clientTime);
    return fromUnlock.GetStartTime() - timeZoneOffset;
}

int64_t SYearIndependentData::GetLockTime(int64_t clientTime, int64_t timeZoneOffset) const {
    const SYearIndependentDateRange untilLock(GenerationStartDay, GenerationStartMonth, EventLockDay, EventLockMonth,
                                              clientTime);
    return untilLock.GetEndTime() - timeZoneOffset;
}

int64_t SYearIndependentData::GetEndTime(int64_t clientTime, int64_t timeZoneOffset) const {
    return WholeWindow(clientTime).GetEndTime() - timeZoneOffset;
}

bool SYearIndependentData::Contains(int64_t time) const {
    return WholeWindow(time).ContainsRootTime();
}

auto SYearIndependentData::WholeWindow(int64_t time) const -> SYearIndependentDateRange {
    return {GenerationStartDay, GenerationStartMonth, EndDay, EndMonth, time};
}

}  // namespace ServerData
