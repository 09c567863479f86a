/// Draws the particle system on its node inside a canvas, in its place among its siblings, in place of the world. The
/// system's positions and sizes are then in the node's own units, and its colours are multiplied by the graphic's.
///
///     Coins:
///       rect: {size: [100, 100]}
///       ParticleSystem: {startSpeed: [300, 500], gravity: [0, -900, 0], emission: {rateOverTime: 0, bursts: [{count:
///       12}]}} UiParticles: {}
#pragma once

#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Graphic.h"

namespace Platform {

class UiParticles : public Graphic {
public:
    UiParticles() { raycastTarget = false; }

    /// Null when the node has none.
    ParticleSystem* System() const;
    /// Those of the system, which do nothing without one.
    void Play();
    void Stop(StopBehavior behavior = StopBehavior::StopEmitting);

    const Texture* MainTexture() const override;
    void Fill(UiMesh& mesh) const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    COMPONENT(UiParticles, Graphic)
};

}  // namespace Platform
