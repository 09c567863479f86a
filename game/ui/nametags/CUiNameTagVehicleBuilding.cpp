/*
 * Shows a vehicle building's picture and opens that building on a tap. A spawn and a later change
 * of data both go through UpdateData, so one path fills the tag, and the uid it stores is the one
 * OnButtonClick uses. The upgrade panel is optional: each step that passes on setup, data,
 * visibility or release tests for it first.
 */
#include "game/ui/nametags/CUiNameTagVehicleBuilding.h"

#include "game/core/resources/CConfigBuildings.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/ui/nametags/CNameTagData.h"
#include "game/ui/nametags/CUiNameTagBuildingState.h"
#include "game/ui/nametags/CUiNameTagCityMenus.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiNameTagVehicleBuilding)

void CUiNameTagVehicleBuilding::Init(CUiNameTagManagerBase& owner, int index) {
    CUiNameTagBase::Init(owner, index);
    if (upgradeState)
        upgradeState->Init();
    menuManagerCity = CityMenusOf(owner);
}

void CUiNameTagVehicleBuilding::OnNameTagSpawned(const CNameTagDataBase& data) {
    CUiNameTagBase::OnNameTagSpawned(data);
    UpdateData(data);
}

void CUiNameTagVehicleBuilding::UpdateData(const CNameTagDataBase& data) {
    CUiNameTagBase::UpdateData(data);
    const auto* record = dynamic_cast<const CNameTagDataVehicleBuilding*>(&data);
    if (!record)
        return;
    // Both ids are taken before the picture is looked up, so a tap opens the right building even
    // if no config is found.
    cityBuilding = record->CityBuildingId;
    buildingUid = record->BuildingUid;
    if (upgradeState)
        upgradeState->UpdateData(record->BuildingState);
    // Without resources, an icon or a config, the picture from the last update stays.
    if (const CResources* resources = CResources::Instance(); resources && icon)
        if (const std::shared_ptr<CConfigCityBuilding> config = resources->CityBuildings().GetConfig(cityBuilding)) {
            icon->SetSprite(CImageData::GetBestImage(config->BuildingImages(), EImageSize::S_or_M));
            // The size follows the sprite, so it has to be set again after each change of picture.
            icon->SetNativeSize();
        }
}

void CUiNameTagVehicleBuilding::OnVisibilityChanged(bool visible) {
    if (upgradeState)
        upgradeState->OnVisibilityChanged(visible);
}

void CUiNameTagVehicleBuilding::OnNameTagReleased() {
    CUiNameTagBase::OnNameTagReleased();
    if (upgradeState)
        upgradeState->Release();
}

void CUiNameTagVehicleBuilding::OnButtonClick() {
    OpenBuildingFromTag(menuManagerCity, buildingUid);
}

}  // namespace Brinmoor
