/// The income of the city hall.
#pragma once

#include "serverdata/config/ids/Leagues.h"

namespace ServerData {

class CConfigStaticCityHallBase {
public:
    /// The soft currency of a full day. The tax rate and every bonus are percentages of the population.
    int ComputeCityHallReward(int taxRate, int population, int level, int vehicleCount, bool transportPass,
                              double pollution, ELeague playerLeague) const;
    /// The league's share of the taxes, in percent to one decimal; 0 without a league.
    static float LeaguePercent(ELeague league);
};

class CConfigStaticCityHall : public CConfigStaticCityHallBase {
public:
    static constexpr double BonusPerRegion = 3;
    static constexpr double BonusPerVehicle = 0.2;
    static constexpr double BonusPerActiveTransportPass = 20;
    static constexpr int DailyIncomeTime = 86400;
};

}  // namespace ServerData
