/// The gzip step of the payload.
#pragma once

#include "serverdata/Namespace.h"

#include <span>
#include <string>

namespace ServerData {

class CZip {
public:
    static std::string Zip(std::string_view bytes);
    /// Throws `GzipError`, also for data that unpacks to more than `CSettings::MAX_UNZIPPED_LENGTH`.
    static std::string Unzip(std::span<const uint8_t> data, size_t offset, size_t count);
};

}  // namespace ServerData
