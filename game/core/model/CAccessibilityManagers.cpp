/*
 * Both managers map a kind to a small check that asks the owning features about their present
 * state, so an answer is worked out anew at each call and none is stored. Construct supplies the
 * features, Initialize then fills the map, and IsAccessible looks the kind up and runs its check.
 * Until Initialize has run, the map is empty and every kind is answered with false and an error.
 */
#include "game/core/model/CAccessibilityManagers.h"

#include "platform/base/Log.h"

namespace Brinmoor {

using ServerData::EAdType;

void CAdsAccessibilityManager::Construct(CPlayerDataAdsManager& ads, const IAdTargets& targets) {
    this->ads = &ads;
    this->targets = &targets;
}

void CAdsAccessibilityManager::Initialize() {
    const IAdTargets& of = *targets;
    CPlayerDataAdsManager& allowance = *ads;
    // The checks hold references to the targets and the allowance, not copies, so both must live
    // for as long as the checks are used.
    db = {
        {EAdType::CityHallClaim, [&of] { return of.IsCityAvailable() && of.CityHallHasCoins(); }},
        {EAdType::DailyDeal, [&of] { return of.IsDailyDealForAdAvailable(); }},
        {EAdType::CrateOpening, [&of] { return !of.IsScrewBoxOnCooldown(); }},
        {EAdType::LuckyWheel, [&of] { return !of.AllDailySpinsExecuted(); }},
        {EAdType::TransportPassDoubleReward, [&of] { return of.HasTransportPassRewardToDouble(); }},
        {EAdType::LiveEventPassDoubleReward, [&of] { return of.HasLiveEventPassRewardToDouble(); }},
        {EAdType::ContainerReward, [&of] { return of.ContainersActive() > 0; }},
        {EAdType::BuySpecialItemCityExpansions, [&of] { return of.IsCityAvailable() && of.LacksExpansionItem(); }},
        {EAdType::BuySpecialItemBuildingsUpgrade,
         [&of] { return of.IsCityAvailable() && of.LacksBuildingUpgradeItem(); }},
        {EAdType::BuySpecialItemVehicleRepair, [&of] { return of.LacksVehicleRepairItem(); }},
        {EAdType::BuySpecialItemWarehouseIncrease, [&of] { return of.LacksWarehouseItem(); }},
        {EAdType::DispatcherJacob,
         [&of, &allowance] {
             // Without a record the advert is not accessible. With one, the moment of its next use
             // already counts: for a NextUseTime of 500 the time test fails at 499 and passes at
             // 500.
             const CRemainingAds* record = allowance.Get(EAdType::DispatcherJacob);
             return of.IsFreeDispatcherOffered() && record && allowance.Now() >= record->NextUseTime.LocalValue;
         }},
        {EAdType::FactorySpeedup, [&of] { return of.CanSpeedupMaterialInAnyFactory(); }},
    };
}

bool CAdsAccessibilityManager::IsAccessible(EAdType adType) const {
    const auto check = db.find(adType);
    if (check == db.end()) {
        Platform::Log::Error("No checker for accessible ad of AdType:{0} found", adType);
        return false;
    }
    // An advert that is not left is never of use, so the feature is not asked.
    return ads->AnyAdRemains(adType) && check->second();
}

void CSpeedUpAccessibilityManager::Initialize() {
    const ISpeedUpTargets& of = *targets;
    // ESpeedupType::None has no entry, so asking for it takes the error path of IsAccessible.
    db = {
        {ESpeedupType::FactoryMaterial, [&of] { return of.CanSpeedupMaterialInAnyFactory(); }},
        {ESpeedupType::CityBuilding, [&of] { return of.GetCurrentlyRunningBuildingUpgrades() > 0; }},
        {ESpeedupType::VehicleDispatch, [&of] { return of.BusyDispatchersCount() > 0; }},
    };
}

bool CSpeedUpAccessibilityManager::IsAccessible(ESpeedupType speedUpType) const {
    const auto check = db.find(speedUpType);
    if (check == db.end()) {
        Platform::Log::Error("No checker accessible speedup for AdType:{0} found", speedUpType);
        return false;
    }
    return check->second();
}

}  // namespace Brinmoor
