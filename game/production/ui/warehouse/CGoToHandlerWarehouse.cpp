/*
 * Both handlers give the completion callback to the base class, open their menu through a request
 * that the global menu manager's registered openers answer, and finish by reporting None. The
 * warehouse handler picks the menu and its hint from the request's fields.
 */
#include "game/production/ui/warehouse/CGoToHandlerWarehouse.h"

#include "game/core/model/CGoToData.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/ui/warehouse/CWarehouseUpgradeDialog.h"

namespace Brinmoor {

REGISTER_GOTO_HANDLER(CGoToWarehouse, MakeGoToHandler<CGoToHandlerWarehouse>)
REGISTER_GOTO_HANDLER(CGoToWarehouseUpgradeDescription, MakeGoToHandler<CGoToHandlerWarehouseUpgradeDescription>)

void CGoToHandlerWarehouse::ProcessAction(std::shared_ptr<const IGoToData> data,
                                          Platform::Callback<EGoToActionSpecialResult> complete) {
    // The base runs first because it takes over the callback, which is moved away here; data is
    // passed as a copy, since the cast below still reads it.
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    CMenuManagerGlobal& menus = goToController->MenuManagerGlobal();
    if (const auto* request = dynamic_cast<const CGoToWarehouse*>(data.get())) {
        if (request->ShowUpgradeWarehouseMenu) {
            // The two hints exclude each other: with PointAtAdButtons set the upgrade button gets
            // no highlight, and the arrows are shown instead.
            menus.Open<SOpenWarehouseUpgradeMenu>(!request->PointAtAdButtons);
            if (request->PointAtAdButtons)
                if (auto* dialog = menus.GetMenu<CWarehouseUpgradeDialog>(int(EGlobalMenuId::WarehouseUpgrade)))
                    dialog->PointAtAdButtonsOfRowsWithMissingMaterial(goToController->HintArrowController());
        } else {
            // A warehouse cut off from the highway is refused by the menu's opener, which says why.
            menus.Open<SOpenWarehouseMenu>(request->PulseDestroyButtons);
        }
    }
    // Also reached when data is of another type or GetMenu returned no dialog, so completion is
    // reported then too.
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
}

void CGoToHandlerWarehouseUpgradeDescription::ProcessAction(std::shared_ptr<const IGoToData> data,
                                                            Platform::Callback<EGoToActionSpecialResult> complete) {
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    goToController->MenuManagerGlobal().Open<SOpenDescriptionMenu>(
        CMenuDescriptionKeys::EMenuDescriptionId::WarehouseIncrease, false);
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
}

}  // namespace Brinmoor
