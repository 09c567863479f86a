/*
 * Computes the panel's numbers, texts and states from the owned vehicle's data and the static
 * configs, in static functions that keep nothing between calls. A null `owned` means that the
 * player does not have the vehicle, and each function that takes it has an answer for that case.
 * Stars are counted from 1 to MaxStars, while the indexes of StarPulses and BurstStarIndex start
 * at 0.
 */
#include "game/vehicles/ui/evolution/CVehicleEvolutionPreview.h"

#include "engine/base/CMath.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/base/Format.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleReliability.h"

#include <algorithm>

namespace Brinmoor {

using ServerData::CConfigStatic;
using ServerData::EVehicleId;

// Vehicles with 4 and with 5 stars both give 5, so the result alone does not tell whether a star
// is left to earn. Capacity and DamagePerRide therefore check StarsCount themselves.
int CVehicleEvolutionPreview::NextStar(const CPlayerDataVehicleDecorator* owned) {
    return owned ? std::min(owned->StarsCount() + 1, MaxStars) : 0;
}

std::optional<int> CVehicleEvolutionPreview::ResolveStar(int overrideStars, const CPlayerDataVehicleDecorator* owned) {
    // This test has to come before the range check, which would refuse -1 as a negative number.
    // For a vehicle not owned the answer is then 0, from NextStar.
    if (overrideStars == -1)
        return NextStar(owned);
    if (overrideStars < 0 || overrideStars > MaxStars)
        return std::nullopt;
    return overrideStars;
}

bool CVehicleEvolutionPreview::IsLocked(const CPlayerDataVehicleDecorator* owned) {
    return !owned || !owned->EvolveUnlocked;
}

// For a vehicle not owned, `toStar` has no effect. An owned one with 2 stars and `toStar` 4 gets
// the bonus of stars 3 to 4, and while its evolution is locked its value is the configured maximum
// instead of its current capacity.
SEvolutionRowValues CVehicleEvolutionPreview::Capacity(EVehicleId id, const CPlayerDataVehicleDecorator* owned,
                                                       int toStar) {
    const auto& evolution = CConfigStatic::VehicleEvolution();
    const int configuredMax = CConfigStatic::Vehicles().GetMaxCapacity(id);
    if (!owned)
        return {double(configuredMax), double(evolution.GetCapacityBonus(1))};
    const int value = owned->EvolveUnlocked ? owned->GetCurrentCapacity() : configuredMax;
    // At five stars NextStar still returns 5, so without this check the range would ask for the
    // fifth star's bonus again.
    const int bonus = owned->StarsCount() >= MaxStars ? 0 : evolution.GetCapacityBonusRange(NextStar(owned), toStar);
    return {double(value), double(bonus)};
}

// The configs give fractions and the row shows percent, so both numbers are multiplied by 100: a
// loss of 0.015 becomes 1.5. The bonus is a saving, so its sign is turned: 0.0025 becomes -0.25.
SEvolutionRowValues CVehicleEvolutionPreview::DamagePerRide(const CPlayerDataVehiclesManager& vehicles, EVehicleId id,
                                                            const CPlayerDataVehicleDecorator* owned, int toStar) {
    const auto& evolution = CConfigStatic::VehicleEvolution();
    const ServerData::EContractType noContract = ServerData::EContractType::None;
    if (!owned) {
        const ServerData::ERegion region = vehicles.GetVehicleRegion(id);
        return {ServerData::CConfigStaticVehicleReliability::GetReliabilityDecreaseAmountPerTrip(region, false,
                                                                                                 noContract) *
                    100,
                -evolution.GetReliabilityPerTripBonus(1, region, false, noContract) * 100};
    }
    const ServerData::ERegion region = owned->VehicleRegion();
    const double value = owned->GetDurabilityDecreaseAmount(region, false, noContract) * 100;
    const double bonus = owned->StarsCount() >= MaxStars
                             ? 0
                             : evolution.GetReliabilityPerTripBonusRange(NextStar(owned), toStar, region) * 100;
    return {value, -bonus};
}

// Zero and negative bonuses both give an empty text.
std::string CVehicleEvolutionPreview::FormatCapacityBonus(int bonus) {
    return bonus > 0 ? Platform::FormatNumber(bonus, "+##;-##") : std::string();
}

std::string CVehicleEvolutionPreview::FormatPercent(double value) {
    // Rounds by way of whole hundredths: 1.236 becomes 123.6, then 124, then 1.24.
    return Platform::Format("{0}%", std::round(value * 100) / 100);
}

std::string CVehicleEvolutionPreview::FormatPercentBonus(double bonus) {
    return OrvelEngine::CMath::Approx0(bonus) ? std::string() : Platform::Format("{0:+0.##;-0.##}%", bonus);
}

// The order of the checks decides which state wins. A broken vehicle previewed at a later star is
// Deactivated, not PendingRepair, and the resources are looked at last. With 2 stars, previewing
// star 3 passes the second check and star 4 does not.
EEvolutionButtonState CVehicleEvolutionPreview::ButtonState(const CPlayerDataVehiclesManager& vehicles,
                                                            const CPlayerDataVehicleDecorator* owned, int currentStar) {
    if (!owned || !owned->CanBeEvolved || owned->HasMaxCapacityEvolved())
        return EEvolutionButtonState::Hidden;
    if (!owned->EvolveUnlocked || owned->StarsCount() + 1 != currentStar)
        return EEvolutionButtonState::Deactivated;
    if (owned->IsBroken())
        return EEvolutionButtonState::PendingRepair;
    return vehicles.HaveResourcesToEvolve(*owned, currentStar) ? EEvolutionButtonState::ReadyToEvolve
                                                               : EEvolutionButtonState::NotReady;
}

SEvolutionArrows CVehicleEvolutionPreview::Arrows(const CPlayerDataVehicleDecorator* owned, bool locked,
                                                  int currentStar) {
    // Unlike NextStar this is not capped. With 2 stars, next is 3: star 3 shows the right arrow,
    // star 4 both, star 5 the left one. With 5 stars, next is 6, so star 5 shows neither.
    const int next = owned ? owned->StarsCount() + 1 : 1;
    return {.left = !locked && next < currentStar, .right = !locked && currentStar < MaxStars};
}

bool CVehicleEvolutionPreview::StarPulses(const CPlayerDataVehicleDecorator* owned, int activeStars, int index) {
    // The index starts at 0, so with 2 stars earned index 2 is the third star, the next to earn.
    return index == activeStars && owned && owned->CanBeEvolved && activeStars == owned->StarsCount();
}

int CVehicleEvolutionPreview::BurstStarIndex(int currentStar, bool fullyEvolved) {
    // After the third star is earned, `currentStar` is 4 and the burst plays at index 2, the third
    // star. When fully evolved there is no further star to move on to, so 5 gives index 4, the
    // fifth.
    return fullyEvolved ? currentStar - 1 : currentStar - 2;
}

}  // namespace Brinmoor
