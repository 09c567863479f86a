/*
 * Fits particle effects to a building's footprint by overwriting their first burst and the size of
 * their emitting box. The base class moves its own node and treats every system in its list alike,
 * while the activation effect places and sizes its three optional parts one by one, skipping those
 * that are not set.
 */
#include "game/city/scene/builder/CBuildingParticleSystem.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CBuildingParticleSystem)
DEFINE_COMPONENT(CBuildingParticleSystemActivation)

void CBuildingParticleSystem::SetParticleData(Vec3 worldPosition, Int2 buildingSize) {
    Owner().SetPosition(worldPosition);
    for (const OptionalRef<ParticleSystem>& system : particleSystems)
        if (system) {
            SetParticleBurst(*system, buildingSize);
            SetParticleShape(*system, buildingSize, false);
        }
}

// A 3 by 2 footprint gives 20 * 5 = 100 particles. A system without bursts gets one first, and any
// bursts after the first keep their settings.
void CBuildingParticleSystem::SetParticleBurst(ParticleSystem& system, Int2 buildingSize) {
    std::vector<Burst>& bursts = system.emission.bursts;
    if (bursts.empty())
        bursts.emplace_back();
    bursts[0].time = 0;
    bursts[0].count = BurstPerCell * (buildingSize.x + buildingSize.y);
}

// The axis that the footprint doesn't cover keeps its size: for 3 by 2, (3, old y, 2), or with
// `inverse` (3, 2, old z).
void CBuildingParticleSystem::SetParticleShape(ParticleSystem& system, Int2 buildingSize, bool inverse) {
    Vec3& size = system.shape.size;
    size = inverse ? Vec3(float(buildingSize.x), float(buildingSize.y), size.z)
                   : Vec3(float(buildingSize.x), size.y, float(buildingSize.y));
}

void CBuildingParticleSystemActivation::SetParticleData(Vec3 worldPosition, Int2 buildingSize) {
    if (activation) {
        activation->Owner().SetPosition(worldPosition);
        SetParticleBurst(*activation, buildingSize);
        SetParticleShape(*activation, buildingSize, true);
    }
    if (cubes) {
        cubes->Owner().SetPosition(worldPosition);
        SetParticleBurst(*cubes, buildingSize);
        SetParticleShape(*cubes, buildingSize, false);
    }
    if (glow) {
        glow->SetPosition(worldPosition);
        // The glow's height follows this effect's own node, so only its width and depth depend on
        // the building.
        glow->SetLocalScale({float(buildingSize.x), Owner().LocalScale().y, float(buildingSize.y)});
    }
}

}  // namespace Brinmoor
