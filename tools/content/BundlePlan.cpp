/*
 * Reads the bundles file into a catalog and a map from folder to bundle, which then tells the
 * bundle of a source file. Once the assets have been checked, FindDependencies turns the
 * references between them into needs between bundles and gives each record all that it needs,
 * directly or through others. That step relies on the bundle of each asset being in the catalog.
 */
#include "tools/content/BundlePlan.h"

#include "platform/base/Codec.h"
#include "serverdata/config/ids/Bundles.h"
#include "tools/content/BuiltAssets.h"
#include "tools/content/SourceTree.h"

namespace Tools {
namespace {

struct BundleRow {
    ServerData::EBundleId id{};
    bool builtIn = false;
    /// No bundle of the game's, but pictures of their own that the local server serves.
    bool served = false;
    std::vector<std::string> folders;
    FIELDS(id, builtIn, served, folders)
};

bool IsFileName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

BundlePlan BundlePlan::Read(const SourceTree& tree) {
    const SourceFile* const file = tree.Find(bundlesFile);
    if (!file)
        throw DataError(fmt::format("there is no {}", bundlesFile));

    BundlePlan plan;
    plan.origin = file->origin;
    ReadContext context;
    context.strict = true;
    for (const auto& [name, description] : file->document.AsMap()) {
        BundleRow row;
        ReadValue(row, description, context);
        const int id = static_cast<int>(row.id);
        if (!IsFileName(name))
            description.Fail("a bundle's name has only letters, digits and underscores");
        // The id 0 stands for none, so several bundles may have it; any other must be unique.
        if (id != 0 && std::ranges::count(plan.catalog.bundles, id, &BundleRecord::id) > 0)
            description.Fail(fmt::format("another bundle has the id {}", row.id));
        // A folder may be listed once over all rows, but nested ones count as different: 'ui' and
        // 'ui/icons' may go into two bundles.
        for (const std::string& folder : row.folders)
            if (!plan.bundleOfFolder.emplace(folder, name).second)
                description.Fail(fmt::format("the folder '{}' is in a bundle already", folder));
        if (row.served && (row.builtIn || id != 0))
            description.Fail("a bundle that the server serves is neither built in nor asked for by an id");
        if (row.served)
            plan.served.insert(name);
        plan.catalog.bundles.push_back({.name = name, .id = id, .builtIn = row.builtIn});
    }
    return plan;
}

const std::string& BundlePlan::BundleOf(const SourceFile& file) const {
    // For ui/icons/a.png this tries the file itself, then ui/icons, then ui, and the first that is
    // listed wins. The loop ends because the parent of a single name is empty, which holds for
    // relative paths only.
    for (std::filesystem::path folder = file.path; !folder.empty(); folder = folder.parent_path())
        if (const auto found = bundleOfFolder.find(folder); found != bundleOfFolder.end())
            return found->second;
    throw DataError(fmt::format("{} puts this folder into no bundle", bundlesFile), file.origin);
}

const std::string& BundlePlan::BuiltInBundle() const {
    const auto found = std::ranges::find(catalog.bundles, true, &BundleRecord::builtIn);
    if (found == catalog.bundles.end())
        throw DataError("no bundle is built in", origin);
    return found->name;
}

void BundlePlan::FindDependencies(SourceTree& tree, BuiltAssets& assets) {
    std::map<std::string, std::set<std::string>> direct;
    for (const auto& [id, asset] : assets.All()) {
        for (const AssetId& reference : asset.references) {
            // The checker adds only references that it has found among the assets, so Find is not
            // null here.
            const std::string& other = assets.Find(reference)->bundle;
            if (catalog.Find(other)->builtIn)
                continue;
            direct[asset.bundle].insert(other);
            if (catalog.Find(asset.bundle)->builtIn)
                tree.Report(asset.origin, fmt::format("the {} '{}' is built in, but the {} '{}' that it needs is not",
                                                      id.first, id.second, reference.first, reference.second));
        }
    }
    for (BundleRecord& record : catalog.bundles) {
        // Grows while it is walked, hence the index. If a needs b, and b needs c and a, it becomes
        // a, b and then a, b, c; as a is not added twice, cycles end. The first entry is the
        // bundle itself and is left out of its dependencies.
        std::vector<std::string> reached{record.name};
        for (size_t i = 0; i < reached.size(); ++i)
            for (const std::string& next : direct[reached[i]])
                if (std::ranges::count(reached, next) == 0)
                    reached.push_back(next);
        record.dependencies.assign(reached.begin() + 1, reached.end());
    }
}

}  // namespace Tools
