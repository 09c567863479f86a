#include "game/shop/ui/CGoToHandlerShop.h"

#include "engine/base/CDebug.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/scene/NotBuiltYet.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/ui/CShopMenu.h"
#include "game/ui/tutorial/CGoToController.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CProductBase.h"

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
    if (flag < 1 || flag > 11) {
        if (request->Currency != ServerData::ECurrency::None) {
            menus.OpenCurrencyExchangeMenu(request->Currency, request->CurrencyAmount, false);
        } else if (request->Dispatchers) {
            menus.OpenShop(EShopMenuTab::Dispatchers);
            shopMenu->PulseDispatchers(*request->Dispatchers);
        } else if (request->ShopMenuTab == EShopMenuTab::None) {
            InvokeOnCompleteAction(EGoToActionSpecialResult::None);
            OrvelEngine::CDebug::LogError("Nothing to go to! (Shop)", OrvelEngine::ELogCategory::None);
            return;
        } else if (request->ShopMenuTab == EShopMenuTab::Vehicles) {
            menus.OpenShop(EShopMenuTab::Vehicles);
            shopMenu->PulseKeyButtons(ServerData::ECurrency::SoftKey);
        } else {
            // The daily deals that their tab would pulse come with the tab.
            menus.OpenShop(request->ShopMenuTab);
        }
        InvokeOnCompleteAction(EGoToActionSpecialResult::None);
        return;
    }

    switch (request->SpecialFlag) {
    case Flag::SpecialItemBox:
        menus.OpenShop(request->ShopMenuTab);
        shopMenu->PulseSpecialBox();
        break;
    case Flag::ShowFreeScrewsBox:
        menus.OpenShop(request->ShopMenuTab);
        shopMenu->PulseScrewsBoxes(true, false);
        break;
    case Flag::ShowBigScrewBox:
        menus.OpenShop(request->ShopMenuTab);
        shopMenu->PulseScrewsBoxes(false, true);
        break;
    case Flag::ShowBasicVehicleBoxes:
    case Flag::ShowAllVehicleBoxes: {
        if (!CanPay(ServerData::EProductId::VehicleBoxKeys, request->MustHaveCurrency)) {
            CUiSimpleTooltip::ShowMain("Generic.NotEnoughKeys");
            InvokeOnCompleteAction(EGoToActionSpecialResult::SimpleTooltipShow);
            return;
        }
        const bool ignoreAdvanced = !CanPay(ServerData::EProductId::AdvancedVehicleBoxKeys, request->MustHaveCurrency);
        menus.OpenShop(request->ShopMenuTab);
        shopMenu->PulseVehicleBoxes(ignoreAdvanced, request->SpecialFlag == Flag::ShowBasicVehicleBoxes);
        break;
    }
    case Flag::BoxFromPreviousRegion:
        menus.OpenShop(request->ShopMenuTab);
        shopMenu->PulseVehicleBoxes(false, false);
        break;
    case Flag::ShowCurrency:
        menus.OpenShop(request->ShopMenuTab);
        shopMenu->ScrollToCurrency(request->Currency);
        break;
    case Flag::ShowAnyBoxOfScrews:
        // That handler reports for itself.
        anyScrewBox.ProcessAction(std::move(data), std::move(onComplete));
        return;
    default:
        // The daily deals, the hidden offers and the special packs point into tabs that the shop does not have yet.
        NotBuiltYet(std::string("shop go-to ") + std::string(Platform::EnumName(request->SpecialFlag)));
        break;
    }
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
}

bool CGoToHandlerShop::CanPay(ServerData::EProductId product, bool mustHaveCurrency) const {
    if (!mustHaveCurrency)
        return true;
    const auto* found =
        ServerData::CConfigStatic::StoreSortiment().GetProduct<ServerData::CProductInternalStore>(product);
    return found && currencies && currencies->HaveCurrency(found->price);
}

void CGoToHandlerShopAnyScrewBox::ProcessAction(std::shared_ptr<const IGoToData> data,
                                                Platform::Callback<EGoToActionSpecialResult> complete) {
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    const auto* request = dynamic_cast<const CGoToShop*>(data.get());
    Flag flag = Flag::ShowFreeScrewsBox;
    const ServerData::EScrewBoxState state =
        store ? store->ScrewBoxState().LocalValue : ServerData::EScrewBoxState::None;
    // TODO(shop): a discounted advanced screw box of the daily deals, and a screw crate that the transport pass or
    // the live event's pass can pay out, come before the big box once those screens lead there.
    if (state != ServerData::EScrewBoxState::Free && state != ServerData::EScrewBoxState::ForAd)
        flag = Flag::ShowBigScrewBox;
    const EShopMenuTab tab = request ? request->ShopMenuTab : EShopMenuTab::Vehicles;
    BackToGoToController(std::make_shared<CGoToShop>(CGoToShop().SetGoToSpecial(tab, flag)));
}

}  // namespace Brinmoor
