#include "game/vehicles/ui/detail/CVehicleRepairMenu.h"

#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Brinmoor {

using Platform::Unowned;
using ServerData::EVehicleId;

DEFINE_COMPONENT(CVehicleRepairMenu)

std::vector<std::shared_ptr<const CDialogRequirementRowData>>
CVehicleRepairMenu::RequirementsOf(const ServerData::SVehicleRepairPrice& price) {
    std::vector<std::shared_ptr<const CDialogRequirementRowData>> rows;
    if (price.StaticCurrencyPrice.Id != ServerData::ECurrency::None)
        rows.push_back(std::make_shared<CDialogRequirementCurrencyData>(price.StaticCurrencyPrice));
    for (const ServerData::SMaterialToRepair& material : price.Materials)
        rows.push_back(std::make_shared<CDialogRequirementMaterialData>(material.Material, material.Count));
    return rows;
}

void CVehicleRepairMenu::Set(EVehicleId vehicle) {
    vehicleToRepair = vehicle;
    const CPlayerDataVehicleDecorator* decorator = vehiclesManager->GetVehicle(vehicle);
    if (!decorator) {
        SetRequirements({});
        return;
    }
    // The very price that the repair spends: the manager's, by the region of the vehicle's own record.
    SetRequirements(RequirementsOf(vehiclesManager->GetRepairPrice(*decorator)));
}

void CVehicleRepairMenu::OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) {
    CDialogWithRequirementsBase::OnOtherMenuClosed(closedMenu);
    const auto id = EGlobalMenuId(closedMenu.GetMenuId());
    if (IsActive() && (id == EGlobalMenuId::Shop || id == EGlobalMenuId::Warehouse))
        RefreshRequirements();
}

void CVehicleRepairMenu::Confirm() {
    CDialogWithRequirementsBase::Confirm();
    QueuCloseThisMenu();
    vehiclesManager->RequestVehicleRepair(vehicleToRepair);
}

namespace {

void OpenVehicleRepairMenu(CMenuManagerGlobal& menus, EVehicleId vehicle) {
    menus.OpenMenu<CVehicleRepairMenu>(int(EGlobalMenuId::VehicleRepair),
                                       Platform::Unowned([vehicle](CVehicleRepairMenu* menu) {
                                           if (menu)
                                               menu->Set(vehicle);
                                       }));
}

}  // namespace

REGISTER_MENU_OPENER(SOpenVehicleRepairMenu, OpenVehicleRepairMenu)

}  // namespace Brinmoor
