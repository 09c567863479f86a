/// The states that pace one opening on a wheel: the player turning the wheel, the wait for the server, the final spin
/// onto the server's item, the presentation of the reward, and the way back to the wheel or out of the mode. One
/// object of each lives with its wheel and is reused for every opening; the wheel runs the current one every frame.
/// Every time and progress threshold is passed only when it is strictly exceeded.
#pragma once

#include "game/crates/scene/ECrateOpeningState.h"

namespace OrvelEngine {
class IAudioSourceHandler;
}

namespace Brinmoor {

class CCrateOpeningManager;
class CCrateOpeningWheelBase;

class CCrateOpeningState {
public:
    explicit CCrateOpeningState(CCrateOpeningWheelBase& pWheel);
    virtual ~CCrateOpeningState() = default;
    CCrateOpeningState(const CCrateOpeningState&) = delete;
    CCrateOpeningState& operator=(const CCrateOpeningState&) = delete;

    virtual ECrateOpeningState State() const = 0;
    virtual void Start() { stateTime = 0; }
    /// Once a frame, with the frame's time.
    virtual void Update(float deltaTime) { stateTime += deltaTime; }
    virtual void Release() {}

    float StateTime() const { return stateTime; }

protected:
    CCrateOpeningManager& manager;
    CCrateOpeningWheelBase& wheel;
    float stateTime = 0;
};

/// The player looks at the wheel, may turn it, and starts an opening from its menu.
class CCrateOpeningStatePlayerMovement final : public CCrateOpeningState {
public:
    using CCrateOpeningState::CCrateOpeningState;
    ECrateOpeningState State() const override { return ECrateOpeningState::PlayerMovement; }
    void Start() override;
};

/// The wheel spins up while the purchase or claim is with the server, for at least a second.
class CCrateOpeningStateWaitingForServer final : public CCrateOpeningState {
public:
    static constexpr float AnimationCurveDuration = 1.0f;

    using CCrateOpeningState::CCrateOpeningState;
    ECrateOpeningState State() const override { return ECrateOpeningState::WaitingForServer; }
    void Start() override;
    void Update(float deltaTime) override;
};

/// The final spin, which slows onto the server's item.
class CCrateOpeningStateSpinning final : public CCrateOpeningState {
public:
    /// Past these shares of the spin the speed-up goes, the crate bursts, and the spin ends.
    static constexpr float SpeedUpThreshold = 0.8f;
    static constexpr float ExplosionThreshold = 0.998f;
    static constexpr float EndThreshold = 0.9999f;
    /// The tension starts within this many degrees of the end.
    static constexpr float TensionRotation = 360.0f;
    /// The slowest the end curve may turn the wheel, as a share of the speed, so that a curve that falls to nothing
    /// still ends the spin.
    static constexpr float MinimumSpeedFactor = 0.01f;
    static constexpr float SoundFadeDuration = 0.2f;

    using CCrateOpeningState::CCrateOpeningState;
    ECrateOpeningState State() const override { return ECrateOpeningState::Spinning; }
    void Start() override;
    void Update(float deltaTime) override;
    void Release() override;

private:
    void Leave();

    bool crateExplosion = false;
    bool speedUpAvailable = false;
    OrvelEngine::IAudioSourceHandler* chestCracking = nullptr;
    OrvelEngine::IAudioSourceHandler* chestTension = nullptr;
};

/// The items hop away; a newly won vehicle's film may play.
class CCrateOpeningStateTransition final : public CCrateOpeningState {
public:
    static constexpr float TransitionDuration = 0.666f;

    using CCrateOpeningState::CCrateOpeningState;
    ECrateOpeningState State() const override { return ECrateOpeningState::Transition; }
    void Start() override;
    void Update(float deltaTime) override;

private:
    /// Whether the film started: only for a vehicle that the player lacks, outside a preview and a vehicle offer.
    bool TryVehicleShowcase();

    bool isProcessing = false;
};

/// The reward is presented and waits for its claim.
class CCrateOpeningStateShowcase final : public CCrateOpeningState {
public:
    using CCrateOpeningState::CCrateOpeningState;
    ECrateOpeningState State() const override { return ECrateOpeningState::Showcase; }
    void Start() override;
};

/// Back from the showcase to the wheel, or out of the mode when the visit is over.
class CCrateOpeningStateReset final : public CCrateOpeningState {
public:
    static constexpr float StateDuration = 1.0f;

    using CCrateOpeningState::CCrateOpeningState;
    ECrateOpeningState State() const override { return ECrateOpeningState::Reset; }
    void Start() override;
    void Update(float deltaTime) override;

private:
    bool IsVisitOver() const;
    void Leave();
};

/// The player chose another region: the items hop away, the list changes under them, and they hop back.
class CCrateOpeningStateSwitch final : public CCrateOpeningState {
public:
    static constexpr float HolderResetTime = 0.4f;
    static constexpr float SwitchTime = 0.7f;
    static constexpr float SwitchDuration = 1.5f;

    using CCrateOpeningState::CCrateOpeningState;
    ECrateOpeningState State() const override { return ECrateOpeningState::Switch; }
    void Start() override;
    void Update(float deltaTime) override;

private:
    bool isSwitched = false;
    bool isHolderReset = false;
};

/// A quarter of a vehicle that stays incomplete: its glass cracks and the shard is claimed without a showcase.
class CCrateOpeningStateShard final : public CCrateOpeningState {
public:
    static constexpr float GlassTime = 0.5f;
    static constexpr float TransitionDuration = 2.5f;

    using CCrateOpeningState::CCrateOpeningState;
    ECrateOpeningState State() const override { return ECrateOpeningState::Shard; }
    void Start() override;
    void Update(float deltaTime) override;

private:
    bool isProcessingGlass = false;
    bool isProcessingClaim = false;
};

/// The last missing quarter: the glass breaks, and the completed vehicle is presented.
class CCrateOpeningStateShardFinal final : public CCrateOpeningState {
public:
    static constexpr float GlassTime = 0.5f;
    static constexpr float TransitionDuration = 2.5f;

    using CCrateOpeningState::CCrateOpeningState;
    ECrateOpeningState State() const override { return ECrateOpeningState::ShardFinal; }
    void Start() override;
    void Update(float deltaTime) override;

private:
    bool isProcessingGlass = false;
};

}  // namespace Brinmoor
