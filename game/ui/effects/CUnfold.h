/// How a speech bubble of the HUD opens and folds. Its width and its height tween apart, the height quicker, so that it
/// grows sideways and upwards at once, overshooting a little, and folding keeps its full height until the width is half
/// gone.
#pragma once

#include "platform/motion/Tween.h"

namespace Platform {
class Node;
}

namespace Brinmoor {

/// Scales one axis of `node`'s local scale to `value` (0 for x, 1 for y), leaving the others to whoever else moves
/// them.
Platform::Tween ScaleAxis(Platform::Node& node, int axis, float value, float seconds);

/// Scales `node` to 1 on x and y when `open`, to 0 otherwise: x over `widthSeconds`, y over `heightSeconds`, the
/// height starting with the width when opening and ending with it when folding; out-back when opening, in-back when
/// folding. It starts from the scale that `node` has; the caller sets it first where the bubble must start afresh.
Platform::Sequence Unfold(Platform::Node& node, bool open, float widthSeconds, float heightSeconds);

}  // namespace Brinmoor
