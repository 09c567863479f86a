/// The files of the content folder, and the problems found in them. Their lines are numbered through from the first
/// file to the last, and such a number is what a `Value::origin` holds.
#pragma once

#include "tools/content/Importer.h"

#include <functional>
#include <mutex>
#include <set>

namespace Tools {

class BuildCache;

inline constexpr std::string_view bundlesFile = "bundles.yaml";
inline constexpr std::string_view themeFile = "kit/theme.yaml";
inline constexpr std::string_view templateEnding = ".template.yaml";
inline constexpr std::string_view textsEnding = ".texts.yaml";

/// From the first dot of the file's name: ".prefab.yaml".
std::string_view EndingOf(const SourceFile& file);

class SourceTree {
public:
    /// Throws when there is no such folder.
    explicit SourceTree(std::filesystem::path folder);

    void ParseDocuments(BuildCache& cache);

    const std::filesystem::path& Folder() const { return folder; }
    /// In the order of their paths.
    std::span<SourceFile> Files() { return files; }
    /// Null when there is none.
    const SourceFile* Find(std::string_view path) const;
    std::vector<const SourceFile*> WithEnding(std::string_view ending) const;
    /// The map from the names of tokens to their values.
    const Value& Theme() const;

    /// Null for 0.
    const SourceFile* FileOf(uint32_t origin) const;
    /// "content/kit/theme.yaml:12".
    std::string Place(uint32_t origin) const;

    // Any thread may report.
    void Report(uint32_t origin, std::string problem);
    /// Runs `work`, and reports its exception, at `origin` unless it has one of its own. Returns whether all went well.
    bool Attempt(uint32_t origin, const std::function<void()>& work);
    /// In the order of their places.
    std::vector<std::string> Problems() const;

private:
    std::filesystem::path folder;
    std::vector<SourceFile> files;
    std::mutex mutex;
    std::set<std::pair<uint32_t, std::string>> problems;
};

/// Calls `visit(Value&)` for every value inside `value`, and then for that itself.
void VisitValues(Value& value, const std::function<void(Value&)>& visit);

}  // namespace Tools
