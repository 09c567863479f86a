/*
 * Carries out three kinds of go-to request in the city. Each handler first gives the completion
 * callback to the base class, then switches to the city mode if another mode is active, and
 * otherwise moves the camera and runs a routine that opens a window or points at something in it.
 * The routines span several frames, so they look up the city and its menus again after each wait
 * instead of keeping old pointers. The city hall reports completion before its routine has
 * finished, the other two at the end of theirs.
 */
#include "game/city/ui/CGoToHandlersCity.h"

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/land/CLandForSaleField.h"
#include "game/city/scene/land/CLandForSaleManager.h"
#include "game/city/ui/CMenuBuildingDetail.h"
#include "game/city/ui/cityhall/CCityHallMenu.h"
#include "game/city/ui/land/CBuyLandWithRequirementsMenu.h"
#include "game/core/camera/CMovement.h"
#include "game/core/model/CGoToData.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/ui/CGameModeControllerCity.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"

namespace Brinmoor {

using ServerData::ECityBuildingId;

namespace {

// Null when no city controller is to be had; each caller checks for it, also after a wait.
CGameModeControllerCity* City(CGoToController& controller) {
    return controller.GameModeManager().TryGetGameModeController<CGameModeControllerCity>(EGameMode::City);
}

/// The camera sets off for the building; false when the player has none of that kind.
bool FlyTo(CGameModeControllerCity& city, ECityBuildingId kind) {
    const CPlayerDataBuildingDecorator* building = city.CityManager().GetBuilding(kind);
    if (!building)
        return false;
    // Only starts the movement; a caller that wants the camera to arrive first has to wait by
    // itself.
    city.CameraMovement().MoveToWorldPosition(building->CenteredPos());
    return true;
}

}  // namespace

REGISTER_GOTO_HANDLER(CGoToCityHall, MakeGoToHandler<CGoToHandlerCityHall>)
REGISTER_GOTO_HANDLER(CGoToHeadquarters, MakeGoToHandler<CGoToHandlerHeadquarters>)
REGISTER_GOTO_HANDLER(CGoToBuyFreeLand, MakeGoToHandler<CGoToHandlerBuyFreeLand>)

// --- the city hall

void CGoToHandlerCityHall::ProcessAction(std::shared_ptr<const IGoToData> data,
                                         Platform::Callback<EGoToActionSpecialResult> complete) {
    // The base takes over the callback here, so this comes before any InvokeOnCompleteAction, and
    // `complete` is not to be used afterwards.
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    const auto* request = dynamic_cast<const CGoToCityHall*>(data.get());
    // Data of another type, or none, counts as a request without a flag.
    const CGoToCityHall::ESpecialFlag flag = request ? request->SpecialFlag : CGoToCityHall::ESpecialFlag::None;
    // No coins to collect is said wherever the player is, and is no refusal.
    const auto* cityManager = goToController->CityManager();
    // A missing city manager is treated like one without coins to collect.
    if (flag == CGoToCityHall::ESpecialFlag::CollectCoins && !(cityManager && cityManager->CityHallCoinState())) {
        CUiSimpleTooltip::ShowMain(noCoinsKey);
        InvokeOnCompleteAction(EGoToActionSpecialResult::None);
        return;
    }
    if (ActiveGameMode() != EGameMode::City) {
        // No completion is reported on this path: the request itself travels on with the mode
        // switch.
        SwitchGameMode(EGameMode::City, data);
        return;
    }
    goToController->MenuManagerGlobal().CloseAllMenus();
    if (City(*goToController))
        goToController->StartRoutine(FlyAndOpen(flag == CGoToCityHall::ESpecialFlag::ReachPopulation));
    // The input is free at once; the flight and the window follow.
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
}

Platform::Routine CGoToHandlerCityHall::FlyAndOpen(bool pointAtPopulation) {
    CGameModeControllerCity* city = City(*goToController);
    if (!city || !FlyTo(*city, ECityBuildingId::CityHall))
        co_return;
    co_await Platform::WaitSeconds(flightSeconds);
    // The player may have left the city during the half second of flight, so the controller is
    // fetched anew.
    city = City(*goToController);
    if (!city)
        co_return;
    CMenuManagerCity& menus = city->MenuManagerCity();
    // The opener puts the window on the city hall's own tab, so the tab fetched next is the one on
    // show.
    menus.Open<SOpenCityHallMenu>();
    auto* detail = menus.GetMenu<CMenuBuildingDetail>(int(ECityMenuId::BuildingDetail));
    CCityHallMenu* tab = detail ? detail->GetTab<CCityHallMenu>() : nullptr;
    if (!tab)
        co_return;
    // Only a request to reach a population points there; a request without a flag points at the
    // claim button, as one for the coins does.
    pointAtPopulation ? tab->PointAtPopulation() : tab->PointAtClaimButton();
}

// --- the headquarters

void CGoToHandlerHeadquarters::ProcessAction(std::shared_ptr<const IGoToData> data,
                                             Platform::Callback<EGoToActionSpecialResult> complete) {
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    // The global menus close before the mode is checked, so they are gone even when the request
    // has to switch modes first.
    goToController->MenuManagerGlobal().CloseAllMenus();
    if (ActiveGameMode() != EGameMode::City) {
        SwitchGameMode(EGameMode::City, data);
        return;
    }
    goToController->StartRoutine(FlyAndOpen());
}

Platform::Routine CGoToHandlerHeadquarters::FlyAndOpen() {
    CGameModeControllerCity* city = City(*goToController);
    if (city && FlyTo(*city, ECityBuildingId::Headquarters)) {
        co_await Platform::WaitSeconds(flightSeconds);
        if ((city = City(*goToController))) {
            CMenuManagerCity& menus = city->MenuManagerCity();
            menus.Open<SOpenHeadquartersMenu>();
            if (auto* detail = menus.GetMenu<CMenuBuildingDetail>(int(ECityMenuId::BuildingDetail)))
                detail->ActivateTab(EBuildingDetailTabId::Headquarters);
        }
    }
    // Outside the branches on purpose: the request also ends when there is no headquarters or the
    // city went away during the flight.
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
}

// --- the first plot for sale

void CGoToHandlerBuyFreeLand::ProcessAction(std::shared_ptr<const IGoToData> data,
                                            Platform::Callback<EGoToActionSpecialResult> complete) {
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    const auto* request = dynamic_cast<const CGoToBuyFreeLand*>(data.get());
    if (ActiveGameMode() != EGameMode::City) {
        SwitchGameMode(EGameMode::City, data);
        return;
    }
    goToController->MenuManagerGlobal().CloseAllMenus();
    CloseCityMenus();
    auto* land = FindInCity<CLandForSaleManager>();
    CLandForSaleField* field = land ? land->GetFirstFieldForSale() : nullptr;
    CGameModeControllerCity* city = City(*goToController);
    // With every plot bought there is nowhere to go.
    if (!field || !city) {
        InvokeOnCompleteAction(EGoToActionSpecialResult::None);
        return;
    }
    city->CameraMovement().MoveToWorldPosition(field->Owner().Position());
    // The tap on the plot is what brings up the purchase dialog; the routine started next only
    // waits for it.
    field->OnPointerClick();
    goToController->StartRoutine(PointWhenOpen(request && request->WatchAd));
}

Platform::Routine CGoToHandlerBuyFreeLand::PointWhenOpen(bool watchAd) {
    // The arrows need the dialog on its plot; a dialog that does not come (a plot whose taps are locked) ends the
    // request all the same.
    const auto dialog = [this]() -> CBuyLandWithRequirementsMenu* {
        // Looked up on each call, so no pointer to the dialog is held from one frame to the next.
        CGameModeControllerCity* city = City(*goToController);
        return city ? city->MenuManagerCity().GetExistingMenu<CBuyLandWithRequirementsMenu>(int(ECityMenuId::BuyLand))
                    : nullptr;
    };
    // Created once, outside the condition, so that all checks share one running clock of three
    // seconds.
    Platform::WaitSeconds limit(dialogSeconds);
    co_await Platform::Until([&dialog, &limit] {
        const CBuyLandWithRequirementsMenu* shown = dialog();
        return (shown && shown->MenuState() == OrvelEngine::EMenuState::Opened) || limit.IsDone();
    });
    // The wait also ends by timeout, so the dialog is checked again. This test asks for less than
    // the wait did: a dialog that is active but still opening after three seconds gets its arrow
    // too.
    if (CBuyLandWithRequirementsMenu* shown = dialog(); shown && shown->IsActive())
        shown->ShowHintArrow(watchAd);
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
}

}  // namespace Brinmoor
