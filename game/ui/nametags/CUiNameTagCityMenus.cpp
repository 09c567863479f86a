/*
 * Finds the city's menus through the tag manager's type and opens a building's window from a tag,
 * with the button's sound.
 */
#include "game/ui/nametags/CUiNameTagCityMenus.h"

#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/ui/nametags/CUiNameTagManagers.h"

#include <functional>

namespace Brinmoor {

CMenuManagerCity* CityMenusOf(CUiNameTagManagerBase& owner) {
    const auto* city = dynamic_cast<CUiNameTagManagerCity*>(&owner);
    return city ? city->MenuManagerCity() : nullptr;
}

void PlayTagButtonSound() {
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(EAudioSound::ButtonDefault);
}

void OpenBuildingFromTag(CMenuManagerCity* menus, int buildingUid) {
    PlayTagButtonSound();
    // Without menus the click is still heard, but no window opens.
    if (menus)
        menus->Open<SOpenBuildingUpgradeMenu>(buildingUid, true, std::function<void(CMenuBuildingDetail&)>{});
}

}  // namespace Brinmoor
