/// The menu of the building live view (menu 1 of its mode): the building's name and picture, its footprint, how many
/// the player has built of the number the level allows, and the figures of its last level, each in its own row,
/// stacked in the order in which they are set. Its back button leaves the view.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "game/city/ui/CBuildingItemStatRow.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "serverdata/config/ids/City.h"

#include <string>
#include <vector>

namespace Platform {
class Button;
}

namespace Brinmoor {

class CBuildingLiveSceneController;
class CPlayerDataCityManager;
class CPlayerDataProgressManager;

class CBuildingLiveMenu final : public CMenuQuentaBase {
public:
    void Construct(CPlayerDataCityManager& city, CPlayerDataProgressManager& progress,
                   CBuildingLiveSceneController& scene) {
        cityManager = &city;
        progressManager = &progress;
        sceneController = &scene;
    }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override;

    /// Shows that kind of building; the rows of another are hidden first.
    void Repaint(ServerData::ECityBuildingId buildingId);
    void BackToPreviousScene();

    /// The rows shown, in their order.
    int StatRowsNumber() const { return statRowsNumber; }

protected:
    void MenuCloseStart() override;

private:
    /// The first row of that kind goes in the next slot; a kind that the menu has no row for is skipped.
    void SetStatRow(EBuildingItemStatRow id, const std::string& primary, const std::string& secondary, bool isLast);
    void UnsetRows();

    OrvelEngine::CUiText buildingName;
    OrvelEngine::CUiImage buildingImage;
    OrvelEngine::CUiText dimensions;
    OrvelEngine::CUiText quantityLeft;
    std::vector<Platform::Ref<CBuildingItemStatRow>> rows;
    Platform::Ref<Platform::Button> goBackToCity;
    COMPONENT(CBuildingLiveMenu, CMenuQuentaBase, buildingName, buildingImage, dimensions, quantityLeft, rows,
              goBackToCity)

    CPlayerDataCityManager* cityManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CBuildingLiveSceneController* sceneController = nullptr;
    int statRowsNumber = 0;
};

}  // namespace Brinmoor
