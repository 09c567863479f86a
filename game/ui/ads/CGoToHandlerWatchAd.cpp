#include "game/ui/ads/CGoToHandlerWatchAd.h"

#include "game/core/model/CAccessibilityManagers.h"
#include "game/core/model/CGoToData.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"

namespace Brinmoor {

using ServerData::EAdType;

namespace {

template <class T>
std::shared_ptr<const IGoToData> Make(T request) {
    return std::make_shared<T>(std::move(request));
}

}  // namespace

REGISTER_GOTO_HANDLER(CGoToAnyAd, MakeGoToHandler<CGoToHandlerWatchAd>)

EAdType CGoToHandlerWatchAd::ChooseTarget(const CAdsAccessibilityManager& ads) {
    for (const EAdType target : orderedTargets)
        if (ads.IsAccessible(target))
            return target;
    return EAdType::None;
}

bool CGoToHandlerWatchAd::NeedsCity(EAdType target) {
    return target == EAdType::CityHallClaim || target == EAdType::TransportPassDoubleReward;
}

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
    CGoToHandlerBase::ProcessAction(data, std::move(complete));
    const auto* ads = goToController->AdsAccessibilityManager();
    const EAdType target = ads ? ChooseTarget(*ads) : EAdType::None;
    if (target == EAdType::None) {
        Refuse(notAvailableKey);
        return;
    }
    if (NeedsCity(target) && ActiveGameMode() != EGameMode::City) {
        SwitchGameMode(EGameMode::City, data);
        return;
    }
    // The live event's pass keeps the global menus, the transport pass the city's.
    if (target != EAdType::LiveEventPassDoubleReward)
        goToController->MenuManagerGlobal().CloseAllMenus();
    if (target != EAdType::TransportPassDoubleReward)
        CloseCityMenus();
    std::shared_ptr<const IGoToData> next = RequestFor(target, goToController->FactoriesManager());
    // This request ends here; the place's own runs as a request of its own, with its own sound.
    InvokeOnCompleteAction(EGoToActionSpecialResult::None);
    switch (target) {
    case EAdType::LuckyWheel: goToController->MenuManagerGlobal().Open<SOpenLuckyWheel>(true); return;
    case EAdType::TransportPassDoubleReward:
        if (CMenuManagerCity* const city = FindInCity<CMenuManagerCity>())
            city->Open<SOpenTransportPassOnFirstAd>();
        return;
    case EAdType::LiveEventPassDoubleReward:
        goToController->MenuManagerGlobal().Open<SOpenLiveEventMenuOnFirstAd>();
        return;
    default:
        if (next)
            goToController->DoAction(std::move(next));
        return;
    }
}

}  // namespace Brinmoor
