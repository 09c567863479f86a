/*
 * Keeps the name tags of premium vehicles in step with three events of the traffic manager. Two
 * maps keyed by traffic id are filled and emptied together, one with the tag's id and one with the
 * vehicle. A dispatch spawns the tag, every late update pushes the vehicle's new place through the
 * same UpdateNameTag, and a release or a follow takes the tag down.
 */
#include "game/traffic/scene/culling/CTrafficNameTagManager.h"

#include "game/core/base/CObjectList.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/effects/CTrafficParticles.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleBase.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleComponent.h"
#include "game/ui/nametags/CNameTagData.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CTrafficNameTagManager)

SCENE_OBJECT(World, CTrafficNameTagManager);

void CTrafficNameTagManager::Initialize() {
    trafficManager->OnVehiclePremiumDispatched.AddListener(this, &CTrafficNameTagManager::OnVehiclePremiumDispatched);
    trafficManager->OnVehicleReleased.AddListener(this, &CTrafficNameTagManager::OnVehicleGone);
    trafficManager->OnVehicleFollowed.AddListener(this, &CTrafficNameTagManager::OnVehicleGone);
}

void CTrafficNameTagManager::Dispose() {
    trafficManager->OnVehiclePremiumDispatched.RemoveListenersOf(*this);
    trafficManager->OnVehicleReleased.RemoveListenersOf(*this);
    trafficManager->OnVehicleFollowed.RemoveListenersOf(*this);
}

void CTrafficNameTagManager::OnVehiclePremiumDispatched(CTrafficVehicleBase& vehicle) {
    if (!storeManager->IsVehicleFollowed(vehicle.VehicleId()))
        UpdateNameTag(vehicle);
}

void CTrafficNameTagManager::OnVehicleGone(CTrafficVehicleBase& vehicle) {
    const auto found = nameTags.find(vehicle.TrafficId());
    // Both events also come for vehicles without a tag, such as one that was followed first and is
    // released later.
    if (found == nameTags.end())
        return;
    nameTagManager->ReleaseNameTag(found->second);
    nameTags.erase(found);
    // The late update dereferences these pointers, so a vehicle that is gone must not stay in the
    // map.
    vehicles.erase(vehicle.TrafficId());
}

void CTrafficNameTagManager::UpdateNameTag(CTrafficVehicleBase& vehicle) {
    const Vec3 above = vehicle.RootComponent() ? vehicle.RootComponent()->CenterPosition() : vehicle.Owner().Position();
    CNameTagDataVehicle data;
    data.SetVehicle(&vehicle).SetHidden(CTrafficParticleModifier::IsDisabledUnder(vehicle));
    data.SetWorldPosition(above + Vec3(0, TagHeight, 0));
    if (const auto found = nameTags.find(vehicle.TrafficId()); found != nameTags.end()) {
        nameTagManager->UpdateNameTag(found->second, data);
        return;
    }
    const int id = nameTagManager->SpawnNameTag(ENameTagType::Vehicle, data);
    // A negative id means that no tag was made. Neither map is filled, so the late update does not
    // try again; the next dispatch does.
    if (id < 0)
        return;
    nameTags[vehicle.TrafficId()] = id;
    vehicles[vehicle.TrafficId()] = &vehicle;
}

void CTrafficNameTagManager::OnLateUpdate() {
    // Every vehicle here has its tag id too, so the call takes the update branch and does not
    // change the map during the loop.
    for (const auto& [trafficId, vehicle] : vehicles)
        UpdateNameTag(*vehicle);
}

}  // namespace Brinmoor
