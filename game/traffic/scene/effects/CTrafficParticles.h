/// The effects that traffic vehicles trail: smoke from funnels and stacks, foam at bows and sterns, wind and jet trails
/// from wing tips, and the special looks of rare vehicles. Each vehicle type has a pool of effects per kind and world
/// variant (the city's small one or the world map's), which attach to the effect holders of a vehicle's parts; their
/// emission follows the vehicle's speed and stops on stretches such as tunnels.
#pragma once

#include "game/traffic/network/CTrafficIds.h"
#include "game/traffic/scene/CTrafficTypes.h"
#include "game/traffic/scene/vehicles/CTrafficDataQueue.h"
#include "platform/scene/Component.h"

#include <map>
#include <optional>
#include <vector>

namespace Platform {
class ParticleSystem;
class TrailRenderer;
}  // namespace Platform

namespace Brinmoor {

class CCurveSegmentBase;
class CTrafficManager;
class CTrafficParticleManager;
class CTrafficVehicleBase;
class CTrafficVehicleComponent;
struct STrafficParticleModifierRecord;

ENUM(ETrafficParticleType, None = 0, SmokeBlack = 1, FoamFront = 2, FoamBack = 3, Wind = 4, OptimusFlames = 5,
     DragoneBlancoFlames = 6, TitanicFlare = 7, SunshineRocket = 8, RedStar = 9, MadMaxSkull = 10,
     ThorLightning = 11, BlackBeetleFlames = 12, QueenMary2Firework = 13, ConcordePulse = 14, AirplaneTrail = 15,
     AirplaneBlueTrail = 16, AirplaneWhiteTrail = 17, AirplaneYellowTrail = 18, AirplaneTrailSmall = 19,
     DragoneBlancoTrail = 20, RedStarTrail = 21, Frostbite = 22, PolarSpikes = 23, SiberusIceberg = 24,
     BirdOfPreyFlames = 25, AirplaneFireTrail = 26, GhostTrainStream = 27, GhostTrainFog = 28, PumpkinWizard = 29,
     AirplaneGreenTrail = 30, FlyingDutchmanFog = 31, GhostTrainSmoke = 32, RedTrailTrain = 33, Snow = 34,
     Music = 35, SnowTrail = 36, Presents = 37, SnowblowerSnow = 38, SnowblowerBlowingSnow = 39,
     AirplaneYellowSmallTrail = 40, PiercerSnow = 41, QuarterBackFirework = 42, TruckYellowTrail = 43,
     CrescentShine = 44);

/// A stretch of a segment where vehicles show no effects, over the curve's parameter, both ends included.
class CTrafficParticleModifier {
public:
    CTrafficParticleModifier(const STrafficParticleModifierRecord& record, CCurveSegmentBase& segment)
        : record(&record), segment(&segment) {}
    bool IsParticleDisabled(float distance) const;
    CCurveSegmentBase& CurveSegment() const { return *segment; }
    /// Whether the front of the vehicle's first part is on such a stretch.
    static bool IsDisabledUnder(const CTrafficVehicleBase& vehicle);

private:
    const STrafficParticleModifierRecord* record;
    CCurveSegmentBase* segment;
};

/// One effect: particle systems and trails.
class CTrafficParticle final : public Platform::Component {
public:
    /// Its pool's key: the kind and the variant.
    static int GetParticleId(ETrafficParticleType kind, ETrafficWorld world) {
        return int(kind) * 100 + (world == ETrafficWorld::City ? 1 : 2);
    }

    void Init(CTrafficParticleManager& owner);
    /// `clear` also takes away what was emitted.
    void SetState(bool enabled, bool clear);
    void UpdateEmission();
    void UpdateScale();
    int ParticleId() const { return GetParticleId(type, world); }
    void SetVehicle(CTrafficVehicleBase* owner) { vehicle = owner; }
    CTrafficVehicleBase* Vehicle() const { return vehicle; }

    ETrafficParticleType type = ETrafficParticleType::None;
    ETrafficWorld world = ETrafficWorld::City;
    bool useEngine = true;

private:
    struct STrafficParticleData {
        Platform::ParticleSystem* system = nullptr;
        float BaseEmission = 0;
    };

    /// The vehicle's speed against its top speed.
    float SpeedRatio() const;

    COMPONENT(CTrafficParticle, Platform::Component, type, world, useEngine)

    CTrafficParticleManager* manager = nullptr;
    std::vector<STrafficParticleData> particleSystems;
    std::vector<Platform::TrailRenderer*> trailRenderers;
    std::vector<float> trailLengths;
    CTrafficVehicleBase* vehicle = nullptr;
};

/// Where a part shows an effect of its kind.
class CTrafficParticleHolder final : public Platform::Component {
public:
    void Init(CTrafficVehicleComponent& part) { component = &part; }
    void SetParticle(CTrafficParticle& effect);
    void SetState(bool enabled);
    /// The effect goes back to its pool.
    void Release();
    ETrafficParticleType Type() const { return type; }
    CTrafficParticle* Particle() const { return particle; }
    CTrafficVehicleComponent* Part() const { return component; }

    ETrafficParticleType type = ETrafficParticleType::None;

private:
    COMPONENT(CTrafficParticleHolder, Platform::Component, type)

    CTrafficVehicleComponent* component = nullptr;
    CTrafficParticle* particle = nullptr;
};

/// The effects of one vehicle type; their templates are its children.
class CTrafficParticleManager : public Platform::Component, public ITrafficManager {
public:
    static constexpr int DataSize = 2;
    static constexpr int ActiveParticlesSize = 30;

    void Init(CTrafficManager& manager);
    /// One effect on each of the vehicle's holders that has a template in the shown world's variant.
    void SetParticles(CTrafficVehicleBase& vehicle);
    void ReturnParticle(CTrafficParticle& effect);
    void UpdateParticles();
    /// None when the segment has no stretch without effects.
    std::optional<CTrafficParticleModifier> RequestModifier(CCurveSegmentBase& segment) const;
    const std::vector<CTrafficParticle*>& ActiveParticles() const { return activeParticles; }
    CTrafficManager& TrafficManager() const { return *trafficManager; }

private:
    COMPONENT(CTrafficParticleManager, Platform::Component)

    std::map<int, CTrafficParticle*> prototypes;
    std::map<int, CTrafficDataQueue<CTrafficParticle>> particles;
    std::vector<CTrafficParticle*> activeParticles;
    CTrafficManager* trafficManager = nullptr;
};

#define TRAFFIC_PARTICLE_MANAGER(Class, type)                                                                          \
    class Class final : public CTrafficParticleManager {                                                               \
    public:                                                                                                            \
        ETrafficVehicleType TrafficType() const override {                                                             \
            return ETrafficVehicleType::type;                                                                          \
        }                                                                                                              \
                                                                                                                       \
    private:                                                                                                           \
        COMPONENT(Class, CTrafficParticleManager)                                                                      \
    };

TRAFFIC_PARTICLE_MANAGER(CTrafficParticleManagerPlane, Plane)
TRAFFIC_PARTICLE_MANAGER(CTrafficParticleManagerShip, Ship)
TRAFFIC_PARTICLE_MANAGER(CTrafficParticleManagerTruck, Truck)
TRAFFIC_PARTICLE_MANAGER(CTrafficParticleManagerTrain, Train)
TRAFFIC_PARTICLE_MANAGER(CTrafficParticleManagerHelicopter, Helicopter)
#undef TRAFFIC_PARTICLE_MANAGER

}  // namespace Brinmoor
