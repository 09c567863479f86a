/*
 * Listens to the animator's state events from creation to destruction and, when both layer and
 * state name match, writes a randomly drawn id into a float parameter. Entering and leaving share
 * `Pick`; the blend variant differs only in ignoring the exit.
 */
#include "engine/core/rendering/CAnimationPlayRandom.h"

#include "platform/base/VisualRandom.h"
#include "platform/scene/ComponentType.h"

namespace OrvelEngine {

void CAnimationPlayRandom::OnCreate() {
    animator->StateEntered.Add(this, &CAnimationPlayRandom::Entered);
    animator->StateExited.Add(this, &CAnimationPlayRandom::Exited);
}

void CAnimationPlayRandom::OnDestroy() {
    // The animator may already be gone at this point, so it is tested before unsubscribing.
    if (animator) {
        animator->StateEntered.RemoveAllOf(*this);
        animator->StateExited.RemoveAllOf(*this);
    }
}

void CAnimationPlayRandom::Entered(int stateLayer, const std::string& name) {
    if (stateLayer == layer && name == state)
        Pick();
}

void CAnimationPlayRandom::Exited(int stateLayer, const std::string& name) {
    if (OnExitToo() && stateLayer == layer && name == state)
        Pick();
}

void CAnimationPlayRandom::Pick() {
    // An empty list is reported on the first draw only, not at every state change.
    if (!inited) {
        inited = true;
        if (ids.empty())
            CDebug::LogError("Idcka por generovaní na CAnimationPlayRandom nemuzou byt prazdna!", {}, Owner().Path());
    }
    if (ids.empty())
        return;
    animator->SetFloat(parameter, static_cast<float>(ids[VisualRandom::Range(0, static_cast<int>(ids.size()))]));
}

DEFINE_COMPONENT(CAnimationPlayRandom)
DEFINE_COMPONENT(CAnimationPlayRandomBlend)

}  // namespace OrvelEngine
