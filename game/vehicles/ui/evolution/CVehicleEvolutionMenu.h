/// The evolution dialog (global menu 41): the vehicle, the star that it will earn, and what that star costs (coins
/// and the star's part). Confirming spends them through the vehicles manager, which adds the star and tells the
/// server; the detail card shows the burst once the dialog has gone.
#pragma once

#include "game/ui/dialogs/CDialogWithRequirementsBase.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Vehicles.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CAudioController;
class CPlayerDataVehiclesManager;

class CVehicleEvolutionMenu final : public CDialogWithRequirementsBase {
public:
    void Construct(CPlayerDataVehiclesManager& vehicles, CAudioController* audioController) {
        vehiclesManager = &vehicles;
        audio = audioController;
    }
    int GetMenuId() const override;
    /// The rows of the vehicle's next star.
    void Set(ServerData::EVehicleId vehicleToEvolve);

protected:
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) override;
    void Confirm() override;

private:
    void ShowVehicle();

    Platform::OptionalRef<Platform::Image> vehicleImage;
    Platform::OptionalRef<Platform::Text> vehicleName;
    Platform::OptionalRef<Platform::Text> starText;
    COMPONENT(CVehicleEvolutionMenu, CDialogWithRequirementsBase, vehicleImage, vehicleName, starText)

    ServerData::EVehicleId vehicleToEvolve = ServerData::EVehicleId::None;
    ServerData::EMaterialId evolveMaterial = ServerData::EMaterialId::None;
    int starToEvolve = 0;
    CPlayerDataVehiclesManager* vehiclesManager = nullptr;
    CAudioController* audio = nullptr;
};

}  // namespace Brinmoor
