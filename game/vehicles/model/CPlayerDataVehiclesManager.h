/// The player-data manager of the fleet. It owns one decorator per owned vehicle, keeps each vehicle's trip state,
/// decides how many of each transport type may be out at once, obtains, upgrades, repairs and evolves vehicles with
/// the server, and tells observers about every change.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "game/dispatch/model/IDispatchPeers.h"
#include "game/production/model/EDispatcherErrorState.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/IVehiclePeers.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/values/VehicleValues.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleUpgrades.h"
#include "serverdata/protocol/messages/Vehicles.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataCurrencyManager;
class CPlayerDataDispatcherDecorator;
class CPlayerDataDispatchersManager;
class CPlayerDataProfileManager;
class CPlayerDataProgressManager;
class CServerHits;

class CPlayerDataVehiclesManager final : public CPlayerDataManagerBase<CPlayerDataVehicles>,
                                         public IModifiedDataSection,
                                         public IDispatchVehicles {
public:
    struct SCollaborators {
        CServerHits& hits;
        CPlayerDataCurrencyManager& currencies;
        CPlayerDataProgressManager& progress;
        CPlayerDataProfileManager& profile;
        CModifiedDataHandler& modifiedDataHandler;
        IVehicleMaterials* materials = nullptr;
        IVehicleCity* city = nullptr;
        CPlayerDataDispatchersManager* dispatchers = nullptr;
        IChallengesProgress* challenges = nullptr;
        IStoryProgress* storyProgression = nullptr;
    };

    explicit CPlayerDataVehiclesManager(CPlayerDataVehicles& data);
    ~CPlayerDataVehiclesManager() override;

    void Construct(SCollaborators collaborators);
    void Initialize() override;
    /// Once the dispatchers know their trips: the vehicles that are out, and who may go next.
    void InitVehicleStatesAfterDispatchersInitialization() override;
    void Dispose();

    // Trips.
    /// The configured region, except for a premium vehicle: its own when owned, else the highest region open.
    ServerData::ERegion GetVehicleRegion(ServerData::EVehicleId vehicle,
                                         const CPlayerDataVehicleDecorator* playerVehicle = nullptr) const;
    /// `MaxVehiclesInActionReached` while as many of its type are out as may be; else what the dispatchers answer.
    EDispatcherErrorState SendVehicleForMaterial(ServerData::EVehicleId id, ServerData::EMaterialId material);
    EDispatcherErrorState SendVehicleWithMaterial(ServerData::EVehicleId id, ServerData::EMaterialId material,
                                                  const std::string& contractId);
    /// The dispatchers manager sent the vehicle.
    void OnVehicleSent(const CPlayerDataDispatcherDecorator& dispatcher);
    void OnVehicleSent(ServerData::EVehicleId vehicle, ServerData::EDispatcher dispatcher);
    /// The trip ended: home when `isFree`, else its load waits to be collected.
    void OnVehicleArrived(ServerData::EVehicleId id, bool isFree) override;

    // What a trip asks of the fleet.
    bool IsVehicleFree(ServerData::EVehicleId vehicle) const override;
    bool IsVehicleBroken(ServerData::EVehicleId vehicle) const override;
    int GetCurrentCapacity(ServerData::EVehicleId vehicle) const override;
    ServerData::ERegion VehicleRegion(ServerData::EVehicleId vehicle) const override {
        return GetVehicleRegion(vehicle);
    }
    void CountTrip(ServerData::EVehicleId vehicle, bool isGoingForMaterial,
                   ServerData::EContractType contractType) override;
    void UpdateVehicles(std::span<const ServerData::CVehicleItemDto> vehicles, EPlayerDataType dataType) override;
    void UpdateVehiclesAvailability(ServerData::ETransportType type);
    /// By the level of the transport building of the type; none out without one.
    int GetMaxVehiclesInAction(ServerData::ETransportType type) const;
    void OnTransportBuildingLevelUpgrade(ServerData::ECityBuildingId building);
    void SetVehicleState(EVehicleState state, ServerData::EVehicleId id);

    // Notifications: observers are called newest first, then `OnVehicleChanged`.
    void SubscribeForVehiclesChange(IVehicleObserver& observer);
    void UnsubscribeFromVehiclesChange(IVehicleObserver& observer);
    void OnVehicleChange(ServerData::EVehicleId id);
    void OnVehicleAdd(ServerData::EVehicleId id);

    // Queries.
    int GetVehicleCount() const { return int(allVehicles.size()); }
    bool ContainsVehicle(ServerData::EVehicleId id) const { return allVehicles.contains(id); }
    /// Null when not owned.
    CPlayerDataVehicleDecorator* GetVehicle(ServerData::EVehicleId id) const;
    std::vector<CPlayerDataVehicleDecorator*> GetAllVehicles() const;
    std::vector<ServerData::EVehicleId> GetAllVehicleIds() const { return data->GetAllVehicleIds(); }
    std::vector<CPlayerDataVehicleDecorator*> GetVehiclesByState(EVehicleState state) const;
    EVehicleState GetVehicleState(ServerData::EVehicleId id) const;
    int GetVehicleShards(ServerData::EVehicleId id) const;
    int GetRemainingVehiclesInRegion(ServerData::ERegion region) const;
    int GetMissingVehiclesFromRegion(ServerData::ERegion region, bool ignorePremium) const;
    std::vector<const ServerData::CConfigStaticVehicleItem*> GetVehiclesFromRegion(ServerData::ERegion region) const;
    bool IsAnyVehicleInState(EVehicleState vehicleState, ServerData::ERegion region, ServerData::ETransportType type,
                             ServerData::ERarity rarity) const;
    /// Owned vehicles at home (or any, with `includeBusyVehicles`) that may serve a contract at that position and of
    /// that rarity; `None` accepts every rarity.
    int GetUsableVehiclesFor(ServerData::EContractPosition position, ServerData::ERarity rarity,
                             bool includeBusyVehicles) const;
    int GetUsableVehiclesFor(ServerData::EWorldBuildingId worldBuildingId, bool includeBusyVehicles) const;
    bool IsUsableVehicle(const CPlayerDataVehicleDecorator& vehicle, ServerData::ERegion targetRegion,
                         ServerData::ETransportType acceptedTransport, bool ignoreRarity,
                         ServerData::ERarity targetRarity) const;

    // Obtaining.
    /// One shard more; the fourth obtains the vehicle unless the player has it already.
    void AddVehicleShard(ServerData::EVehicleId vehicleId, ServerData::ERegion overrideRegion);
    /// Callers check `ContainsVehicle` first; a vehicle owned already is logged and left alone.
    void AddVehicle(ServerData::EVehicleId vehicleId, ServerData::ERegion overrideRegion);

    // Upgrades.
    bool CanBeUpgraded(ServerData::EVehicleId vehicleId) const;
    int GetAvailableUpgradesCount(ServerData::EVehicleId vehicleId) const;
    bool IsVehicleMaxLevel(ServerData::EVehicleId vehicleId) const;
    /// The price of the next capacity, which the caller passes as it showed it.
    ServerData::CConfigStaticVehicleUpgradeItem GetNextUpgradePrice(ServerData::EVehicleId vehicleId) const;
    /// False, with nothing changed, at maximum capacity; the price is spent unchecked.
    bool RequestVehicleUpgrade(ServerData::EVehicleId vehicleId,
                               const ServerData::CConfigStaticVehicleUpgradeItem& upgradeDataCfg);
    /// Sends a waiting batch of upgrades now.
    void ExecutePendingVehicleUpgrades();

    // Repairs.
    ServerData::SVehicleRepairPrice GetRepairPrice(const CPlayerDataVehicleDecorator& vehicle) const;
    bool CanBeRepaired(ServerData::EVehicleId vehicleId) const;
    CPlayerDataVehicleDecorator* GetVehicleWithMissingRepairRequirements(bool specialItemsOnly) const;
    /// Does nothing, logged, when the price cannot be paid.
    void RequestVehicleRepair(ServerData::EVehicleId vehicleId);

    // Evolution.
    bool CanBeEvolved(const CPlayerDataVehicleDecorator& decorator) const;
    bool HaveResourcesToEvolve(const CPlayerDataVehicleDecorator& decorator, int starToEvolve) const;
    /// Adds a star when allowed and paid, spending `evolveMaterial`.
    void RequestEvolveVehicle(ServerData::EVehicleId vehicleId, ServerData::EMaterialId evolveMaterial);
    void OnLevelUp(int level);

    // Server data.
    void UpdateVehicle(const ServerData::CVehicleItemDto& dto, EPlayerDataType dataType);
    void UpdateVehiclesCounted(const std::vector<ServerData::CVehicleItemDto>& dtos, int serverVehiclesCount,
                               EPlayerDataType dataType);
    void UpdateShardsCounted(const std::vector<ServerData::CVehicleShardDataDto>& dtos, EPlayerDataType dataType);
    void SyncModifiedData(const ServerData::CModifiedDataDto& delta) override;

    // What the decorators reach through their manager.
    CPlayerDataProgressManager& Progress() const { return *progress; }
    CPlayerDataCurrencyManager& Currencies() const { return *currencies; }
    int GetMaterialAmount(ServerData::EMaterialId material) const;
    int PlayerSeed() const;

    OrvelEngine::CEvent<CPlayerDataVehicleDecorator*> OnVehicleChanged;

private:
    template <class Observer>
    void Notify(ServerData::EVehicleId id, void (Observer::*method)(ServerData::EVehicleId));
    CPlayerDataVehicleDecorator& AddDecorator(CVehicleItem& record);
    void UpdateSentVehicle(const CPlayerDataVehicleDecorator& decorator, ServerData::ETransportType type);
    /// The checks of a send, around the dispatchers' own; `contractId` is empty for a trip for material.
    EDispatcherErrorState Send(ServerData::EVehicleId id, ServerData::EMaterialId material,
                               const std::string& contractId, const std::function<EDispatcherErrorState()>& dispatch);
    /// The first-time progress of the two tutorial trips that the player chooses a vehicle for.
    void LogTutorialAnalytics(ServerData::EVehicleId id, ServerData::EMaterialId material,
                              const std::string& contractId) const;
    int CountUsable(ServerData::ERegion region, ServerData::ETransportType acceptedTransport,
                    ServerData::ERarity rarity, bool includeBusyVehicles) const;
    void SubscribeToLevelUp();
    void UnsubscribeFromLevelUp();
    void OnUpgradeResponse(const ServerData::CHitVehicleUpgradeResponse& response);
    void OnRepairResponse(const ServerData::CHitRepairVehicleResponse& response, ServerData::ERegion region);
    void OnEvolveResponse(const ServerData::CHitEvolveVehicleResponse& response, ServerData::EVehicleId vehicleId);

    std::map<ServerData::EVehicleId, std::unique_ptr<CPlayerDataVehicleDecorator>> allVehicles;
    std::map<ServerData::ETransportType, std::set<ServerData::EVehicleId>> vehiclesSentByType;
    std::vector<IVehicleObserver*> onVehiclesChangeObservers;
    bool isSubscribedToLevelUp = false;
    bool disposed = false;

    CServerHits* hits = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataProfileManager* profile = nullptr;
    CModifiedDataHandler* modifiedDataHandler = nullptr;
    IVehicleMaterials* materials = nullptr;
    IVehicleCity* city = nullptr;
    CPlayerDataDispatchersManager* dispatchers = nullptr;
    IChallengesProgress* challenges = nullptr;
    IStoryProgress* storyProgression = nullptr;
};

}  // namespace Brinmoor
