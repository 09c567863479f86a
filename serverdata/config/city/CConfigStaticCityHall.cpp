/*
 * Adds up a day's income from separate percentages of the population and takes off a share for
 * pollution, with league and region data read from their own config sections.
 */
#include "serverdata/config/city/CConfigStaticCityHall.h"

#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <algorithm>

namespace ServerData {

// Turns the league's fraction into a percentage, so a bonus of 0.05 gives 5. A league without data
// counts as 0.
float CConfigStaticCityHallBase::LeaguePercent(ELeague league) {
    const CLeagueData* data = league == ELeague::None ? nullptr : CConfigStatic::Leagues().GetLeague(league);
    return data ? CMath::Round(data->Reward.TaxRateBonus * 100, 1) : 0;
}

int CConfigStaticCityHallBase::ComputeCityHallReward(int taxRate, int population, int level, int vehicleCount,
                                                     bool transportPass, double pollution, ELeague playerLeague) const {
    using Hall = CConfigStaticCityHall;
    // Each part is floored by itself, so the sum can fall below a single combined share. With a
    // population of 150, 5% gives 7 and 3% gives 4, together 11, though 8% would be 12.
    const auto share = [&](double percent) { return CMath::FloorToInt(population / 100.0 * percent); };
    // Rounding to one decimal first keeps floating-point noise in the products from tipping the
    // floor.
    const auto roundedShare = [&](double percent) { return share(CMath::Round(percent, 1)); };

    const int tax = share(taxRate);
    const int pass = roundedShare(transportPass ? Hall::BonusPerActiveTransportPass : 0);
    const int regions = roundedShare(CConfigStatic::Regions().GetAvailableRegionCount(level) * Hall::BonusPerRegion);
    const int vehicles = roundedShare(vehicleCount * Hall::BonusPerVehicle);
    // Already rounded by `LeaguePercent`.
    const int league = share(LeaguePercent(playerLeague));
    // Negative pollution is raised to 0, or it would turn into a bonus.
    const int penalty = roundedShare(std::max(0.0, pollution));
    return tax + pass + regions + vehicles + league - penalty;
}

}  // namespace ServerData
