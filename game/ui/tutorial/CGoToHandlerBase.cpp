#include "game/ui/tutorial/CGoToHandlerBase.h"

#include "game/core/ui/CGameModeControllerCity.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"

namespace Brinmoor {

void CGoToHandlerBase::ProcessAction(std::shared_ptr<const IGoToData>,
                                     Platform::Callback<EGoToActionSpecialResult> complete) {
    onComplete = std::move(complete);
}

bool CGoToHandlerBase::IsGameModeActive(EGameMode gameMode, std::shared_ptr<const IGoToData> data) {
    CGameModeManager& modes = goToController->GameModeManager();
    if (modes.ActiveGameMode() == gameMode)
        return true;
    goToController->MenuManagerGlobal().KillAllMenus();
    InvokeOnCompleteAction(EGoToActionSpecialResult::GameModeChanged);
    std::shared_ptr<CGameModeDataBase> modeData = CGameModeDataBase::GetNew(gameMode);
    if (modeData)
        modeData->SetGoToData(std::move(data));
    modes.LoadGameMode(gameMode, std::move(modeData));
    return false;
}

void CGoToHandlerBase::CloseAllMenus() {
    goToController->MenuManagerGlobal().CloseAllMenus();
    CGameModeManager& modes = goToController->GameModeManager();
    if (modes.ActiveGameMode() == EGameMode::City) {
        if (auto* city = modes.TryGetGameModeController<CGameModeControllerCity>(EGameMode::City))
            city->MenuManagerCity().CloseAllMenus();
    } else if (auto* world = dynamic_cast<CGameModeControllerWorld*>(modes.ActiveGameModeController())) {
        world->MenuManagerWorld().OpenMaterialMenu();
    }
}

void CGoToHandlerBase::BackToGoToController(std::shared_ptr<const IGoToData> data) {
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
    if (!goToController->IsProcessingAction())
        goToController->ProcessAction(std::move(data));
}

}  // namespace Brinmoor
