/// Collision avoidance for one vehicle type. Vehicles never test their shapes against each other: each rebuild
/// records, per curve segment, the stretches that vehicles cover, and each query adds the stretch that the asking
/// vehicle claims ahead of itself, so later vehicles yield to it. Traffic signals add the stretches they block, and
/// hear the requests of vehicles near them through a grid of cells.
#pragma once

#include "game/traffic/network/CTrafficIds.h"
#include "game/traffic/scene/CTrafficTypes.h"
#include "platform/scene/Component.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace Brinmoor {

class CCurveSegmentBase;
class CTrafficSemaphoreBase;
class CTrafficVehicleBase;
class CTrafficVehicleManager;

/// A stretch of one segment that a vehicle covers or claims, or that a signal blocks.
struct STrafficCollision {
    /// The vehicle; 0 for a block of a crossing, a bridge, an airport or lights; -1 for a priority road's.
    int TrafficId = 0;
    CCurveSegmentBase* CurveSegment = nullptr;
    /// Start and end, as distances from the segment's start.
    Platform::Vec2 CollisionDistance{};
};

class CTrafficCollisionManager : public Platform::Component {
public:
    static constexpr int WorldSize = 1000;
    static constexpr int DataSize = 50;

    void Init(CTrafficVehicleManager& manager);
    /// The signals of a world that registers; those of worlds registered before stay while they are still in use.
    /// Returns whether the signals that it keeps have changed.
    bool InitSemaphores(std::span<CTrafficSemaphoreBase* const> semaphores);
    const std::vector<CTrafficSemaphoreBase*>& Semaphores() const { return semaphores; }
    /// A world's traffic has just been enabled.
    void InitData();
    /// The free distance ahead of the vehicle; the largest float when nothing is in range.
    float RequestCollisionDistance(CTrafficVehicleBase& vehicle);
    /// Whether any stretch was recorded on the curve since the last release.
    bool IsCollision(int curveId) const { return collisionData.contains(curveId); }
    void AddVehicleCollision(const STrafficCollision& collision);
    void Release();
    /// The cell of a position in the signal grid.
    int GetSemaphoreId(Platform::Vec3 position) const;
    virtual int TreeNodeSize() const { return 50; }
    std::span<const STrafficCollision> Collisions(int curveId) const;

    STrafficFloat SafeDistance{10};
    STrafficFloat CollisionStopDistance{3};

protected:
    void OnEndOfFrame() override { UpdateCollisions(false); }

private:
    void UpdateCollisions(bool force);
    void ProcessSemaphores(CTrafficVehicleBase& vehicle);
    void AddSemaphoreRequest(int trafficId, Platform::Vec3 position, CCurveSegmentBase& origin, int priority);

    bool debugMode = false;
    COMPONENT(CTrafficCollisionManager, Platform::Component, debugMode)

    std::unordered_map<int, std::vector<STrafficCollision>> collisionData;
    CTrafficVehicleManager* vehicleManager = nullptr;
    std::vector<CTrafficSemaphoreBase*> semaphores;
    std::map<ETrafficWorld, std::map<int, std::vector<CTrafficSemaphoreBase*>>> semaphoreTree;
    int64_t updateFrame = -1;
};

#define TRAFFIC_COLLISION_MANAGER(Class, size)                                                                         \
    class Class final : public CTrafficCollisionManager {                                                              \
    public:                                                                                                            \
        int TreeNodeSize() const override {                                                                            \
            return size;                                                                                               \
        }                                                                                                              \
                                                                                                                       \
    private:                                                                                                           \
        COMPONENT(Class, CTrafficCollisionManager)                                                                     \
    };

TRAFFIC_COLLISION_MANAGER(CTrafficCollisionManagerTruck, 50)
TRAFFIC_COLLISION_MANAGER(CTrafficCollisionManagerShip, 100)
TRAFFIC_COLLISION_MANAGER(CTrafficCollisionManagerTrain, 200)
TRAFFIC_COLLISION_MANAGER(CTrafficCollisionManagerHelicopter, 200)
TRAFFIC_COLLISION_MANAGER(CTrafficCollisionManagerPlane, 300)
#undef TRAFFIC_COLLISION_MANAGER

}  // namespace Brinmoor
