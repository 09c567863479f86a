/// Merges a model of many pieces into as few meshes as it has materials, in the model's own space, so that the model
/// stays one draw call a material wherever it moves. A static batch (MeshRenderer.h) does the same in world space, for
/// what never moves.
#pragma once

namespace Platform {

class Node;

/// The enabled renderers at and below `root`, on active nodes, that have a mesh and no values of their own, are merged
/// by material and shadow mode into one renderer each on a new child of `root` named "Merged", with the far meshes
/// merged alike (a piece without one brings its near mesh); the merged ones are switched off. A group of one is left
/// as it is. The pieces must keep their places relative to `root` from then on. Returns how many renderers it made.
int MergeMeshes(Node& root);

}  // namespace Platform
