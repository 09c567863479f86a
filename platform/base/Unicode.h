/// Text as characters. All text is UTF-8; a byte that does not fit is read as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace Platform::Unicode {

inline constexpr char32_t replacement = U'\uFFFD';

bool IsValid(std::string_view text);

/// Takes the first character off a text that is not empty.
char32_t TakeFirst(std::string_view& text);
std::u32string Decode(std::string_view text);

/// What is no character is written as U+FFFD.
void Append(std::string& text, char32_t character);
std::string Encode(std::u32string_view characters);

/// The server counts and hashes texts in these units.
std::u16string ToUtf16(std::string_view text);
size_t Utf16Length(std::string_view text);

// Character by character, and the same in every language.
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool IsWhiteSpace(char32_t character);

}  // namespace Platform::Unicode
