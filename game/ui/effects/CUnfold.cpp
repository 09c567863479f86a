/*
 * Builds the tweens that open and fold a node, one for each axis, joined in one sequence.
 */
#include "game/ui/effects/CUnfold.h"

#include "platform/motion/Tweens.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

Tween ScaleAxis(Node& node, int axis, float value, float seconds) {
    return Tweens::To(
        node, [&node, axis] { return node.LocalScale()[axis]; },
        [&node, axis](float scale) {
            // The whole scale is read anew at each step and one axis replaced, so two of these
            // tweens can run on one node without undoing each other.
            Vec3 now = node.LocalScale();
            now[axis] = scale;
            node.SetLocalScale(now);
        },
        value, seconds);
}

Sequence Unfold(Node& node, bool open, float widthSeconds, float heightSeconds) {
    const float target = open ? 1 : 0;
    const Ease ease = open ? Ease::OutBack : Ease::InBack;
    // Folding with a width of 0.4 s and a height of 0.25 s starts the height at 0.15, so both end
    // at 0.4. The height must not take longer than the width, or its start would be negative.
    return Sequence(node)
        .Append(ScaleAxis(node, 0, target, widthSeconds).SetEase(ease))
        .Insert(open ? 0 : widthSeconds - heightSeconds, ScaleAxis(node, 1, target, heightSeconds).SetEase(ease));
}

}  // namespace Brinmoor
