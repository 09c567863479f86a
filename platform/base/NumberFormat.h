/// Numbers as the player reads them. A pattern is one of:
///
///     (empty)        as many digits as it needs, up to 15 (7 for a `float`)
///     n  n0  n2      in groups of three, with the style's number of decimals or the given one
///     f  f1          the same without groups
///     d3             without decimals, and with at least that many digits
///     00  0.##  #,0  a picture: `0` is a digit, `#` a digit unless it is a needless zero, `,` asks for groups and
///                    `%` for hundredths; what stands before and after the digits is copied
///     +0;-0  0;-0;-  pictures for positive numbers, negative ones, and perhaps zero
///
/// A half is rounded away from zero, and what rounds to zero is not negative.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

struct NumberStyle {
    /// For `n` and `f` without a count.
    int decimalDigits = 2;
    std::string_view groupSeparator = ",";
    std::string_view decimalSeparator = ".";
};

/// A number that remembers how exact it is.
struct AnyNumber {
    AnyNumber(std::signed_integral auto number) : held(int64_t{number}) {}
    AnyNumber(std::unsigned_integral auto number) : held(uint64_t{number}) {}
    AnyNumber(float number) : held(number) {}
    AnyNumber(double number) : held(number) {}

    std::variant<int64_t, uint64_t, float, double> held;
};

/// Takes any pattern: one without a digit in it is passed over.
std::string FormatNumber(AnyNumber number, std::string_view pattern = {}, const NumberStyle& style = {});

}  // namespace Platform
