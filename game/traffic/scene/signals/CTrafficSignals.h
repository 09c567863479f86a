/// The traffic signals of a world's network: where conflicting turns exclude each other, where lights cycle through
/// their phases, where a minor road gives way, and where an airport holds departures while planes come in. A signal
/// never moves a vehicle. Vehicles near it send requests through their collision avoidance's grid, and it answers
/// with the stretches that are blocked now, which the vehicles brake before. Signals are plain objects made from the
/// world's stored network; they live as long as the traffic, so a world that registers again finds them as they were,
/// and only their lamps, barriers and decks, which belong to the scene, are bound again.
#pragma once

#include "game/traffic/network/STrafficNetworkAsset.h"
#include "game/traffic/scene/collision/CTrafficCollisionManager.h"
#include "game/traffic/scene/collision/CTrafficSemaphoreBase.h"
#include "platform/base/Enum.h"
#include "platform/base/Lifetime.h"

#include <list>
#include <map>
#include <set>
#include <vector>

namespace Platform {
class Node;
}

namespace Brinmoor {

class CTrafficLight;
class CTrafficManager;
class CTrafficNetwork;

/// A vehicle's wish to drive over a segment that a signal governs.
struct CTrafficSemaphoreRequest {
    int TrafficId = 0;
    CCurveSegmentBase* CurveSegment = nullptr;
    int Priority = 0;
    /// The frame of its last renewal.
    int64_t RefreshFrame = 0;
};

/// A simple signal's conflict: a vehicle from `Origin` blocks `Target` between the two distances.
struct CTrafficSemaphoreCollision {
    CCurveSegmentBase* Origin = nullptr;
    CCurveSegmentBase* Target = nullptr;
    Platform::Vec2 CollisionDistance{};
};

/// Bit flags of the phases in which a lamp is lit.
ENUM(ETrafficLightState, None = 0, Red = 1, Orange = 2, Green = 4, All = -1);
ENUM(ETrafficSemaphoreState, None = 0, Running = 1, Waiting = 2);

/// What every signal made from a stored record shares: the record, the world, its place, the traffic types that ask it,
/// and a step at the end of every frame.
class CTrafficSignal : public CTrafficSemaphoreBase {
public:
    /// Frames that a request holds a simple signal, a priority road or an airport.
    static constexpr int FrameSync = 12;

    CTrafficSignal(const STrafficSignalRecord& record, const CTrafficNetwork& network, CTrafficManager* manager);

    bool IsAvailable() const override { return true; }
    bool IsInited() const override { return isInited; }
    void Init() override { isInited = true; }
    std::span<const ETrafficVehicleType> TrafficTypes() const override { return record.trafficTypes; }
    ETrafficWorld TrafficWorld() const override { return world; }
    Platform::Vec3 Position() const override { return record.position; }

    /// Once a frame, after the vehicles have moved and asked.
    virtual void UpdateFrame() {}
    /// Its scene's graphics, found under the world's signals node by the record's key; `signals` is null while the
    /// scene that holds them is not loaded.
    virtual void BindGraphics(Platform::Node* signals) { (void)signals; }
    const std::string& Key() const { return record.key; }
    ETrafficSignalKind Kind() const { return record.kind; }

protected:
    CCurveSegmentBase* Curve(int index) const;
    /// The whole segment, blocked for everybody.
    static STrafficCollision Whole(CCurveSegmentBase& segment, int trafficId = 0);
    /// The ids of `curves` and, going backwards, of the segments that lead to them, as far as `maxIteration` hops and
    /// `maxLength` of the segments passed on the way; the approach zone where vehicles ask.
    static std::set<int> ApproachZone(const std::vector<CCurveSegmentBase*>& curves, int maxIteration, float maxLength);

    const STrafficSignalRecord& record;
    const CTrafficNetwork& network;
    CTrafficManager* trafficManager;
    ETrafficWorld world;
    bool isInited = false;
};

/// Mutual exclusion of conflicting movements: one request is admitted at a time among those that conflict, the one
/// with the highest priority first; an admitted request lapses when its vehicle stops renewing it.
class CTrafficSemaphoreSimple final : public CTrafficSignal {
public:
    using CTrafficSignal::CTrafficSignal;

    void Init() override;
    void InitData() override {}
    void Release() override;
    void CreateRequest(int trafficId, CCurveSegmentBase& origin, int priority) override;
    std::span<const STrafficCollision> GetActiveCollisions() const override;
    void UpdateFrame() override;

    bool IsAdmitted(int trafficId) const { return activeSet.contains(trafficId); }
    bool IsWaiting(int trafficId) const { return requestSet.contains(trafficId); }

private:
    void ProcessQueue();
    bool Conflicts(const CTrafficSemaphoreRequest& admitted, const CTrafficSemaphoreRequest& candidate) const;
    const std::vector<CTrafficSemaphoreCollision>* RecordsOf(const CCurveSegmentBase& origin) const;

    /// By the origin's curve id, in configured order.
    std::map<int, std::vector<CTrafficSemaphoreCollision>> collisions;
    std::list<CTrafficSemaphoreRequest> activeRequests;
    std::set<int> activeSet;
    std::list<CTrafficSemaphoreRequest> requestQueue;
    std::set<int> requestSet;
    mutable std::vector<STrafficCollision> activeCollisions;
};

/// Phased traffic lights: the phase with green lets its curves through while every other curve is blocked; the oldest
/// demand chooses the next phase, and a change shows a second of orange with every curve blocked.
class CTrafficSemaphoreLights final : public CTrafficSignal {
public:
    static constexpr float WaitingDuration = 1;
    /// Frames for which a phase's demand keeps its green.
    static constexpr int KeepFrames = 21;
    /// Seconds after which a phase without demand gives way to one with.
    static constexpr float SwitchTime = 3;

    /// One phase, as bound to the curves of the network and the lamps of the scene.
    struct STrafficSemaphoreSequence {
        int Order = 0;
        std::vector<CCurveSegmentBase*> CurveSegments;
        std::vector<Platform::Ref<CTrafficLight>> TrafficLights;
    };

    using CTrafficSignal::CTrafficSignal;

    void Init() override;
    void InitData() override;
    void Release() override;
    void CreateRequest(int trafficId, CCurveSegmentBase& origin, int priority) override;
    std::span<const STrafficCollision> GetActiveCollisions() const override;
    void UpdateFrame() override;
    void BindGraphics(Platform::Node* signals) override;
    void ChangeState(ETrafficSemaphoreState next);

    ETrafficSemaphoreState State() const { return state; }
    int ActiveSequence() const { return activeSequence; }
    int NextSequence() const { return nextSequence; }

private:
    void RefreshRequests();
    void ChooseNextSequence();
    void RequestSequence(int order);
    void UpdateLights();
    void InitLights();

    std::vector<STrafficSemaphoreSequence> sequences;
    ETrafficSemaphoreState state = ETrafficSemaphoreState::None;
    std::vector<STrafficCollision> fullCollisions;
    /// Each signal curve's id and the first phase that holds it, in order of first appearance.
    std::vector<std::pair<int, int>> curveMap;
    std::map<int, std::vector<STrafficCollision>> sequenceCollisions;
    int activeSequence = 0;
    int nextSequence = 0;
    float stateTime = 0;
    std::set<int> curveSet;
    /// By phase.
    std::map<int, CTrafficSemaphoreRequest> requests;
};

/// A priority road: while its traffic asks, the first half of each crossing minor road is blocked, so that a vehicle
/// already in that half stops where it is and one beyond it drives on.
class CTrafficSemaphorePriority : public CTrafficSignal {
public:
    using CTrafficSignal::CTrafficSignal;

    void Init() override;
    void InitData() override {}
    void Release() override {}
    void CreateRequest(int trafficId, CCurveSegmentBase& origin, int priority) override;
    std::span<const STrafficCollision> GetActiveCollisions() const override;
    void UpdateFrame() override;

protected:
    std::set<int> prioritySet;
    std::vector<STrafficCollision> collisions;
    int requestCounter = 0;
};

/// An airport: departures wait while a plane approaches or lands, and for a moment after. One that belongs to a story
/// contract goes once the contract is finished.
class CTrafficSemaphoreAirport final : public CTrafficSemaphorePriority {
public:
    static constexpr int MaxIteration = 8;
    static constexpr float MaxPathLength = 200;

    using CTrafficSemaphorePriority::CTrafficSemaphorePriority;

    bool IsAvailable() const override;
    void Init() override;
};

}  // namespace Brinmoor
