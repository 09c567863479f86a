/// The repair dialog (global menu 32): the price of a broken vehicle's repair, a currency row when it has one and a
/// row per material, each saying whether the player has enough. Confirming closes the dialog and repairs; the price is
/// the one that the repair and the server will take.
#pragma once

#include "game/ui/dialogs/CDialogWithRequirementsBase.h"
#include "platform/base/Math.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/values/VehicleValues.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Brinmoor {

class CPlayerDataVehiclesManager;

class CVehicleRepairMenu final : public CDialogWithRequirementsBase {
public:
    /// The price comes from the manager, which reads the region's repairs and the player's seed itself.
    void Construct(CPlayerDataVehiclesManager& vehicles) { vehiclesManager = &vehicles; }

    int GetMenuId() const override { return int(EGlobalMenuId::VehicleRepair); }
    void Set(ServerData::EVehicleId vehicle);
    /// Shows the rows and fits the window to them, so that the confirm button stands as far below the last row
    /// however many there are.
    void ShowRequirements(std::span<const std::shared_ptr<const CDialogRequirementRowData>> requirements);
    ServerData::EVehicleId VehicleToRepair() const { return vehicleToRepair; }
    /// The rows of a price, in their order: its currency when it has one, then its materials.
    static std::vector<std::shared_ptr<const CDialogRequirementRowData>>
    RequirementsOf(const ServerData::SVehicleRepairPrice& price);

protected:
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) override;
    void Confirm() override;

private:
    /// The window, laid out in the prefab for all its rows.
    Platform::OptionalRef<Platform::Node> window;
    COMPONENT(CVehicleRepairMenu, CDialogWithRequirementsBase, window)

    /// The window's height and a row's, as the prefab lays them out; taken at the first showing.
    std::optional<Platform::Vec2> fullWindow;
    float rowHeight = 0;

    ServerData::EVehicleId vehicleToRepair = ServerData::EVehicleId::None;
    CPlayerDataVehiclesManager* vehiclesManager = nullptr;
};

}  // namespace Brinmoor
