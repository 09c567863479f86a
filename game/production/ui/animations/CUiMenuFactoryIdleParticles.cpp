/*
 * Starts and stops a list of UI particle effects together, with one state for the whole list so
 * that a repeated call does nothing.
 */
#include "game/production/ui/animations/CUiMenuFactoryIdleParticles.h"

#include "platform/particles/UiParticles.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiMenuFactoryIdleParticles)

void CUiMenuFactoryIdleParticles::Enable() {
    // The state begins as None, which matches neither guard, so the first call goes through,
    // whichever it is.
    if (currentState == EParticlesState::Playing)
        return;
    for (const Platform::Ref<Platform::UiParticles>& particles : idleParticles) {
        particles->SetEnabled(true);
        particles->Play();
    }
    currentState = EParticlesState::Playing;
}

void CUiMenuFactoryIdleParticles::Disable(bool deactivateFactory) {
    if (currentState == EParticlesState::Stopped)
        return;
    for (const Platform::Ref<Platform::UiParticles>& particles : idleParticles) {
        particles->Stop();
        if (deactivateFactory)
            particles->SetEnabled(false);
    }
    currentState = EParticlesState::Stopped;
}

}  // namespace Brinmoor
