/*
 * Runs the repair dialog, from the request to open it to the repair itself. The opener at the end
 * creates the menu and hands it the vehicle; Set turns the manager's price into rows, and
 * ShowRequirements fits the window to them. Confirm then asks the manager to repair the vehicle
 * that Set stored. Construct must have supplied the manager before Set is called.
 */
#include "game/vehicles/ui/detail/CVehicleRepairMenu.h"

#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Brinmoor {

using Platform::Unowned;
using ServerData::EVehicleId;

DEFINE_COMPONENT(CVehicleRepairMenu)

std::vector<std::shared_ptr<const CDialogRequirementRowData>>
CVehicleRepairMenu::RequirementsOf(const ServerData::SVehicleRepairPrice& price) {
    std::vector<std::shared_ptr<const CDialogRequirementRowData>> rows;
    // A price without a currency gets no currency row, so a price with neither currency nor
    // materials gives an empty list.
    if (price.StaticCurrencyPrice.Id != ServerData::ECurrency::None)
        rows.push_back(std::make_shared<CDialogRequirementCurrencyData>(price.StaticCurrencyPrice));
    for (const ServerData::SMaterialToRepair& material : price.Materials)
        rows.push_back(std::make_shared<CDialogRequirementMaterialData>(material.Material, material.Count));
    return rows;
}

void CVehicleRepairMenu::Set(EVehicleId vehicle) {
    vehicleToRepair = vehicle;
    const CPlayerDataVehicleDecorator* decorator = vehiclesManager->GetVehicle(vehicle);
    // The manager has no record of this vehicle, so there is no price to read and the rows are
    // emptied.
    if (!decorator) {
        ShowRequirements({});
        return;
    }
    // The very price that the repair spends: the manager's, by the region of the vehicle's own record.
    ShowRequirements(RequirementsOf(vehiclesManager->GetRepairPrice(*decorator)));
}

void CVehicleRepairMenu::ShowRequirements(
    std::span<const std::shared_ptr<const CDialogRequirementRowData>> requirements) {
    SetRequirements(requirements);
    if (!window || Rows().empty())
        return;
    Platform::RectTransform& rect = Platform::RectTransform::Of(*window);
    // Measured once, before the first resize. Reading the size again on a later call would take an
    // already shortened window for the full one and shrink it further each time.
    if (!fullWindow) {
        fullWindow = rect.SizeDelta();
        rowHeight = Platform::RectTransform::Of(Rows().front()->Owner()).SizeDelta().y;
    }
    // The rows stand from the top and the button at the foot: the rows not used are taken off the window's height.
    const size_t shown = std::max<size_t>(requirements.size(), 1);
    // With five rows of height 40 and two requirements, three rows are unused and the window loses
    // 120, while the column below becomes 80 high. No requirements still leave room for one row.
    // The min keeps the unsigned subtraction from wrapping when there are more requirements than
    // rows.
    const float unused = float(Rows().size() - std::min(shown, Rows().size())) * rowHeight;
    rect.SetSizeDelta({fullWindow->x, fullWindow->y - unused});
    // And off the rows' column, so that the rows not shown lie over nothing of the window's.
    if (Platform::Node* column = Rows().front()->Owner().Parent()) {
        Platform::RectTransform& columnRect = Platform::RectTransform::Of(*column);
        columnRect.SetSizeDelta({columnRect.SizeDelta().x, float(shown) * rowHeight});
    }
}

void CVehicleRepairMenu::OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) {
    CDialogWithRequirementsBase::OnOtherMenuClosed(closedMenu);
    const auto id = EGlobalMenuId(closedMenu.GetMenuId());
    // Rows are refreshed here after the shop or the warehouse closes, and only while this dialog
    // is active.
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
                                           // The id is captured by value, so it stays valid
                                           // whenever the callback runs. The menu pointer may be
                                           // null, and then nothing is set.
                                           if (menu)
                                               menu->Set(vehicle);
                                       }));
}

}  // namespace

REGISTER_MENU_OPENER(SOpenVehicleRepairMenu, OpenVehicleRepairMenu)

}  // namespace Brinmoor
