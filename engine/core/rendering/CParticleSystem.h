/// Plays and stops the particle systems of one effect together, such as the smoke and the sparks of a chimney.
#pragma once

#include "engine/Namespace.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Component.h"

#include <vector>

namespace OrvelEngine {

class CParticleSystem : public Component {
public:
    /// Gathers the systems on this object and its active children, in tree order.
    virtual void Init();
    /// Each system alone: what its children carry is played only when gathered too.
    void Play();
    void Stop();

    std::vector<OptionalRef<Platform::ParticleSystem>> particleSystems;

private:
    COMPONENT(CParticleSystem, Component, particleSystems)
};

}  // namespace OrvelEngine
