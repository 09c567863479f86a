/*
 * Fills run-time patterns by cutting them into pieces from the front. `TakePiece` removes one
 * piece at a time from the view it is given, and both `FormatList` and `CountFormatArguments` loop
 * over it until nothing is left, so they agree on what is malformed. Pieces are views into the
 * caller's pattern and must not outlive it.
 */
#include "platform/base/Format.h"

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace Platform {
namespace {

struct Piece {
    enum class Kind { Text, Placeholder, StrayBrace };

    Kind kind;
    /// As it is to appear when no argument takes its place.
    std::string_view text;
    size_t index = 0;
    std::string_view numberPattern;
};

// A count past the end, `npos` included, takes all that is left, which the callers rely on when
// they search for a brace or colon that is not there.
std::string_view Take(std::string_view& pattern, size_t count) {
    const std::string_view taken = pattern.substr(0, count);
    pattern.remove_prefix(taken.size());
    return taken;
}

// Leaves `pattern` untouched unless it begins with a whole placeholder, so that `TakePiece` can
// fall back to a stray brace. For "{1:0.0} MB" the index is 1, the number pattern "0.0", the text
// "{1:0.0}", and " MB" remains.
std::optional<Piece> TakePlaceholder(std::string_view& pattern) {
    const size_t closing = pattern.find_first_of("{}", 1);
    if (pattern.front() != '{' || closing == std::string_view::npos || pattern[closing] != '}')
        return std::nullopt;
    std::string_view inside = pattern.substr(1, closing - 1);
    const std::optional<uint16_t> index = ParseNumber<uint16_t>(Take(inside, inside.find(':')));
    if (!index)
        return std::nullopt;
    Take(inside, 1);
    return Piece{Piece::Kind::Placeholder, Take(pattern, closing + 1), *index, inside};
}

// Needs a pattern that is not empty, and always takes at least one character, so the loops end.
// Doubled braces are tried before placeholders: "{{0}" gives the text "{", then "0", then a stray
// "}".
Piece TakePiece(std::string_view& pattern) {
    if (const size_t brace = pattern.find_first_of("{}"); brace != 0)
        return {.kind = Piece::Kind::Text, .text = Take(pattern, brace)};
    if (pattern.starts_with("{{") || pattern.starts_with("}}"))
        return {.kind = Piece::Kind::Text, .text = Take(pattern, 2).substr(1)};
    if (const std::optional<Piece> placeholder = TakePlaceholder(pattern))
        return *placeholder;
    return {.kind = Piece::Kind::StrayBrace, .text = Take(pattern, 1)};
}

std::string TextOf(const FormatArgument& argument, std::string_view numberPattern, const NumberStyle& style) {
    const AnyNumber* const number = std::get_if<AnyNumber>(&argument.held);
    return number ? FormatNumber(*number, numberPattern, style) : std::get<std::string>(argument.held);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments, const NumberStyle& style) {
    std::string text;
    bool sound = true;
    for (std::string_view rest = pattern; !rest.empty();) {
        const Piece piece = TakePiece(rest);
        if (piece.kind == Piece::Kind::Placeholder && piece.index < arguments.size()) {
            text += TextOf(arguments[piece.index], piece.numberPattern, style);
        } else {
            // Keeps a placeholder whose index has no argument, such as "{5}" with two arguments,
            // and marks the pattern as unsound.
            text += piece.text;
            sound &= piece.kind == Piece::Kind::Text;
        }
    }
    if (!sound)
        Log::Warning("The pattern \"{}\" is malformed, or needs more than {} arguments", pattern, arguments.size());
    return text;
}

std::optional<size_t> CountFormatArguments(std::string_view pattern) {
    size_t count = 0;
    while (!pattern.empty()) {
        const Piece piece = TakePiece(pattern);
        if (piece.kind == Piece::Kind::StrayBrace)
            return std::nullopt;
        // The highest index decides, not the number of placeholders: "{0} {2}" needs 3 arguments,
        // and "{0} {0}" needs 1.
        if (piece.kind == Piece::Kind::Placeholder)
            count = std::max(count, piece.index + 1);
    }
    return count;
}

}  // namespace Platform
