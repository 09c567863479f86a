/// What tells one version of a file from another, and a sound file from a damaged one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

/// 128 bits, as 32 hexadecimal digits.
std::string ContentHash(std::string_view bytes);

/// To sum a file piece by piece, pass the result for the earlier pieces as `before`.
uint32_t Crc32(std::string_view bytes, uint32_t before = 0);

}  // namespace Platform
