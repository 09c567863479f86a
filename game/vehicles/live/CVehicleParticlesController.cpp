/*
 * Goes through the model's effect entries and plays or stops the particle systems found from the
 * node of each system they refer to, inactive ones included.
 */
#include "game/vehicles/live/CVehicleParticlesController.h"

#include "engine/base/CDebug.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CVehicleParticlesController)

void CVehicleParticlesController::Init(EParticleType particleType) {
    for (const Particle& particle : particles) {
        // The mask leaves the entry's bits that were not asked for. With `Smoke` (1) wanted, an
        // entry of `Smoke | FoamTrail` (3) leaves 3 & ~1 = 2 and stops, while a `Smoke` entry
        // leaves 0 and plays.
        if ((particle.particleType & ~particleType) != EParticleType::None)
            StopParticles(particle.particleSystems);
        else
            PlayParticles(particle.particleSystems);
    }
}

void CVehicleParticlesController::PlayParticles(const std::vector<OptionalRef<ParticleSystem>>& systems) {
    for (const OptionalRef<ParticleSystem>& system : systems) {
        if (!system)
            continue;
        for (ParticleSystem* each : system->Owner().GetAllInChildren<ParticleSystem>(Search::IncludeInactive))
            each->Play();
    }
}

void CVehicleParticlesController::StopParticles(const std::vector<OptionalRef<ParticleSystem>>& systems) {
    for (const OptionalRef<ParticleSystem>& system : systems) {
        // An empty slot is reported here but passed over silently when playing; either way the
        // rest of the list goes on.
        if (!system) {
            OrvelEngine::CDebug::LogWarning(Owner().name + " ma nastaveny particle na none.");
            continue;
        }
        for (ParticleSystem* each : system->Owner().GetAllInChildren<ParticleSystem>(Search::IncludeInactive))
            each->Stop(StopBehavior::StopEmittingAndClear);
    }
}

}  // namespace Brinmoor
