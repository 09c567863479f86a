/// Turns source files into stored assets (platform/scene/AssetKind.h). A .cpp file of the builder says
///
///     void ImportSounds(Import& import) {
///         for (const auto& [name, recipe] : import.Source().document.AsMap())
///             import.Add(Sound::kind, name, Synthesise(recipe), recipe.origin);
///     }
///     const Importer sounds{.name = ".sound.yaml", .run = ImportSounds, .code = {"tools/content/sounds"}};
///     DEFINE_IMPORTER(sounds)
///
/// Imports run side by side on several threads, and only when something they read has changed; so the result must
/// follow from the `Import` alone. Report a fault with `Value::Fail` or a `DataError`: the builder adds file and line.
#pragma once

#include "platform/base/Value.h"
#include "platform/scene/Registry.h"

#include <filesystem>
#include <source_location>
#include <span>
#include <string>
#include <vector>

#define DEFINE_IMPORTER(importer) REGISTER(::Tools::Importer, importer)

namespace Tools {

using namespace Platform;

struct SourceFile {
    /// From the content folder: "kit/icons/coal.svg".
    std::string path;
    /// Without folder and ending: "coal".
    std::string name;
    std::string bytes;
    /// Of a YAML file: a map from names to descriptions, with `$tokens` and `use:` expanded.
    Value document;
    /// The first line, for a `DataError`. Add `n` for the line `n` further down.
    uint32_t origin = 0;
};

/// One run of an importer.
class Import {
public:
    virtual ~Import() = default;

    /// In the order of their paths. There is exactly one, unless the importer works `perBundle`.
    virtual std::span<const SourceFile* const> Sources() const = 0;
    const SourceFile& Source() const { return *Sources().front(); }
    /// Every file of the content that has the importer's `library` ending, in the order of their paths.
    virtual std::span<const SourceFile* const> Library() const = 0;
    /// The map from the names of `$tokens` to their values, for sources that are not YAML.
    virtual const Value& Theme() const = 0;
    /// The bundle that the assets go into.
    virtual const std::string& BundleName() const = 0;

    /// Any other file, such as a font of the system; a relative path starts at the content folder. The import is
    /// repeated when the file changes. Throws a `DataError` that points at `path` when there is none.
    virtual std::string ReadFile(const Value& path) = 0;

    /// `origin` is where the asset is described, for the message when it does not load or its name is taken.
    virtual void Add(std::string_view kind, std::string name, Value stored, uint32_t origin) = 0;
};

struct Importer {
    /// The ending of the files that it takes: ".svg".
    std::string_view name;
    void (*run)(Import& import);
    /// One run takes all the files of a bundle, as an atlas needs, and not just one.
    bool perBundle = false;
    /// The ending of files that yield no assets themselves, and that every run can see: ".parts.yaml".
    std::string_view library;
    /// The source files and folders, from the top of the repository, whose change makes earlier results stale. The file
    /// that defines the importer always counts.
    std::vector<std::string_view> code;
    std::source_location definedAt = std::source_location::current();
};

}  // namespace Tools
