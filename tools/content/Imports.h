/// Makes assets of all source files: by an importer where one takes the file's ending, and otherwise, for a file such
/// as "x.material.yaml" that is named after a kind of asset, by passing its descriptions through.
#pragma once

#include <cstddef>

namespace Tools {

class BuildCache;
class BuiltAssets;
class BundlePlan;
class SourceTree;

/// The files that an importer takes. Returns how many runs of importers the cache could not spare.
size_t ImportSources(SourceTree& tree, const BundlePlan& plan, BuildCache& cache, BuiltAssets& assets);
/// The others, once they are expanded.
void PassSourcesThrough(SourceTree& tree, const BundlePlan& plan, BuiltAssets& assets);

}  // namespace Tools
