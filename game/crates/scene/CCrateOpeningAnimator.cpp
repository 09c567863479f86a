/*
 * Plays named states on the parts of a crate scene and remembers the last one asked for. `Init`
 * must run first, since without an animator states are stored but not played. A crate adds to this
 * by switching its mesh renderers together with the part.
 */
#include "game/crates/scene/CCrateOpeningAnimator.h"

#include "platform/motion/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CCrateOpeningAnimator)
DEFINE_COMPONENT(CCrateOpeningCrate)
DEFINE_COMPONENT(CCrateOpeningCrateHolder)

void CCrateOpeningAnimator::Init() {
    animator = Owner().Get<Animator>();
    isEnabled = true;
}

void CCrateOpeningAnimator::SetEnabled(bool enabled) {
    isEnabled = enabled;
    // A part that shows again takes up the others' state at once, with no blend from where it stood.
    if (enabled && state)
        Play(*state, -1);
}

void CCrateOpeningAnimator::SetState(const std::string& name, float transitionDuration) {
    state = name;
    if (isEnabled)
        Play(name, transitionDuration);
}

void CCrateOpeningAnimator::Play(const std::string& name, float transitionDuration) {
    // A part whose clips leave a state out keeps what it plays.
    if (!animator || !animator->machine || !animator->HasState(name))
        return;
    // A duration of 0 or less switches at once. Otherwise it is a fraction of the current state's
    // length: 0.25 of a state of length 2 fades over 0.5.
    if (transitionDuration <= 0) {
        animator->Play(name);
        return;
    }
    const float length = animator->LengthOf(animator->CurrentState());
    animator->CrossFade(name, transitionDuration * length);
}

void CCrateOpeningAnimator::Release(const std::string& name) {
    if (!animator || !animator->machine)
        return;
    for (int layer = 0; layer < int(animator->machine->layers.size()); ++layer)
        if (animator->HasState(name, layer))
            animator->Play(name, layer, 1);
}

// The renderers must be collected before the crate is hidden, because `SetEnabled` loops over
// them. Inactive children are included, so none of them stays visible later.
void CCrateOpeningCrate::Init() {
    CCrateOpeningAnimator::Init();
    renderers = Owner().GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    SetEnabled(false);
}

void CCrateOpeningCrate::SetEnabled(bool enabled) {
    CCrateOpeningAnimator::SetEnabled(enabled);
    for (MeshRenderer* const renderer : renderers)
        renderer->Component::SetEnabled(enabled);
}

}  // namespace Brinmoor
