/// Crossings where one kind of traffic stops for another: level crossings where trucks wait for trains, and bridges
/// that lift for ships. The first request from the priority traffic's approach zone closes the crossing (barriers
/// down or deck up, a warning sound, a horn from the vehicle that asked); the crossed curves stay blocked while that
/// traffic keeps asking and for a release time after. A bridge's moving parts may come with a scene that loads
/// later, as `CTrafficSemaphoreGraphics` of the bridge's inject type.
#pragma once

#include "engine/core/audio/IAudioSourceHandler.h"
#include "game/core/resources/CConfigAudioClip.h"
#include "game/traffic/scene/ITrafficInject.h"
#include "game/traffic/scene/signals/CTrafficSignals.h"
#include "platform/scene/Component.h"

namespace Platform {
class Animator;
class MeshRenderer;
}  // namespace Platform

namespace OrvelEngine {
class CAudioSourceWrapper;
}

namespace Brinmoor {

class CTrafficSemaphoreGraphics;

ENUM(ETrafficCrossingState, None = 0, Open = 1, Close = 2);

class CTrafficSemaphoreIntersection : public CTrafficSignal {
public:
    /// Frames that a request of priority traffic keeps the crossing closed.
    static constexpr int FrameSync = 60;

    using CTrafficSignal::CTrafficSignal;

    void Init() override;
    void InitData() override;
    void Release() override;
    void CreateRequest(int trafficId, CCurveSegmentBase& origin, int priority) override;
    std::span<const STrafficCollision> GetActiveCollisions() const override;
    void UpdateFrame() override;
    void BindGraphics(Platform::Node* signals) override;

    /// Seconds that the crossed curves stay blocked after it opens.
    virtual float ReleaseDuration() const { return 0.5f; }
    virtual int MaxIteration() const { return 6; }
    virtual float MaxPathLength() const { return 120; }
    virtual EAudioSound Sound() const { return EAudioSound::None; }
    /// `time` is where the animation starts, from 0 to 1: 1 shows its end at once.
    virtual void SetState(ETrafficCrossingState next, float time);
    /// The current state again, with its animation at the end.
    void RefreshGraphics() { SetState(state, 1); }

    ETrafficCrossingState State() const { return state; }
    bool IsInApproachZone(const CCurveSegmentBase& segment) const;

protected:
    /// Whether its barriers are drawn only while it works; a bridge's deck is always drawn.
    virtual bool TogglesRenderers() const { return true; }
    /// The animators and renderers of its barriers or deck.
    void TakeGraphics(Platform::Node& node);
    void PlayAnimation(ETrafficCrossingState shown, float time);
    void ShowRenderers(bool shown);
    void PlaySound();
    void StopSound(float fade);
    void UpdateSound();

    std::vector<Platform::Ref<Platform::MeshRenderer>> renderers;
    std::vector<Platform::Ref<Platform::Animator>> animators;
    std::set<int> prioritySet;
    std::vector<STrafficCollision> crossingCollisions;
    OrvelEngine::CAudioSourceWrapper* audioSource = nullptr;
    ETrafficCrossingState state = ETrafficCrossingState::None;
    int requestCounter = 0;
    float releaseCounter = 0;
};

/// Trucks wait for trains. In a region that the player has not opened it is neither seen nor heard, but trucks still
/// stop for trains.
class CTrafficSemaphoreLevelCrossing final : public CTrafficSemaphoreIntersection {
public:
    using CTrafficSemaphoreIntersection::CTrafficSemaphoreIntersection;

    std::span<const ETrafficVehicleType> TrafficTypes() const override;
    EAudioSound Sound() const override { return EAudioSound::TrainCrossing; }
    void SetState(ETrafficCrossingState next, float time) override;
};

/// Road traffic waits while the deck lifts for ships. Its deck may be injected later.
class CTrafficSemaphoreBasculeBridge : public CTrafficSemaphoreIntersection {
public:
    using CTrafficSemaphoreIntersection::CTrafficSemaphoreIntersection;

    std::span<const ETrafficVehicleType> TrafficTypes() const override;
    float ReleaseDuration() const override { return 3; }
    float MaxPathLength() const override { return 100; }
    EAudioSound Sound() const override { return EAudioSound::TrainCrossing; }
    bool TogglesRenderers() const override { return false; }
    ETrafficInjectType Type() const { return record.injectType; }
    /// Graphics of its inject type have appeared: the bridge moves them from now on.
    void LoadGraphics(CTrafficSemaphoreGraphics& graphics);
};

/// Trains wait while the bridge lifts for ships.
class CTrafficSemaphoreLiftingBridge final : public CTrafficSemaphoreBasculeBridge {
public:
    using CTrafficSemaphoreBasculeBridge::CTrafficSemaphoreBasculeBridge;

    std::span<const ETrafficVehicleType> TrafficTypes() const override;
    float MaxPathLength() const override { return 80; }
};

/// A bridge with the vehicle types and approach length of its record.
class CTrafficSemaphoreBridgeCustom final : public CTrafficSemaphoreBasculeBridge {
public:
    using CTrafficSemaphoreBasculeBridge::CTrafficSemaphoreBasculeBridge;

    std::span<const ETrafficVehicleType> TrafficTypes() const override { return record.trafficTypes; }
    float MaxPathLength() const override { return record.activationLength; }
};

/// The moving parts of a bridge that come with a scene of their own, such as a region's or a site's.
class CTrafficSemaphoreGraphics final : public Platform::Component, public ITrafficInject {
public:
    void Init(CTrafficSemaphoreIntersection& bridge);
    ETrafficInjectType InjectType() const override { return type; }
    ETrafficInjectType Type() const { return type; }

    ETrafficInjectType type = ETrafficInjectType::None;

private:
    void OnEnable() override;
    COMPONENT(CTrafficSemaphoreGraphics, Platform::Component, type)

    CTrafficSemaphoreIntersection* semaphore = nullptr;
};

}  // namespace Brinmoor
