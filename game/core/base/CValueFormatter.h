/// The number, value, time and date formats of the UI. Its integer style is the one number format of every amount,
/// price and count that the player reads: digits in groups of three, with a blank between the groups.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/NumberFormat.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Brinmoor {

class CValueFormatter {
public:
    ENUM(EValueType, None = 0, TimeInSecs = 1, Percentage = 2, Health = 3);

    /// No decimals, a blank between groups, and otherwise the invariant culture's ways.
    static constexpr Platform::NumberStyle intFormat{.decimalDigits = 0, .groupSeparator = " "};

    /// "1 234 567".
    static std::string FormatInt(int64_t value) { return Platform::FormatNumber(value, "n", intFormat); }

    /// Throws for a type that `EValueType` does not have.
    static std::string GetValue(EValueType type, float value, bool showPlusSign = false);
    /// Up to four parts, days to seconds. Each of the mask's four characters says when its part is written: '0'
    /// always, '#' when it tells something, 'x' while fewer than `maxSize` parts have been.
    static std::string FormatTime(double seconds, std::string_view mask, int maxSize);
    /// Two parts at the most, by fixed rules.
    static std::string FormatTimeOld(double seconds);
    /// A Unix time as a date in UTC: "02.Jun.2025".
    static std::string FormatDate(int64_t unixSeconds);
};

}  // namespace Brinmoor
