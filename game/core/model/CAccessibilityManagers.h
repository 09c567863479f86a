/// Where the player could watch a rewarded advert, or speed something up, right now: the go-to targets of the "watch
/// an advert" and "use any speed-up" challenges walk their lists and ask these which places are worth going to.
#pragma once

#include "game/core/model/CPlayerDataAds.h"
#include "platform/base/Enum.h"

#include <functional>
#include <map>

namespace Brinmoor {

ENUM(ESpeedupType, None = 0, FactoryMaterial = 1, CityBuilding = 2, VehicleDispatch = 3);

/// What the advert places ask of the features that own them, each answered by the feature's manager.
class IAdTargets {
public:
    virtual ~IAdTargets() = default;
    virtual bool IsCityAvailable() const = 0;
    /// The city hall has coins to claim.
    virtual bool CityHallHasCoins() const = 0;
    virtual bool IsDailyDealForAdAvailable() const = 0;
    /// The screw box is waiting for its cooldown.
    virtual bool IsScrewBoxOnCooldown() const = 0;
    virtual bool AllDailySpinsExecuted() const = 0;
    virtual bool HasTransportPassRewardToDouble() const = 0;
    virtual bool HasLiveEventPassRewardToDouble() const = 0;
    virtual int ContainersActive() const = 0;
    /// Some material of a special item for the next land expansion is not owned.
    virtual bool LacksExpansionItem() const = 0;
    /// Some building below its highest level lacks a special item for its upgrade.
    virtual bool LacksBuildingUpgradeItem() const = 0;
    virtual bool LacksVehicleRepairItem() const = 0;
    virtual bool LacksWarehouseItem() const = 0;
    /// The free dispatcher is not owned yet.
    virtual bool IsFreeDispatcherOffered() const = 0;
    /// Some factory has a material in production and room for it once finished.
    virtual bool CanSpeedupMaterialInAnyFactory() const = 0;
};

/// Whether an advert of a place is both left today and of use now.
class CAdsAccessibilityManager {
public:
    void Construct(CPlayerDataAdsManager& ads, const IAdTargets& targets);
    void Initialize();

    /// False, and logged, for a place without a check.
    bool IsAccessible(ServerData::EAdType adType) const;

private:
    std::map<ServerData::EAdType, std::function<bool()>> db;
    CPlayerDataAdsManager* ads = nullptr;
    const IAdTargets* targets = nullptr;
};

/// What the speed-ups ask of the factories, the city and the dispatchers.
class ISpeedUpTargets {
public:
    virtual ~ISpeedUpTargets() = default;
    virtual bool CanSpeedupMaterialInAnyFactory() const = 0;
    virtual int GetCurrentlyRunningBuildingUpgrades() const = 0;
    virtual int BusyDispatchersCount() const = 0;
};

/// Whether something of a kind can be sped up now.
class CSpeedUpAccessibilityManager {
public:
    void Construct(const ISpeedUpTargets& targets) { this->targets = &targets; }
    void Initialize();

    /// False, and logged, for a kind without a check.
    bool IsAccessible(ESpeedupType speedUpType) const;

private:
    std::map<ESpeedupType, std::function<bool()>> db;
    const ISpeedUpTargets* targets = nullptr;
};

}  // namespace Brinmoor
