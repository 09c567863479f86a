/// Small operations on text that need no knowledge of Unicode.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace Platform {

/// Without leading and trailing ASCII white space.
std::string_view Trim(std::string_view text);

/// The pieces between any of the `separators`, empty ones included.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

/// Treats only ASCII letters as having a case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The number that the whole of `text` spells, if it does and the number fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace Platform
