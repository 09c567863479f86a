/// Leads the player to the first place where a rewarded advert can be watched right now, by the order of the places
/// that pay best. Most places are reached through their own request; the city hall's and the transport pass's need
/// the city.
#pragma once

#include "game/ui/tutorial/CGoToHandlerBase.h"
#include "serverdata/config/ids/Ads.h"

#include <array>
#include <memory>
#include <string_view>

namespace Brinmoor {

class CAdsAccessibilityManager;
class CPlayerDataFactoriesManager;

class CGoToHandlerWatchAd final : public CGoToHandlerBase {
public:
    static constexpr std::string_view notAvailableKey = "GoTo.WatchAnyAd.NotAvailable";
    static constexpr std::array orderedTargets = {
        ServerData::EAdType::CityHallClaim,
        ServerData::EAdType::DailyDeal,
        ServerData::EAdType::BuySpecialItemCityExpansions,
        ServerData::EAdType::BuySpecialItemBuildingsUpgrade,
        ServerData::EAdType::BuySpecialItemVehicleRepair,
        ServerData::EAdType::BuySpecialItemWarehouseIncrease,
        ServerData::EAdType::CrateOpening,
        ServerData::EAdType::LuckyWheel,
        ServerData::EAdType::ContainerReward,
        ServerData::EAdType::DispatcherJacob,
        ServerData::EAdType::FactorySpeedup,
        ServerData::EAdType::TransportPassDoubleReward,
        ServerData::EAdType::LiveEventPassDoubleReward,
    };

    using CGoToHandlerBase::CGoToHandlerBase;

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

    /// The first place whose advert can be watched now; `None` when there is none.
    static ServerData::EAdType ChooseTarget(const CAdsAccessibilityManager& ads);
    /// The places that only the city shows: outside it, the request goes into the city first.
    static constexpr std::array needCityMode = {ServerData::EAdType::CityHallClaim,
                                                ServerData::EAdType::TransportPassDoubleReward};
    /// The request that leads to the place; null for the places that are menus of their own.
    static std::shared_ptr<const IGoToData> RequestFor(ServerData::EAdType target,
                                                       CPlayerDataFactoriesManager* factories);
    /// Whether the chosen place can still be reached: its request could be made, or the city that shows it is there.
    static bool Reachable(ServerData::EAdType target, bool hasRequest, bool cityShown);
};

}  // namespace Brinmoor
