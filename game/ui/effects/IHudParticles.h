/// The HUD's particles, as a widget that flies pictures over the HUD reaches them: the HUD implements it, and a widget
/// that finds it unbound flies nothing.
#pragma once

namespace Brinmoor {

class CParticlesManager;

class IHudParticles {
public:
    virtual ~IHudParticles() = default;
    virtual CParticlesManager& ParticlesManager() const = 0;
};

}  // namespace Brinmoor
