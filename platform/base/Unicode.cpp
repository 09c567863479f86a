/*
 * Converts between UTF-8, code points and UTF-16 on top of utf8proc. Reading goes through
 * TryTakeFirst, which takes at least one byte off the text, so the loops over a text end even on
 * malformed input. Writing UTF-8 goes through Append, which replaces what cannot be encoded.
 */
#include "platform/base/Unicode.h"

#include <utf8proc.h>

#include <optional>

namespace Platform::Unicode {
namespace {

constexpr char32_t firstOfTwoUnits = 0x10000;

/// Takes one byte when the text starts with no character.
std::optional<char32_t> TryTakeFirst(std::string_view& text) {
    utf8proc_int32_t character;
    const auto* const bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const utf8proc_ssize_t length = utf8proc_iterate(bytes, std::ssize(text), &character);
    // On an error only one byte goes, and reading resumes at the next. The bytes E2 82 41 thus
    // give two failures and then "A".
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? std::optional<char32_t>(character) : std::nullopt;
}

std::string Mapped(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    // Only a first estimate, since a mapped character can take a different number of bytes.
    mapped.reserve(text.size());
    while (!text.empty())
        Append(mapped, map(TakeFirst(text)));
    return mapped;
}

// Relies on the order of utf8proc's enumeration, with both ends included.
bool IsInCategories(char32_t character, utf8proc_category_t first, utf8proc_category_t last) {
    const utf8proc_category_t category = utf8proc_category(character);
    return first <= category && category <= last;
}

}  // namespace

bool IsValid(std::string_view text) {
    // Tests the optional and not for `replacement`, because a properly encoded U+FFFD is valid
    // text.
    while (!text.empty())
        if (!TryTakeFirst(text))
            return false;
    return true;
}

char32_t TakeFirst(std::string_view& text) {
    return TryTakeFirst(text).value_or(replacement);
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeFirst(text);
    return characters;
}

void Append(std::string& text, char32_t character) {
    utf8proc_uint8_t bytes[4];
    const utf8proc_ssize_t length =
        utf8proc_encode_char(utf8proc_codepoint_valid(character) ? character : replacement, bytes);
    text.append(reinterpret_cast<const char*>(bytes), length);
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        Append(text, character);
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t character = TakeFirst(text);
        if (character < firstOfTwoUnits) {
            units += static_cast<char16_t>(character);
        } else {
            units += static_cast<char16_t>(0xD800 + ((character - firstOfTwoUnits) >> 10));
            // The low ten bits need no subtraction, as 0x10000 has none of them set. U+1F600
            // becomes 0xD83D, from 0xF600 >> 10 = 0x3D, and 0xDE00, from 0x200.
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

// Must count as ToUtf16 does, one unit below 0x10000 and two from there on, but builds no string.
size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    while (!text.empty())
        length += TakeFirst(text) < firstOfTwoUnits ? 1 : 2;
    return length;
}

char32_t ToUpper(char32_t character) {
    return character == U'ß' ? character : utf8proc_toupper(character);  // few fonts have its capital
}

char32_t ToLower(char32_t character) {
    return utf8proc_tolower(character);
}

std::string ToUpper(std::string_view text) {
    return Mapped(text, ToUpper);
}

std::string ToLower(std::string_view text) {
    return Mapped(text, ToLower);
}

bool IsWhiteSpace(char32_t character) {
    // Tab to carriage return and 0x85 are control characters, so the separator categories miss
    // them.
    return (U'\t' <= character && character <= U'\r') || character == 0x85 ||
           IsInCategories(character, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

}  // namespace Platform::Unicode
