#include "game/shop/ui/CGoToHandlerShop.h"

#include "engine/base/CDebug.h"
#include "game/core/model/CGoToData.h"
#include "game/core/scene/NotBuiltYet.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/shop/ui/CShopMenu.h"
#include "game/ui/tutorial/CGoToController.h"

namespace Brinmoor {

using Flag = CGoToShop::ESpecialFlag;

void CGoToHandlerShop::ProcessAction(std::shared_ptr<const IGoToData> data,
                                     Platform::Callback<EGoToActionSpecialResult> complete) {
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    const auto* request = dynamic_cast<const CGoToShop*>(data.get());
    if (!request) {
        InvokeOnCompleteAction(EGoToActionSpecialResult::None);
        return;
    }
    CGameModeManager& modes = goToController->GameModeManager();
    if (modes.ActiveGameMode() != EGameMode::City && modes.ActiveGameMode() != EGameMode::World) {
        std::shared_ptr<CGameModeDataBase> previous;
        if (modes.LastGameMode() == EGameMode::City)
            previous = std::make_shared<CGameModeDataCity>();
        else
            previous = std::make_shared<CGameModeDataWorld>();
        InvokeOnCompleteAction(EGoToActionSpecialResult::GameModeChanged);
        previous->SetGoToData(data);
        modes.LoadPreviousGameMode(previous);
        return;
    }

    CMenuManagerGlobal& menus = goToController->MenuManagerGlobal();
    const int flag = int(request->SpecialFlag);
    if (request->SpecialFlag == Flag::ShowCurrency) {
        shopMenu->ScrollToCurrency(request->Currency);
    } else if (flag >= 1 && flag <= 11) {
        // The other special requests point into tabs that the shop does not have yet.
        NotBuiltYet(std::string("shop go-to ") + std::string(Platform::EnumName(request->SpecialFlag)));
    } else if (request->Currency != ServerData::ECurrency::None) {
        menus.OpenCurrencyExchangeMenu(request->Currency, request->CurrencyAmount, false);
    } else if (request->Dispatchers) {
        menus.OpenShop(EShopMenuTab::Dispatchers);
        shopMenu->PulseDispatchers(*request->Dispatchers);
    } else if (request->ShopMenuTab == EShopMenuTab::None) {
        InvokeOnCompleteAction(EGoToActionSpecialResult::None);
        OrvelEngine::CDebug::LogError("Nothing to go to! (Shop)", OrvelEngine::ELogCategory::None);
        return;
    } else {
        // The vehicles' key buttons and the daily deals that those tabs would pulse come with the tabs.
        menus.OpenShop(request->ShopMenuTab);
    }
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
}

}  // namespace Brinmoor
