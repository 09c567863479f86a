/*
 * Keeps the price, capacity gain and wear saving of each star, and adds them up over ranges of
 * stars. The constructor splits one list of rows into the three tables that the getters read. A
 * wear saving is a share, so it becomes an amount of reliability only when multiplied by a trip's
 * damage, which comes from the reliability or region config. The part needed for a star is looked
 * up in the merging config.
 */
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"

#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleReliability.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

namespace ServerData {

// The limit is the number of part tiers. Raising it also calls for new rows here, since a star
// that passes this check but has no row makes the reliability methods throw.
bool CConfigStaticVehicleEvolutionBase::IsStarIndexOk(int star) {
    return star >= 1 && star <= CConfigStaticMerging::MaxStarsCount;
}

EMaterialId CConfigStaticVehicleEvolutionBase::GetRequiredMaterial(ETransportType type, int stars) {
    for (const auto& [id, part] : CConfigStatic::Merging().Materials)
        if (part.StarsCount == stars && part.TransportType == type)
            return id;
    return EMaterialId::None;
}

int CConfigStaticVehicleEvolutionBase::GetCapacityBonusTotal() const {
    // With the rows below this is 1 + 2 + 3 + 4 + 10 = 20.
    return GetCapacityBonusRange(1, CConfigStaticMerging::MaxStarsCount);
}

int CConfigStaticVehicleEvolutionBase::GetCapacityBonusRange(int fromStar, int toStar) const {
    if (!IsStarIndexOk(fromStar) || !IsStarIndexOk(toStar))
        return 0;
    int sum = 0;
    // Both ends count: stars 2 to 4 give 2 + 3 + 4 = 9. If the start lies above the end, the sum
    // stays 0.
    for (int star = fromStar; star <= toStar; ++star)
        sum += GetCapacityBonus(star);
    return sum;
}

double CConfigStaticVehicleEvolutionBase::GetTotalReliabilityBonus(int starCount) const {
    double sum = 0;
    // The count needs no range check: 0 gives 0, and a count above 5 gives the sum of all rows,
    // 0.9.
    for (const auto& [star, bonus] : reliabilityPerTripBonus)
        if (star <= starCount)
            sum += bonus;
    return sum;
}

double CConfigStaticVehicleEvolutionBase::CalculateReliabilityDecreaseBonus(int star, double regionDamage) const {
    // Throws without a row, so the methods here check their stars before they call it.
    return reliabilityPerTripBonus.At(star) * regionDamage;
}

double CConfigStaticVehicleEvolutionBase::GetReliabilityPerTripBonus(int star, ERegion region, bool isGoingForMaterial,
                                                                     EContractType contractType) const {
    if (!IsStarIndexOk(star))
        return 0;
    const double damage =
        CConfigStaticVehicleReliability::GetReliabilityDecreaseAmountPerTrip(region, isGoingForMaterial, contractType);
    return CalculateReliabilityDecreaseBonus(star, damage);
}

double CConfigStaticVehicleEvolutionBase::GetReliabilityPerTripBonusRange(int fromStar, int toStar,
                                                                          ERegion region) const {
    if (!IsStarIndexOk(fromStar) || !IsStarIndexOk(toStar))
        return 0;
    // Takes the region's ordinary wear directly, so the fixed wear of material and VIP trips does
    // not enter.
    const double regionDamage = CConfigStatic::Regions().GetRegion(region).VehicleReliabilityDecreasePerTrip;
    double sum = 0;
    for (int star = fromStar; star <= toStar; ++star)
        sum += CalculateReliabilityDecreaseBonus(star, regionDamage);
    return sum;
}

double CConfigStaticVehicleEvolutionBase::GetDecreasedReliability(double currentReliability, int starCount,
                                                                  double decreaseAmountPerTrip) const {
    // A share above 1 would let a trip raise the reliability, hence the clamp.
    const double savedShare = CMath::Clamp01(GetTotalReliabilityBonus(starCount));
    // The full wear is taken off and the saved part given back. From 0.8 with a wear of 0.1 and
    // three stars, 0.7 + 0.3 * 0.1 gives 0.73.
    const double left = (currentReliability - decreaseAmountPerTrip) + savedShare * decreaseAmountPerTrip;
    // Reliability stops at 0 when the wear exceeds what is left.
    return CMath::Round(CMath::Max(0.0, left), 4);
}

CConfigStaticVehicleEvolution::CConfigStaticVehicleEvolution() {
    struct Star {
        int star, price;
        double wearSaved;
        int capacity;
    };
    // clang-format off
    static constexpr Star rows[] = {
        // star price  wear saved capacity
        {1,     500,   0.05,      1},
        {2,     1000,  0.1,       2},
        {3,     4000,  0.15,      3},
        {4,     15000, 0.2,       4},
        {5,     50000, 0.4,       10},
    };
    // clang-format on
    for (const Star& row : rows) {
        // Each row holds what its own star adds, not a running total, because the methods above do
        // the summing.
        AddSoftCurrencyEvolvePrice(row.star, row.price);
        AddReliabilityPerTripBonus(row.star, row.wearSaved);
        AddCapacityBonus(row.star, row.capacity);
    }
}

}  // namespace ServerData
