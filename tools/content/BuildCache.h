/// Results of earlier builds, each under a key that spells out everything it follows from. Any thread may use it.
#pragma once

#include "platform/base/Value.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace Tools {

using namespace Platform;

class BuildCache {
public:
    BuildCache(std::filesystem::path folder, std::filesystem::path repository);

    /// Empty when there is none, or a damaged one. Origins are kept.
    std::optional<Value> Find(std::string_view key);
    void Store(std::string_view key, const Value& result);
    /// Deletes what this build has neither found nor stored.
    void DropUnused();

    /// For a key: changes with a source file of the repository, or with any file below a folder of it. A path that
    /// starts with steps up, as `std::source_location` may give it, is taken from the top of the repository.
    std::string VersionOfCode(const std::filesystem::path& path);

private:
    std::filesystem::path Use(std::string_view key);

    std::filesystem::path folder;
    std::filesystem::path repository;
    std::string formatVersion;
    std::mutex mutex;
    std::set<std::filesystem::path> used;
    std::map<std::filesystem::path, std::string> codeVersions;
};

/// The files below a folder, other than hidden ones, in the order of their paths.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder);

}  // namespace Tools
