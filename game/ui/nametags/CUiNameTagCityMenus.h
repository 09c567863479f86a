/// What the city's own tags share: the city's menus, which the city's tag manager lends them, and the tap that opens
/// a building's window.
#pragma once

namespace Brinmoor {

class CMenuManagerCity;
class CUiNameTagManagerBase;

/// None for a tag of another manager, or before the city's menus exist.
CMenuManagerCity* CityMenusOf(CUiNameTagManagerBase& owner);
/// The click of a tag's button.
void PlayTagButtonSound();
/// The click, then the building's window on the tab that it showed last.
void OpenBuildingFromTag(CMenuManagerCity* menus, int buildingUid);

}  // namespace Brinmoor
