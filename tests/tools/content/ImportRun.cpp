/*
 * Plays the builder around a single importer: File numbers and parses sources as they come, Run
 * sorts them by ending and calls the importer, and the importer reads and stores through the same
 * object. What was added stays from one Run to the next.
 */
#include "tests/tools/content/ImportRun.h"

#include "tools/content/SourceTree.h"
#include "tools/content/Yaml.h"

#include <fmt/format.h>

namespace Testing {

using namespace Platform;
using namespace Tools;

ImportRun& ImportRun::File(std::string path, std::string bytes) {
    SourceFile& file = files.emplace_back();
    const std::string fileName = path.substr(path.rfind('/') + 1);
    file.name = fileName.substr(0, fileName.find('.'));
    file.path = std::move(path);
    file.bytes = std::move(bytes);
    file.origin = nextOrigin;
    // One more than the newlines, so that a last line without a newline has its number too and no
    // two files share one.
    nextOrigin += 1 + static_cast<uint32_t>(std::ranges::count(file.bytes, '\n'));
    if (file.path.ends_with(".yaml")) {
        file.document = ParseYaml(file.bytes);
        VisitValues(file.document, [&](Value& value) { value.origin += file.origin - 1; });
    }
    return *this;
}

void ImportRun::Run(std::string_view ending) {
    const Importer* const importer = Registry<Importer>::Find(ending);
    if (!importer)
        throw std::invalid_argument(fmt::format("There is no importer of {}", ending));
    std::vector<const SourceFile*> taken;
    library.clear();
    for (const SourceFile& file : files) {
        if (!importer->library.empty() && EndingOf(file) == importer->library)
            library.push_back(&file);
        else if (EndingOf(file) == ending)
            taken.push_back(&file);
    }
    if (importer->perBundle) {
        sources = taken;
        importer->run(*this);
        return;
    }
    for (const SourceFile* file : taken) {
        sources = {file};
        importer->run(*this);
    }
}

std::string ImportRun::ReadFile(const Value& path) {
    for (const SourceFile& file : files)
        if (file.path == path.AsText())
            return file.bytes;
    path.Fail(fmt::format("there is no file {}", path.AsText()));
}

void ImportRun::Add(std::string_view kind, std::string name, Value stored, uint32_t origin) {
    const AssetId id(kind, std::move(name));
    if (added.contains(id))
        throw std::logic_error(fmt::format("The {} '{}' was added twice", id.first, id.second));
    // An origin of 0 counts as none given, and the first source's start takes its place.
    origins[id] = origin ? origin : Sources().front()->origin;
    added[id] = std::move(stored);
}

}  // namespace Testing
