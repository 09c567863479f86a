/*
 * Routes the requests of the crate-opening mode to its menus. The wheels open through `OpenWheel`,
 * which chooses between refreshing, ignoring and opening, while the showcases open through
 * operations registered elsewhere. The update methods look up a menu that exists already and drop
 * the call if there is none. Each menu id is fetched as a fixed class, so the id and the type
 * named together in a call have to agree.
 */
#include "game/crates/ui/CMenuManagerCrateOpening.h"

#include "game/core/base/CObjectList.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/crates/ui/CMenuWheelBase.h"
#include "game/crates/ui/CMenuWheelScrew.h"
#include "game/crates/ui/CMenuWheelVehicle.h"
#include "game/ui/menus/CCurrencyExchangeMenu.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CMenuManagerCrateOpening)

SCENE_OBJECT(CrateOpening, CMenuManagerCrateOpening, CMenuManagerQuenta, ICrateOpeningMenus);

namespace {

/// Over the wheel, which stays open beneath it and reads the balance again when it closes.
void OpenCrateCurrencyExchange(CMenuManagerCrateOpening& menus, ECurrency currency, int totalRequiredAmount) {
    // The final `false` keeps the current menu open; `OpenWheel` and `OpenShowcase` pass `true`
    // there.
    menus.OpenMenu<CCurrencyExchangeMenu>(int(EGlobalMenuId::CurrencyExchange),
                                          {&menus,
                                           [currency, totalRequiredAmount](CCurrencyExchangeMenu* menu) {
                                               // Currency and amount are captured by value, since
                                               // the set-up may run after this function has
                                               // returned.
                                               if (menu)
                                                   menu->SetMenu(currency, totalRequiredAmount);
                                           }},
                                          nullptr, false);
}

}  // namespace

// Ties the function to the operation declared in the header, so the inline
// `OpenCurrencyExchangeMenu` can open the exchange without knowing its menu class.
REGISTER_MENU_OPENER(SOpenCrateCurrencyExchange, OpenCrateCurrencyExchange)

void CMenuManagerCrateOpening::Dispose() {
    // Taken off the escape controller before the base is disposed, so that the back key no longer
    // reaches a manager that is being torn down.
    if (EscapeController())
        EscapeController()->RemoveHandler(*this);
    CMenuManagerQuenta::Dispose();
}

bool CMenuManagerCrateOpening::IsMenuUpOrQueued(ECrateOpeningMenuId id) const {
    // The queue is tested as a whole: an action waiting for another menu also gives true. A true
    // result therefore does not prove that this menu exists, and `OpenShowcase` still checks the
    // pointer it gets.
    return IsMenuActive(int(id)) || !QueuedActions.empty();
}

void CMenuManagerCrateOpening::OpenWheel(ECrateOpeningMenuId id, const std::shared_ptr<CGameModeDataCrateOpening>& data,
                                         bool reinitWhenUp) {
    // A wheel that is up is never opened a second time. The vehicle wheel passes `reinitWhenUp` as
    // true and gets the new data in place; the other two pass false and keep what they have.
    if (IsMenuActive(int(id))) {
        if (reinitWhenUp)
            if (CMenuWheelBase* const menu = GetExistingMenu<CMenuWheelBase>(int(id)))
                menu->InitData(data);
        return;
    }
    // The waiting queue holds back just the wheels that pass false. A vehicle wheel that is not up
    // goes on to `OpenMenu` even while actions wait.
    if (!reinitWhenUp && !QueuedActions.empty())
        return;
    // The lambda holds its own `shared_ptr`, which keeps the data alive until the menu is ready to
    // take it.
    OpenMenu<CMenuWheelBase>(int(id), {this, [data](CMenuWheelBase* menu) { menu->InitData(data); }}, nullptr, true);
}

void CMenuManagerCrateOpening::OpenWheelVehicle(const std::shared_ptr<CGameModeDataCrateOpening>& data) {
    OpenWheel(ECrateOpeningMenuId::VehicleWheel, data, true);
}

void CMenuManagerCrateOpening::OpenWheelScrew(const std::shared_ptr<CGameModeDataCrateOpening>& data) {
    // Calling this again while the wheel is up changes nothing; a new count or rarity goes through
    // `UpdateWheelScrew`.
    OpenWheel(ECrateOpeningMenuId::ScrewWheel, data, false);
}

void CMenuManagerCrateOpening::OpenWheelSpecialItem(const std::shared_ptr<CGameModeDataCrateOpening>& data) {
    OpenWheel(ECrateOpeningMenuId::SpecialItemWheel, data, false);
}

void CMenuManagerCrateOpening::OpenShowcaseVehicle(const std::shared_ptr<CGameModeDataCrateOpening>& data,
                                                   EVehicleId vehicle, ERegion overrideRegion) {
    Open<SOpenShowcaseVehicle>(data, vehicle, overrideRegion);
}

void CMenuManagerCrateOpening::OpenShowcaseScrew(const std::shared_ptr<CGameModeDataCrateOpening>& data, ERarity rarity,
                                                 int screwCount) {
    Open<SOpenShowcaseScrew>(data, rarity, screwCount);
}

void CMenuManagerCrateOpening::OpenShowcaseScrewCompensation(const std::shared_ptr<CGameModeDataCrateOpening>& data,
                                                             std::span<const SCurrency> currencies) {
    // `currencies` is a view of the caller's storage and valid no longer than that storage is.
    Open<SOpenShowcaseScrewCompensation>(data, currencies);
}

void CMenuManagerCrateOpening::OpenShowcaseSpecialItem(const std::shared_ptr<CGameModeDataCrateOpening>& data,
                                                       const CCrateOpeningItemBase& item) {
    Open<SOpenShowcaseSpecialItem>(data, item);
}

void CMenuManagerCrateOpening::UpdateWheelVehicle(EVehicleId vehicle) {
    // An existing menu need not be active, as the second check in `OpenShowcase` shows, so a wheel
    // that is not up can be updated too.
    if (CMenuWheelVehicle* const menu = GetExistingMenu<CMenuWheelVehicle>(int(ECrateOpeningMenuId::VehicleWheel)))
        menu->UpdateVehicle(vehicle);
}

void CMenuManagerCrateOpening::UpdateWheelScrew(int screwCount, ERarity rarity) {
    // With no wheel the values are dropped, not kept for a later open.
    if (CMenuWheelScrew* const menu = GetExistingMenu<CMenuWheelScrew>(int(ECrateOpeningMenuId::ScrewWheel)))
        menu->UpdateScrew(screwCount, rarity);
}

void CMenuManagerCrateOpening::UpdateWheelSpecialItem(const CCrateOpeningItemBase& item) {
    if (CMenuWheelSpecialItem* const menu =
            GetExistingMenu<CMenuWheelSpecialItem>(int(ECrateOpeningMenuId::SpecialItemWheel)))
        menu->UpdateSpecialItem(item);
}

void CMenuManagerCrateOpening::SetSpeedUpState(bool state) {
    // The active menus can include showcases or the currency exchange, and the cast skips whatever
    // is not a wheel.
    for (CMenuQuentaBase* const menu : GetActiveMenus())
        if (auto* const wheel = dynamic_cast<CMenuWheelBase*>(menu))
            wheel->SetSpeedUpState(state);
}

void CMenuManagerCrateOpening::SetVehicleWheelProcessing(bool state) {
    if (CMenuWheelBase* const menu = GetExistingMenu<CMenuWheelBase>(int(ECrateOpeningMenuId::VehicleWheel)))
        menu->SetProcessingState(state);
}

void CMenuManagerCrateOpening::PlayVehicleWheelGlass(EVehicleGlassState state, float time) {
    if (CMenuWheelBase* const menu = GetExistingMenu<CMenuWheelBase>(int(ECrateOpeningMenuId::VehicleWheel)))
        menu->PlayGlassAnimation(state, time);
}

int CMenuManagerCrateOpening::OpenMenuCount() {
    return int(GetActiveMenus().size());
}

void CMenuManagerCrateOpening::OpenDescription(EMenuDescriptionId id) {
    // The page is opened by the global manager, not by this one.
    GlobalManager().OpenDescriptionMenu(id, false);
}

bool CMenuManagerCrateOpening::ProcessEscape() {
    // An inactive manager returns false without trying to close anything.
    return IsActive() && TryEscapeCurrentMenu();
}

std::vector<CMenuManagerQuenta*> CMenuManagerCrateOpening::GetOtherMenuManagers() const {
    return {&GlobalManager()};
}

}  // namespace Brinmoor
