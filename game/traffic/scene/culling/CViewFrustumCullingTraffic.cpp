/*
 * Turns the colliders of a vehicle's parts into world spheres, feeds them to the culling group and
 * tells the vehicle whether it is culled. Add registers the spheres and UpdateVehicle moves them;
 * a change reported by the group goes through vehicleReferences back to the vehicle, where Decide
 * looks at all of its spheres.
 */
#include "game/traffic/scene/culling/CViewFrustumCullingTraffic.h"

#include "game/traffic/scene/vehicles/CTrafficVehicleBase.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleComponent.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleManager.h"

namespace Brinmoor {

using namespace Platform;

// The callback drops the new visibility, since one sphere alone does not settle the vehicle. It
// captures `this`, so the object must stay at its address.
CViewFrustumCullingTraffic::CViewFrustumCullingTraffic(CTrafficVehicleManager& owner, Camera& camera)
    : manager(&owner), culling(camera, [this](int id, bool) { OnColliderChanged(id); }) {}

template <class Visit>
void CViewFrustumCullingTraffic::ForEachSphere(const CTrafficVehicleBase& vehicle, Visit&& visit) {
    // The index runs on across the parts: two parts with 2 and 3 colliders give 0 to 4. Add and
    // UpdateVehicle rely on this same order to match spheres with ids.
    size_t index = 0;
    for (const CTrafficVehicleComponent* part : vehicle.Components()) {
        const Vec3 center = part->CenterPosition();
        const float scale = part->WorldScale();
        for (const STrafficVehicleCollider& collider : part->Colliders())
            visit(index++, SSphere{collider.Position * scale + center, collider.Radius * scale});
    }
}

int CViewFrustumCullingTraffic::ColliderId(int trafficId, int index) {
    // With nextId at 7, a new pair gets 7 and the counter moves to 8; the same pair asked again
    // still gets 7.
    const auto [found, added] = colliderIds.try_emplace({trafficId, index}, nextId);
    if (added) {
        vehicleReferences[nextId] = trafficId;
        ++nextId;
    }
    return found->second;
}

void CViewFrustumCullingTraffic::Add(CTrafficVehicleBase& vehicle) {
    std::vector<int>& ids = vehicleColliders[vehicle.TrafficId()];
    ids.clear();
    ForEachSphere(vehicle, [&](size_t index, const SSphere& sphere) {
        ids.push_back(ColliderId(vehicle.TrafficId(), int(index)));
        culling.SpawnCollider(ids.back(), sphere.center, sphere.radius);
    });
    vehicleUpdateSet.insert(vehicle.TrafficId());
}

void CViewFrustumCullingTraffic::UpdateVehicle(CTrafficVehicleBase& vehicle) {
    // The erase succeeds only on the first update after Add, so this decision is made once per
    // start; later ones come from the group's callback.
    if (vehicleUpdateSet.erase(vehicle.TrafficId()) > 0)
        Decide(vehicle.TrafficId());
    const auto found = vehicleColliders.find(vehicle.TrafficId());
    if (found == vehicleColliders.end())
        return;
    // Every frame for every vehicle, so the spheres go straight to the group, with no list made on the way.
    const std::vector<int>& ids = found->second;
    ForEachSphere(vehicle, [&](size_t index, const SSphere& sphere) {
        // Colliders that joined the chain after Add have no id yet and are passed over.
        if (index < ids.size())
            culling.ReplaceCollider(ids[index], sphere.center, sphere.radius);
    });
}

void CViewFrustumCullingTraffic::Remove(CTrafficVehicleBase& vehicle) {
    vehicleUpdateSet.erase(vehicle.TrafficId());
    const auto found = vehicleColliders.find(vehicle.TrafficId());
    if (found == vehicleColliders.end())
        return;
    for (int id : found->second)
        culling.ReleaseCollider(id);
}

void CViewFrustumCullingTraffic::Release() {
    culling.Release();
    vehicleUpdateSet.clear();
}

const std::vector<int>& CViewFrustumCullingTraffic::ColliderIds(int trafficId) const {
    static const std::vector<int> none;
    const auto found = vehicleColliders.find(trafficId);
    return found != vehicleColliders.end() ? found->second : none;
}

void CViewFrustumCullingTraffic::Decide(int trafficId) {
    CTrafficVehicleBase* const vehicle = manager->GetVehicle(trafficId);
    const std::vector<int>& ids = ColliderIds(trafficId);
    // Without the check for an empty list, none_of would be true and a vehicle without colliders
    // would be culled for good.
    if (!vehicle || !vehicle->IsActive() || ids.empty())
        return;
    // Drawn while any of its spheres is in view.
    const bool culled = std::ranges::none_of(ids, [this](int id) { return culling.IsVisible(id); });
    vehicle->Cull(culled);
}

void CViewFrustumCullingTraffic::OnColliderChanged(int colliderId) {
    const auto found = vehicleReferences.find(colliderId);
    if (found != vehicleReferences.end())
        Decide(found->second);
}

}  // namespace Brinmoor
