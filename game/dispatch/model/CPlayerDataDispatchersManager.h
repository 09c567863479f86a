/// The player's dispatchers: each runs one trip at a time with one free vehicle, either fetching a material from the
/// world building that yields it or carrying warehouse material to a contract. The record keeps a dispatcher's trip;
/// the decorator is the live view that the rest of the game works with; the manager owns them all, predicts trips,
/// settles them on the clock with one timer, and tells the server.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CSettingsData.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "game/dispatch/model/IDispatchPeers.h"
#include "game/dispatch/model/data/CPlayerDataDispatchers.h"
#include "game/production/model/EDispatcherErrorState.h"
#include "game/production/model/IProductionPeers.h"
#include "platform/base/Lifetime.h"
#include "serverdata/protocol/dto/Dispatch.h"
#include "serverdata/protocol/messages/Dispatch.h"
#include "serverdata/protocol/messages/Purchases.h"

#include <memory>
#include <span>
#include <vector>

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataDispatchersManager;
class CRemoteConfigQuenta;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CPlayerDataQueuedRewardsManager;
class CServerHits;

// clang-format off
ENUM(EDispatcherPaymentType, None = 0, HardCurrency = 1, RealMoney = 2, Ad = 3);
// clang-format on

/// The live view of one owned dispatcher, kept as long as the game runs.
class CPlayerDataDispatcherDecorator {
public:
    /// With the FirstIdle setting, the dispatcher's own notification is scheduled at once.
    CPlayerDataDispatcherDecorator(CPlayerDataDispatchersManager* manager, std::shared_ptr<CDispatcherItem> data,
                                   ENotificationsSettings notificationsSetting);

    /// The placeholder that a vehicle holds while nobody drives it.
    static CPlayerDataDispatcherDecorator& EmptyDispatcher();

    CDispatcherItem& Data() const { return *data; }
    ServerData::EVehicleId AssignedVehicle() const { return data->Vehicle.LocalValue; }
    const std::optional<std::string>& AssignedContract() const { return data->ContractId.LocalValue; }
    ServerData::EMaterialId MaterialId() const { return data->Material.LocalValue; }
    ServerData::EDispatcherStatus CurrentStatus() const { return data->Status.LocalValue; }
    int64_t TravelTime() const { return data->CompletionTime.LocalValue - data->StartTime.LocalValue; }
    bool IsBusy() const { return CurrentStatus() != ServerData::EDispatcherStatus::Free; }
    /// A revoked permanent dispatcher counts as temporary from then on.
    bool IsTemporary() const { return data->ExpirationTime.LocalValue != CDispatcherItem::Permanent; }
    bool IsExpiredAndRemainingTimeRanOut() const;

    /// Turns a free dispatcher into a busy one, in the local copy: the trip's end and load. A contract trip when
    /// `contractId` is set.
    void AssignToWork(ServerData::EDispatcherStatus status, ServerData::EVehicleId vehicle,
                      ServerData::EMaterialId material, int64_t startTime, std::optional<std::string> contractId);
    void SetCleanDispatcher(EPlayerDataType dataType, bool afterSpeedup);
    void SetCompletionNotification();
    SDispatcherItemPrototype GetPrototype() const { return data->GetPrototype(); }

    /// From a speed-up of its trip until it is next sent.
    bool IsAfterSpeedup = false;

private:
    CPlayerDataDispatchersManager* dispatchersManager;
    std::shared_ptr<CDispatcherItem> data;
};

class CPlayerDataDispatchersManager final : public CPlayerDataManagerBase<CPlayerDataDispatchers>,
                                            public IModifiedDataSection {
public:
    /// The notification that all dispatchers are back; each dispatcher's own is this base plus its id.
    static constexpr int AllFinishedNotificationId = 11;
    static constexpr int DispatcherNotificationIdBase = 1000;

    explicit CPlayerDataDispatchersManager(CPlayerDataDispatchers& data) : CPlayerDataManagerBase(data) {}
    ~CPlayerDataDispatchersManager() override;

    void Construct(CServerHits& hits, CPlayerDataMaterialsManager& materials, CPlayerDataCurrencyManager& currencies,
                   CPlayerDataProgressManager& progress, CModifiedDataHandler& modifiedDataHandler,
                   IPlayerDataTimers& timer, IDispatchVehicles& vehicles, IDispatchContracts& contracts,
                   IChallengesProgress* challenges, IDispatcherStoryTasks* storyTasks, IAdsAllowance* ads,
                   ILocalNotifications* notifications, ENotificationsSettings notificationsSetting,
                   CPlayerDataQueuedRewardsManager* queuedRewards = nullptr,
                   const CRemoteConfigQuenta* remoteConfig = nullptr);
    /// Settles the trips that ended while the game was closed and arms the timer.
    void Initialize() override;
    void Dispose();

    // Trips.
    EDispatcherErrorState DispatchVehicleForMaterial(ServerData::EVehicleId vehicle, ServerData::EMaterialId material,
                                                     CPlayerDataDispatcherDecorator** assignedDispatcher = nullptr);
    EDispatcherErrorState DispatchVehicleWithMaterial(ServerData::EVehicleId vehicle, ServerData::EMaterialId material,
                                                      const std::string& contractId,
                                                      CPlayerDataDispatcherDecorator** assignedDispatcher = nullptr);
    /// The first free dispatcher who is not gone, now busy; null when there is none.
    CPlayerDataDispatcherDecorator* AssignFreeDispatcher(ServerData::EDispatcherStatus status,
                                                         ServerData::EVehicleId vehicle,
                                                         ServerData::EMaterialId material, int64_t startTime,
                                                         SDispatcherItemPrototype& prototype,
                                                         std::optional<std::string> contractId);
    /// One more use of the vehicle and its wear, from the level at which vehicles wear.
    void UpdateVehicleUseCountAndReliability(const CPlayerDataDispatcherDecorator& dispatcher, bool isGoingForMaterial,
                                             ServerData::EContractType contractType);
    /// Settles every trip that has ended.
    void SetBusyDispatchers();
    /// Settles, then aims the one timer at the nearest event.
    void SetUpdateTimer();
    /// The contracts' call when a contract whose remaining amount is 0 is collected.
    void OnCollectContract() { SetUpdateTimer(); }
    /// Ends the trips to these contracts, which the player no longer holds, as the server does: the vehicles are
    /// back and the dispatchers free, with nothing delivered.
    void EndTripsTo(const std::vector<std::string>& contractIds);
    /// Ends a trip locally; a material trip in the local copy only.
    void ProcessDispatcherDataOnCollect(CPlayerDataDispatcherDecorator& dispatcher, bool onSpeedup);

    // Collection, speed-up and ownership.
    EDispatcherErrorState CanCollectMaterial(const CPlayerDataDispatcherDecorator& dispatcher) const;
    EDispatcherErrorState CollectMaterial(CPlayerDataDispatcherDecorator& dispatcher,
                                          CParticleSource particleStart = {}, bool onSpeedup = false);
    EDispatcherErrorState CollectMaterialForContract(CPlayerDataDispatcherDecorator& dispatcher, bool onSpeedup);
    /// With the remote configuration's price of an hour, which the connect tells the server.
    int GetDispatcherSpeedUpPrice(int64_t secondsLeft) const;
    /// The remote configuration's integer; the default where it names none or no number, as the server reads it.
    int SpeedUpHourPrice() const;
    EDispatcherErrorState SpeedUp(CPlayerDataDispatcherDecorator& dispatcher,
                                  CParticleSource materialParticlesSource = {},
                                  CParticleSource particleCurrencyExplosion = {});
    void AddBoughtDispatcherPermanent(ServerData::EDispatcher id, EDispatcherPaymentType paymentType, int hcPrice);
    /// For `expirationDuration` seconds; -1 for ever. Time bought for a time-limited dispatcher adds to what is left.
    void AddBoughtDispatcherTemporary(ServerData::EDispatcher id, int64_t expirationDuration,
                                      EDispatcherPaymentType paymentType, int hcPrice);
    /// So that the dispatcher expires at `expirationTime`.
    void AddBoughtDispatcherAbsoluteTime(ServerData::EDispatcher id, int64_t expirationTime,
                                         EDispatcherPaymentType paymentType, int hcPrice);
    /// The dispatcher leaves as of `expirationTime`, once a trip under way is over.
    void RemoveDispatcherPermanent(ServerData::EDispatcher id, int64_t expirationTime);
    /// Owned and not gone.
    bool OwnsDispatcher(ServerData::EDispatcher id) const;
    std::vector<ServerData::EDispatcher> GetTemporaryDispatchers() const;
    ServerData::EDispatcher NextDispatcherForSale(ServerData::EDispatcherType dispatcherType) const;
    /// Jacob is not owned and his advert is ready; an advert without a record is not available.
    bool IsFreeDispatcherAvailable() const;
    std::vector<ServerData::EDispatcher> GetNextDispatchers() const;
    /// Whether the player can take `dispatcher` now: Jacob while his advert can be watched, any other for the price
    /// of the first of his products sold for in-game currency; one sold only for real money counts as affordable.
    bool CanAfford(ServerData::EDispatcher dispatcher) const;

    // The shop's cards. A hard-currency or advert purchase is reported to the server, which grants the dispatcher
    // again in its answer; `None` means that nothing is for sale or the purchase is locked, with nothing changed.
    EDispatcherErrorState BuyPermanentDispatcherForHc(CParticleSource spendMoneySource = {});
    /// The short or the long offer of a time-limited dispatcher, once the dispatchers that it needs are owned.
    EDispatcherErrorState BuyTemporaryDispatcherForHc(ServerData::EDispatcher id, bool longOffer,
                                                      CParticleSource spendMoneySource = {});
    /// Jacob, for one rewarded advert that the caller has shown.
    EDispatcherErrorState AddDispatcherForAd();
    /// A validated store purchase of a pack: the permanent one with its currency, or the three time-limited ones as
    /// long as the server booked them.
    void OnDispatcherPackBought(ServerData::EProductId product, const ServerData::CHitPurchaseResponseBase& response,
                                CParticleSource rewardSource = {});
    /// The first of Caroline and Maurice that a time-limited dispatcher needs and the player lacks; `None` when none.
    ServerData::EDispatcher GetRequired(ServerData::EDispatcher id) const;

    // Queries.
    int BusyDispatchersCount() const { return static_cast<int>(busyDispatchers.size()); }
    int DispatchersToCollectCount() const { return static_cast<int>(dispatchersPendingMaterialCollection.size()); }
    int TotalDispatchersCount() const;
    /// No usable dispatcher is free.
    bool IsEveryoneBusy() const;
    CPlayerDataDispatcherDecorator* GetDispatcher(ServerData::EDispatcher id) const;
    std::vector<CPlayerDataDispatcherDecorator*> GetBusyDispatchers() const { return busyDispatchers; }
    /// The contract as the trips see it; none for one that the player does not hold.
    std::optional<SDispatchContract> FindContract(const std::string& contractId) const {
        return contracts ? contracts->FindContract(contractId) : std::nullopt;
    }
    std::vector<CPlayerDataDispatcherDecorator*> GetDispatchersWaitingToCollectMaterial() const {
        return dispatchersPendingMaterialCollection;
    }
    bool IsDispatcherWaitingToCollectMaterial(ServerData::EDispatcher id) const;
    CPlayerDataDispatcherDecorator* GetDispatcherAssignedTo(const std::string& contractId) const;
    CPlayerDataDispatcherDecorator* GetDispatcherAssignedTo(ServerData::EWorldBuildingId worldBuilding) const;
    CPlayerDataDispatcherDecorator* GetDispatcherAssignedTo(ServerData::EStoryContract storyContract) const;
    CPlayerDataDispatcherDecorator* GetDispatcherAssignedTo(ServerData::EVehicleId vehicle,
                                                            bool searchAlsoThroughCollectMaterialOnlyDispatchers) const;
    /// On the road and waiting for collection.
    int GetMaterialOnTheWay(ServerData::EMaterialId material) const;
    bool IsAnyVehicleGoingForMaterial(ServerData::EMaterialId material, bool mustBeReadyToClaim) const;
    bool IsAnyVehicleReadyForCollect(ServerData::ERegion region) const;
    CPlayerDataDispatcherDecorator* GetDispatcherWithLowestTravelTime(ServerData::ETransportType transportTypes) const;
    /// -1 when no trip ends later than now.
    int64_t GetLastLatestDispatcherCompletionTime() const;

    // Server values.
    void SyncDispatchers(std::span<const ServerData::CDispatcherItemDto> dtos, int serverItemsCount,
                         EPlayerDataType dataType);
    void SyncDispatcher(const ServerData::CDispatcherItemDto& dto, EPlayerDataType dataType);
    void SyncModifiedData(const ServerData::CModifiedDataDto& delta) override;

    int64_t Now() const;
    CPlayerDataMaterialsManager& Materials() const { return *materials; }
    IDispatchVehicles& Vehicles() const { return *vehicles; }
    IDispatchContracts& Contracts() const { return *contracts; }
    CPlayerDataProgressManager& Progress() const { return *progress; }
    ILocalNotifications* Notifications() const { return notifications; }

    OrvelEngine::CEvent<CPlayerDataDispatcherDecorator&, const SDispatcherItemPrototype&> OnChange;
    OrvelEngine::CEvent<CPlayerDataDispatcherDecorator&> OnVehicleDispatched;

private:
    CPlayerDataDispatcherDecorator& AddDecorator(std::shared_ptr<CDispatcherItem> record);
    /// The events of a trip that has just started.
    EDispatcherErrorState Departed(CPlayerDataDispatcherDecorator& dispatcher, const SDispatcherItemPrototype& before,
                                   CPlayerDataDispatcherDecorator** assignedDispatcher);
    void OnDispatcherFinished(ServerData::EDispatcher id);
    void OnDispatcherChanged(CPlayerDataDispatcherDecorator& dispatcher, const SDispatcherItemPrototype& before);
    void UpdateAllFinishedNotification();
    void OnGoForContractResponse(const ServerData::CHitGoForContractResponse& response);
    void OnDispatcherCollectResponse(const ServerData::CHitDispatcherCollectMaterialResponse& response);
    void ReportPurchase(ServerData::EProductId product);
    void OnPurchaseReported(const ServerData::CValidatePurchaseResponse& response);

    /// In the order they were added.
    std::vector<std::unique_ptr<CPlayerDataDispatcherDecorator>> dispatchers;
    std::vector<CPlayerDataDispatcherDecorator*> busyDispatchers;
    std::vector<CPlayerDataDispatcherDecorator*> dispatchersPendingMaterialCollection;
    std::optional<Platform::Guid> updateTimer;

    CServerHits* hits = nullptr;
    CPlayerDataMaterialsManager* materials = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CModifiedDataHandler* modifiedDataHandler = nullptr;
    IPlayerDataTimers* timer = nullptr;
    IDispatchVehicles* vehicles = nullptr;
    IDispatchContracts* contracts = nullptr;
    IChallengesProgress* challenges = nullptr;
    IDispatcherStoryTasks* storyTasks = nullptr;
    IAdsAllowance* ads = nullptr;
    ILocalNotifications* notifications = nullptr;
    CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
    const CRemoteConfigQuenta* remoteConfig = nullptr;
    ENotificationsSettings notificationsSetting = ENotificationsSettings::Unset;
};

}  // namespace Brinmoor
