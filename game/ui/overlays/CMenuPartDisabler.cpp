/*
 * Passes one on or off state to a list of components, skipping empty references and those already
 * in that state.
 */
#include "game/ui/overlays/CMenuPartDisabler.h"

#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CMenuPartDisabler)

void CMenuPartDisabler::SetEnabled(bool state) {
    for (const Platform::Ref<Platform::Component>& behaviour : behavioursToDisable)
        if (behaviour && behaviour->IsEnabled() != state)
            behaviour->SetEnabled(state);
}

}  // namespace Brinmoor
