/// The five stars that a vehicle at its maximum capacity can gain: what each costs, the capacity that it adds, and the
/// share of a trip's wear that it saves.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"

namespace ServerData {

/// Unless said otherwise, a star outside 1 to 5 gives 0, and so does a range with such an end.
class CConfigStaticVehicleEvolutionBase {
public:
    static bool IsStarIndexOk(int star);

    int GetRequiredSoftCurrency(int stars) const { return softCurrencyUpgradePrice.ValueOr(stars); }
    /// The part that a vehicle of this one type needs to reach the star, or `None`.
    static EMaterialId GetRequiredMaterial(ETransportType type, int stars);

    int GetCapacityBonus(int star) const { return capacityBonus.ValueOr(star); }
    int GetCapacityBonusTotal() const;
    int GetCapacityBonusRange(int fromStar, int toStar) const;

    /// The share of wear that the star saves.
    double GetReliabilityBonus(int star) const { return reliabilityPerTripBonus.ValueOr(star); }
    /// The share that all stars up to this count save.
    double GetTotalReliabilityBonus(int starCount) const;
    /// The reliability that the star saves of this much damage. Throws for an unknown star.
    double CalculateReliabilityDecreaseBonus(int star, double regionDamage) const;
    double GetReliabilityPerTripBonus(int star, ERegion region, bool isGoingForMaterial,
                                      EContractType contractType) const;
    /// What these stars save on an ordinary contract trip.
    double GetReliabilityPerTripBonusRange(int fromStar, int toStar, ERegion region) const;
    /// The reliability after one trip, to four decimals.
    double GetDecreasedReliability(double currentReliability, int starCount, double decreaseAmountPerTrip) const;

protected:
    CConfigStaticVehicleEvolutionBase() = default;

    void AddSoftCurrencyEvolvePrice(int stars, int price) { softCurrencyUpgradePrice.Add(stars, price); }
    void AddReliabilityPerTripBonus(int star, double bonus) { reliabilityPerTripBonus.Add(star, bonus); }
    void AddCapacityBonus(int star, int bonus) { capacityBonus.Add(star, bonus); }

private:
    OrderedMap<int, int> softCurrencyUpgradePrice;
    OrderedMap<int, double> reliabilityPerTripBonus;
    OrderedMap<int, int> capacityBonus;
};

class CConfigStaticVehicleEvolution : public CConfigStaticVehicleEvolutionBase {
public:
    static constexpr int MinEvolutionLevel = 68;
    static constexpr int RequiredEvolveMaterialCount = 1;

    CConfigStaticVehicleEvolution();
};

}  // namespace ServerData
