/*
 * Decides where a go-to request for vehicles leads and then takes the player there. Plan is static
 * and only reads the player's data; ProcessAction fetches the vehicles menu, passes that menu's
 * data managers to Plan and acts on the Way that comes back. Each path through ProcessAction
 * reports completion exactly once, and a refusal reports that a tooltip was shown.
 */
#include "game/vehicles/ui/menu/CGoToHandlerVehicles.h"

#include "game/core/camera/CMovement.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/ui/CGameModeControllerCity.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/detail/CVehicleRepairMenu.h"

namespace Brinmoor {

using ServerData::ERegion;
using ServerData::ETutorialStateVehicleUpgrade;
using ServerData::EVehicleId;
using Flag = CGoToVehicle::ESpecialFlag;
using EWay = SGoToVehiclesPlan::EWay;

REGISTER_GOTO_HANDLER(CGoToVehicle, MakeGoToHandler<CGoToHandlerVehicles>)

SGoToVehiclesPlan CGoToHandlerVehicles::Plan(const CGoToVehicle& request, const CPlayerDataVehiclesManager& vehicles,
                                             const CPlayerDataProgressManager& progress) {
    // The detail of one vehicle, or the list on a tab, which only a player past the vehicles' first steps sees.
    const auto open = [&](EVehicleId vehicle, ERegion tab, EVehiclesToPointAt pointAt) {
        // A named vehicle wins over the tab and the arrows and skips the progress test below, so
        // its detail opens at any level.
        if (vehicle != EVehicleId::None)
            return SGoToVehiclesPlan{.Way = EWay::Detail, .Vehicle = vehicle};
        // The level test is strict: with ListFromLevelAbove at 3, a player at level 3 is refused
        // and one at level 4 gets the list.
        if (progress.TutorialStateStateVehicleUpgrade() == ETutorialStateVehicleUpgrade::Done &&
            progress.LastSeenLevel() > ListFromLevelAbove)
            return SGoToVehiclesPlan{.Way = EWay::List, .TabRegion = tab, .PointAt = pointAt};
        return SGoToVehiclesPlan{.Way = EWay::Refuse, .RefusalKey = lockedKey};
    };
    switch (request.SpecialFlag) {
    case Flag::EvolveAnyVehicle: {
        // One pass remembers the first vehicle that can be evolved right now and the first that is
        // merely evolvable. A ready vehicle anywhere in the fleet is preferred, even when an
        // evolvable one comes before it.
        const CPlayerDataVehicleDecorator* ready = nullptr;
        const CPlayerDataVehicleDecorator* evolvable = nullptr;
        for (const CPlayerDataVehicleDecorator* vehicle : vehicles.GetAllVehicles()) {
            if (!ready && vehicle->CanBeEvolved && vehicles.CanBeEvolved(*vehicle))
                ready = vehicle;
            if (!evolvable && vehicle->CanBeEvolved)
                evolvable = vehicle;
        }
        // The vehicle found only chooses the tab. None is passed in its place, since its id would
        // make `open` lead to the detail instead of the list.
        if (ready)
            return open(EVehicleId::None, vehicles.GetVehicleRegion(ready->Id()), EVehiclesToPointAt::CanBeEvolved);
        if (evolvable)
            return open(EVehicleId::None, vehicles.GetVehicleRegion(evolvable->Id()),
                        EVehiclesToPointAt::CanBeEvolvedButHasMissingRequirements);
        return {.Way = EWay::Refuse, .RefusalKey = nothingToEvolveKey};
    }
    case Flag::UpgradeAnyVehicle: {
        // Stays None when no intact vehicle can be upgraded; the request is not refused for that,
        // and the list opens on the tab that the menu chooses.
        ERegion tab = ERegion::None;
        for (const CPlayerDataVehicleDecorator* vehicle : vehicles.GetAllVehicles())
            if (!vehicle->IsBroken() && vehicles.CanBeUpgraded(vehicle->Id())) {
                tab = vehicles.GetVehicleRegion(vehicle->Id());
                break;
            }
        return open(request.Vehicle, tab, EVehiclesToPointAt::CanBeUpgraded);
    }
    case Flag::RepairAnyVehicle: {
        const CPlayerDataVehicleDecorator* vehicle = vehicles.GetVehicleWithMissingRepairRequirements(true);
        // With no such vehicle the default plan is returned, whose Way is Nothing: no menu opens,
        // and the request still completes.
        return vehicle ? SGoToVehiclesPlan{.Way = EWay::Repair, .Vehicle = vehicle->Id()} : SGoToVehiclesPlan{};
    }
    default: return open(request.Vehicle, ERegion::None, EVehiclesToPointAt::Any);
    }
}

CVehiclesMenu* CGoToHandlerVehicles::VehiclesMenu() {
    // Only a menu that was found is kept; after a null result the next request asks the manager
    // again.
    if (!vehiclesMenu)
        vehiclesMenu = goToController->MenuManagerGlobal().GetMenu<CVehiclesMenu>(int(EGlobalMenuId::Vehicles));
    return vehiclesMenu.Get();
}

void CGoToHandlerVehicles::ProcessAction(std::shared_ptr<const IGoToData> data,
                                         Platform::Callback<EGoToActionSpecialResult> complete) {
    // The callback is moved into the base here, so it must not be used afterwards; the results
    // below go through InvokeOnCompleteAction.
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    const auto* request = dynamic_cast<const CGoToVehicle*>(data.get());
    CVehiclesMenu* menu = VehiclesMenu();
    // Data of another type, or null data, makes the cast give null. The request is then completed
    // at once, so whoever waits for it is not left hanging.
    if (!request || !menu) {
        InvokeOnCompleteAction(EGoToActionSpecialResult::None);
        return;
    }
    const SGoToVehiclesPlan plan = Plan(*request, menu->PlayerDataVehiclesManager(), menu->PlayerDataProgressManager());
    switch (plan.Way) {
    case EWay::Detail:
        CloseNonGlobalMenus();
        menu->ShowVehicleDetail(plan.Vehicle);
        break;
    case EWay::List:
        CloseNonGlobalMenus();
        goToController->MenuManagerGlobal().Open<SOpenVehiclesMenu>(plan.TabRegion);
        // The list may still be opening at this point. PointAtVehicles then keeps the request
        // until the menu has opened.
        menu->PointAtVehicles(plan.PointAt);
        break;
    case EWay::Repair: OpenRepair(plan.Vehicle); break;
    case EWay::Refuse:
        CUiSimpleTooltip::ShowMain(plan.RefusalKey);
        InvokeOnCompleteAction(EGoToActionSpecialResult::SimpleTooltipShow);
        // Returning here keeps the completion below from being invoked a second time.
        return;
    case EWay::Nothing: break;
    }
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
}

void CGoToHandlerVehicles::OpenRepair(EVehicleId vehicle) {
    // Uses the member directly, which relies on ProcessAction having fetched the menu and found it
    // not null. The detail is asked for first and the repair dialog after it.
    vehiclesMenu->ShowVehicleDetail(vehicle);
    CMenuManagerGlobal& menus = goToController->MenuManagerGlobal();
    menus.Open<SOpenVehicleRepairMenu>(vehicle);
    // The dialog points at its rows once it has opened.
    if (auto* dialog = menus.GetMenu<CVehicleRepairMenu>(int(EGlobalMenuId::VehicleRepair)))
        dialog->PointAtAdButtonsOfRowsWithMissingMaterial(goToController->HintArrowController());
}

// The city's controller can be found while another mode is active, so the active mode is compared
// as well before its menus are closed. In any mode other than the world and the city nothing
// happens.
void CGoToHandlerVehicles::CloseNonGlobalMenus() {
    CGameModeManager& modes = goToController->GameModeManager();
    if (auto* world = dynamic_cast<CGameModeControllerWorld*>(modes.ActiveGameModeController())) {
        world->CameraMovement().ReturnToCachedZoom();
        world->MenuManagerWorld().OpenMaterialMenu();
    } else if (auto* city = modes.TryGetGameModeController<CGameModeControllerCity>(EGameMode::City);
               city && modes.ActiveGameMode() == EGameMode::City) {
        city->MenuManagerCity().CloseAllMenus();
    }
}

}  // namespace Brinmoor
