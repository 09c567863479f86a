/// The effects of a vehicle model (smoke from its funnels and stacks, foam at a ship's bow and stern), each entry of a
/// type, which a view plays or stops by the types it asks for.
#pragma once

#include "game/vehicles/live/CVehicleModelController.h"
#include "platform/base/Fields.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Platform {
class ParticleSystem;
}

namespace Brinmoor {

class CVehicleParticlesController final : public Platform::Component {
public:
    struct Particle {
        EParticleType particleType = EParticleType::None;
        std::vector<Platform::OptionalRef<Platform::ParticleSystem>> particleSystems;
        FIELDS(particleType, particleSystems)
    };

    /// An entry plays when every type bit of it is asked for (one of type `None` always plays); the others stop.
    void Init(EParticleType particleType);
    void PlayParticles(const std::vector<Platform::OptionalRef<Platform::ParticleSystem>>& systems);
    /// Stops emitting and clears what is alive.
    void StopParticles(const std::vector<Platform::OptionalRef<Platform::ParticleSystem>>& systems);

    std::vector<Particle> particles;

private:
    COMPONENT(CVehicleParticlesController, Component, particles)
};

}  // namespace Brinmoor
