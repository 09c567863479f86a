/// The states of a traffic vehicle: it grows into view at the start of a leg, drives, waits at its destination,
/// shrinks away at the end, or is taken off early after a speed-up. Each vehicle has one object of each state.
#pragma once

#include "game/traffic/scene/CTrafficTypes.h"

namespace Brinmoor {

class CTrafficVehicleBase;

class ITrafficVehicleState {
public:
    virtual ~ITrafficVehicleState() = default;
    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void Release() = 0;
};

class CTrafficVehicleState : public ITrafficVehicleState {
public:
    explicit CTrafficVehicleState(CTrafficVehicleBase& owner) : vehicle(&owner) {}

    void Start() override { stateTime = 0; }
    void Update() override;
    void Release() override {}
    virtual ETrafficVehicleState State() const = 0;

protected:
    CTrafficVehicleBase* vehicle;
    float stateTime = 0;
};

class CTrafficVehicleStateMove final : public CTrafficVehicleState {
public:
    /// An ambient vehicle out of view that has stood still this long is taken off; half as long while it collides.
    static constexpr float ReleaseDuration = 12;

    using CTrafficVehicleState::CTrafficVehicleState;
    void Start() override;
    void Update() override;
    ETrafficVehicleState State() const override { return ETrafficVehicleState::Move; }

private:
    void ProcessTrafficJam();

    float blockedDuration = 0;
};

class CTrafficVehicleStateWait final : public CTrafficVehicleState {
public:
    /// Seconds kept in hand when deciding whether a parked vehicle has time to leave its garage.
    static constexpr int TimeSync = 5;

    using CTrafficVehicleState::CTrafficVehicleState;
    void Start() override;
    void Update() override;
    ETrafficVehicleState State() const override { return ETrafficVehicleState::Wait; }
    /// At full speed there is time left for twice the garage leg.
    bool ShouldLeaveGarage() const;

private:
    float waitingDuration = 0;
};

/// The states that grow or shrink the vehicle.
class CTrafficVehicleStateScale : public CTrafficVehicleState {
public:
    static constexpr float ScaleDuration = 0.5f;
    static constexpr float WaitDuration = 0.05f;

    using CTrafficVehicleState::CTrafficVehicleState;
    void Release() override;
};

class CTrafficVehicleStateSpawn final : public CTrafficVehicleStateScale {
public:
    using CTrafficVehicleStateScale::CTrafficVehicleStateScale;
    void Start() override;
    void Update() override;
    ETrafficVehicleState State() const override { return ETrafficVehicleState::Spawn; }

private:
    void Decide();
    void ScaleVehicle(bool force);

    bool isProcessing = false;
    bool isCollision = false;
};

class CTrafficVehicleStateRelease final : public CTrafficVehicleStateScale {
public:
    using CTrafficVehicleStateScale::CTrafficVehicleStateScale;
    void Start() override;
    void Update() override;
    ETrafficVehicleState State() const override { return ETrafficVehicleState::Release; }

private:
    void ScaleVehicle(bool force);
};

class CTrafficVehicleStateSpeedUp final : public CTrafficVehicleStateScale {
public:
    using CTrafficVehicleStateScale::CTrafficVehicleStateScale;
    void Start() override;
    void Update() override;
    ETrafficVehicleState State() const override { return ETrafficVehicleState::SpeedUp; }
};

}  // namespace Brinmoor
