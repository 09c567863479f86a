/*
 * Covers number patterns, placeholder texts and Unicode conversion. Format passes what follows a
 * placeholder's colon on as the pattern for numbers. Faulty input is never fatal: an unknown
 * pattern falls back to plain digits, a broken placeholder stays as written with a warning, and
 * invalid characters become U+FFFD.
 */
#include "platform/base/Format.h"

#include "platform/base/Enum.h"
#include "platform/base/Unicode.h"
#include "platform/base/VisualRandom.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

ENUM(Fruit, Apple = 1);

// Rounding works on the shortest decimal digits, so 2.675f gives 2.68 although the stored float
// lies slightly below. The sign is decided after rounding: -0.001 with two decimals becomes zero
// and takes the positive section.
TEST(FormatNumber, FollowsItsPattern) {
    // clang-format off
    const struct { AnyNumber number; const char* pattern; const char* text; } cases[] = {
        {1234567,      "",            "1234567"},
        {0.1f + 0.2f,  "",            "0.3"},
        {-0.0,         "",            "0"},
        {-1234.5,      "n",           "-1,234.50"},
        {999.5,        "n0",          "1,000"},
        {INT64_MIN,    "N0",          "-9,223,372,036,854,775,808"},
        {2.675f,       "f2",          "2.68"},
        {-7,           "d3",          "-007"},
        {5,            "00",          "05"},
        {123,          "00",          "123"},
        {12.5,         "0.##",        "12.5"},
        {49.999,       "0.##",        "50"},
        {0.005,        "0.##",        "0.01"},
        {-0.0004,      "0.##",        "0"},
        {0.04,         "0.0",         "0.0"},
        {59.5f,        "0.",          "60"},
        {0.256,        "0%",          "26%"},
        {1e6,          "#,0 t",       "1,000,000 t"},
        {0,            "+0;-0",       "+0"},
        {-3,           "+0;-0",       "-3"},
        {-0.001,       "+0.##;-0.##", "+0"},
        {0,            "0;-0;none",   "none"},
        {std::nan(""), "0.0",         "NaN"},
        {1.5,          "nonsense",    "1.5"},
    };
    // clang-format on
    for (const auto& [number, pattern, text] : cases)
        EXPECT_EQ(FormatNumber(number, pattern), text) << pattern;
    EXPECT_EQ(FormatNumber(-1234567, "n", {.decimalDigits = 0, .groupSeparator = " "}), "-1 234 567");
}

TEST(Format, FillsPlaceholders) {
    // Tripled braces are an escaped brace around a placeholder. The inserted text {0} is not
    // expanded again, and the number pattern does not affect it.
    EXPECT_EQ(Format("{1:0.0}/{0} {{{2}}} {3:n} {0}", 7, 1.25f, Fruit::Apple, "{0}"), "1.3/7 {Apple} {0} 7");
    // The count is the highest index plus one, so 2 gives 3 even though 1 is unused; the escaped 5
    // does not count.
    EXPECT_EQ(CountFormatArguments("{2:n} {{5}} {0}"), 3u);
    EXPECT_EQ(Format("plain"), "plain");
}

TEST(Format, LeavesWhatIsWrongAsItStands) {
    for (const char* bad : {"{", "}", "{}", "{1}", "{-1}", "{name}", "{0", "{0:", "{99999999999999999999}"}) {
        const Testing::LogCapture log;
        // The valid placeholder before the faulty part is still filled.
        EXPECT_EQ(Format(std::string("{0} ") + bad, 5), std::string("5 ") + bad);
        EXPECT_EQ(log.Warnings().size(), 1u) << bad;
    }
    EXPECT_EQ(CountFormatArguments("{0} }"), std::nullopt);
}

TEST(Format, SurvivesAnyNumberPattern) {
    constexpr std::string_view symbols = "0#.,;%nd9-";
    const AnyNumber numbers[] = {0, -9.99, 1e308, 5e-324, UINT64_MAX};
    // A fixed seed makes a failing pattern come up again in the next run.
    VisualRandom::Seed(1);
    for (int round = 0; round < 5000; ++round) {
        std::string pattern;
        for (int length = VisualRandom::Range(1, 7); length > 0; --length)
            pattern += symbols[VisualRandom::Range(0, std::ssize(symbols))];
        ASSERT_TRUE(Unicode::IsValid(FormatNumber(numbers[round % 5], pattern))) << pattern;
    }
}

TEST(Unicode, ChangesCaseAndCountsUnits) {
    // ß stays as it is, having no single capital in the simple case mapping.
    EXPECT_EQ(Unicode::ToUpper("žluť straße, так"), "ŽLUŤ STRAßE, ТАК");
    EXPECT_EQ(Unicode::ToLower("ÉCOLE"), "école");
    EXPECT_EQ(Unicode::ToUtf16("aé🚂"), u"aé🚂");
    // One unit each for a and é, and a surrogate pair for the engine.
    EXPECT_EQ(Unicode::Utf16Length("aé🚂"), 4u);
    EXPECT_TRUE(Unicode::IsWhiteSpace(U'\u00A0'));
}

TEST(Unicode, ReplacesWhatIsNoCharacter) {
    // The cut-off sequence at the end yields one replacement for each of its two bytes.
    EXPECT_EQ(Unicode::Decode("a\xFFz\xE2\x82"), U"a\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(Unicode::Encode(std::u32string{0xD800, U'é', 0xFFFFFFFF}), "\uFFFDé\uFFFD");
    // An overlong encoding of zero, which UTF-8 forbids.
    EXPECT_FALSE(Unicode::IsValid("\xC0\x80"));
}

}  // namespace
}  // namespace Platform
