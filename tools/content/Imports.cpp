/*
 * Groups the source files into runs of importers, performs the runs in parallel and hands their
 * assets to `BuiltAssets`; a file without an importer is split into assets directly. Caching has
 * two steps: a run's key covers what is known beforehand (bundle, code, sources, library), while
 * files that the importer opens on its way are noted in `reads` and compared when a stored result
 * turns up. Each run gathers its own results, and they are collected afterwards in the order of
 * the runs, whichever thread finishes first.
 */
#include "tools/content/Imports.h"

#include "platform/assets/Checksums.h"
#include "platform/assets/ValueBytes.h"
#include "platform/base/Files.h"
#include "platform/scene/AssetKind.h"
#include "tools/content/BuildCache.h"
#include "tools/content/BuiltAssets.h"
#include "tools/content/BundlePlan.h"
#include "tools/content/Parallel.h"
#include "tools/content/SourceTree.h"

namespace Tools {
namespace {

class ImportRun final : public Import {
public:
    ImportRun(const Importer& importer, std::string bundle, const SourceTree& tree)
        : importer(importer), bundle(std::move(bundle)), tree(tree) {
        if (!importer.library.empty())
            library = tree.WithEnding(importer.library);
    }

    std::span<const SourceFile* const> Sources() const override { return sources; }
    std::span<const SourceFile* const> Library() const override { return library; }
    const std::string& BundleName() const override { return bundle; }

    const Value& Theme() const override {
        // Noted only when an importer asks for the theme, so for the others a changed theme counts
        // only through their expanded documents.
        reads[themeFile] = VersionOfFile(themeFile);
        return tree.Theme();
    }

    std::string ReadFile(const Value& path) override {
        std::optional<std::string> bytes = Files::Read(tree.Folder() / path.AsText());
        if (!bytes)
            path.Fail(fmt::format("there is no file {}", path.AsText()));
        // Hashed before the bytes are moved out, and in the same way as in `VersionOfFile`, with
        // which `Restore` compares it.
        reads[path.AsText()] = ContentHash(*bytes);
        return std::move(*bytes);
    }

    void Add(std::string_view kind, std::string name, Value stored, uint32_t origin) override {
        results.push_back(BuiltAsset::From({std::string(kind), std::move(name)}, std::move(stored),
                                           origin ? origin : Source().origin));
    }

    /// Returns whether the importer had to run.
    bool Perform(BuildCache& cache) {
        const std::string key = Key(cache);
        // `Restore` refuses a result when a file it read has changed; the importer then runs and
        // stores its new result under the same key. If it throws, nothing is stored.
        if (const std::optional<Value> earlier = cache.Find(key); earlier && Restore(*earlier))
            return false;
        importer.run(*this);
        cache.Store(key, Save());
        return true;
    }

    const Importer& importer;
    const std::string bundle;
    // Points into the files of `tree`, which must stay in place while the run lives. Needs an
    // entry before `Perform`, for `Source()` takes the front.
    std::vector<const SourceFile*> sources;
    std::vector<BuiltAsset> results;

private:
    std::string VersionOfFile(std::string_view path) const {
        // A missing file counts as empty, so it has a version too.
        return ContentHash(Files::Read(tree.Folder() / path).value_or(""));
    }

    std::string Key(BuildCache& cache) const {
        Value::List parts{bundle, cache.VersionOfCode("tools/content/Imports.cpp"),
                          cache.VersionOfCode(importer.definedAt.file_name())};
        for (const std::string_view code : importer.code)
            parts.emplace_back(cache.VersionOfCode(code));
        // The expanded document counts beside the bytes, for a changed template or token alters it
        // while the file stays the same.
        for (const auto* files : {&sources, &library})
            for (const SourceFile* file : *files)
                parts.emplace_back(file->path + file->bytes + EncodeValue(file->document));
        return EncodeValue(std::move(parts));
    }

    /// A place is kept as file and line, for its origin changes with the length of the files before it.
    Value Save() const {
        Value::List saved;
        for (const BuiltAsset& asset : results) {
            const SourceFile& file = *tree.FileOf(asset.origin);
            saved.emplace_back(Value::Map{{"kind", asset.id.first},
                                          {"name", asset.id.second},
                                          {"file", file.path},
                                          {"line", int64_t{asset.origin - file.origin}},
                                          {"hash", asset.hash},
                                          {"bytes", asset.bytes}});
        }
        return Value::Map{{"reads", reads}, {"assets", std::move(saved)}};
    }

    bool Restore(const Value& saved) {
        // All versions are compared before the first asset is added, so a refusal leaves `results`
        // empty for the importer.
        for (const auto& [path, version] : saved.At("reads").AsMap())
            if (version.AsText() != VersionOfFile(path))
                return false;
        for (const Value& asset : saved.At("assets").AsList()) {
            const SourceFile* const file = tree.Find(asset.At("file").AsText());
            results.push_back({
                .id = {asset.At("kind").AsText(), asset.At("name").AsText()},
                .origin = file ? file->origin + static_cast<uint32_t>(asset.At("line").AsInteger()) : Source().origin,
                .bytes = asset.At("bytes").AsText(),
                .hash = asset.At("hash").AsText(),
            });
        }
        return true;
    }

    const SourceTree& tree;
    std::vector<const SourceFile*> library;
    /// The version of each other file that the importer has looked at, by its path.
    mutable Value reads = Value::Map();
};

bool YieldsNoAssets(const SourceFile& file) {
    const std::string_view ending = EndingOf(file);
    // An importer without a library leaves `library` empty, which a file without an ending would
    // otherwise match.
    const auto isLibrary = [&](const auto& entry) { return !ending.empty() && entry.second->library == ending; };
    return file.path == bundlesFile || file.path == themeFile || ending == templateEnding || ending == textsEnding ||
           std::ranges::any_of(Registry<Importer>::Entries(), isLibrary);
}

void PassThrough(const SourceFile& file, const std::string& bundle, SourceTree& tree, BuiltAssets& assets) {
    const std::string_view ending = EndingOf(file);
    // In ".material.yaml" the last dot is at 9, so 8 characters from 1 give "material". In ".svg"
    // it is at 0, the count wraps round to the largest size, and all the rest, "svg", is taken.
    const std::string kind(ending.empty() ? "" : ending.substr(1, ending.rfind('.') - 1));
    if (!file.document.IsMap() || !Registry<AssetKind>::Find(kind))
        throw DataError(fmt::format("no kind of content has the ending '{}'", ending));
    for (const auto& [name, description] : file.document.AsMap()) {
        BuiltAsset asset = BuiltAsset::From({kind, name}, description, description.origin);
        asset.bundle = bundle;
        assets.Add(std::move(asset), tree);
    }
}

// Makes a run for each file, except that a `perBundle` importer gets its earlier run for the same
// bundle back.
ImportRun& RunFor(std::deque<ImportRun>& runs, const Importer& importer, const std::string& bundle, SourceTree& tree) {
    for (ImportRun& run : runs)
        if (importer.perBundle && &run.importer == &importer && run.bundle == bundle)
            return run;
    return runs.emplace_back(importer, bundle, tree);
}

}  // namespace

size_t ImportSources(SourceTree& tree, const BundlePlan& plan, BuildCache& cache, BuiltAssets& assets) {
    std::deque<ImportRun> runs;
    for (const SourceFile& file : tree.Files()) {
        if (YieldsNoAssets(file))
            continue;
        // `BundleOf` is evaluated before `RunFor` is entered, so if it throws, no run without
        // sources is left behind.
        if (const Importer* const importer = Registry<Importer>::Find(EndingOf(file)))
            tree.Attempt(file.origin,
                         [&] { RunFor(runs, *importer, plan.BundleOf(file), tree).sources.push_back(&file); });
    }

    std::atomic<size_t> performed = 0;
    ForEachInParallel(
        runs, [&](ImportRun& run) { tree.Attempt(run.Source().origin, [&] { performed += run.Perform(cache); }); });
    for (ImportRun& run : runs) {
        for (BuiltAsset& asset : run.results) {
            asset.bundle = run.bundle;
            assets.Add(std::move(asset), tree);
        }
    }
    return performed;
}

// Applies the same two tests as `ImportSources`, the second one reversed, so no file goes through
// both.
void PassSourcesThrough(SourceTree& tree, const BundlePlan& plan, BuiltAssets& assets) {
    for (const SourceFile& file : tree.Files())
        if (!YieldsNoAssets(file) && !Registry<Importer>::Find(EndingOf(file)))
            tree.Attempt(file.origin, [&] { PassThrough(file, plan.BundleOf(file), tree, assets); });
}

}  // namespace Tools
