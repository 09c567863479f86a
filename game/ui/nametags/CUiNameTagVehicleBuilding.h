/// The tag over an idle garage, port or station in the city: the building's picture; a tap opens the building's
/// menu. The building keeps one tag and switches its kind while it upgrades.
#pragma once

#include "game/ui/nametags/CUiNameTagBase.h"
#include "serverdata/config/ids/City.h"

namespace Brinmoor {

class CMenuManagerCity;
class CUiNameTagUpgradeState;

class CUiNameTagVehicleBuilding final : public CUiNameTagBase {
public:
    ENameTagType Type() const override { return ENameTagType::VehicleBuilding; }
    void Init(CUiNameTagManagerBase& owner, int index) override;
    void OnNameTagSpawned(const CNameTagDataBase& data) override;
    void UpdateData(const CNameTagDataBase& data) override;
    void OnButtonClick() override;
    void OnVisibilityChanged(bool visible) override;
    void OnNameTagReleased() override;

    ServerData::ECityBuildingId CityBuilding() const { return cityBuilding; }
    int32_t BuildingUid() const { return buildingUid; }

    /// What the building's upgrade asks for, over the tag's corner.
    Platform::OptionalRef<CUiNameTagUpgradeState> upgradeState;

private:
    COMPONENT(CUiNameTagVehicleBuilding, CUiNameTagBase, upgradeState)

    ServerData::ECityBuildingId cityBuilding{};
    int32_t buildingUid = 0;
    CMenuManagerCity* menuManagerCity = nullptr;
};

}  // namespace Brinmoor
