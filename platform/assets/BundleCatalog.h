/// What the content builder says about the bundles that it has made. It lies beside them, as catalog.json.
#pragma once

#include "platform/base/Fields.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

struct BundleRecord {
    /// Also the name of its file.
    std::string name;
    /// The number by which the game asks for it, or 0.
    int id = 0;
    /// Open from the start, so that no bundle lists it as a dependency.
    bool builtIn = false;
    /// The `ContentHash` of this version.
    std::string hash;
    uint32_t crc = 0;
    /// In bytes.
    int64_t size = 0;
    /// The names of all the bundles that its assets lead into, also by way of others.
    std::vector<std::string> dependencies;
    std::vector<std::string> scenes;
    FIELDS(name, id, builtIn, hash, crc, size, dependencies, scenes)
};

struct BundleCatalog {
    /// Throws `DataError` when the folder has none, or a damaged one.
    static BundleCatalog Read(const std::filesystem::path& folder);
    void Write(const std::filesystem::path& folder) const;

    // Null when there is none.
    const BundleRecord* Find(std::string_view name) const;
    const BundleRecord* FindByScene(std::string_view scene) const;

    std::vector<BundleRecord> bundles;
    FIELDS(bundles)
};

}  // namespace Platform
