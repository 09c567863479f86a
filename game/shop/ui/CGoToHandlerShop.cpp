/*
 * Turns a request to go to the shop into an opened shop tab with the wanted item pulsed, or passes
 * a different request back to the controller. The main handler first makes sure that the city or
 * world mode is active, then serves plain requests and flagged ones by separate paths. Two flags
 * go to helper handlers, which look through player state for the best target and may leave the
 * shop for the buildings menu or a pass. Each helper takes over the completion callback along with
 * the request, so the handler that finishes the work is the one that reports.
 */
#include "game/shop/ui/CGoToHandlerShop.h"

#include "engine/base/CDebug.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/shop/model/CPlayerDataDailyDeals.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/IPassPayouts.h"
#include "game/shop/ui/CShopMenu.h"
#include "game/ui/tutorial/CGoToController.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CProductBase.h"

#include <array>

namespace Brinmoor {

using Flag = CGoToShop::ESpecialFlag;

// Works in a fixed order: type of request, game mode, plain request, flagged request. The mode
// check comes before any menu call, so a request made elsewhere first travels through a mode
// change.
void CGoToHandlerShop::ProcessAction(std::shared_ptr<const IGoToData> data,
                                     Platform::Callback<EGoToActionSpecialResult> complete) {
    // `data` is copied because it is needed again below, while `complete` is moved away. From here
    // on, results are reported through InvokeOnCompleteAction.
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    // Null data also ends up here as a null `request`, since a dynamic_cast of a null pointer
    // gives null.
    const auto* request = dynamic_cast<const CGoToShop*>(data.get());
    if (!request) {
        InvokeOnCompleteAction(EGoToActionSpecialResult::None);
        return;
    }
    CGameModeManager& modes = goToController->GameModeManager();
    if (modes.ActiveGameMode() != EGameMode::City && modes.ActiveGameMode() != EGameMode::World) {
        // A last mode of City returns to the city; every other value returns to the world.
        std::shared_ptr<CGameModeDataBase> previous;
        if (modes.LastGameMode() == EGameMode::City)
            previous = std::make_shared<CGameModeDataCity>();
        else
            previous = std::make_shared<CGameModeDataWorld>();
        InvokeOnCompleteAction(EGoToActionSpecialResult::GameModeChanged);
        // The same request rides on the mode data, and must be attached before the load begins.
        // The shop is not opened in this call.
        previous->SetGoToData(data);
        modes.LoadPreviousGameMode(previous);
        return;
    }

    CMenuManagerGlobal& menus = goToController->MenuManagerGlobal();
    const int flag = int(request->SpecialFlag);
    // A flag outside 1 to 11 makes this a plain request. A new flag numbered 12 would be treated
    // as plain and never reach the switch until this bound is raised.
    if (flag < 1 || flag > 11) {
        // The first match wins: currency, then dispatchers, then the tab. A request with both a
        // currency and the Vehicles tab opens the exchange menu and ignores the tab.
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
        } else if (request->ShopMenuTab == EShopMenuTab::DailyDeals) {
            menus.OpenShop(EShopMenuTab::DailyDeals);
            shopMenu->PulseDailyDeals(false);
        } else {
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
        // The basic key price decides whether the shop opens at all; the advanced price only
        // decides whether advanced boxes are left out. With MustHaveCurrency set and keys enough
        // for the basic price alone, `ignoreAdvanced` is true. Without MustHaveCurrency both
        // checks pass, and it is false.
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
    case Flag::ShowFreeDailyDeal:
        menus.OpenShop(request->ShopMenuTab);
        shopMenu->PulseDailyDeals(true);
        break;
    case Flag::ShowCurrency:
        menus.OpenShop(request->ShopMenuTab);
        // Any requested currency is scrolled to, but only SoftCurrency is pulsed as well.
        shopMenu->ScrollToCurrency(request->Currency);
        if (request->Currency == ServerData::ECurrency::SoftCurrency)
            shopMenu->PulseSoftCurrency();
        break;
    case Flag::ShowSpecialPack:
        menus.OpenShop(request->ShopMenuTab);
        shopMenu->PulseSpecialOfferPack(request->ProductId);
        break;
    // Those handlers report for themselves.
    case Flag::ClearHiddenOffer: hiddenOfferHandler.ProcessAction(std::move(data), std::move(onComplete)); return;
    // The stored callback leaves with the request, so this handler must return here rather than
    // reach the shared report after the switch.
    case Flag::ShowAnyBoxOfScrews: anyScrewBox.ProcessAction(std::move(data), std::move(onComplete)); return;
    default: break;
    }
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
}

// Without the requirement the answer is true and no price is looked up. With it, an unknown
// product or an absent currency manager counts as unable to pay.
bool CGoToHandlerShop::CanPay(ServerData::EProductId product, bool mustHaveCurrency) const {
    if (!mustHaveCurrency)
        return true;
    const auto* found =
        ServerData::CConfigStatic::StoreSortiment().GetProduct<ServerData::CProductInternalStore>(product);
    return found && currencies && currencies->HaveCurrency(found->price);
}

// Tries unseen special offers first, then a hidden building, and shows a tooltip when neither is
// found. An absent store goes straight to the building step.
void CGoToHandlerShopHiddenOffer::ProcessAction(std::shared_ptr<const IGoToData> data,
                                                Platform::Callback<EGoToActionSpecialResult> complete) {
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    if (store && !store->AllSpecialOffersSeen()) {
        goToController->MenuManagerGlobal().OpenShop(EShopMenuTab::BestOffer);
        // A shop that was open already only switches its tab, and ends no opening: then this runs at once.
        shopMenu->RunWhenOpened([this] {
            // Completion is reported only after the move to the offer. The callback holds a bare
            // `this`, so the handler has to outlive the opening of the menu.
            shopMenu->MoveToHiddenOffer();
            InvokeOnCompleteAction(EGoToActionSpecialResult::None);
        });
        return;
    }
    const CPlayerDataCityManager* city = goToController->CityManager();
    const ServerData::ECityBuildingId hidden =
        city ? city->AllDailyBuildingsRevealed() : ServerData::ECityBuildingId::None;
    // No city manager, no hidden building and an id without a config all lead to the same null,
    // and so to the tooltip.
    const auto* config = hidden != ServerData::ECityBuildingId::None
                             ? ServerData::CConfigStatic::CityBuildings().GetBuilding(hidden)
                             : nullptr;
    if (!config) {
        CUiSimpleTooltip::ShowMain("GoTo.HiddenOffer.NoHiddenOfferAvailable");
        InvokeOnCompleteAction(EGoToActionSpecialResult::SimpleTooltipShow);
        return;
    }
    // The menu's tabs follow the kinds of building, from the basic ones.
    const auto tab = EBuildingsMenuTab(int(config->Type) - 1);
    // Building types count from 1 and tabs from 0, so type 1 gives tab 0 and type 3 gives tab 2.
    BackToGoToController(std::make_shared<CGoToBuilding>(CGoToBuilding().SetGoToBuildingsMenu(
        tab, ServerData::ECityBuildingId::None, CGoToBuilding::EBuildingFlag::RevealHidden)));
}

// Picks the cheapest way to a screw box: a free one, an advanced box among the daily deals, one
// for an ad, one ready in a pass, and last the big box.
void CGoToHandlerShopAnyScrewBox::ProcessAction(std::shared_ptr<const IGoToData> data,
                                                Platform::Callback<EGoToActionSpecialResult> complete) {
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    const auto* request = dynamic_cast<const CGoToShop*>(data.get());
    const EShopMenuTab tab = request ? request->ShopMenuTab : EShopMenuTab::Vehicles;
    Flag flag = Flag::ShowFreeScrewsBox;
    // An absent store gives None, which is neither Free nor ForAd, so the search runs on through
    // deals and passes.
    const ServerData::EScrewBoxState state =
        store ? store->ScrewBoxState().LocalValue : ServerData::EScrewBoxState::None;
    if (state != ServerData::EScrewBoxState::Free) {
        if (HasAdvancedScrewBoxDeal()) {
            CMenuManagerGlobal& menus = goToController->MenuManagerGlobal();
            menus.OpenShop(tab);
            // The menu is looked up after OpenShop; if none is found, only the pulse is skipped
            // and the request still completes.
            if (CShopMenu* shop = menus.GetExistingMenu<CShopMenu>(int(EGlobalMenuId::Shop)))
                shop->PulseDailyDeal(ServerData::EDailyDealType::AdvancedScrewBox);
            InvokeOnCompleteAction(EGoToActionSpecialResult::None);
            return;
        }
        // In the ForAd state the flag stays ShowFreeScrewsBox, so the ad box is shown by the same
        // route as a free one.
        if (state != ServerData::EScrewBoxState::ForAd) {
            // A screw box that a pass holds ready costs nothing, so it comes before the big box, which costs gold.
            static constexpr std::array screwBoxes{ServerData::ERewardId::ScrewBox,
                                                   ServerData::ERewardId::AdvancedScrewBox};
            const IPassPayouts* passes = goToController->Find<IPassPayouts>();
            const IPassPayouts::EPass pass = passes ? passes->PassThatPaysOut(screwBoxes) : IPassPayouts::EPass::None;
            // Built from the array the passes were asked about, so the claim request names the
            // same rewards as the search.
            const std::vector<ServerData::ERewardId> rewards(screwBoxes.begin(), screwBoxes.end());
            if (pass == IPassPayouts::EPass::TransportPass) {
                BackToGoToController(
                    std::make_shared<CGoToTransportPass>(CGoToTransportPass().SetClaimReward(rewards)));
                return;
            }
            if (pass == IPassPayouts::EPass::LiveEventPass) {
                BackToGoToController(
                    std::make_shared<CGoToLiveEventPass>(CGoToLiveEventPass().SetClaimReward(rewards)));
                return;
            }
            flag = Flag::ShowBigScrewBox;
        }
    }
    // The new request carries ShowFreeScrewsBox or ShowBigScrewBox, never ShowAnyBoxOfScrews, so
    // it cannot lead back into this handler.
    BackToGoToController(std::make_shared<CGoToShop>(CGoToShop().SetGoToSpecial(tab, flag)));
}

bool CGoToHandlerShopAnyScrewBox::HasAdvancedScrewBoxDeal() const {
    const auto* deals = goToController->DailyDealsManager();
    if (!deals)
        return false;
    // The walk ends at the first index for which GetDeal gives null. The first deal of the wanted
    // type settles the answer: with 2 remaining it is true, with 0 it is false, and later deals
    // are not examined.
    for (int index = 0; const std::shared_ptr<CDailyDeal> deal = deals->GetDeal(index); ++index)
        if (deal->DealType == ServerData::EDailyDealType::AdvancedScrewBox)
            return deal->RemainingCount.LocalValue > 0;
    return false;
}

}  // namespace Brinmoor
