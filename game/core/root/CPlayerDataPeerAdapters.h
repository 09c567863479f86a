/// Peers between two features that cannot see each other: each side declared what it needs, and these forward it to
/// the other side's manager. They hold no state of their own.
#pragma once

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/model/CPlayerDataOwnedLandForSale.h"
#include "game/city/model/ICityPeers.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/contracts/model/CPlayerDataStoryProgression.h"
#include "game/contracts/model/IContractsPeers.h"
#include "game/core/model/CAccessibilityManagers.h"
#include "game/core/model/CPlayerDataAds.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/IDynamicOfferImages.h"
#include "game/crates/model/CPlayerDataPityGatcha.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/dispatch/model/IDispatchPeers.h"
#include "game/events/model/CPlayerDataChallenges.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/events/model/CPlayerDataWeekendMiniEvent.h"
#include "game/pass/model/CPlayerDataDailyRewards.h"
#include "game/pass/model/CPlayerDataLuckyWheel.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/pass/model/ITransportPassRewardsAdapter.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/production/model/IProductionPeers.h"
#include "game/shop/model/CPlayerDataDailyDeals.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/IPassPayouts.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/model/IVehiclePeers.h"
#include "game/world/model/CPlayerDataHyperloop.h"
#include "game/world/model/CPlayerDataWasteContainers.h"

#include <functional>
#include <string_view>

namespace Brinmoor {

class CNotificationsBQ;
class CRemoteConfigQuenta;

/// The contracts as the trips serve them, and the trips as the contracts see them.
class CContractTripsAdapter final : public IDispatchContracts,
                                    public IContractDispatchers,
                                    public IStoryContractsFinished {
public:
    CContractTripsAdapter(CPlayerDataContractsManager& contracts, CPlayerDataDispatchersManager& dispatchers,
                          const CPlayerDataLeagueManager& league)
        : contracts(contracts), dispatchers(dispatchers), league(league) {}

    std::optional<SDispatchContract> FindContract(const std::string& contractId) const override;
    int GetMaterialMissingForContract(const std::string& contractId) const override;
    void AddMaterialBeingTransportedForContract(const std::string& contractId, int amount) override;
    void UpdateContractRemainingMaterialAmount(const std::string& contractId, int amount) override;
    void NotifyContractIsFullyTransported(const std::string& contractId) override;
    std::optional<std::string> GetStoryContractId(ServerData::EStoryContract story) const override;

    bool IsDispatcherAssignedTo(const std::string& contractId) const override;
    std::vector<SContractTrip> BusyDispatchers() const override;
    void SetUpdateTimer() override { dispatchers.SetUpdateTimer(); }
    void EndTripsTo(const std::vector<std::string>& contractIds) override { dispatchers.EndTripsTo(contractIds); }

    bool IsStoryContractFinished(ServerData::EStoryContract story) const override {
        return contracts.IsStoryContractFinished(story);
    }

private:
    CPlayerDataContractsManager& contracts;
    CPlayerDataDispatchersManager& dispatchers;
    const CPlayerDataLeagueManager& league;
};

/// The story's goals that the challenges, the factories and the hired dispatchers advance.
class CStoryGoalsAdapter final : public IContractStoryGoals, public IFactoryStoryTasks, public IDispatcherStoryTasks {
public:
    explicit CStoryGoalsAdapter(CPlayerDataStoryProgressionManager& story) : story(story) {}

    void AddCasualContractInRegion(ServerData::ERegion region) override {
        story.UpdateCompleteCasualContractInRegion(region);
    }
    void CompleteStoryContractTask(ServerData::EStoryContract contract) override;
    void IncreaseFactoryMakeMaterialTasks(ServerData::EFactoryBuildingId factory) override {
        story.IncreaseFactoryMakeMaterialTasks(factory);
    }
    void IncreaseDispatcherTaskProgress(ServerData::EDispatcher dispatcher) override;

private:
    CPlayerDataStoryProgressionManager& story;
};

/// The warehouse, as the contracts' world buildings, the vehicles' repair and evolution items and the land use it.
class CWarehouseAdapter final : public IWorldBuildingUnlocks, public IVehicleMaterials, public IMaterialsStock {
public:
    explicit CWarehouseAdapter(CPlayerDataMaterialsManager& materials) : materials(materials) {}

    void UnlockWorldBuilding(ServerData::EWorldBuildingId building) override {
        materials.UnlockWorldBuilding(building);
    }
    int WarehouseMaxCapacity() const override { return materials.WarehouseMaxCapacity(); }
    int GetMaterialAmount(ServerData::EMaterialId material) const override { return materials.GetAmount(material); }
    void AddMaterial(ServerData::EMaterialId material, int amount, CParticleSource source) override {
        materials.AddMaterial(material, amount, source);
    }
    bool RequestBuyMaterialForHc(ServerData::EMaterialId material, int amount) override {
        return materials.RequestBuyMaterialForHc(material, amount, {}, false, {}) == EMaterialsErrorState::EverythingOk;
    }

private:
    CPlayerDataMaterialsManager& materials;
};

/// The crate pity counters, which the contracts, the story, the pass and the live events sync.
class CPityAdapter final : public IPityGachaSync, public IPityCounters {
public:
    explicit CPityAdapter(CPlayerDataPityGatchaManager& pity) : pity(pity) {}

    void SyncPityGacha(const ServerData::CPityGachaDto* info) override { pity.Sync(info); }
    void Sync(const ServerData::CPityGachaDto& info) override { pity.Sync(&info); }

private:
    CPlayerDataPityGatchaManager& pity;
};

/// The advert allowances, as the warehouse, the factories and the trips spend them.
class CAdsAllowanceAdapter final : public IAdsAllowance {
public:
    explicit CAdsAllowanceAdapter(CPlayerDataAdsManager& ads) : ads(ads) {}

    void MarkAdUsed(ServerData::EAdType ad) override { ads.MarkUsed(ad); }
    std::optional<int64_t> AdNextUseTime(ServerData::EAdType ad) const override;
    bool IsAdUsable(ServerData::EAdType ad) const override { return ads.AnyAdRemains(ad); }
    void SyncAds(std::span<const ServerData::CRemainingAdDto> records, EPlayerDataType dataType) override {
        ads.SyncAds({records.begin(), records.end()}, dataType);
    }

private:
    CPlayerDataAdsManager& ads;
};

/// Where an advert or a speed-up would be of use now, as the go-to targets of the "watch an advert" and "use any
/// speed-up" challenges ask the features that own those places.
class CAccessibilityTargetsAdapter final : public IAdTargets, public ISpeedUpTargets {
public:
    struct SManagers {
        CPlayerDataCityManager& city;
        CPlayerDataOwnedLandForSaleManager& ownedLand;
        CPlayerDataDailyDealsManager& dailyDeals;
        CPlayerDataStoreManager& store;
        CPlayerDataLuckyWheelManager& luckyWheel;
        CPlayerDataTransportPassManager& transportPass;
        CPlayerDataLiveEventsManager& liveEvents;
        CPlayerDataWasteContainersManager& wasteContainers;
        CPlayerDataVehiclesManager& vehicles;
        CPlayerDataMaterialsManager& materials;
        CPlayerDataDispatchersManager& dispatchers;
        CPlayerDataFactoriesManager& factories;
    };
    explicit CAccessibilityTargetsAdapter(SManagers managers) : of(managers) {}

    bool IsCityAvailable() const override { return of.city.IsCityAvailable(); }
    bool CityHallHasCoins() const override { return of.city.CityHallCoinState(); }
    bool IsDailyDealForAdAvailable() const override { return of.dailyDeals.IsDailyDealForAdAvailable(); }
    bool IsScrewBoxOnCooldown() const override;
    bool AllDailySpinsExecuted() const override { return of.luckyWheel.AllDailySpinsExecuted(); }
    bool HasTransportPassRewardToDouble() const override {
        return of.transportPass.HasFreeRewardThatCanBeDoubledReady();
    }
    bool HasLiveEventPassRewardToDouble() const override { return of.liveEvents.HasFreeRewardThatCanBeDoubledReady(); }
    int ContainersActive() const override { return of.wasteContainers.ContainersActive; }
    bool LacksExpansionItem() const override;
    bool LacksBuildingUpgradeItem() const override;
    bool LacksVehicleRepairItem() const override {
        return of.vehicles.GetVehicleWithMissingRepairRequirements(true) != nullptr;
    }
    bool LacksWarehouseItem() const override { return of.materials.HasMissingRequirementsToUpgradeWarehouse(true); }
    bool IsFreeDispatcherOffered() const override { return of.dispatchers.IsFreeDispatcherAvailable(); }
    bool CanSpeedupMaterialInAnyFactory() const override {
        return of.factories.CanSpeedupMaterialInAnyFactory() != nullptr;
    }

    int GetCurrentlyRunningBuildingUpgrades() const override { return of.city.GetCurrentlyRunningBuildingUpgrades(); }
    int BusyDispatchersCount() const override { return of.dispatchers.BusyDispatchersCount(); }

private:
    SManagers of;
};

/// The league and the contracts: a league claim brings the season's contracts, a league contract brings points.
class CLeagueContractsAdapter final : public ILeagueContracts, public ILeaguePoints {
public:
    CLeagueContractsAdapter(CPlayerDataLeagueManager& league, CPlayerDataContractsManager& contracts)
        : league(league), contracts(contracts) {}

    void OnLeagueClaim(const ServerData::CContractsDto* dto) override {
        if (dto)
            contracts.OnLeagueClaim(*dto);
    }
    void AddPoints(int points, CParticleSource source) override { league.AddPoints(points, source); }
    bool IsLeagueLocked() const override { return league.IsLeagueLocked(); }

private:
    CPlayerDataLeagueManager& league;
    CPlayerDataContractsManager& contracts;
};

/// The city and the story: the story's goals watch the population and the buildings, and the city asks the story to
/// look again at the goals that count buildings.
class CStoryCityAdapter final : public IStoryCity, public IStorySpecialTasks {
public:
    CStoryCityAdapter(CPlayerDataCityManager& city, CPlayerDataStoryProgressionManager& story)
        : city(city), story(story) {}

    OrvelEngine::CEvent<int>& OnPopulationChange() override { return city.OnPopulationChange; }
    int GetUpgradedBuildingsCount(ServerData::ECityBuildingType type, int targetLevel) const override {
        return city.GetUpgradedBuildingsCount(type, targetLevel);
    }
    void ReevaluateSpecialTasks() override { story.UpdateSpecialTasks(); }

private:
    CPlayerDataCityManager& city;
    CPlayerDataStoryProgressionManager& story;
};

/// The city's buildings, as the fleet's limits and the workshop read them.
class CVehicleCityAdapter final : public IVehicleCity, public Platform::Tracked {
public:
    explicit CVehicleCityAdapter(CPlayerDataCityManager& city) : city(city) {}

    /// Once the city has its buildings: the claims of level-ups are passed on from then.
    void Listen();
    void Dispose();

    int GetBuildingLevel(ServerData::ECityBuildingId building) const override;
    int GetBuildingLevelOfUid(int buildingUid) const override;
    OrvelEngine::CEvent<ServerData::ECityBuildingId>& OnBuildingLevelUpClaim() override { return levelUpClaimed; }

private:
    CPlayerDataCityManager& city;
    OrvelEngine::CEvent<ServerData::ECityBuildingId> levelUpClaimed;
};

/// What the city hall's income reads of the fleet, the pass and the league.
class CCityHallIncomeAdapter final : public ICityHallIncomeInputs {
public:
    CCityHallIncomeAdapter(const CPlayerDataVehiclesManager& vehicles, const CPlayerDataTransportPassManager& pass,
                           const CPlayerDataLeagueManager& league)
        : vehicles(vehicles), pass(pass), league(league) {}

    int VehicleCount() const override { return vehicles.GetVehicleCount(); }
    bool IsPremiumTransportPassEnabled() const override { return pass.IsPremiumEnabled(); }
    ServerData::ELeague CurrentLeague() const override { return league.CurrentLeague(); }

private:
    const CPlayerDataVehiclesManager& vehicles;
    const CPlayerDataTransportPassManager& pass;
    const CPlayerDataLeagueManager& league;
};

/// The warehouse as the hyperloop loads it: every local change of a material is passed on by its id.
class CHyperloopMaterialsAdapter final : public IHyperloopMaterials, public Platform::Tracked {
public:
    explicit CHyperloopMaterialsAdapter(CPlayerDataMaterialsManager& materials) : materials(materials) {}

    void Listen();
    void Dispose();

    /// Leaves no entry behind for a material never held.
    bool HaveMaterial(ServerData::SMaterial material) override {
        return materials.GetAmount(material.Id) >= material.Value;
    }
    void AddMaterial(ServerData::EMaterialId material, int amount, CParticleSource source) override {
        materials.AddMaterial(material, amount, source);
    }
    OrvelEngine::CEvent<ServerData::EMaterialId>& MaterialChanged() override { return changed; }

private:
    CPlayerDataMaterialsManager& materials;
    OrvelEngine::CEvent<ServerData::EMaterialId> changed;
};

/// What the warehouse's capacity and upgrade read of the league, the city and the story.
class CWarehousePeersAdapter final : public IWarehousePeers {
public:
    CWarehousePeersAdapter(const CPlayerDataLeagueManager& league, const CPlayerDataCityManager& city,
                           CPlayerDataStoryProgressionManager& story)
        : league(league), city(city), story(story) {}

    int LeagueWarehouseCapacityBonus() const override;
    int Population() const override { return city.Population(); }
    void UpdateSpecialTasks() override { story.UpdateSpecialTasks(); }
    void CountDestroyedMaterial(int amount) override {
        story.IncreaseProgress(ServerData::EStoryProgressionRequirement::RemoveMaterial, amount);
    }

private:
    const CPlayerDataLeagueManager& league;
    const CPlayerDataCityManager& city;
    CPlayerDataStoryProgressionManager& story;
};

/// The boosts of the weekend mini event, as the city and the factories use them.
class CWeekendBonusesAdapter final : public IWeekendBonuses, public IManufacturingBonus, public IDiscardBonus {
public:
    explicit CWeekendBonusesAdapter(const CPlayerDataWeekendMiniEventManager& weekend) : weekend(weekend) {}

    /// A boost that the configuration counts in whole numbers is given as their value.
    std::optional<float> ActiveBonus(ServerData::EWeekendEventBonus bonus) const override;
    std::optional<float> ManufacturingManiaBonus(int64_t at) const override {
        return weekend.GetEventBonus<float>(ServerData::EWeekendEventBonus::ManufacturingMania, at);
    }
    std::optional<int64_t> FasterDiscardSeconds(int64_t at) const override {
        const std::optional<int> seconds =
            weekend.GetEventBonus<int>(ServerData::EWeekendEventBonus::FasterDiscard, at);
        return seconds ? std::optional<int64_t>(*seconds) : std::nullopt;
    }

private:
    const CPlayerDataWeekendMiniEventManager& weekend;
};

/// The device's notifications, as the trips, the factories, the hyperloop and the league schedule them.
class CNotificationsAdapter final : public ILocalNotifications,
                                    public IHyperloopNotifications,
                                    public ILeagueNotifications {
public:
    explicit CNotificationsAdapter(CNotificationsBQ& notifications) : notifications(notifications) {}

    void CancelNotification(int id) override;
    void ScheduleNotification(int id, int64_t delaySeconds, std::string_view titleKey, std::string_view textKey,
                              std::string argumentKey = {}) override;
    bool AreGiftNotificationsOn() const override;
    void RefreshHyperloopNotifications(int64_t secondsToArrival, int64_t secondsToDeparture) override;
    void SetNotificationLocalized(int id, int32_t delaySeconds, std::string_view titleKey,
                                  std::string_view textKey) override;

private:
    CNotificationsBQ& notifications;
};

/// The fleet, the city, the pity counters and the reminder, as the welcome rewards use them; the passes use its city.
class CDailyRewardAdapter final : public IDailyRewardVehicles, public IRewardCity, public IDailyRewardPeers {
public:
    CDailyRewardAdapter(const CPlayerDataVehiclesManager& vehicles, CPlayerDataCityManager& city,
                        CPlayerDataPityGatchaManager& pity, CNotificationsBQ* notifications)
        : vehicles(vehicles), city(city), pity(pity), notifications(notifications) {}

    bool HasVehicle(ServerData::EVehicleId vehicle) const override { return vehicles.GetVehicle(vehicle) != nullptr; }
    ServerData::ERegion GetVehicleRegion(ServerData::EVehicleId vehicle) const override {
        return vehicles.GetVehicleRegion(vehicle);
    }
    bool HasBuilding(ServerData::ECityBuildingId building) const override { return city.HaveBuilding(building); }
    void AddBuilding(ServerData::ECityBuildingId building, int seed, CParticleSource source,
                     int64_t overrideTime) override {
        city.AddBuilding(building, seed, source, overrideTime);
    }
    void SyncPityGacha(const ServerData::CPityGachaDto* info) override { pity.Sync(info); }
    void SetWelcomeRewardNotification(int64_t delaySeconds) override;

private:
    const CPlayerDataVehiclesManager& vehicles;
    CPlayerDataCityManager& city;
    CPlayerDataPityGatchaManager& pity;
    CNotificationsBQ* notifications;
};

/// The fleet's regions and the running live event, as the shop reads them.
class CStorePeersAdapter final : public IVehicleRegions, public IActiveLiveEvent {
public:
    CStorePeersAdapter(const CPlayerDataVehiclesManager& vehicles, const CPlayerDataLiveEventsManager& liveEvents)
        : vehicles(vehicles), liveEvents(liveEvents) {}

    ServerData::ERegion GetVehicleRegion(ServerData::EVehicleId vehicle) const override {
        return vehicles.GetVehicleRegion(vehicle);
    }
    ServerData::ELiveEvent ActiveLiveEvent() const override { return liveEvents.ActiveLiveEvent(); }

private:
    const CPlayerDataVehiclesManager& vehicles;
    const CPlayerDataLiveEventsManager& liveEvents;
};

/// The transport pass and the live event's pass, as the shop's go-tos ask whether one of them pays out a reward.
class CPassPayoutsAdapter final : public IPassPayouts {
public:
    CPassPayoutsAdapter(const CPlayerDataTransportPassManager& transportPass,
                        const CPlayerDataLiveEventsManager& liveEvents)
        : transportPass(transportPass), liveEvents(liveEvents) {}

    EPass PassThatPaysOut(std::span<const ServerData::ERewardId> rewards) const override {
        if (transportPass.CanClaimRewards(rewards))
            return EPass::TransportPass;
        if (liveEvents.IsEventRunningAndUnlocked() && liveEvents.CanClaimRewards(rewards))
            return EPass::LiveEventPass;
        return EPass::None;
    }

private:
    const CPlayerDataTransportPassManager& transportPass;
    const CPlayerDataLiveEventsManager& liveEvents;
};

/// The container advert, the remote setting of free containers and the game mode, as the waste containers read them.
class CWasteContainerAdapter final : public IWasteContainerPeers {
public:
    CWasteContainerAdapter(CPlayerDataAdsManager& ads, const CRemoteConfigQuenta& remoteConfig,
                           std::function<std::string_view()> gameModeName)
        : ads(ads), remoteConfig(remoteConfig), gameModeName(std::move(gameModeName)) {}

    std::optional<int> ContainerAdRemainingUses() const override;
    void MarkContainerAdUsed() override { ads.MarkUsed(ServerData::EAdType::ContainerReward); }
    bool ContainersCanBeFree() const override;
    std::string_view GameModeName() const override { return gameModeName ? gameModeName() : std::string_view(); }

private:
    CPlayerDataAdsManager& ads;
    const CRemoteConfigQuenta& remoteConfig;
    std::function<std::string_view()> gameModeName;
};

/// The shop's totals, the two passes, the pity counters and the fleet, as the queue's answers reach them.
class CQueuedRewardsAdapter final : public IQueuedRewardsPeers {
public:
    CQueuedRewardsAdapter(CPlayerDataPurchasesManager& purchases, CPlayerDataTransportPassManager& pass,
                          CPlayerDataLiveEventsManager& liveEvents, CPlayerDataPityGatchaManager& pity,
                          CPlayerDataVehiclesManager& vehicles, const CPlayerDataStoreManager& store)
        : purchases(purchases), pass(pass), liveEvents(liveEvents), pity(pity), vehicles(vehicles), store(store) {}

    void TakeVehicles(std::span<const ServerData::CVehicleItemDto> modified) override;
    void SyncInAppPurchase(const ServerData::CValidatePurchaseResponse& response, bool withoutBuyer) override;
    void SyncPityGacha(const ServerData::CPityGachaDto* info) override { pity.Sync(info); }
    bool IsSpecialOffer(ServerData::EProductId product) const override {
        return product != ServerData::EProductId::None && store.GetSpecialOffer(product);
    }

private:
    CPlayerDataPurchasesManager& purchases;
    CPlayerDataTransportPassManager& pass;
    CPlayerDataLiveEventsManager& liveEvents;
    CPlayerDataPityGatchaManager& pity;
    CPlayerDataVehiclesManager& vehicles;
    const CPlayerDataStoreManager& store;
};

/// A level claim's answer, as the contracts, the hyperloop, the shop and the league take it.
class CLevelClaimAdapter final : public ILevelClaimPeers {
public:
    /// Without `offerImages` the new offers' pictures wait for the next start.
    CLevelClaimAdapter(CPlayerDataContractsManager& contracts, CPlayerDataHyperloopManager& hyperloop,
                       CPlayerDataStoreManager& store, CPlayerDataLeagueManager& league,
                       const CPlayerDataDispatchersManager& dispatchers,
                       CPlayerDataStoryProgressionManager& storyProgression, IDynamicOfferImages* offerImages)
        : contracts(contracts),
          hyperloop(hyperloop),
          store(store),
          league(league),
          dispatchers(dispatchers),
          storyProgression(storyProgression),
          offerImages(offerImages) {}

    void LevelClaimSent(int level) override;
    bool OwnsDispatcher(ServerData::EDispatcher dispatcher) const override {
        return dispatchers.GetDispatcher(dispatcher) != nullptr;
    }
    void BeforeLevelClaimDelta(const ServerData::CHitClaimLevelResponse& response) override;
    void AfterLevelClaimDelta(const ServerData::CHitClaimLevelResponse& response) override;

private:
    CPlayerDataContractsManager& contracts;
    CPlayerDataHyperloopManager& hyperloop;
    CPlayerDataStoreManager& store;
    CPlayerDataLeagueManager& league;
    const CPlayerDataDispatchersManager& dispatchers;
    CPlayerDataStoryProgressionManager& storyProgression;
    IDynamicOfferImages* offerImages;
};

/// What the company's icons and frames and the warehouse's upgrade read of the league, the hyperloop, the fleet, the
/// story, the city and the warehouse.
class CCompanyVisualsAdapter final : public ICompanyVisualUnlocks, public IWarehouseStock {
public:
    CCompanyVisualsAdapter(const CPlayerDataLeagueManager& league, const CPlayerDataHyperloopManager& hyperloop,
                           const CPlayerDataVehiclesManager& vehicles, const CPlayerDataContractsManager& contracts,
                           const CPlayerDataCityManager& city, const CPlayerDataMaterialsManager& materials)
        : league(league),
          hyperloop(hyperloop),
          vehicles(vehicles),
          contracts(contracts),
          city(city),
          materials(materials) {}

    ServerData::ELeague HighestAchievedLeague() const override { return league.HighestAchievedLeague(); }
    bool IsLeagueAtLeast(ServerData::ELeague league, ServerData::ELeague other) const override;
    int CompletedHyperloops() const override { return hyperloop.CompletedHyperloops(); }
    /// Premium vehicles need not be owned.
    bool IsRegionCompleted(ServerData::ERegion region) const override;
    int Population() const override { return city.Population(); }
    std::optional<int> OwnedMaterial(ServerData::EMaterialId material) const override;

private:
    const CPlayerDataLeagueManager& league;
    const CPlayerDataHyperloopManager& hyperloop;
    const CPlayerDataVehiclesManager& vehicles;
    const CPlayerDataContractsManager& contracts;
    const CPlayerDataCityManager& city;
    const CPlayerDataMaterialsManager& materials;
};

}  // namespace Brinmoor
