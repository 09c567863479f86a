/// Which folders go into which bundle, as content/bundles.yaml has it, and which bundles need which.
#pragma once

#include "platform/assets/BundleCatalog.h"
#include "tools/content/Importer.h"

#include <map>
#include <set>

namespace Tools {

class BuiltAssets;
class SourceTree;

class BundlePlan {
public:
    /// Throws `DataError`.
    static BundlePlan Read(const SourceTree& tree);

    /// That of the innermost folder around the file that has one. Throws `DataError` when none has.
    const std::string& BundleOf(const SourceFile& file) const;
    /// The first that is built in. Throws `DataError` when none is.
    const std::string& BuiltInBundle() const;

    /// From the references of checked assets. Reports those that lead out of what is built in.
    void FindDependencies(SourceTree& tree, BuiltAssets& assets);

    /// Without what only packing tells.
    BundleCatalog catalog;
    /// Those of `catalog` that the game never opens: their pictures are files that the local server serves.
    std::set<std::string> served;

private:
    std::map<std::string, std::string> bundleOfFolder;
    uint32_t origin = 0;
};

}  // namespace Tools
