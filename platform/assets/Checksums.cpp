#include "platform/assets/Checksums.h"

#include <fmt/format.h>
#include <libdeflate.h>
#include <openssl/sha.h>

#include <array>

namespace Platform {

std::string ContentHash(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + 16, ""));
}

uint32_t Crc32(std::string_view bytes, uint32_t before) {
    // The sum that zips keep, taken with the processor's carry-less multiplication where it has it: a start sums
    // every bundle it opens, hundreds of megabytes, several times faster so than byte tables would.
    return libdeflate_crc32(before, bytes.data(), bytes.size());
}

}  // namespace Platform
