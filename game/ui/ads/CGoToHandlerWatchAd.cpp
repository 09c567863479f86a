/*
 * Handles the request to watch an advert anywhere in one pass through ProcessAction. It picks a
 * place, moves to the city if the place needs it, builds the place's own request and checks that
 * it can still be reached. Only then does it close menus, end its own request and open the menu or
 * hand the new request to the controller. Since the checks come before the closing, a refusal
 * leaves the player's menus as they were.
 */
#include "game/ui/ads/CGoToHandlerWatchAd.h"

#include "game/core/model/CAccessibilityManagers.h"
#include "game/core/model/CGoToData.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"

#include <algorithm>

namespace Brinmoor {

using ServerData::EAdType;

namespace {

// T is deduced as the plain request type even when a chain of setters returns a reference, so the
// shared object is a full request of its own and does not refer to a temporary.
template <class T>
std::shared_ptr<const IGoToData> Make(T request) {
    return std::make_shared<T>(std::move(request));
}

}  // namespace

REGISTER_GOTO_HANDLER(CGoToAnyAd, MakeGoToHandler<CGoToHandlerWatchAd>)

EAdType CGoToHandlerWatchAd::ChooseTarget(const CAdsAccessibilityManager& ads) {
    // The array's order is the priority: with both the daily deal and the lucky wheel accessible,
    // the daily deal is chosen. Reordering the array changes where players are sent.
    for (const EAdType target : orderedTargets)
        if (ads.IsAccessible(target))
            return target;
    return EAdType::None;
}

// Null has two meanings: the place has no request of its own, as with the lucky wheel, or no
// factory can be sped up at the moment. Reachable tells them apart by the target.
std::shared_ptr<const IGoToData> CGoToHandlerWatchAd::RequestFor(EAdType target,
                                                                 CPlayerDataFactoriesManager* factories) {
    switch (target) {
    case EAdType::FactorySpeedup: {
        const CPlayerDataFactoryDecorator* factory = factories ? factories->CanSpeedupMaterialInAnyFactory() : nullptr;
        if (!factory)
            return nullptr;
        return Make(CGoToBuilding().SetGoToFactoryPointAtSpeedupButtons(
            factory->BuildingId(), CGoToBuilding::CGoToFactory::EPointAtButtons::AdSpeedup));
    }
    case EAdType::DispatcherJacob: return Make(CGoToShop().SetGoToDispatchers({ServerData::EDispatcher::Jacob}));
    case EAdType::CityHallClaim: return Make(CGoToCityHall(CGoToCityHall::ESpecialFlag::None));
    case EAdType::CrateOpening:
        return Make(CGoToShop().SetGoToSpecial(EShopMenuTab::Vehicles, CGoToShop::ESpecialFlag::ShowFreeScrewsBox));
    case EAdType::DailyDeal:
        return Make(CGoToShop().SetGoToSpecial(EShopMenuTab::DailyDeals, CGoToShop::ESpecialFlag::ShowFreeDailyDeal));
    case EAdType::BuySpecialItemCityExpansions: return Make(CGoToBuyFreeLand().SetWatchAd());
    case EAdType::BuySpecialItemVehicleRepair: return Make(CGoToVehicle(CGoToVehicle::ESpecialFlag::RepairAnyVehicle));
    case EAdType::BuySpecialItemWarehouseIncrease: return Make(CGoToWarehouse().SetShowUpgradeMenu(true));
    case EAdType::BuySpecialItemBuildingsUpgrade:
        return Make(CGoToBuilding().SetGoToSpecial(CGoToBuilding::EBuildingFlag::BuildingWithMissingMaterial));
    case EAdType::ContainerReward: return Make(CGoToWasteObject(false));
    default: return nullptr;
    }
}

void CGoToHandlerWatchAd::ProcessAction(std::shared_ptr<const IGoToData> data,
                                        Platform::Callback<EGoToActionSpecialResult> complete) {
    // The callback is moved into the base, so from here on the request is ended through Refuse or
    // InvokeOnCompleteAction.
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    const auto* ads = goToController->AdsAccessibilityManager();
    const EAdType target = ads ? ChooseTarget(*ads) : EAdType::None;
    if (target == EAdType::None) {
        Refuse(notAvailableKey);
        return;
    }
    // The incoming request is handed on unchanged, without the chosen target, and nothing has been
    // closed or completed yet.
    if (std::ranges::find(needCityMode, target) != needCityMode.end() && ActiveGameMode() != EGameMode::City) {
        SwitchGameMode(EGameMode::City, data);
        return;
    }
    std::shared_ptr<const IGoToData> next = RequestFor(target, goToController->FactoriesManager());
    CMenuManagerCity* const city = FindInCity<CMenuManagerCity>();
    // The place may have gone since it was chosen (the factory's material finished, the city unloaded): then no
    // advert is to be had there, and the player is told so, as when none was.
    if (!Reachable(target, next != nullptr, city != nullptr)) {
        Refuse(notAvailableKey);
        return;
    }
    // The live event's pass keeps the global menus, the transport pass the city's.
    if (target != EAdType::LiveEventPassDoubleReward)
        goToController->MenuManagerGlobal().CloseAllMenus();
    if (target != EAdType::TransportPassDoubleReward)
        CloseCityMenus();
    // This request ends here; the place's own runs as a request of its own, with its own sound.
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
    // The pointers used below were checked by Reachable: the city for the transport pass, the
    // request for the default branch. A new place with a menu of its own needs a case both here
    // and there.
    switch (target) {
    case EAdType::LuckyWheel: goToController->MenuManagerGlobal().Open<SOpenLuckyWheel>(true); return;
    case EAdType::TransportPassDoubleReward: city->Open<SOpenTransportPassOnFirstAd>(); return;
    case EAdType::LiveEventPassDoubleReward:
        goToController->MenuManagerGlobal().Open<SOpenLiveEventMenuOnFirstAd>();
        return;
    default: goToController->DoAction(std::move(next)); return;
    }
}

// The lucky wheel and the live event open through the global menus, so neither a request nor the
// city matters to them. A factory speedup with no request gives false.
bool CGoToHandlerWatchAd::Reachable(EAdType target, bool hasRequest, bool cityShown) {
    switch (target) {
    case EAdType::LuckyWheel:
    case EAdType::LiveEventPassDoubleReward: return true;
    case EAdType::TransportPassDoubleReward: return cityShown;
    default: return hasRequest;
    }
}

}  // namespace Brinmoor
