/*
 * Stores encoded values as uncompressed zip entries and reads them back one at a time. Opening
 * sums the whole file first, then has the zip library open it and looks for the marker entry
 * "bundle/format", which `Write` puts first. Reading an entry checks its own CRC as well, before
 * the bytes are decoded.
 */
#include "platform/assets/BundleFile.h"

#include "platform/assets/Checksums.h"
#include "platform/assets/ValueBytes.h"

#include <fmt/format.h>
#include <zip.h>

#include <fstream>

namespace Platform {
namespace {

// 256 MiB. `Read` allocates no more than this, whatever size the zip states; a larger entry is cut
// short there and reported as damaged.
constexpr zip_uint64_t largestAsset = 256 << 20;

std::string EntryName(std::string_view kind, std::string_view name) {
    return fmt::format("{}/{}", kind, name);
}

uint32_t CrcOfFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw DataError(fmt::format("The bundle {} is missing", path.string()));
    uint32_t crc = 0;
    std::string chunk(1 << 16, 0);
    // The last piece is usually short, which sets the stream's fail state but still leaves a
    // count. A file of 100,000 bytes gives 65,536, then 34,464, then 0, which ends the loop.
    while (file.read(chunk.data(), std::ssize(chunk)).gcount() > 0)
        crc = Crc32({chunk.data(), static_cast<size_t>(file.gcount())}, crc);
    return crc;
}

/// Zips hold local times, so the same digits in every time zone take a different moment in each.
time_t FixedTimestamp() {
    // Noon on 1 January 2000 in local time: `tm_year` counts from 1900, and the month left at 0 is
    // January.
    std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&noon);
}

bool AddEntry(zip* archive, const BundleFile::Entry& entry) {
    static const time_t timestamp = FixedTimestamp();
    // The 0 means that the library neither copies nor frees the buffer. It reads it only in
    // `zip_close`, so the bytes of an entry must last until `Write` has closed the archive.
    zip_source_t* const source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index =
        zip_file_add(archive, EntryName(entry.kind, entry.name).c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive takes over the source only when adding succeeds; after a failure it is still
    // ours to free.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // Compression would be paid for at every change of a prefab, and again at every load.
    return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_mtime(archive, index, timestamp, 0) == 0;
}

}  // namespace

void BundleFile::Write(const std::filesystem::path& path, std::span<const Entry> entries) {
    std::unique_ptr<zip, void (*)(zip*)> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                 zip_discard);
    // The library writes no file for an archive without entries.
    bool written = archive && AddEntry(archive.get(), {.kind = "bundle", .name = "format", .bytes = "1"});
    for (const Entry& entry : entries)
        written = written && AddEntry(archive.get(), entry);
    // A failed `zip_close` leaves the archive allocated, so its error text can still be read here,
    // and `zip_discard` then frees it during unwinding.
    if (!written || zip_close(archive.get()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(),
                                             archive ? zip_strerror(archive.get()) : "it cannot be made"));
    // A successful `zip_close` has already freed the archive, so the pointer must be given up or
    // `zip_discard` would free it a second time.
    static_cast<void>(archive.release());
}

BundleFile::BundleFile(const std::filesystem::path& path, uint32_t crc) : archive(nullptr, zip_discard) {
    if (CrcOfFile(path) != crc)
        throw DataError(fmt::format("The bundle {} is damaged: it has the wrong CRC", path.string()));
    archive.reset(zip_open(path.c_str(), ZIP_RDONLY, nullptr));
    if (!archive || !Contains("bundle", "format"))
        throw DataError(fmt::format("{} is no bundle", path.string()));
}

bool BundleFile::Contains(std::string_view kind, std::string_view name) const {
    return zip_name_locate(archive.get(), EntryName(kind, name).c_str(), 0) >= 0;
}

std::optional<Value> BundleFile::Read(std::string_view kind, std::string_view name) const {
    zip_stat_t status;
    if (zip_stat(archive.get(), EntryName(kind, name).c_str(), 0, &status) != 0)
        return std::nullopt;

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive.get(), status.index, 0),
                                                                  zip_fclose);
    std::string bytes(std::min(status.size, largestAsset), 0);
    // `zip_fread` returns the number of bytes read or -1, so a short read and a failed one both
    // differ from the size expected.
    if (!entry || zip_fread(entry.get(), bytes.data(), bytes.size()) != std::ssize(bytes) || Crc32(bytes) != status.crc)
        throw DataError("the stored data is damaged");
    return DecodeValue(bytes);
}

}  // namespace Platform
