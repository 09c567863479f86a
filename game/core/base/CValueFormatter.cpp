/*
 * Turns numbers, durations and dates into the short texts of the UI. Both time formatters first
 * split the seconds into days, hours, minutes and seconds, then choose which parts to write: one
 * by a mask and a limit, the other by fixed rules. No state is kept between calls.
 */
#include "game/core/base/CValueFormatter.h"

#include "engine/base/CMath.h"

#include <array>
#include <cfenv>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace Brinmoor {

using Platform::FormatNumber;

namespace {

/// A duration split as a time span splits it; for a negative one every part is negative or zero.
struct SDurationParts {
    // The fraction is dropped first, and integer division truncates towards zero: 90061.9 gives 1,
    // 1, 1, 1 and -90061 gives four times -1.
    explicit SDurationParts(double seconds) {
        const auto total = static_cast<int64_t>(std::trunc(seconds));
        days = total / 86400;
        hours = total / 3600 % 24;
        minutes = total / 60 % 60;
        this->seconds = total % 60;
    }

    int64_t days, hours, minutes, seconds;
};

/// Ties go to the even neighbour.
double RoundToEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Relies on the floating-point rounding mode being the default, to nearest with ties to even:
    // 0.125 with two decimals becomes 12.5, then 12, then 0.12.
    return std::nearbyint(value * scale) / scale;
}

}  // namespace

std::string CValueFormatter::GetValue(EValueType type, float value, bool showPlusSign) {
    switch (type) {
    case EValueType::None: return FormatNumber(value);
    case EValueType::TimeInSecs: return FormatNumber(RoundToEven(value, 2)) + "s";
    // The value is a fraction, so 0.25 reads as 25%. This is the one type that heeds
    // `showPlusSign`.
    case EValueType::Percentage: return FormatNumber(value * 100, showPlusSign ? "+0.##;-0.##" : "0.##") + "%";
    case EValueType::Health: return FormatNumber(OrvelEngine::CMath::RoundToInt(value));
    }
    throw std::out_of_range(fmt::format("pType: {} is no value type", static_cast<int>(type)));
}

// The mask needs at least four characters, or `at` throws. A '0' part is written even beyond
// `maxSize`. With "####", zero or negative durations give an empty text.
std::string CValueFormatter::FormatTime(double seconds, std::string_view mask, int maxSize) {
    const SDurationParts parts(seconds);
    // Marks the smallest part that is not zero, so that '#' keeps zeros between written parts but
    // drops trailing ones. With "####" and a limit of 4, 86405 s gives "1d 0h 0m 5s", while 3600 s
    // gives just "1h".
    const int lastNonZero = parts.seconds != 0 ? 3 : parts.minutes != 0 ? 2 : 1;
    std::string text;
    int size = 0;
    bool pastStart = false;
    const auto write = [&](int64_t number, char letter) {
        if (!text.empty())
            text += ' ';
        text += fmt::format("{}{}", number, letter);
        pastStart = true;
        ++size;
    };
    const auto wanted = [&](char kind, bool tells) {
        return kind == '0' || (kind == 'x' && size < maxSize) || (kind == '#' && tells);
    };

    // The parts must go from largest to smallest, since each test reads the `size` and `pastStart`
    // left by the writes before it.
    if (wanted(mask.at(0), seconds >= 86400))
        write(parts.days, 'd');
    if (wanted(mask.at(1), size < maxSize && (parts.hours > 0 || (pastStart && lastNonZero >= 2))))
        write(parts.hours, 'h');
    if (wanted(mask.at(2), size < maxSize && (parts.minutes > 0 || (pastStart && lastNonZero == 3))))
        write(parts.minutes, 'm');
    if (wanted(mask.at(3), size < maxSize && parts.seconds > 0))
        write(parts.seconds, 's');
    return text;
}

std::string CValueFormatter::FormatTimeOld(double seconds) {
    const SDurationParts parts(seconds);
    if (parts.days >= 1)
        return fmt::format("{}d {}h", parts.days, parts.hours);
    if (parts.hours >= 1)
        return parts.minutes == 0 ? fmt::format("{}h", parts.hours)
                                  : fmt::format("{}h {}m", parts.hours, parts.minutes);
    if (parts.minutes >= 1 && parts.seconds != 0)
        return fmt::format("{}m {}s", parts.minutes, parts.seconds);
    // Exactly one minute falls through to the last line and reads "60s", while 120 s reads "2m".
    // Negative durations end there too, as a plain count of seconds.
    if (parts.minutes >= 2)
        return fmt::format("{}m", parts.minutes);
    return fmt::format("{}s", static_cast<int64_t>(std::trunc(seconds)));
}

std::string CValueFormatter::FormatDate(int64_t unixSeconds) {
    static constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    using namespace std::chrono;
    // `floor` rounds down also before 1970, so -1 falls on 31.Dec.1969 and not on the first of
    // January.
    const year_month_day date{floor<days>(sys_seconds(seconds(unixSeconds)))};
    return fmt::format("{:02}.{}.{:04}", static_cast<unsigned>(date.day()),
                       months.at(static_cast<unsigned>(date.month()) - 1), static_cast<int>(date.year()));
}

}  // namespace Brinmoor
