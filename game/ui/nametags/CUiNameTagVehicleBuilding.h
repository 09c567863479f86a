/// The tag over an idle garage, port or station in the city: the building's picture; a tap opens the building's
/// menu. The building keeps one tag and switches its kind while it upgrades.
#pragma once

#include "game/ui/nametags/CUiNameTagBase.h"
#include "serverdata/config/ids/City.h"

namespace Brinmoor {

class CMenuManagerCity;

class CUiNameTagVehicleBuilding final : public CUiNameTagBase {
public:
    ENameTagType Type() const override { return ENameTagType::VehicleBuilding; }
    void Init(CUiNameTagManagerBase& owner, int index) override;
    void OnNameTagSpawned(const CNameTagDataBase& data) override;
    void UpdateData(const CNameTagDataBase& data) override;
    void OnButtonClick() override;

    ServerData::ECityBuildingId CityBuilding() const { return cityBuilding; }
    int32_t BuildingUid() const { return buildingUid; }

private:
    COMPONENT(CUiNameTagVehicleBuilding, CUiNameTagBase)

    ServerData::ECityBuildingId cityBuilding{};
    int32_t buildingUid = 0;
    CMenuManagerCity* menuManagerCity = nullptr;
};

}  // namespace Brinmoor
