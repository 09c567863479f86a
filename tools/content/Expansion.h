/// Replaces the `$tokens`, the `use:` and the shorthands in every YAML document with what they stand for.
#pragma once

namespace Tools {

class SourceTree;

void ExpandDocuments(SourceTree& tree);

}  // namespace Tools
