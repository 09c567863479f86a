/*
 * Ties a name tag to one vehicle from its spawn to its release. The spawn takes the vehicle out of
 * the data, later updates settle whether the tag is hidden, and a click passes the vehicle's id on
 * to the traffic manager.
 */
#include "game/traffic/scene/culling/CUiNameTagVehicle.h"

#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleBase.h"
#include "game/ui/nametags/CNameTagData.h"
#include "game/ui/nametags/CUiNameTagManagerBase.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CUiNameTagVehicle)

void CUiNameTagVehicle::OnNameTagSpawned(const CNameTagDataBase& data) {
    CUiNameTagBase::OnNameTagSpawned(data);
    // Data of another kind casts to null and leaves the tag without a vehicle, so a click on it
    // does nothing.
    const auto* record = dynamic_cast<const CNameTagDataVehicle*>(&data);
    vehicle = record && record->Vehicle ? Ref<CTrafficVehicleBase>(*record->Vehicle) : Ref<CTrafficVehicleBase>();
}

void CUiNameTagVehicle::UpdateData(const CNameTagDataBase& data) {
    CUiNameTagBase::UpdateData(data);
    const auto* record = dynamic_cast<const CNameTagDataVehicle*>(&data);
    // The manager's hide locks win over the vehicle's own flag, or every frame would show a hidden tag again.
    const bool hidden = (record && record->IsHidden) || !manager->VisibleState();
    // Updates come every frame, so Hide is called only when the state really changes.
    if (hidden != IsHidden())
        Hide(hidden, false);
}

void CUiNameTagVehicle::OnButtonClick() {
    if (CTrafficVehicleBase* followed = vehicle.Get())
        followed->TrafficManager().FollowVehicle(followed->VehicleId(), true);
}

void CUiNameTagVehicle::OnNameTagReleased() {
    CUiNameTagBase::OnNameTagReleased();
    // The reference is dropped so that a released tag cannot lead to its former vehicle.
    vehicle = {};
}

}  // namespace Brinmoor
