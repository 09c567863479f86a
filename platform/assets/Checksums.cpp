#include "platform/assets/Checksums.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <zlib.h>

#include <array>

namespace Platform {

std::string ContentHash(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + 16, ""));
}

uint32_t Crc32(std::string_view bytes, uint32_t before) {
    if (bytes.empty())
        return before;
    return static_cast<uint32_t>(crc32_z(before, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace Platform
