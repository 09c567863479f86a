/*
 * Pins down the exact texts that the formatter writes for amounts, typed values, durations and
 * dates. Each test walks a table of inputs with their expected texts, chosen around the points
 * where the wording changes, such as a full minute, a zero part or a negative number.
 */
#include "game/core/base/CValueFormatter.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using EValueType = CValueFormatter::EValueType;

TEST(CValueFormatterTest, AmountsAreGroupedInThreesWithABlank) {
    // The sign takes no place in a group, and the last case is the lowest 32-bit integer, whose
    // positive counterpart would not fit that type.
    for (const auto& [value, text] : {std::pair<int64_t, std::string_view>{0, "0"},
                                      {999, "999"},
                                      {1000, "1 000"},
                                      {1234567, "1 234 567"},
                                      {-1234, "-1 234"},
                                      {-2147483648, "-2 147 483 648"}})
        EXPECT_EQ(CValueFormatter::FormatInt(value), text);
}

TEST(CValueFormatterTest, ValuesAreWrittenByTheirType) {
    struct Case {
        EValueType type;
        float value;
        bool plus;
        std::string_view text;
    };
    // Seconds keep at most two decimals and lose trailing zeros. Percentages are fractions times
    // 100; the plus is also written for zero, while a negative value keeps just its minus. Health
    // is rounded up: 99.5 gives 100 and -3.7 gives -3.
    for (const auto& [type, value, plus, text] :
         {Case{EValueType::None, 1.5f, false, "1.5"}, Case{EValueType::None, 2, false, "2"},
          Case{EValueType::TimeInSecs, 1.234f, false, "1.23s"}, Case{EValueType::TimeInSecs, 2, false, "2s"},
          Case{EValueType::Percentage, 0.125f, false, "12.5%"}, Case{EValueType::Percentage, 0.5f, false, "50%"},
          Case{EValueType::Percentage, 0.1f, true, "+10%"}, Case{EValueType::Percentage, 0, true, "+0%"},
          Case{EValueType::Percentage, -0.25f, true, "-25%"}, Case{EValueType::Health, 99.5f, false, "100"},
          Case{EValueType::Health, -3.7f, false, "-3"}})
        EXPECT_EQ(CValueFormatter::GetValue(type, value, plus), text) << value;
    // A number outside the enum throws instead of giving some default text.
    EXPECT_THROW(CValueFormatter::GetValue(static_cast<EValueType>(9), 1), std::out_of_range);
}

TEST(CValueFormatterTest, AMaskSaysWhichPartsOfADurationAreWritten) {
    struct Case {
        double seconds;
        std::string_view mask;
        int maxSize;
        std::string_view text;
    };
    // The mask has a place each for days, hours, minutes and seconds. With # a zero part is left
    // out at either end but kept between others, so 7205 gives "2h 0m 5s"; any other character
    // writes the part even when zero, as x does. The size keeps the largest parts, so 2 cuts 1d 1h
    // 1m 1s to "1d 1h", yet a size of 1 cuts nothing in the last case.
    for (const auto& [seconds, mask, maxSize, text] : {
             Case{0, "####", 4, ""},
             Case{0, "###0", 4, "0s"},
             Case{59, "####", 4, "59s"},
             Case{60, "####", 4, "1m"},
             Case{3600, "####", 4, "1h"},
             Case{3661, "####", 4, "1h 1m 1s"},
             Case{7205, "####", 4, "2h 0m 5s"},
             Case{86400, "####", 4, "1d"},
             Case{86400 + 5, "####", 4, "1d 0h 0m 5s"},
             Case{86400 + 60, "####", 4, "1d 0h 1m"},
             Case{86400 + 3661, "####", 2, "1d 1h"},
             Case{5, "##0#", 4, "0m 5s"},
             Case{3725, "xxxx", 2, "0d 1h"},
             Case{45, "0000", 4, "0d 0h 0m 45s"},
             Case{93784, "0000", 1, "1d 2h 3m 4s"},
         })
        EXPECT_EQ(CValueFormatter::FormatTime(seconds, mask, maxSize), text) << seconds << " " << mask;
}

TEST(CValueFormatterTest, TheOldTimeFormatHasTwoPartsAtTheMost) {
    // Exactly 60 is still written in seconds, and minutes start at 61. Zero minutes or seconds are
    // dropped, as in "1h", but days keep their hours, as in "1d 0h". Smaller parts are cut, not
    // rounded: 86399 stays at "23h 59m".
    for (const auto& [seconds, text] : {std::pair<double, std::string_view>{0, "0s"},
                                        {45, "45s"},
                                        {60, "60s"},
                                        {61, "1m 1s"},
                                        {120, "2m"},
                                        {3599, "59m 59s"},
                                        {3600, "1h"},
                                        {3661, "1h 1m"},
                                        {86399, "23h 59m"},
                                        {86400, "1d 0h"},
                                        {172800, "2d 0h"}})
        EXPECT_EQ(CValueFormatter::FormatTimeOld(seconds), text) << seconds;
}

TEST(CValueFormatterTest, ADateIsTheUtcDay) {
    EXPECT_EQ(CValueFormatter::FormatDate(1748822400), "02.Jun.2025");
    EXPECT_EQ(CValueFormatter::FormatDate(0), "01.Jan.1970");
    // The first time is midnight UTC, so one second less must fall on the day before.
    EXPECT_EQ(CValueFormatter::FormatDate(1748822400 - 1), "01.Jun.2025");
}

}  // namespace
}  // namespace Brinmoor
