/*
 * Reads the content folder into memory, parses its YAML and turns line numbers back into places
 * for messages. The constructor numbers the lines of all files in one sequence; ParseDocuments
 * carries these numbers into the values, and Place resolves them. Parsing runs in parallel, and
 * Attempt records a failure as a problem, so that one bad file does not stop the others. Theme
 * needs ParseDocuments to have run.
 */
#include "tools/content/SourceTree.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "tools/content/BuildCache.h"
#include "tools/content/Parallel.h"
#include "tools/content/Yaml.h"

namespace Tools {
namespace {

namespace fs = std::filesystem;

Value ParseDocument(const SourceFile& file, BuildCache& cache) {
    const std::string key = cache.VersionOfCode("tools/content/Yaml.cpp") + file.bytes;
    std::optional<Value> document = cache.Find(key);
    if (!document) {
        try {
            document = ParseYaml(file.bytes);
        } catch (const DataError& error) {
            throw DataError(error.what(), file.origin + error.origin - 1);
        }
        // Stored before the lines are shifted, so the entry still fits when an earlier file grows
        // and this one's lines move.
        cache.Store(key, *document);
    }
    if (document->IsNull())
        document = Value::Map();
    VisitValues(*document, [&](Value& value) { value.origin = file.origin + std::max(value.origin, 1u) - 1; });
    if (!document->IsMap())
        document->Fail("expected a map from names to descriptions");
    return std::move(*document);
}

}  // namespace

std::string_view EndingOf(const SourceFile& file) {
    // For "kit/theme.yaml" this cuts at 3 + 1 + 5 = 9 and leaves ".yaml". Without a slash, `npos +
    // 1` wraps to 0, so the cut still falls after the name.
    return std::string_view(file.path).substr(file.path.rfind('/') + 1 + file.name.size());
}

SourceTree::SourceTree(fs::path sources) : folder(std::move(sources)) {
    if (!fs::is_directory(folder))
        throw std::runtime_error(fmt::format("There is no folder {}", folder.string()));
    folder = fs::canonical(folder);

    uint32_t origin = 1;
    for (const fs::path& path : FilesBelow(folder)) {
        const std::string name = path.filename();
        files.push_back({.path = path.native().substr(folder.native().size() + 1),
                         .name = name.substr(0, name.find('.')),
                         .bytes = Files::Read(path).value_or(""),
                         .origin = origin});
        // One number for the file and one for each line break: after a file at 1 with two breaks,
        // the next starts at 4. Even an empty file takes a number, so no two share an origin.
        ++origin;
        const std::string& bytes = files.back().bytes;
        for (size_t at = bytes.find('\n'); at != bytes.npos; at = bytes.find('\n', at + 1))
            ++origin;
    }
}

void SourceTree::ParseDocuments(BuildCache& cache) {
    ForEachInParallel(files, [&](SourceFile& file) {
        if (file.path.ends_with(".yaml"))
            Attempt(file.origin, [&] { file.document = ParseDocument(file, cache); });
    });
}

const SourceFile* SourceTree::Find(std::string_view path) const {
    const auto found = std::ranges::lower_bound(files, path, {}, &SourceFile::path);
    return found != files.end() && found->path == path ? &*found : nullptr;
}

std::vector<const SourceFile*> SourceTree::WithEnding(std::string_view ending) const {
    std::vector<const SourceFile*> found;
    for (const SourceFile& file : files)
        if (EndingOf(file) == ending)
            found.push_back(&file);
    return found;
}

const Value& SourceTree::Theme() const {
    static const Value none = Value::Map();
    const SourceFile* const file = Find(themeFile);
    return file ? file->document : none;
}

const SourceFile* SourceTree::FileOf(uint32_t origin) const {
    const auto after = std::ranges::upper_bound(files, origin, {}, &SourceFile::origin);
    return after != files.begin() ? &after[-1] : nullptr;
}

std::string SourceTree::Place(uint32_t origin) const {
    const std::string top = folder.filename();
    const SourceFile* const file = FileOf(origin);
    return file ? fmt::format("{}/{}:{}", top, file->path, origin - file->origin + 1) : top;
}

void SourceTree::Report(uint32_t origin, std::string problem) {
    const std::lock_guard lock(mutex);
    // The set orders problems by place and keeps one copy of a problem reported twice at the same
    // place.
    problems.emplace(origin, std::move(problem));
}

bool SourceTree::Attempt(uint32_t origin, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const DataError& error) {
        Report(error.origin ? error.origin : origin, error.what());
    } catch (...) {
        Report(origin, Log::CurrentExceptionText());
    }
    return false;
}

// Takes no lock, so no thread may still be reporting.
std::vector<std::string> SourceTree::Problems() const {
    std::vector<std::string> lines;
    for (const auto& [origin, problem] : problems)
        lines.push_back(fmt::format("{}: {}", Place(origin), problem));
    return lines;
}

void VisitValues(Value& value, const std::function<void(Value&)>& visit) {
    if (value.IsList())
        for (Value& item : value.AsList())
            VisitValues(item, visit);
    if (value.IsMap())
        for (Value::Member& member : value.AsMap())
            VisitValues(member.value, visit);
    // Comes last, so that a visitor can replace the value without the walk entering the
    // replacement.
    visit(value);
}

}  // namespace Tools
