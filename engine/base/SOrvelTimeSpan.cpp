/*
 * Splits a number of seconds into days, hours, minutes and seconds, from the largest down. The
 * format provider turns each number into text, and also sets the separator and the most parts to
 * show. What lies beyond that number of parts is dropped, not rounded.
 */
#include "engine/base/SOrvelTimeSpan.h"

#include <algorithm>

namespace OrvelEngine {
namespace {

struct SUnit {
    EOrvelTimeSpanNumberType type;
    int64_t seconds;
};

constexpr SUnit units[] = {
    {EOrvelTimeSpanNumberType::Days, 86400},
    {EOrvelTimeSpanNumberType::Hours, 3600},
    {EOrvelTimeSpanNumberType::Minutes, 60},
    {EOrvelTimeSpanNumberType::Seconds, 1},
};

}  // namespace

COrvelTimeSpawnProviderDefault SOrvelTimeSpan::DefaultFormat(3);
COrvelTimeSpawnProviderDefault SOrvelTimeSpan::DefaultFormatTwoParts(2);
COrvelTimeSpanProviderNoTrailingZeros SOrvelTimeSpan::FormatWithNoTrailingZeros;
COrvelTimeSpanProviderHMS SOrvelTimeSpan::HMSFormat;

std::string SOrvelTimeSpan::GetTime() const {
    std::string text;
    int appendedParts = 0;
    int64_t rest = Seconds;
    for (const SUnit& unit : units) {
        // Tested before this unit is taken out: for 7200 seconds it is false at the hours and true
        // at the minutes, where nothing is left.
        const bool isLastPart = rest == 0;
        const auto value = static_cast<int>(std::min<int64_t>(rest / unit.seconds, INT32_MAX));
        rest %= unit.seconds;

        // Seconds are exempt, so that a duration of zero still reaches the provider.
        const bool isLeadingZero = value == 0 && appendedParts == 0 && unit.type != EOrvelTimeSpanNumberType::Seconds;
        if (isLeadingZero || appendedParts >= formatProvider->MaxDisplayParts())
            continue;
        const std::string part = formatProvider->ConvertNumberToString(value, unit.type, isLastPart);
        if (part.empty())
            continue;
        // Only parts with text count towards the maximum and get a separator.
        if (appendedParts++ > 0)
            text += formatProvider->Separator();
        text += part;
    }
    return text;
}

}  // namespace OrvelEngine
