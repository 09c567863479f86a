/// Writes the bundles whose assets have changed, and the catalog.
#pragma once

#include <filesystem>

namespace Tools {

class BuildCache;
class BuiltAssets;
class BundlePlan;

/// Returns how many bundles it wrote. The bundles that the server serves are left out.
size_t PackBundles(const BundlePlan& plan, const BuiltAssets& assets, BuildCache& cache,
                   const std::filesystem::path& folder);

/// Writes each picture of a served bundle as a PNG file of its name into `folder`/BUNDLE, when its content has changed
/// or its file is missing, and removes the files of pictures that are gone. Returns how many it wrote. Throws
/// `DataError` for an asset of such a bundle that is no picture of its own.
size_t WriteServedPictures(const BundlePlan& plan, const BuiltAssets& assets, const std::filesystem::path& folder);

}  // namespace Tools
