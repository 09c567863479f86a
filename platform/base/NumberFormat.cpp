/*
 * Turns a number and a pattern into text in three stages. The pattern becomes a Picture, the
 * number's magnitude becomes a Decimal, and the Decimal is rounded for the Picture before it is
 * written. Rounding comes first because it decides whether the result is zero, and so whether it
 * has a minus sign and which section of the pattern applies. Patterns that ask for no digits skip
 * these stages and get the general form, while NaN and the infinities get fixed words.
 */
#include "platform/base/NumberFormat.h"

#include "platform/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Platform {
namespace {

template <class Real>
constexpr int significantDigits = std::same_as<Real, float> ? 7 : 15;

/// What a pattern asks for.
struct Picture {
    // The prefix and suffix are views into the pattern, which must outlive the picture.
    std::string_view prefix;
    std::string_view suffix;
    int wholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

/// A magnitude as decimal digits, so that it is rounded as it reads and not as its binary value lies.
class Decimal {
public:
    // The sign is erased from the text because negating the lowest int64_t would overflow.
    explicit Decimal(std::integral auto number) : digits(fmt::to_string(number)) {
        std::erase(digits, '-');
        point = static_cast<int>(digits.size());
    }

    template <std::floating_point Real>
    explicit Decimal(Real number) {
        // 1234.5 as a double gives "1.23450000000000e+03", hence the digits 123450000000000 with
        // the point after the fourth. 0.05 gives a point of -1: one zero stands between the
        // decimal point and the first digit.
        const std::string scientific = fmt::format("{:.{}e}", std::abs(number), significantDigits<Real> - 1);
        const size_t exponent = scientific.find('e');
        digits = scientific.substr(0, exponent).erase(1, 1);
        point = std::stoi(scientific.substr(exponent + 1)) + 1;
    }

    Decimal RoundedFor(const Picture& picture) const {
        Decimal rounded = *this;
        // A percentage moves the point instead of multiplying, so no binary error creeps in: 0.256
        // becomes 25.6.
        rounded.point += picture.percent ? 2 : 0;
        rounded.Keep(rounded.point + picture.mostDecimals);
        return rounded;
    }

    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }

    std::string Write(const Picture& picture, const NumberStyle& style) const {
        // `first` may be negative, and DigitAt then supplies the leading zeros: 7 with three whole
        // digits starts at -2 and gives 007. Any earlier nonzero digit is still written, so a
        // picture that is too short cuts nothing off.
        int first = point - picture.wholeDigits;
        if (!IsZero())
            first = std::min(first, static_cast<int>(digits.find_first_not_of('0')));
        int end = point + picture.mostDecimals;
        // Drops optional zeros from the end. If no decimals remain, the loop below never reaches
        // `point` and writes no separator: 3 with "0.##" is "3".
        while (end > point + picture.leastDecimals && DigitAt(end - 1) == '0')
            --end;

        std::string text(picture.prefix);
        for (int i = first; i < end; ++i) {
            if (i == point)
                text += style.decimalSeparator;
            else if (picture.grouped && first < i && i < point && (point - i) % 3 == 0)
                text += style.groupSeparator;
            text += DigitAt(i);
        }
        return text.append(picture.suffix);
    }

private:
    char DigitAt(int index) const { return 0 <= index && index < std::ssize(digits) ? digits[index] : '0'; }

    // Keeps the first `count` digits and rounds on the next one. For 9.996 to two decimals, 999 is
    // followed by a 6: it becomes 0999 with the point at 2, the last digit that is not 9 is
    // raised, and the nines after it are cut. That leaves 1 with the point at 2, which reads as
    // 10.00.
    void Keep(int count) {
        const bool up = DigitAt(count) >= '5';
        digits.resize(std::max(count, 0), '0');
        if (!up)
            return;
        digits.insert(0, 1, '0');  // room for the carry
        ++point;
        const size_t raised = digits.find_last_not_of('9');
        ++digits[raised];
        digits.resize(raised + 1);
    }

    std::string digits;
    /// How many of the digits stand before the decimal point.
    int point = 0;
};

std::optional<Picture> ParseLetterPattern(std::string_view pattern, const NumberStyle& style) {
    if (pattern.empty())
        return std::nullopt;
    const std::optional<uint8_t> count = ParseNumber<uint8_t>(pattern.substr(1));
    // A letter followed by something other than a count is left for the later pattern forms.
    if (!count && pattern.size() > 1)
        return std::nullopt;
    const int decimals = count ? *count : style.decimalDigits;
    switch (pattern.front()) {
    case 'n':
    case 'N': return Picture{.leastDecimals = decimals, .mostDecimals = decimals, .grouped = true};
    case 'f':
    case 'F': return Picture{.leastDecimals = decimals, .mostDecimals = decimals};
    case 'd':
    // At least one digit, or "d0" would write zero as empty text.
    case 'D': return Picture{.wholeDigits = std::max<int>(count.value_or(1), 1)};
    default: return std::nullopt;
    }
}

Picture ParsePicture(std::string_view pattern) {
    const size_t start = std::min(pattern.find_first_of("0#."), pattern.size());
    const size_t stop = std::min(pattern.find_first_not_of("0#.,", start), pattern.size());
    Picture picture{.prefix = pattern.substr(0, start), .suffix = pattern.substr(stop), .wholeDigits = 0};
    // Looked for in the whole pattern, since the sign stands outside the run of digits and is
    // copied with the prefix or suffix.
    picture.percent = pattern.find('%') != std::string_view::npos;

    bool pastPoint = false;
    for (const char symbol : pattern.substr(start, stop - start)) {
        if (symbol == '.') {
            pastPoint = true;
        } else if (symbol == ',') {
            picture.grouped = true;
        } else if (pastPoint) {
            ++picture.mostDecimals;
            // A `0` also makes the `#` places before it compulsory: "0.#0" always has two
            // decimals.
            if (symbol == '0')
                picture.leastDecimals = picture.mostDecimals;
        } else if (symbol == '0' || picture.wholeDigits > 0) {
            ++picture.wholeDigits;
        }
    }
    return picture;
}

std::string WriteSigned(const Decimal& magnitude, bool negative, const Picture& picture, const NumberStyle& style) {
    // Rounded before the sign is chosen: -0.004 to two decimals is "0.00". The minus goes in front
    // of the prefix.
    const Decimal rounded = magnitude.RoundedFor(picture);
    return (negative && !rounded.IsZero() ? "-" : "") + rounded.Write(picture, style);
}

std::string WriteBySections(const Decimal& magnitude, bool negative, std::string_view pattern,
                            const NumberStyle& style) {
    enum Section { Positive, Negative, Zero };
    const std::vector<std::string_view> sections = Split(pattern, ";");
    const auto choose = [&](Section wanted) {
        // A section that is absent or empty falls back to the first.
        return wanted < std::ssize(sections) && !sections[wanted].empty() ? wanted : Positive;
    };

    const Section section = choose(negative ? Negative : Positive);
    // Zero is judged after rounding with the chosen section: -0.3 with "+0;-0" rounds to zero,
    // finds no third section and is written by the first as "+0".
    if (magnitude.RoundedFor(ParsePicture(sections[section])).IsZero())
        return Decimal(0).Write(ParsePicture(sections[choose(Zero)]), style);
    // A negative section brings its own sign, so -5 is "(5)" with "0;(0)" but "-5" with "0".
    return WriteSigned(magnitude, negative && section == Positive, ParsePicture(sections[section]), style);
}

template <class Number>
std::string WriteGeneral(Number number, const NumberStyle& style) {
    if constexpr (std::integral<Number>) {
        return fmt::to_string(number);
    } else {
        // Comparing with 0 also catches negative zero, which would otherwise be written as "-0".
        std::string text = fmt::format("{:.{}G}", number == 0 ? 0 : number, significantDigits<Number>);
        const size_t point = text.find('.');
        return point == std::string::npos ? text : text.replace(point, 1, style.decimalSeparator);
    }
}

template <class Number>
std::string Write(Number number, std::string_view pattern, const NumberStyle& style) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    // Letters are tried before pictures because "n0" also contains a picture's `0`.
    if (const std::optional<Picture> picture = ParseLetterPattern(pattern, style))
        return WriteSigned(Decimal(number), number < 0, *picture, style);
    if (pattern.find_first_of("0#") != std::string_view::npos)
        return WriteBySections(Decimal(number), number < 0, pattern, style);
    return WriteGeneral(number, style);
}

}  // namespace

std::string FormatNumber(AnyNumber number, std::string_view pattern, const NumberStyle& style) {
    // Each type is formatted as it is held: a float gets its 7 digits, and a large integer keeps
    // digits that a double would lose.
    return std::visit([&](auto held) { return Write(held, pattern, style); }, number.held);
}

}  // namespace Platform
