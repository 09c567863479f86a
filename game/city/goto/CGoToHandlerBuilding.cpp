/*
 * Takes a go-to request, picks the way that suits it and reports its outcome. ProcessAction
 * numbers the request and turns away what cannot be shown, then ProcessInCity chooses by flag,
 * tab, building or factory, in that order. The longer ways run as routines that close the menus,
 * wait, move the camera and open a window, with Guarded around them to end the request if they
 * throw. The detail window's delayed callback compares the number it captured with requestNumber,
 * so that it stays quiet once a newer request has come. The city is looked up afresh through City
 * and RequireCity, because its scene may go during a wait.
 */
#include "game/city/goto/CGoToHandlerBuilding.h"

#include "engine/base/CDebug.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/ui/CMenuBuildingDetail.h"
#include "game/city/ui/buildings/CBuildingsMenu.h"
#include "game/core/camera/CMovement.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/ui/CGameModeControllerCity.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/ICityIndustrialZone.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/ui/menu/CUiMenuFactory.h"
#include "game/production/ui/menu/FactoryMenuTexts.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"

#include <array>
#include <stdexcept>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::EMenuState;
using ServerData::CConfigStatic;
using ServerData::ECityBuildingId;
using ServerData::ECityBuildingType;
using ServerData::EFactoryBuildingId;
using ServerData::EMaterialId;
using Result = EGoToActionSpecialResult;

REGISTER_GOTO_HANDLER(CGoToBuilding, MakeGoToHandler<CGoToHandlerBuilding>)

// --- the entry

void CGoToHandlerBuilding::ProcessAction(std::shared_ptr<const IGoToData> data,
                                         Callback<EGoToActionSpecialResult> complete) {
    // The callback goes to the base first, because the branches below may end in Finish at once.
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    // A new number silences what still waits for an earlier request. If request 4 waits for a
    // window and another comes, requestNumber is 5 and the check of 4 against 5 fails.
    ++requestNumber;
    reported = false;
    // The cast gives null both for empty data and for data of another kind, and either ends the
    // request with nothing shown.
    const auto* request = dynamic_cast<const CGoToBuilding*>(data.get());
    if (!request) {
        Finish(Result::None);
        return;
    }
    // Whether the city is open is the player's, whatever scenes stand: a start on the map has no city scene.
    const CPlayerDataCityManager* cityData = goToController->CityManager();
    // Only city data that says no refuses here; without any city data the request goes on to the
    // checks below.
    if (cityData && !cityData->IsCityAvailable()) {
        CUiSimpleTooltip::ShowMain(cityNotAvailableKey, std::array{FormatArgument(CityOpensAtLevel)});
        PulseLevel();
        Finish(Result::SimpleTooltipShow);
        return;
    }
    // Mail is taken before the switch to the city, since its explanation can be shown over the
    // map. ProcessBuildingWithMail asks for the switch itself once it knows that a package waits.
    if (request->SpecialFlag == Flag::BuildingWithMail) {
        if (!City()) {
            // Without the city scene no package can be looked for; the mail still has its explanation.
            goToController->MenuManagerGlobal().OpenDescriptionMenu(
                CMenuDescriptionKeys::EMenuDescriptionId::CityBuilding, false);
            Finish(Result::None);
            return;
        }
        ProcessBuildingWithMail(data);
        return;
    }
    // `reported` is set by hand on this way, so a stray Finish cannot report again. When the
    // request is handed back, ProcessAction clears it and starts over from the top.
    if (!IsGameModeActive(EGameMode::City, data)) {
        reported = true;  // the switch has reported; the city hands the request back once it is loaded
        return;
    }
    if (!City()) {
        Finish(Result::None);  // in the city's mode without its scene: nothing to lead to
        return;
    }
    ProcessInCity(*request);
}

// The first match wins: a flag with its own case, then a tab, then a building, then a factory. A
// request with both a tab and a building therefore opens the buildings menu with that card
// pulsing, and does not move the camera to the building.
void CGoToHandlerBuilding::ProcessInCity(const CGoToBuilding& request) {
    switch (request.SpecialFlag) {
    case Flag::EconomyOrSupportWithUpgrade: ProcessEconomyOrSupportBuildingUpgrade(); return;
    case Flag::TransportBuilding: ProcessVehicleBuilding(); return;
    case Flag::FactoryWithLowestLevel: ProcessFactoryWithLowestLevel(); return;
    case Flag::Hyperloop: ProcessHyperloop(); return;
    case Flag::BasicBuilding: ProcessBasicBuilding(request); return;
    case Flag::SpeedupBuildingUpgrade: ProcessSpeedupBuilding(); return;
    case Flag::BuildingWithMissingMaterial: ProcessBuildingWithMissingMaterial(); return;
    case Flag::AnyRecyclationCenter: ProcessRecyclationCenter(); return;
    default: break;  // `None` and `RevealHidden` go the plain way
    }
    if (request.TabIndex != EBuildingsMenuTab::None) {
        ProcessBuildingsMenu(request);
        return;
    }
    // The request names a kind of building, while the routine needs the id of the one the player
    // owns. A kind that the player lacks ends the request quietly.
    if (request.Building != ECityBuildingId::None) {
        if (const CPlayerDataBuildingDecorator* building = CityManager().GetBuilding(request.Building))
            Run(OnGoToBuildingOrBuildingsMenu(building->Building->BuildingId, true, {}));
        else
            Finish(Result::None);
        return;
    }
    if (const auto* factory = dynamic_cast<const CGoToBuilding::CGoToFactory*>(request.GoToSpecialBuilding.get())) {
        ProcessFactory(*factory);
        return;
    }
    Finish(Result::None);
}

void CGoToHandlerBuilding::ProcessFactory(const CGoToBuilding::CGoToFactory& factory) {
    const ServerData::CConfigStaticFactoryItem* config =
        CConfigStatic::Factories().GetFactory(factory.FactoryBuildingId);
    if (!config) {
        Finish(Result::None);
        return;
    }
    // The level last seen decides, and the unlock level itself is enough: with an UnlockLevel of
    // 7, a last seen level of 7 leads to the factory and 6 gives the tooltip.
    if (Progress().LastSeenLevel() >= config->UnlockLevel) {
        Run(OnGoToFactory(factory.FactoryBuildingId, false, factory.HighlightMaterial, factory.HighLightAll,
                          factory.PointAtSpeedupButtons));
        return;
    }
    const std::array arguments{FormatArgument(FactoryMenuTexts::FactoryName(factory.FactoryBuildingId)),
                               FormatArgument(config->UnlockLevel)};
    CUiSimpleTooltip::ShowMain(factoryLockedKey, arguments);
    PulseLevel();
    Finish(Result::SimpleTooltipShow);
}

void CGoToHandlerBuilding::ProcessBuildingsMenu(const CGoToBuilding& data) {
    // Both managers are cleared, as global menus and city menus are kept apart.
    goToController->MenuManagerGlobal().CloseAllMenus();
    CityMenus().CloseAllMenus();
    std::vector<ECityBuildingId> pulse;
    if (data.Building != ECityBuildingId::None)
        pulse.push_back(data.Building);
    OpenBuildingsMenu(data.TabIndex, std::move(pulse), {});
    if (data.SpecialFlag == Flag::RevealHidden)
        if (auto* menu = CityMenus().GetMenu<CBuildingsMenu>(int(ECityMenuId::Buildings))) {
            // The hidden offers' cards are laid out as the menu opens; the arrows wait for that.
            const int tab = int(data.TabIndex);
            // The listener takes itself off before it highlights, so that a later opening of the
            // menu by the player shows no arrows.
            menu->OnMenuOpenEnd.AddListener(this, [this, menu, tab](OrvelEngine::CMenuBase&) {
                menu->OnMenuOpenEnd.RemoveListenersOf(*this);
                menu->HighlightHiddenOffer(tab);
            });
        }
    // The request is reported without waiting for the menu's opening to end.
    Finish(Result::None);
}

// Kinds win over types: `pulseTypes` is looked at only when `pulse` is empty, and with both empty
// the menu opens without a pulse.
void CGoToHandlerBuilding::OpenBuildingsMenu(EBuildingsMenuTab tab, std::vector<ECityBuildingId> pulse,
                                             std::vector<ECityBuildingType> pulseTypes) {
    // Opened afresh, on the tab, even when it is open or closing now; its cards pulse once it has opened.
    CityMenus().OpenMenu<CBuildingsMenu>(
        int(ECityMenuId::Buildings),
        {this,
         [tab, pulse = std::move(pulse), pulseTypes = std::move(pulseTypes)](CBuildingsMenu* menu) {
             if (!menu)
                 return;
             if (tab != EBuildingsMenuTab::None)
                 menu->OverrideTabIndexOnMenuOpen(int(tab));
             if (!pulse.empty())
                 menu->PulseBuildings(pulse);
             else if (!pulseTypes.empty())
                 menu->PulseBuildings(pulseTypes);
         }},
        nullptr, true);
}

// --- the shared routines

Routine CGoToHandlerBuilding::GoToBuilding(Vec3 cameraPos, Action onCameraMoved) {
    // Fixed waits, not the camera's arrival, time the action: it runs 0.2 + 0.5 = 0.7 seconds
    // after the start. A null action is allowed and leaves just the move.
    co_await WaitSeconds(WaitBeforeCamera);
    MoveCityCamera(cameraPos);
    co_await WaitSeconds(WaitAfterCamera);
    if (onCameraMoved)
        onCameraMoved();
}

// Takes the id of a single building, not its kind, so that it can be looked up again after the
// waits. `buildingTypes` matters only for a stashed building, where it replaces the building's own
// card as what pulses.
Routine CGoToHandlerBuilding::OnGoToBuildingOrBuildingsMenu(int buildingId, bool openBuildingMenu,
                                                            std::vector<ECityBuildingType> buildingTypes) {
    const CPlayerDataBuildingDecorator* building = CityManager().GetBuilding(buildingId);
    if (!building) {
        Finish(Result::None);
        co_return;
    }
    // A stashed building has no place for the camera to go to, so the inventory tab is shown
    // instead. That routine makes the report, hence the return without a Finish here.
    if (building->IsInStash()) {
        if (!buildingTypes.empty())
            co_await OnGoToBuildingMenu(EBuildingsMenuTab::Inventory, ECityBuildingId::None, std::move(buildingTypes));
        else
            co_await OnGoToBuildingMenu(EBuildingsMenuTab::Inventory, building->Building->CityBuildingId, {});
        co_return;
    }
    CloseAllMenus();
    Action pointAtTag;
    // The arrow is the alternative to the window. The name tag is looked up only when the camera
    // has moved, and no arrow appears if there is no tag by then.
    if (!openBuildingMenu)
        pointAtTag = Action(this, [this, buildingId] {
            if (RectTransform* tag = Buildings().GetBuildingNametagRectTransform(buildingId))
                goToController->HintArrowController().ShowAt(tag->Owner(), EArrowDirection::Down);
        });
    co_await GoToBuilding(building->CenteredPos(), std::move(pointAtTag));
    // The waits may have seen the building go.
    building = CityManager().GetBuilding(buildingId);
    // Stays true unless the upgrade window was refused with a tooltip. A building that is ready
    // for its level-up gets the camera but no window, and that counts as a plain success.
    bool opened = true;
    if (openBuildingMenu && building && !building->IsReadyForLevelUp())
        opened = OpenBuildingUpgradeMenu(*building);
    Finish(opened ? Result::None : Result::SimpleTooltipShow);
}

bool CGoToHandlerBuilding::OpenBuildingUpgradeMenu(const CPlayerDataBuildingDecorator& buildingDecorator) {
    // The highway is checked here and not in OpenDetailThen, so a caller that goes there directly
    // opens the window for an unconnected building too.
    if (!buildingDecorator.IsConnectedToHighway()) {
        CUiSimpleTooltip::ShowMain(noHighwayKey);
        return false;
    }
    OpenDetailThen(buildingDecorator.Building->BuildingId, &CMenuBuildingDetail::HighlightBuildingUpgradeButtons);
    return true;
}

// `then` is a pointer to a member of the window, which lets different ways share the opening and
// differ only in what is pointed at.
void CGoToHandlerBuilding::OpenDetailThen(int buildingId, void (CMenuBuildingDetail::*then)()) {
    const int64_t request = requestNumber;
    CityMenus().Open<SOpenBuildingUpgradeMenu>(buildingId, false, [this, request, then](CMenuBuildingDetail& menu) {
        // What it points at waits until the window stands still.
        menu.OnMenuOpenEnd.AddListener(this, [this, request, then, &menu](OrvelEngine::CMenuBase&) {
            // Removal comes before the check of the number, so that an overtaken request's
            // listener goes as well and does not fire on the next opening.
            menu.OnMenuOpenEnd.RemoveListenersOf(*this);
            if (request == requestNumber)
                (menu.*then)();
        });
    });
}

// A building to pulse takes precedence on any tab. The types are used only on the inventory tab:
// with the Economy tab, no building and some types given, the menu opens with nothing pulsing.
Routine CGoToHandlerBuilding::OnGoToBuildingMenu(EBuildingsMenuTab tabIndex, ECityBuildingId buildingToPulse,
                                                 std::vector<ECityBuildingType> buildingTypesToPulse) {
    CloseAllMenus();
    co_await WaitSeconds(WaitBeforeCamera);
    if (buildingToPulse != ECityBuildingId::None)
        OpenBuildingsMenu(tabIndex, {buildingToPulse}, {});
    else if (tabIndex == EBuildingsMenuTab::Inventory)
        OpenBuildingsMenu(tabIndex, {}, std::move(buildingTypesToPulse));
    else
        OpenBuildingsMenu(tabIndex, {}, {});
    Finish(Result::None);
}

// One highlight at most is chosen: a material first, then the speed-up buttons, and only without
// both the plain opening with its slot pulse.
Routine CGoToHandlerBuilding::OnGoToFactory(EFactoryBuildingId factoryId, bool pulseBuySlot,
                                            EMaterialId highlightMaterial, bool highlightAnything,
                                            EPointAtButtons pointAtSpeedupButtons) {
    CloseAllMenus();
    co_await WaitSeconds(WaitBeforeCamera);
    // The scene is fetched after the wait, not before it. If it has gone, the throw reaches
    // Guarded, which ends the request.
    CGameModeControllerCity& city = RequireCity();
    const CPlayerDataFactoryDecorator& factory = city.FactoriesManager().GetFactory(factoryId);
    // Without an industrial zone the camera stays where it is, but the factory's menu is still
    // opened.
    if (ICityIndustrialZone* zone = city.IndustrialZoneController())
        MoveCityCamera(zone->GetFactoryPosition(factoryId));
    co_await WaitSeconds(WaitAfterCamera);
    CMenuManagerCity& menus = CityMenus();
    if (highlightMaterial != EMaterialId::None) {
        menus.Open<SOpenFactoryMenuHighlighting>(factoryId, highlightMaterial);
    } else if (pointAtSpeedupButtons != EPointAtButtons::None) {
        CUiMenuFactory* menu = menus.GetMenu<CUiMenuFactory>(int(ECityMenuId::Factories));
        // A missing menu or one that refuses to open is passed over, and the request still ends
        // below.
        if (menu && !menu->IsOpenRefused())
            menus.OpenMenu<CUiMenuFactory>(int(ECityMenuId::Factories),
                                           {this,
                                            [factoryId, pointAtSpeedupButtons](CUiMenuFactory* opened) {
                                                if (!opened)
                                                    return;
                                                if (opened->MenuState() != EMenuState::Opened)
                                                    opened->SetFactory(factoryId);
                                                opened->PointAtSpeedupButtons(pointAtSpeedupButtons);
                                            }},
                                           {menu, [menu] { menu->ForgetWhenOpened(); }}, true);
    } else {
        // The slot pulse needs both the caller's wish and a slot left to buy: 4 slots may pulse, 5
        // do not.
        menus.Open<SOpenFactoryMenu>(factoryId, pulseBuySlot && factory.QueueSlots() < MaxQueueSlots,
                                     highlightAnything);
    }
    Finish(Result::None);
}

void CGoToHandlerBuilding::MoveCityCamera(Vec3 position) {
    RequireCity().CameraMovement().MoveToWorldPosition(position);
}

// --- reports and what the handler reaches

void CGoToHandlerBuilding::Finish(EGoToActionSpecialResult result) {
    if (reported)
        return;
    // Set before the callback runs. If the callback starts a new request at once, ProcessAction
    // clears the flag for it, and setting it afterwards would swallow that request's report.
    reported = true;
    InvokeOnCompleteAction(result);
}

void CGoToHandlerBuilding::Refuse(std::string_view key, std::span<const FormatArgument> arguments) {
    CUiSimpleTooltip::ShowMain(key, arguments);
    Finish(Result::SimpleTooltipShow);
}

// The city's own pulse controller is preferred, with the go-to controller's as the fallback, so
// this also works while no city scene stands. With neither, nothing pulses.
void CGoToHandlerBuilding::PulseLevel() {
    const CGameModeControllerCity* city = City();
    CPulseController* pulse =
        city && city->PulseController() ? city->PulseController() : goToController->PulseController();
    if (pulse)
        pulse->Pulse(EPulseTarget::Level);
}

void CGoToHandlerBuilding::Run(Routine routine) {
    // The number is read now, at the start, so Guarded can later tell whether its request is still
    // the current one.
    goToController->StartRoutine(Guarded(std::move(routine), requestNumber));
}

Routine CGoToHandlerBuilding::Guarded(Routine routine, int64_t request) {
    std::string failure;
    try {
        co_await std::move(routine);
    } catch (const std::exception& error) {
        // The text is copied out because the exception may not live past its handler.
        failure = error.what();
    }
    if (failure.empty())
        co_return;
    OrvelEngine::CDebug::LogError(fmt::format("Go To building failed: {0}", failure));
    // The failure of an overtaken routine is logged too, but must not end the request that
    // replaced it.
    if (request == requestNumber)
        Finish(Result::None);
}

// Null while the city has no controller; callers that can do without the scene use this one.
CGameModeControllerCity* CGoToHandlerBuilding::City() const {
    return goToController->GameModeManager().TryGetGameModeController<CGameModeControllerCity>(EGameMode::City);
}

// For code that cannot go on without the city. Within a routine started by Run, the throw ends the
// request through Guarded.
CGameModeControllerCity& CGoToHandlerBuilding::RequireCity() const {
    CGameModeControllerCity* const city = City();
    if (!city)
        throw std::logic_error("The city has gone");
    return *city;
}

CPlayerDataCityManager& CGoToHandlerBuilding::CityManager() const {
    return RequireCity().CityManager();
}

CMenuManagerCity& CGoToHandlerBuilding::CityMenus() const {
    return RequireCity().MenuManagerCity();
}

// Throws in two cases: no city scene, or a city scene without a building manager.
CCityBuildingManager& CGoToHandlerBuilding::Buildings() const {
    CCityBuildingManager* const buildings = RequireCity().BuildingManager();
    if (!buildings)
        throw std::logic_error("The city has no building manager");
    return *buildings;
}

// Progress is reached through the building manager, so it needs the city scene to stand.
CPlayerDataProgressManager& CGoToHandlerBuilding::Progress() const {
    return Buildings().ProgressManager();
}

}  // namespace Brinmoor
