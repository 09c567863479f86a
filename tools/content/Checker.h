/// Checks every asset by loading it as the game would, scenes by building them, and runs the `ContentCheck`s. What an
/// asset looks up on the way becomes its references.
#pragma once

#include <cstddef>

namespace Tools {

class BuildCache;
class BuiltAssets;
class SourceTree;

/// Returns how many checks the cache could not spare.
size_t CheckAssets(SourceTree& tree, BuildCache& cache, BuiltAssets& assets);

}  // namespace Tools
