/// Pictures that come from outside, such as an offer's background from the server: decoded with caps on their size.
#pragma once

#include "platform/render/Pixels.h"

#include <optional>
#include <string_view>

namespace Platform::Pictures {

inline constexpr size_t maxBytes = 4 << 20;
inline constexpr int maxSide = 2048;

/// A PNG or a JPEG, told apart by their first bytes, of at most `maxBytes` and `maxSide` pixels each way; or empty
/// with `error` set. The pixels of a larger one are never allocated, and a damaged or cut one is refused.
std::optional<Pixels> Decode(std::string_view bytes, std::string& error);

std::optional<Pixels> DecodePng(std::string_view bytes, std::string& error);
std::optional<Pixels> DecodeJpeg(std::string_view bytes, std::string& error);

}  // namespace Platform::Pictures
