/// A bundle on disk: a zip with one entry, "kind/name", for each asset. One thread at a time may use it.
#pragma once

#include "platform/base/Value.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>

struct zip;

namespace Platform {

class BundleFile {
public:
    struct Entry {
        std::string_view kind;
        std::string_view name;
        /// From `EncodeValue`.
        std::string_view bytes;
    };

    /// Replaces the file in one step. The same entries give the same bytes. Throws `std::runtime_error`.
    static void Write(const std::filesystem::path& path, std::span<const Entry> entries);

    /// Throws `DataError` when the file is missing, is no bundle, or has another CRC.
    BundleFile(const std::filesystem::path& path, uint32_t crc);

    bool Contains(std::string_view kind, std::string_view name) const;
    /// Empty when there is no such asset. Throws `DataError` for one that is damaged.
    std::optional<Value> Read(std::string_view kind, std::string_view name) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> archive;
};

}  // namespace Platform
