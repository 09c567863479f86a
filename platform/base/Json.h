/// JSON text to and from `Value`, and so to and from anything with a field list.
#pragma once

#include "platform/base/Codec.h"

#include <string>
#include <string_view>

namespace Platform {

enum class JsonLayout { Compact, Indented };

/// Deeper nesting than this is refused, so that hostile text cannot exhaust the stack.
inline constexpr size_t maxJsonDepth = 64;

/// Throws `DataError`, whose text never quotes the input.
Value ParseJson(std::string_view text);

/// Always valid JSON: a number that is not finite is written as null, a byte that is not UTF-8 as U+FFFD.
std::string WriteJson(const Value& value, JsonLayout layout = JsonLayout::Compact);

template <class T>
std::string ToJson(const T& source, JsonLayout layout = JsonLayout::Compact) {
    return WriteJson(ToValue(source), layout);
}

/// Throws `DataError`.
template <class T>
T FromJson(std::string_view text) {
    return FromValue<T>(ParseJson(text));
}

}  // namespace Platform
