/// What the description of a node may say besides what platform/scene/Prefab.h reads.
#pragma once

#include "platform/base/Value.h"

namespace Tools {

/// Before templates are merged in: `rect:` becomes the component, and a child "Header/Title" a child of "Header".
void NormalizeNode(Platform::Value& node);

/// Afterwards: `before:` moves a child in front of a sibling, and `text:` gives its key to the first `Text` at or below
/// the node. Throws `DataError`.
void FinishNode(Platform::Value& node);

/// Makes the references that start at the top of the tree ("/Footer") relative, so that they still lead to the same
/// node once the tree is part of another.
void MakeReferencesRelative(Platform::Value& root);

}  // namespace Tools
