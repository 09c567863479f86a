/*
 * Applies the rules of one owned vehicle to its record: capacity, wear, repair and stars. The
 * numbers come from the static configuration, while the player's materials, currencies and region
 * progress are reached through the manager. The bonuses of the stars are kept as running totals,
 * filled at construction and raised with each star gained through `IncreaseStarCount`, so capacity
 * reads need no configuration lookup for them. The checks for evolving and repairing only answer;
 * they spend nothing.
 */
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"

#include "engine/base/CMath.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleReliability.h"
#include "serverdata/rules/CVehicleRules.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

// Keeps a reference to the record and a pointer to the manager, so both must outlive the
// decorator.
CPlayerDataVehicleDecorator::CPlayerDataVehicleDecorator(CPlayerDataVehiclesManager& manager, CVehicleItem& data,
                                                         EVehicleState state)
    : Data(data), State(state), vehiclesManager(&manager) {
    InitEvolutionState();
}

// Sets the totals for all stars held so far, where `IncreaseEvolveBonuses` adds the share of a
// single star.
void CPlayerDataVehicleDecorator::InitEvolutionState() {
    const CConfigStaticVehicleEvolution& evolution = CConfigStatic::VehicleEvolution();
    const int stars = StarsCount();
    bonusCapacity = CVehicleRules::EvolutionCapacityBonus(stars);
    bonusDurabilityDecrease = evolution.GetTotalReliabilityBonus(stars);
}

int CPlayerDataVehicleDecorator::GetMaxCapacityFromStaticData(bool includeTotalEvolveBonus) const {
    const int plain = CConfigStatic::Vehicles().GetMaxCapacity(Data.Id);
    return includeTotalEvolveBonus ? plain + CConfigStatic::VehicleEvolution().GetCapacityBonusTotal() : plain;
}

ERegion CPlayerDataVehicleDecorator::VehicleRegion() const {
    return vehiclesManager->GetVehicleRegion(Data.Id, this);
}

// The lookup gives null for an unknown id; throwing here lets callers use the reference unchecked.
const CConfigStaticVehicleItem& CPlayerDataVehicleDecorator::StaticVehicleCfg() const {
    const CConfigStaticVehicleItem* vehicle = CConfigStatic::Vehicles().GetVehicle(Data.Id);
    if (!vehicle)
        throw std::out_of_range(fmt::format("The configuration has no vehicle {0}", Data.Id));
    return *vehicle;
}

void CPlayerDataVehicleDecorator::InitOnDispatcherIsAssigned(EDispatcher dispatcher) {
    SetAssignedDispatcher(dispatcher);
    // Only a free vehicle is moved to a trip; one waiting in `Collect` keeps that state.
    if (State == EVehicleState::Free)
        SetState(EVehicleState::InProgress);
}

void CPlayerDataVehicleDecorator::TrySetReadyToEvolve(int playerLevel) {
    if (playerLevel < CConfigStaticVehicleEvolution::MinEvolutionLevel)
        return;
    // Compares the bought capacity without the stars' bonus: with a plain maximum of 60, 60
    // unlocks and 55 does not. Once set, the unlock is kept and the capacity is not compared
    // again.
    if (!EvolveUnlocked)
        EvolveUnlocked = Data.CurrentCapacity.LocalValue == GetMaxCapacityFromStaticData(false);
    if (!EvolveUnlocked)
        return;
    // Worked out on each call, so it turns false once the last star is reached while the unlock
    // stays.
    CanBeEvolved = StarsCount() < CConfigStaticMerging::MaxStarsCount;
}

void CPlayerDataVehicleDecorator::TryIncreaseUseCount(int playerLevel) {
    if (playerLevel >= CConfigStaticVehicleReliability::VehicleReliabilityUnlockLevel())
        Data.UseCount.UpdateValue(Data.UseCount.LocalValue + 1, EPlayerDataType::Local);
}

void CPlayerDataVehicleDecorator::TryUpdateVehicleReliability(int playerLevel, bool isGoingForMaterial,
                                                              EContractType contractType, EPlayerDataType dataType) {
    if (playerLevel < CConfigStaticVehicleReliability::VehicleReliabilityUnlockLevel())
        return;
    const double loss = CConfigStaticVehicleReliability::GetReliabilityDecreaseAmountPerTrip(
        VehicleRegion(), isGoingForMaterial, contractType);
    // The loss goes in before any saving, together with the star count, unlike in
    // `GetDurabilityDecreaseAmount`, which applies the cached bonus itself.
    const double reliability =
        CConfigStatic::VehicleEvolution().GetDecreasedReliability(Data.Reliability.LocalValue, StarsCount(), loss);
    Data.Reliability.UpdateValue(reliability, dataType);
}

double CPlayerDataVehicleDecorator::GetDurabilityDecreaseAmount(ERegion vehicleRegion, bool isGoingForMaterial,
                                                                EContractType contractType) const {
    const double loss = CConfigStaticVehicleReliability::GetReliabilityDecreaseAmountPerTrip(
        vehicleRegion, isGoingForMaterial, contractType);
    // The bonus is a fraction of the loss: a loss of 0.05 with a bonus of 0.2 gives 0.05 - 0.01 =
    // 0.04.
    return OrvelEngine::CMath::Round(loss - loss * bonusDurabilityDecrease, 4);
}

void CPlayerDataVehicleDecorator::RepairVehicle() {
    // Reliability is a fraction, and 1 is a vehicle without wear.
    Data.Reliability.UpdateValue(1, EPlayerDataType::Local);
    CDataInt& repairs = vehiclesManager->Progress().GetRegionData(VehicleRegion()).VehicleRepairsCount;
    repairs.UpdateValue(repairs.LocalValue + 1, EPlayerDataType::Local);
}

void CPlayerDataVehicleDecorator::IncreaseStarCount() {
    // The count must rise before the bonuses do, because they are looked up by the new count:
    // going from 2 to 3 stars adds the bonus of star 3. Neither the maximum nor the price is
    // checked here.
    Data.StarsCount.UpdateValue(StarsCount() + 1, EPlayerDataType::Local);
    IncreaseEvolveBonuses();
}

void CPlayerDataVehicleDecorator::IncreaseEvolveBonuses() {
    const CConfigStaticVehicleEvolution& evolution = CConfigStatic::VehicleEvolution();
    bonusCapacity += evolution.GetCapacityBonus(StarsCount());
    bonusDurabilityDecrease += evolution.GetReliabilityBonus(StarsCount());
}

bool CPlayerDataVehicleDecorator::HaveAllRequirementsToEvolve() const {
    // Capped, so at the last star this asks for that star's price again; a true result alone does
    // not mean that another star can be gained, which `CanBeEvolved` tells.
    const int next = std::min(StarsCount() + 1, CConfigStaticMerging::MaxStarsCount);
    const CConfigStaticVehicleEvolution& evolution = CConfigStatic::VehicleEvolution();
    const EMaterialId item = CConfigStaticVehicleEvolutionBase::GetRequiredMaterial(StaticVehicleCfg().Type, next);
    return vehiclesManager->GetMaterialAmount(item) >= CConfigStaticVehicleEvolution::RequiredEvolveMaterialCount &&
           vehiclesManager->Currencies().HaveCurrency(
               {ECurrency::SoftCurrency, evolution.GetRequiredSoftCurrency(next)});
}

// One material that falls short is enough: needing 3 and holding 2 returns true at once.
bool CPlayerDataVehicleDecorator::HaveMissingRequirementsToRepair(bool specialItemsOnly) const {
    if (!IsBroken())
        return false;
    const SVehicleRepairPrice price = vehiclesManager->GetRepairPrice(*this);
    const CConfigStaticMaterials& materials = CConfigStatic::Materials();
    for (const SMaterialToRepair& material : price.Materials) {
        if (specialItemsOnly && !materials.IsMaterialSpecialItemType(material.Material))
            continue;
        if (vehiclesManager->GetMaterialAmount(material.Material) < material.Count)
            return true;
    }
    // Currency counts only in the full check, and a price whose currency is `None` has no currency
    // part to miss.
    return !specialItemsOnly && price.StaticCurrencyPrice.Id != ECurrency::None &&
           !vehiclesManager->Currencies().HaveCurrency(price.StaticCurrencyPrice);
}

}  // namespace Brinmoor
