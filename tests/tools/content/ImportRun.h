/// Runs an importer on files that a test writes, without the rest of the builder.
#pragma once

#include "tools/content/BuiltAssets.h"
#include "tools/content/Importer.h"

#include <deque>
#include <map>

namespace Testing {

class ImportRun final : public Tools::Import {
public:
    /// A YAML file is parsed, and its values' origins count lines from 1 for the first file added.
    ImportRun& File(std::string path, std::string bytes);
    /// Runs the importer of that ending on all files, or one at a time for one that does not work per bundle.
    void Run(std::string_view ending);

    /// What the importer added, by kind and name.
    std::map<Tools::AssetId, Platform::Value> added;
    std::map<Tools::AssetId, uint32_t> origins;
    Platform::Value theme = Platform::Value::Map();
    std::string bundle = "test";

    std::span<const Tools::SourceFile* const> Sources() const override { return sources; }
    std::span<const Tools::SourceFile* const> Library() const override { return library; }
    const Platform::Value& Theme() const override { return theme; }
    const std::string& BundleName() const override { return bundle; }
    std::string ReadFile(const Platform::Value& path) override;
    void Add(std::string_view kind, std::string name, Platform::Value stored, uint32_t origin) override;

private:
    std::deque<Tools::SourceFile> files;
    std::vector<const Tools::SourceFile*> sources, library;
    uint32_t nextOrigin = 1;
};

}  // namespace Testing
