/*
 * Packs text with gzip and unpacks one slice of a byte array under a size cap.
 */
#include "serverdata/protocol/CZip.h"

#include "platform/net/Gzip.h"
#include "serverdata/protocol/CSettings.h"

namespace ServerData {

std::string CZip::Zip(std::string_view bytes) {
    return Gzip(bytes);
}

std::string CZip::Unzip(std::span<const uint8_t> data, size_t offset, size_t count) {
    // `offset` and `count` must lie within `data`, as `subspan` does not check them.
    const std::span<const uint8_t> part = data.subspan(offset, count);
    return Gunzip({reinterpret_cast<const char*>(part.data()), part.size()}, CSettings::MAX_UNZIPPED_LENGTH);
}

}  // namespace ServerData
