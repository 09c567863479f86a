/*
 * Puts the built assets into files and leaves alone those that an earlier run wrote with the same
 * content. PackBundles compares each bundle's hash with the catalog already in the folder, packs
 * on several threads and then writes the new catalog. WriteServedPictures handles the bundles in
 * `plan.served` instead, with a PNG for each picture and a list of hashes beside them. Both remove
 * files that no longer belong.
 */
#include "tools/content/Packing.h"

#include "platform/assets/BundleFile.h"
#include "platform/assets/Checksums.h"
#include "platform/assets/ValueBytes.h"
#include "platform/base/Files.h"
#include "platform/base/MathCodec.h"
#include "platform/render/Pixels.h"
#include "platform/render/StoredBytes.h"
#include "platform/render/Texture.h"
#include "platform/scene/Prefab.h"
#include "tools/content/BuildCache.h"
#include "tools/content/BuiltAssets.h"
#include "tools/content/BundlePlan.h"
#include "tools/content/Parallel.h"

#include <map>
#include <set>
#include <sstream>

namespace Tools {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view hashesName = "pictures.hashes";

// A catalog that throws `DataError` counts as an empty one: no bundle then has an earlier record,
// so all are packed afresh.
BundleCatalog EarlierCatalog(const fs::path& folder) {
    try {
        return BundleCatalog::Read(folder);
    } catch (const DataError&) {
        return {};
    }
}

/// Completes the record. Returns whether the file had to be written.
bool Pack(BundleRecord& record, const BundleRecord* earlier, const BuiltAssets& assets, std::string contents,
          const fs::path& path) {
    std::vector<BundleFile::Entry> entries;
    for (const auto& [id, asset] : assets.All()) {
        if (asset.bundle != record.name)
            continue;
        entries.push_back({id.first, id.second, asset.bytes});
        // Kind, name and hash all go into the hashed text, so renaming, adding or removing an
        // asset changes the bundle's hash as much as new content does.
        contents += fmt::format("{}/{} {}\n", id.first, id.second, asset.hash);
        if (id.first == SceneAsset::kind)
            record.scenes.push_back(id.second);
    }
    record.hash = ContentHash(contents);

    std::optional<std::string> bytes;
    if (earlier && earlier->hash == record.hash)
        bytes = Files::Read(path);
    // An equal hash is not enough: the file must still be there with the recorded checksum, or a
    // missing or damaged bundle would stay. `bytes` is set only when `earlier` is, so
    // `earlier->crc` is never reached through null.
    const bool isStale = !bytes || Crc32(*bytes) != earlier->crc;
    if (isStale) {
        BundleFile::Write(path, entries);
        // Read back, so that checksum and size describe the file on disk.
        bytes = Files::Read(path);
    }
    record.crc = isStale ? Crc32(bytes.value()) : earlier->crc;
    record.size = std::ssize(*bytes);
    return isStale;
}

}  // namespace

size_t PackBundles(const BundlePlan& plan, const BuiltAssets& assets, BuildCache& cache, const fs::path& folder) {
    fs::create_directories(folder);
    const BundleCatalog earlier = EarlierCatalog(folder);
    // Begins the hashed text of each bundle, so a new version of the code that writes bundles
    // makes them all stale, even with unchanged assets.
    const std::string format = cache.VersionOfCode("platform/assets/BundleFile.cpp");

    BundleCatalog catalog = plan.catalog;
    std::erase_if(catalog.bundles, [&](const BundleRecord& record) { return plan.served.contains(record.name); });
    std::atomic<size_t> written = 0;
    // Each call changes its own record alone, and the shared counter is atomic. The catalog is
    // written afterwards because Pack fills in hash, checksum, size and scenes.
    ForEachInParallel(catalog.bundles, [&](BundleRecord& record) {
        written += Pack(record, earlier.Find(record.name), assets, format, folder / record.name);
    });
    catalog.Write(folder);
    for (const BundleRecord& record : earlier.bundles)
        if (!catalog.Find(record.name))
            fs::remove(folder / fs::path(record.name).filename());
    return written;
}

size_t WriteServedPictures(const BundlePlan& plan, const BuiltAssets& assets, const fs::path& folder) {
    size_t written = 0;
    for (const std::string& bundle : plan.served) {
        const fs::path pictures = folder / bundle;
        const fs::path hashesFile = pictures / hashesName;
        fs::create_directories(pictures);
        // "NAME HASH" a line, for the pictures as they were last written.
        std::map<std::string, std::string> earlier;
        const std::string earlierHashes = Files::Read(hashesFile).value_or("");
        std::istringstream lines(earlierHashes);
        for (std::string name, hash; lines >> name >> hash;)
            earlier[name] = hash;
        std::string hashes;
        // The list itself is kept from the start, or the clean-up below would delete it.
        std::set<fs::path> kept{hashesFile};
        for (const auto& [id, asset] : assets.All()) {
            if (asset.bundle != bundle)
                continue;
            if (id.first != Texture::kind)
                throw DataError("a bundle that the server serves holds pictures of their own alone (data-texture)",
                                asset.origin);
            const fs::path file = pictures / fmt::format("{}.png", id.second);
            kept.insert(file);
            hashes += fmt::format("{} {}\n", id.second, asset.hash);
            if (earlier[id.second] == asset.hash && fs::exists(file))
                continue;
            const Value stored = DecodeValue(asset.bytes);
            Pixels pixels;
            ReadValue(pixels.size, stored.At("size"));
            ReadValue(pixels.format, stored.At("format"));
            pixels.bytes = LoadBytes<uint8_t>(stored.At("pixels"));
            pixels.SavePng(file);
            ++written;
        }
        // Comes after the pictures: if saving one throws, the old list stays, and the changed
        // pictures are written again next time.
        if (hashes != earlierHashes)
            Files::Write(hashesFile, hashes);
        for (const fs::directory_entry& entry : fs::directory_iterator(pictures))
            if (!kept.contains(entry.path()))
                fs::remove(entry.path());
    }
    return written;
}

}  // namespace Tools
