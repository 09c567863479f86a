/*
 * Builds a HUD whose particles manager is a bare component on a fresh node.
 */
#include "tests/game/ui/dialogs/HudWithoutParticles.h"

#include "game/ui/effects/CParticlesManager.h"
#include "platform/scene/Node.h"

namespace Brinmoor::Testing {

namespace {

struct CHudWithoutParticles final : IHudParticles {
    CParticlesManager& ParticlesManager() const override { return particles; }
    // Created along with the HUD but held by reference, so destroying the HUD leaves it alone.
    CParticlesManager& particles = Platform::Node::Create("Particles").Add<CParticlesManager>();
};

}  // namespace

std::unique_ptr<IHudParticles> MakeHudWithoutParticles() {
    return std::make_unique<CHudWithoutParticles>();
}

}  // namespace Brinmoor::Testing
