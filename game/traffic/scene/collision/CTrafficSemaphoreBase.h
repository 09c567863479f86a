/// What collision avoidance needs of a traffic signal: which vehicle types ask it, where it stands, the requests of
/// the vehicles near it, and the stretches that it blocks now.
#pragma once

#include "game/traffic/network/CTrafficIds.h"
#include "game/traffic/scene/CTrafficTypes.h"
#include "platform/base/Math.h"

#include <span>
#include <vector>

namespace Brinmoor {

class CCurveSegmentBase;
struct STrafficCollision;

class CTrafficSemaphoreBase {
public:
    virtual ~CTrafficSemaphoreBase() = default;

    /// Whether it applies at all, as its gates and regions stand now.
    virtual bool IsAvailable() const = 0;
    virtual bool IsInited() const = 0;
    virtual void Init() = 0;
    /// The world's traffic has just been enabled.
    virtual void InitData() = 0;
    virtual void Release() = 0;
    virtual std::span<const ETrafficVehicleType> TrafficTypes() const = 0;
    virtual ETrafficWorld TrafficWorld() const = 0;
    virtual Platform::Vec3 Position() const = 0;
    /// A vehicle near it will drive over `origin`; `priority` orders the requests.
    virtual void CreateRequest(int trafficId, CCurveSegmentBase& origin, int priority) = 0;
    /// The stretches that it blocks now.
    virtual std::span<const STrafficCollision> GetActiveCollisions() const = 0;
};

}  // namespace Brinmoor
