/*
 * Gathers particle systems into a list and passes play and stop on to each entry that is set,
 * skipping empty ones.
 */
#include "engine/core/rendering/CParticleSystem.h"

#include "platform/scene/ComponentType.h"

namespace OrvelEngine {

// Clearing first makes a repeated call rebuild the list instead of doubling it.
void CParticleSystem::Init() {
    particleSystems.clear();
    for (Platform::ParticleSystem* system : Owner().GetAllInChildren<Platform::ParticleSystem>())
        particleSystems.emplace_back(system);
}

void CParticleSystem::Play() {
    for (const OptionalRef<Platform::ParticleSystem>& system : particleSystems)
        if (system)
            system->Play();
}

void CParticleSystem::Stop() {
    for (const OptionalRef<Platform::ParticleSystem>& system : particleSystems)
        if (system)
            system->Stop();
}

DEFINE_COMPONENT(CParticleSystem)

}  // namespace OrvelEngine
