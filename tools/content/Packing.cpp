#include "tools/content/Packing.h"

#include "platform/assets/BundleFile.h"
#include "platform/assets/Checksums.h"
#include "platform/base/Files.h"
#include "platform/scene/Prefab.h"
#include "tools/content/BuildCache.h"
#include "tools/content/BuiltAssets.h"
#include "tools/content/BundlePlan.h"
#include "tools/content/Parallel.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;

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
        contents += fmt::format("{}/{} {}\n", id.first, id.second, asset.hash);
        if (id.first == SceneAsset::kind)
            record.scenes.push_back(id.second);
    }
    record.hash = ContentHash(contents);

    std::optional<std::string> bytes;
    if (earlier && earlier->hash == record.hash)
        bytes = Files::Read(path);
    const bool isStale = !bytes || Crc32(*bytes) != earlier->crc;
    if (isStale) {
        BundleFile::Write(path, entries);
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
    const std::string format = cache.VersionOfCode("platform/assets/BundleFile.cpp");

    BundleCatalog catalog = plan.catalog;
    std::atomic<size_t> written = 0;
    ForEachInParallel(catalog.bundles, [&](BundleRecord& record) {
        written += Pack(record, earlier.Find(record.name), assets, format, folder / record.name);
    });
    catalog.Write(folder);
    for (const BundleRecord& record : earlier.bundles)
        if (!catalog.Find(record.name))
            fs::remove(folder / fs::path(record.name).filename());
    return written;
}

}  // namespace Tools
