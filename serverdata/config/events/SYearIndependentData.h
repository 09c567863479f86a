/// A window of days that comes back every year, and where its boundaries fall for a given moment. Moments are in Unix
/// seconds.
#pragma once

#include "serverdata/Namespace.h"

#include <chrono>
#include <cstdint>

namespace ServerData {

/// Days and months count from 1. The window may run over New Year.
struct SYearIndependentData {
    /// The occurrence of a span of days that applies at one moment: last year's while that still runs, and otherwise
    /// this year's, even when it is over.
    class SYearIndependentDateRange {
    public:
        struct SDateRange {
            /// The first moment that a date can have, at which a range that could not be built begins and ends.
            static constexpr std::chrono::sys_seconds earliest = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

            std::chrono::sys_seconds Start = earliest;
            std::chrono::sys_seconds End = earliest;

            SDateRange() = default;
            /// Throws `std::out_of_range` for a day that its year lacks.
            SDateRange(int startDay, int startMonth, int endDay, int endMonth, int currentYear);

            bool Contains(std::chrono::sys_seconds dateTime) const { return Start <= dateTime && dateTime < End; }
        };

        /// When a date does not exist, logs an error and contains nothing.
        SYearIndependentDateRange(int startDay, int startMonth, int endDay, int endMonth, int64_t currentTime);

        int64_t GetStartTime() const { return occurrence.Start.time_since_epoch().count(); }
        int64_t GetEndTime() const { return occurrence.End.time_since_epoch().count(); }
        bool ContainsRootTime() const { return occurrence.Contains(inputDate); }

    private:
        SDateRange occurrence;
        std::chrono::sys_seconds inputDate;
    };

    // The event is announced on the first of these days, and played from the second until the third. The window
    // closes as the fourth begins.
    int GenerationStartDay, GenerationStartMonth;
    int EventUnlockDay, EventUnlockMonth;
    int EventLockDay, EventLockMonth;
    int EndDay, EndMonth;

    /// The last three are numbers of days. Throws `std::out_of_range` for a start that not every year has.
    SYearIndependentData(int startDay, int startMonth, int showBeforeStart, int duration, int showAfterEnd);

    // These fall on the player's own midnight. The offset is in seconds, and positive east of Greenwich.
    int64_t GetGenerationStartTime(int64_t clientTime, int64_t timeZoneOffset) const;
    int64_t GetUnlockTime(int64_t clientTime, int64_t timeZoneOffset) const;
    int64_t GetLockTime(int64_t clientTime, int64_t timeZoneOffset) const;
    int64_t GetEndTime(int64_t clientTime, int64_t timeZoneOffset) const;

    /// Unlike the boundaries, this goes by UTC days.
    bool Contains(int64_t time) const;

private:
    SYearIndependentDateRange WholeWindow(int64_t time) const;
};

}  // namespace ServerData
