/// The tag over a premium vehicle on the world map: a tap makes the camera follow it. The traffic's tag manager
/// moves it with the vehicle every frame, and hides it where the vehicle runs through a stretch without effects, such
/// as a tunnel. While the tag manager's own locks hide all tags, they win: the vehicle's flag never shows it again.
#pragma once

#include "game/ui/nametags/CUiNameTagBase.h"

namespace Brinmoor {

class CTrafficVehicleBase;

class CUiNameTagVehicle final : public CUiNameTagBase {
public:
    ENameTagType Type() const override { return ENameTagType::Vehicle; }
    void OnNameTagSpawned(const CNameTagDataBase& data) override;
    void UpdateData(const CNameTagDataBase& data) override;
    void OnButtonClick() override;
    void OnNameTagReleased() override;

    CTrafficVehicleBase* Vehicle() const { return vehicle.Get(); }

private:
    COMPONENT(CUiNameTagVehicle, CUiNameTagBase)

    Platform::Ref<CTrafficVehicleBase> vehicle;
};

}  // namespace Brinmoor
