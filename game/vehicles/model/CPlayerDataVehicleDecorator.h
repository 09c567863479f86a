/// One owned vehicle as the game uses it: the record and what only the client keeps (its trip state, its dispatcher,
/// whether it may go out, its evolution unlock and the bonuses of its stars), with the rules of one vehicle. The
/// vehicles manager makes and drives them; menus only read them.
#pragma once

#include "game/vehicles/model/CPlayerDataVehicles.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Dispatchers.h"

namespace ServerData {
struct CConfigStaticVehicleItem;
}

namespace Brinmoor {

class CPlayerDataVehiclesManager;

class CPlayerDataVehicleDecorator {
public:
    CPlayerDataVehicleDecorator(CPlayerDataVehiclesManager& manager, CVehicleItem& data, EVehicleState state);

    ServerData::EVehicleId Id() const { return Data.Id; }
    int StarsCount() const { return Data.StarsCount.LocalValue; }
    bool IsBroken() const { return Data.IsBroken(); }
    bool IsAvailable() const { return CanBeDispatched && !IsBroken(); }
    /// Bought capacity and the stars' bonus.
    int GetCurrentCapacity() const { return Data.CurrentCapacity.LocalValue + bonusCapacity; }
    int GetMaxCapacityFromStaticData(bool includeTotalEvolveBonus) const;
    int GetMaxCapacity() const { return GetMaxCapacityFromStaticData(EvolveUnlocked); }
    bool HasMaxCapacityNonEvolved() const { return GetCurrentCapacity() >= GetMaxCapacityFromStaticData(false); }
    bool HasMaxCapacityEvolved() const { return GetCurrentCapacity() == GetMaxCapacityFromStaticData(true); }
    /// By the manager's region rule, which the trip wear and the filters use.
    ServerData::ERegion VehicleRegion() const;
    /// Throws for a vehicle that the configuration lacks.
    const ServerData::CConfigStaticVehicleItem& StaticVehicleCfg() const;

    /// A dispatcher that already uses the vehicle at start-up.
    void InitOnDispatcherIsAssigned(ServerData::EDispatcher dispatcher);
    void SetAssignedDispatcher(ServerData::EDispatcher dispatcher) { AssignedDispatcher = dispatcher; }
    void SetAssignedDispatcherEmpty() { AssignedDispatcher = ServerData::EDispatcher::None; }
    void SetState(EVehicleState state) { State = state; }
    /// Whether another vehicle of its type may leave now.
    void SetDispatchState(bool canBeDispatched) { CanBeDispatched = canBeDispatched; }

    /// From the evolution level on, a vehicle at its plain maximum becomes ready for stars.
    void TrySetReadyToEvolve(int playerLevel);
    /// A trip, once vehicles wear for the player.
    void TryIncreaseUseCount(int playerLevel);
    void TryUpdateVehicleReliability(int playerLevel, bool isGoingForMaterial, ServerData::EContractType contractType,
                                     EPlayerDataType dataType);
    /// What a trip of this kind takes off, after the stars' saving, to four decimals.
    double GetDurabilityDecreaseAmount(ServerData::ERegion vehicleRegion, bool isGoingForMaterial,
                                       ServerData::EContractType contractType) const;
    /// Local only: full reliability, and one more repair in its region.
    void RepairVehicle();
    void IncreaseStarCount();
    bool HaveAllRequirementsToEvolve() const;
    /// A broken vehicle whose repair the player cannot pay; with `specialItemsOnly` only special items count.
    bool HaveMissingRequirementsToRepair(bool specialItemsOnly) const;

    CVehicleItem& Data;
    ServerData::EDispatcher AssignedDispatcher = ServerData::EDispatcher::None;
    EVehicleState State;
    bool CanBeDispatched = false;
    bool EvolveUnlocked = false;
    bool CanBeEvolved = false;

private:
    void InitEvolutionState();
    void IncreaseEvolveBonuses();

    int bonusCapacity = 0;
    double bonusDurabilityDecrease = 0;
    CPlayerDataVehiclesManager* vehiclesManager;
};

}  // namespace Brinmoor
