/// Writes the bundles whose assets have changed, and the catalog.
#pragma once

#include <filesystem>

namespace Tools {

class BuildCache;
class BuiltAssets;
class BundlePlan;

/// Returns how many bundles it wrote.
size_t PackBundles(const BundlePlan& plan, const BuiltAssets& assets, BuildCache& cache,
                   const std::filesystem::path& folder);

}  // namespace Tools
