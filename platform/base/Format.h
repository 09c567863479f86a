/// Patterns that are known only at run time, such as translations: `Format("{0} of {1:0.0} MB", done, size)`.
/// A placeholder is the index of an argument, and after a colon perhaps a pattern of NumberFormat.h. `{{` and `}}`
/// stand for braces.
#pragma once

#include "platform/base/NumberFormat.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

/// A number, or the text of anything else that fmt can print.
struct FormatArgument {
    template <class T>
    FormatArgument(const T& argument) {
        if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>)
            held = AnyNumber(argument);
        else
            held = fmt::format("{}", argument);
    }

    std::variant<std::string, AnyNumber> held;
};

/// A bad pattern never throws: a stray brace, or a placeholder without an argument, stays in the text as it is, and a
/// warning is logged. Arguments are never read as patterns.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments,
                       const NumberStyle& style = {});

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

/// How many arguments the pattern needs, or nothing when it is malformed.
std::optional<size_t> CountFormatArguments(std::string_view pattern);

}  // namespace Platform
