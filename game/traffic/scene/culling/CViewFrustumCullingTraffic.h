/// Culling of one vehicle type's traffic against the game camera: every active vehicle is covered by one sphere per
/// collider of its parts, and is drawn while any of them is in view. A vehicle out of view does its costly work only
/// now and then, and an ambient vehicle that is stuck out of view may leave its jam.
///
/// The spheres are known to the culling group by ids that this class gives out for each (vehicle, collider index), so
/// no vehicle id is too large for them; a vehicle's list is made anew each time it starts, because its chain of parts
/// changes from one leg to the next.
#pragma once

#include "game/ui/nametags/CViewFrustumCulling.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace Brinmoor {

class CTrafficVehicleBase;
class CTrafficVehicleManager;

class CViewFrustumCullingTraffic {
public:
    CViewFrustumCullingTraffic(CTrafficVehicleManager& manager, Platform::Camera& camera);

    /// A vehicle has started a leg.
    void Add(CTrafficVehicleBase& vehicle);
    /// Before the vehicle's own update, every frame: its spheres follow it; a vehicle just added is decided now.
    void UpdateVehicle(CTrafficVehicleBase& vehicle);
    void Remove(CTrafficVehicleBase& vehicle);
    /// After all vehicles have been updated.
    void UpdateCullingGroup() { culling.UpdateCullingGroup(); }
    /// Every vehicle has been released; the ids stay for their next legs.
    void Release();

    /// The ids of the vehicle's spheres, as of its last start.
    const std::vector<int>& ColliderIds(int trafficId) const;
    bool IsVisible(int colliderId) const { return culling.IsVisible(colliderId); }

private:
    struct SSphere {
        Platform::Vec3 center{};
        float radius = 0;
    };

    /// Hands `visit` the index and sphere of each collider of each part, in chain order.
    template <class Visit>
    static void ForEachSphere(const CTrafficVehicleBase& vehicle, Visit&& visit);
    /// The id of the vehicle's collider at the index, the same each time it is asked.
    int ColliderId(int trafficId, int index);
    void Decide(int trafficId);
    void OnColliderChanged(int colliderId);

    CTrafficVehicleManager* manager;
    CViewFrustumCulling culling;
    std::map<std::pair<int, int>, int> colliderIds;
    std::map<int, std::vector<int>> vehicleColliders;
    std::map<int, int> vehicleReferences;
    std::set<int> vehicleUpdateSet;
    int nextId = 0;
};

}  // namespace Brinmoor
