/// Turns the content folder into bundles: reads, expands, imports, checks and packs. docs/content.md describes what it
/// reads.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Tools {

struct BuildFolders {
    /// The code that importers name (`Importer::code`) is looked for in the folder above this one.
    std::filesystem::path sources;
    std::filesystem::path output;
    /// Belongs to the builder alone, and may be deleted at any time.
    std::filesystem::path cache;
};

struct BuildReport {
    /// Each is one line: "content/shop/offers.prefab.yaml:12: ...". The output is left as it was unless there are none.
    std::vector<std::string> problems;
    size_t assets = 0;
    // What could not be taken from the cache.
    size_t importsRun = 0;
    size_t checksRun = 0;
    size_t bundlesWritten = 0;
};

/// Throws when a folder cannot be read or written.
BuildReport BuildContent(const BuildFolders& folders);

}  // namespace Tools
