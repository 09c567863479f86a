/// The effects that the builder plays over a building, sized to its footprint: the dust of a drop, the scaffolding
/// going up, a level-up. A burst scales with the footprint's perimeter and the emitting box with its area.
#pragma once

#include "engine/core/rendering/CParticleSystem.h"
#include "game/city/scene/CCityTypes.h"
#include "platform/base/Math.h"

namespace Brinmoor {

class CBuildingParticleSystem : public OrvelEngine::CParticleSystem {
public:
    /// Particles per cell of the footprint's half perimeter.
    static constexpr int BurstPerCell = 20;

    EBuildingParticleType Type() const { return type; }
    /// At `worldPosition`, for a footprint of `buildingSize` (width along x, depth along z).
    virtual void SetParticleData(Platform::Vec3 worldPosition, Platform::Int2 buildingSize);
    /// The first burst: at once, 20 × (w + d) particles.
    static void SetParticleBurst(Platform::ParticleSystem& system, Platform::Int2 buildingSize);
    /// The emitting box: (w, its height, d), or lying, (w, d, its depth).
    static void SetParticleShape(Platform::ParticleSystem& system, Platform::Int2 buildingSize, bool inverse);

    EBuildingParticleType type = EBuildingParticleType::None;

protected:
    COMPONENT(CBuildingParticleSystem, OrvelEngine::CParticleSystem, type)
};

/// The placing effect of three parts: a ring lying on the ground, cubes rising from the footprint and a glow the size
/// of it.
class CBuildingParticleSystemActivation final : public CBuildingParticleSystem {
public:
    void SetParticleData(Platform::Vec3 worldPosition, Platform::Int2 buildingSize) override;

    Platform::OptionalRef<Platform::ParticleSystem> activation;
    Platform::OptionalRef<Platform::ParticleSystem> cubes;
    Platform::OptionalRef<Platform::Node> glow;

private:
    COMPONENT(CBuildingParticleSystemActivation, CBuildingParticleSystem, activation, cubes, glow)
};

}  // namespace Brinmoor
