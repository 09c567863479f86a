/*
 * Picks one kind of speed-up that is available now and leads the player to it. ProcessAction
 * chooses the target, closes the open menus and then branches: trips go through the global
 * dispatchers menu in whatever mode is active, while buildings and factories need the city mode
 * first. A building upgrade is handed on to the building go-to; the other two paths point at the
 * buttons themselves. The dispatch path reports from callbacks, so its result can come after
 * ProcessAction has returned.
 */
#include "game/dispatch/ui/CGoToHandlerUseAnySpeedup.h"

#include "game/core/model/CGoToData.h"
#include "game/core/ui/CGameModeControllerCity.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/dispatch/ui/CDispatchersMenu.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/ui/menu/CUiMenuFactory.h"
#include "game/ui/tutorial/CHintArrowController.h"

namespace Brinmoor {

using Platform::Ref;
using Platform::Unowned;

REGISTER_GOTO_HANDLER(CGoToAnySpeedUp, MakeGoToHandler<CGoToHandlerUseAnySpeedup>)

ESpeedupType CGoToHandlerUseAnySpeedup::ChooseTarget(const CSpeedUpAccessibilityManager& speedUps) {
    for (const ESpeedupType target : orderedTargets)
        if (speedUps.IsAccessible(target))
            return target;
    return ESpeedupType::None;
}

void CGoToHandlerUseAnySpeedup::ProcessAction(std::shared_ptr<const IGoToData> data,
                                              Platform::Callback<EGoToActionSpecialResult> complete) {
    // The callback is moved away here, so the results below are reported through Refuse or
    // InvokeOnCompleteAction. The data is passed on as a copy because the mode switch still needs
    // it.
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    const auto* speedUps = goToController->SpeedUpAccessibilityManager();
    const ESpeedupType target = speedUps ? ChooseTarget(*speedUps) : ESpeedupType::None;
    // Checked before the menus are closed, so a refusal skips that step. A missing accessibility
    // manager counts as no target.
    if (target == ESpeedupType::None) {
        Refuse(nothingKey);
        return;
    }
    goToController->MenuManagerGlobal().CloseAllMenus();
    CloseCityMenus();
    if (target == ESpeedupType::VehicleDispatch) {
        PointAtDispatchSpeedups();
        return;
    }
    // Stands after the dispatch branch, which works in any mode and must not pull the player into
    // the city.
    if (ActiveGameMode() != EGameMode::City) {
        SwitchGameMode(EGameMode::City, data);
        return;
    }
    // After this branch only FactoryMaterial is left. A new entry in orderedTargets needs its own
    // branch, or it would be treated as a factory.
    if (target == ESpeedupType::CityBuilding) {
        BackToGoToController(std::make_shared<CGoToBuilding>(
            CGoToBuilding().SetGoToSpecial(CGoToBuilding::EBuildingFlag::SpeedupBuildingUpgrade)));
        return;
    }
    // The factory's material may have finished while the city loaded: then there is nothing to speed up there.
    if (PointAtFactorySpeedups())
        InvokeOnCompleteAction(EGoToActionSpecialResult::None);
    else
        Refuse(nothingKey);
}

void CGoToHandlerUseAnySpeedup::PointAtDispatchSpeedups() {
    CGoToController* controller = goToController;
    // The report waits for the arrows, which come once the menu has scrolled to a trip that can be sped up. A menu
    // that does not open, or trips that all ended meanwhile, leave nothing to speed up, and the player is told so.
    goToController->MenuManagerGlobal().OpenMenu<CDispatchersMenu>(
        int(EGlobalMenuId::Dispatchers), Unowned([this, controller](CDispatchersMenu* menu) {
            if (!menu) {
                Refuse(nothingKey);
                return;
            }
            // The scroll callback tests this reference again: a menu gone by then yields no rows,
            // so the count stays 0 and the action is refused.
            Ref<CDispatchersMenu> shown(*menu);
            menu->ScrollToSpeedupable(Unowned([this, controller, shown] {
                int pointed = 0;
                for (CDispatchersMenuItem* row :
                     shown ? shown->GetAllActiveDispatcherRows() : std::vector<CDispatchersMenuItem*>())
                    if (row->IsWaiting() && row->SpeedupButtonRectTransform()) {
                        controller->HintArrowController().ShowAt(row->SpeedupButtonRectTransform()->Owner(),
                                                                 EArrowDirection::UpRight);
                        ++pointed;
                    }
                if (pointed > 0)
                    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
                else
                    Refuse(nothingKey);
            }));
        }),
        Unowned([this] { Refuse(nothingKey); }));
}

bool CGoToHandlerUseAnySpeedup::PointAtFactorySpeedups() {
    auto* factories = goToController->FactoriesManager();
    // Returns the factory itself, not a yes or no, and is asked afresh here instead of relying on
    // the earlier choice.
    CPlayerDataFactoryDecorator* factory = factories ? factories->CanSpeedupMaterialInAnyFactory() : nullptr;
    auto* city = goToController->GameModeManager().TryGetGameModeController<CGameModeControllerCity>(EGameMode::City);
    if (!factory || !city)
        return false;
    CMenuManagerCity& menus = city->MenuManagerCity();
    menus.Open<SOpenFactoryMenu>(factory->BuildingId(), false, false);
    using Buttons = CGoToBuilding::CGoToFactory::EPointAtButtons;
    // The two flags are joined as integers, so that one call points at both speed-up buttons.
    if (auto* menu = menus.GetMenu<CUiMenuFactory>(int(ECityMenuId::Factories)))
        menu->PointAtSpeedupButtons(static_cast<Buttons>(int(Buttons::HcSpeedup) | int(Buttons::AdSpeedup)));
    return true;
}

}  // namespace Brinmoor
