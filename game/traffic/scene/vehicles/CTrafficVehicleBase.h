/// A traffic vehicle: the scene object that drives one leg after another along paths of the network. It is a player's
/// vehicle on a trip, a premium vehicle of an offer, or an ambient one. Its speed follows the free distance ahead,
/// braking for what collision avoidance reports and for its stop point; a small state machine grows it into view,
/// drives it, waits at the destination and shrinks it away.
#pragma once

#include "game/traffic/network/CTrafficIds.h"
#include "game/traffic/scene/CTrafficTypes.h"
#include "game/traffic/scene/effects/CTrafficAudio.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleData.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleStates.h"
#include "platform/base/Callback.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Vehicles.h"

#include <map>
#include <memory>
#include <vector>

namespace Brinmoor {

class CPlayerDataDispatcherDecorator;
class CTrafficManager;
class CTrafficMaterialHolder;
class CTrafficParticleHolder;
class CTrafficVehicleComponent;
class CTrafficVehicleManager;

class CTrafficVehicleBase : public Platform::Component {
public:
    virtual ETrafficVehicleType TrafficType() const = 0;
    STrafficFloat MaxSpeed() const { return maxSpeed; }
    STrafficFloat Acceleration() const { return acceleration; }
    STrafficFloat BrakeDistance() const { return brakeDistance; }

    /// Once for an ambient vehicle.
    void Init(int trafficId, ETrafficEnviroType enviroType, CTrafficVehicleManager& manager);
    /// Once for a player's or a premium vehicle, after its model was made.
    void Init(int trafficId, ServerData::EVehicleId vehicleId, CTrafficVehicleManager& manager);
    /// Before each leg, with that leg's trailers or wagons.
    void ConnectVehicleComponents(std::vector<CTrafficVehicleComponent*> parts);
    /// Starts a leg.
    void InitVehicleSimulation(std::shared_ptr<CTrafficVehicleData> data);
    /// Takes a leg without starting it, to replay it after a visit elsewhere.
    void SetCachedData(std::shared_ptr<CTrafficVehicleData> data) { vehicleData = std::move(data); }

    /// Once a frame while active: the current state's step.
    void UpdateVehicle();
    /// From view culling: true when none of the vehicle shows.
    void Cull(bool culled);
    void ChangeState(ETrafficVehicleState next);
    /// Ends the leg; the manager takes the vehicle back.
    void Release();

    // What the states use.
    void UpdateMovement();
    void UpdateEngines();
    virtual bool IsAtStation() const;
    /// The free distance ahead; `force` asks even on a culled vehicle's off frames.
    float GetRequiredDistance(bool force);
    void RefreshCollisions(bool force) { GetRequiredDistance(force); }
    /// The leg is done: the manager chooses the next.
    void RequestDispatch();
    /// Grows (or shrinks) the parts front to back, `gap` seconds apart, and calls `onComplete` when the last is done.
    void ScaleComponents(bool grow, float duration, float gap, Platform::Action onComplete);
    /// Stops a grow or shrink under way and gives every part its full size.
    void StopScaling();
    void SetComponentsScale(float scale);

    const std::vector<CTrafficVehicleComponent*>& Components() const { return components; }
    /// The cargo holders of the kind on every part, front to back; `None` gives every holder.
    std::vector<CTrafficMaterialHolder*> GetMaterialHolders(ETrafficMaterialType kind) const;
    /// The effect holders of every part, front to back.
    std::vector<CTrafficParticleHolder*> GetParticleHolders() const;
    const std::vector<CTrafficVehicleComponent*>& AddedComponents() const { return addedComponents; }
    CTrafficVehicleComponent* RootComponent() const { return rootComponent; }
    float VehicleLength() const { return vehicleLength; }
    float CurrentDistance() const { return currentDistance; }
    /// How far it stands past the clearance its leg gives it at the start, which is what a placement measures.
    float DistanceFromLegStart() const { return currentDistance - legStart; }
    float CurrentSpeed() const { return currentSpeed; }
    bool IsActive() const { return state != nullptr; }
    ETrafficVehicleState ActiveState() const { return activeState; }
    const std::shared_ptr<CTrafficVehicleData>& VehicleData() const { return vehicleData; }
    int TrafficId() const { return trafficId; }
    ServerData::EVehicleId VehicleId() const { return vehicleId; }
    ETrafficEnviroType EnviroType() const { return enviroType; }
    CPlayerDataDispatcherDecorator* Dispatcher() const { return dispatcher; }
    CTrafficManager& TrafficManager() const { return *trafficManager; }
    CTrafficVehicleManager& VehicleManager() const { return *vehicleManager; }
    CTrafficAudio& Audio() { return audio; }
    /// Whether it was made with at least one part.
    bool IsUsable() const { return rootComponent != nullptr; }

    bool IsCollision = false;
    bool IsCulled = false;

protected:
    virtual void InitSpeed();
    virtual void InitDistance(const CTrafficVehicleData& data);
    virtual void UpdatePathMaxSpeed();
    virtual void UpdateSpeed();
    virtual void UpdatePosition();
    void UpdateMaxSpeed(ETrafficSpeedModifier modifier);
    /// The common step of the position: the whole chain moves on.
    void Advance(float step, bool force);
    float Dt() const;

    STrafficFloat maxSpeed{10};
    STrafficFloat acceleration{2};
    STrafficFloat brakeDistance{10};
    STrafficFloat distanceSyncOffset{0.5f};
    float currentSpeed = 0;
    float currentDistance = 0;
    float requiredDistance = 0;
    /// The clearance the leg's start gave the chain, before any placement was added to it.
    float legStart = 0;

private:
    Platform::Routine ScaleRoutine(bool grow, float duration, float gap, Platform::Action onComplete);
    /// A part grows in a quadratic phase and then bumps past its size in an arch; it shrinks the other way round.
    Platform::Routine ScaleUp(CTrafficVehicleComponent* part, float duration);
    Platform::Routine ScaleDown(CTrafficVehicleComponent* part, float duration);
    Platform::Routine ScaleQuadratic(CTrafficVehicleComponent* part, bool grow, float duration);
    Platform::Routine ScaleArch(CTrafficVehicleComponent* part, float duration);
    /// The share of the quadratic phase at `t` of `duration`: (t / duration)².
    static float InterpolateQuadratic(float t, float duration) { return (t / duration) * (t / duration); }
    /// The scale of the arch phase at `p` of its way: a bump to 1.1 half-way.
    static float InterpolateSmoothArch(float p) { return 1 + 0.4f * p * (1 - p); }

    COMPONENT(CTrafficVehicleBase, Platform::Component)

    std::vector<CTrafficVehicleComponent*> baseComponents;
    std::vector<CTrafficVehicleComponent*> addedComponents;
    std::vector<CTrafficVehicleComponent*> components;
    CTrafficVehicleComponent* rootComponent = nullptr;
    CTrafficVehicleState* state = nullptr;
    ETrafficVehicleState activeState = ETrafficVehicleState::None;
    std::map<ETrafficVehicleState, std::unique_ptr<CTrafficVehicleState>> vehicleStates;
    float vehicleLength = 0;
    CTrafficManager* trafficManager = nullptr;
    CTrafficVehicleManager* vehicleManager = nullptr;
    std::shared_ptr<CTrafficVehicleData> vehicleData;
    CPlayerDataDispatcherDecorator* dispatcher = nullptr;
    ServerData::EVehicleId vehicleId = ServerData::EVehicleId::None;
    ETrafficEnviroType enviroType = ETrafficEnviroType::None;
    int trafficId = 0;
    CTrafficAudio audio;
    Platform::RoutineHandle scaling;
    std::vector<Platform::RoutineHandle> partScaling;
};

/// Trucks and trains: they drive into and out of tunnel and depot mouths at the network's ends.
class CTrafficVehicleSurface : public CTrafficVehicleBase {
public:
    bool IsAtStation() const override;

protected:
    void InitSpeed() override;
    void UpdateSpeed() override;
    void UpdatePosition() override;
    /// Within 20 units of a dead end whose stop point is its very end.
    bool ShouldForcePosition() const;

    COMPONENT(CTrafficVehicleSurface, CTrafficVehicleBase)
};

class CTrafficVehicleTruck final : public CTrafficVehicleSurface {
public:
    CTrafficVehicleTruck() { maxSpeed = 9; }
    ETrafficVehicleType TrafficType() const override { return ETrafficVehicleType::Truck; }

private:
    COMPONENT(CTrafficVehicleTruck, CTrafficVehicleSurface)
};

class CTrafficVehicleTrain final : public CTrafficVehicleSurface {
public:
    CTrafficVehicleTrain() {
        maxSpeed = 12;
        brakeDistance = 15;
    }
    ETrafficVehicleType TrafficType() const override { return ETrafficVehicleType::Train; }

    /// With wagons a leg adds four of them, without none.
    bool UseWagons = true;

private:
    COMPONENT(CTrafficVehicleTrain, CTrafficVehicleSurface, UseWagons)
};

class CTrafficVehicleShip final : public CTrafficVehicleBase {
public:
    CTrafficVehicleShip() { maxSpeed = 7; }
    ETrafficVehicleType TrafficType() const override { return ETrafficVehicleType::Ship; }

private:
    COMPONENT(CTrafficVehicleShip, CTrafficVehicleBase)
};

class CTrafficVehiclePlane final : public CTrafficVehicleBase {
public:
    CTrafficVehiclePlane() {
        maxSpeed = 20;
        brakeDistance = 100;
    }
    ETrafficVehicleType TrafficType() const override { return ETrafficVehicleType::Plane; }

private:
    COMPONENT(CTrafficVehiclePlane, CTrafficVehicleBase)
};

class CTrafficVehicleHelicopter final : public CTrafficVehicleBase {
public:
    CTrafficVehicleHelicopter() {
        maxSpeed = 15;
        acceleration = 0.5f;
        brakeDistance = 120;
    }
    ETrafficVehicleType TrafficType() const override { return ETrafficVehicleType::Helicopter; }

private:
    COMPONENT(CTrafficVehicleHelicopter, CTrafficVehicleBase)
};

}  // namespace Brinmoor
