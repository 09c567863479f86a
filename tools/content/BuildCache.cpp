/*
 * Keeps each result in a file of its own in the cache folder, named after a hash of the key and of
 * the source that encodes values, so that a change to that source leaves older entries unfound.
 * Finding and storing both name the file through Use, which also notes it as used, and DropUnused
 * then deletes the entries that were not noted. One mutex guards these notes and the remembered
 * code versions.
 */
#include "tools/content/BuildCache.h"

#include "platform/assets/Checksums.h"
#include "platform/assets/ValueBytes.h"
#include "platform/base/Files.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view entryEnding = ".cached";

/// The compiler names a source file from the build folder when the compiler cache asks it to, as
/// "../../tools/content/Models.cpp"; the steps up lead to the top of the repository.
fs::path FromTop(const fs::path& path) {
    fs::path inside;
    for (const fs::path& part : path.lexically_normal())
        if (part != ".." || !inside.empty())
            inside /= part;
    return inside;
}

}  // namespace

BuildCache::BuildCache(fs::path folder, fs::path repository)
    : folder(std::move(folder)), repository(std::move(repository)) {
    // Set in the body because VersionOfCode needs the mutex and codeVersions, which are declared,
    // and so constructed, after formatVersion.
    formatVersion = VersionOfCode("platform/assets/ValueBytes.cpp");
}

std::optional<Value> BuildCache::Find(std::string_view key) {
    try {
        const std::optional<std::string> bytes = Files::Read(Use(key));
        return bytes ? std::optional(DecodeValue(*bytes)) : std::nullopt;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

void BuildCache::Store(std::string_view key, const Value& result) {
    Files::Write(Use(key), EncodeValue(result, Origins::Keep));
}

void BuildCache::DropUnused() {
    // FilesBelow has listed the folder before the first removal, so no directory changes while it
    // is walked.
    for (const fs::path& entry : FilesBelow(folder))
        if (entry.extension() == entryEnding && !used.contains(entry))
            fs::remove(entry);
}

std::string BuildCache::VersionOfCode(const fs::path& path) {
    const std::lock_guard lock(mutex);
    std::string& version = codeVersions[path];
    if (version.empty()) {
        const fs::path place = repository / FromTop(path);
        std::string code;
        for (const fs::path& file : fs::is_directory(place) ? FilesBelow(place) : std::vector{place})
            code += Files::Read(file).value_or("");
        version = ContentHash(code);
    }
    return version;
}

fs::path BuildCache::Use(std::string_view key) {
    fs::path entry = folder / ContentHash(formatVersion + std::string(key)).append(entryEnding);
    const std::lock_guard lock(mutex);
    return *used.insert(std::move(entry)).first;
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.path().filename().native().starts_with('.'))
            files.push_back(entry.path());
    // A directory is walked in no fixed order, and VersionOfCode hashes contents in the order of
    // this list, so unsorted files could give the same code another version.
    std::ranges::sort(files, {}, &fs::path::native);
    return files;
}

}  // namespace Tools
