/*
 * Prints figures for balancing the game design to the console, all taken from the static
 * configuration and none from a player's state. Most methods only pass a region or a limit on to a
 * check that the section itself provides. The prices for speeding up, screws and land are put
 * together here, line by line. The methods share no state and can be called in any order; the
 * first to use a CConfigStatic accessor may trigger the building of all sections.
 */
#include "serverdata/config/CGameDesignLogging.h"

#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/rewards/CConfigStaticLuckyWheel.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticScrew.h"
#include "serverdata/config/world/CConfigStaticWasteContainer.h"

namespace ServerData {

// Runs the city check alone, up to Region6; the other checks have to be called one by one.
void CGameDesignLogging::Check() {
    CheckCityPerRegion(ERegion::Region6);
}

void CGameDesignLogging::CheckCityPerRegion(ERegion upToRegion) {
    CConfigStatic::CityBuildingsLevel().CheckTotalPopulationAndPostalPackagesGivenToPlayer(upToRegion, false);
}

void CGameDesignLogging::CheckLuckyWheel() {
    constexpr int maxDailySpins = 8;
    CConfigStatic::LuckyWheel().GameDesignLog(maxDailySpins);
}

void CGameDesignLogging::CheckGlobalSpeedUp() {
    // Each label ends in a space because the price is appended to it directly. The number is the
    // wait in seconds, so 7day is 7 * 86400 = 604800.
    constexpr std::pair<const char*, int> waits[] = {
        {"10m ", 600}, {"1h ", 3600}, {"12h ", 43200}, {"24h ", 86400}, {"7day ", 604800}};
    for (const auto& [label, seconds] : waits)
        CDebug::LogConsole(label + std::to_string(CConfigStaticGame::SpeedupPriceSegmentGlobal(seconds)));
}

void CGameDesignLogging::LogScrewsHcPrice() {
    using enum ERarity;
    constexpr int count = 100;
    for (const ERarity rarity : {Legendary, Epic, Rare, Uncommon, Common}) {
        // Asks for the price of 100 screws together and divides, so that fractions of a unit price
        // show: a total of 250 gives 2.5 each. Without the cast, integer division would give 2.
        const int price = CConfigStatic::Screw().GetScrewsHcPrice(rarity, count, ERegion::Region1);
        CDebug::LogConsole(fmt::format("{} {}", rarity, CMath::Round(static_cast<double>(price) / count, 2)));
    }
}

void CGameDesignLogging::CheckWasteContainers() {
    CConfigStatic::WasteContainer().GameDesignLog();
}

void CGameDesignLogging::CheckWarehouseLevelInfo() {
    CConfigStatic::Profile().WarehouseGameDesignLog();
}

void CGameDesignLogging::GetTotalAmountsOfBoxesNeededToDropAllVehiclesUpToRegion(ERegion region) {
    CConfigStatic::Rewards().CheckVehicleDropChancesForRegion(region);
}

void CGameDesignLogging::GetTotalRewardsFromStoryContractsUpToRegion(ERegion region) {
    CConfigStatic::StoryContracts().CheckStoryContractRewards(region);
}

void CGameDesignLogging::GetTotalSpaceOccupiedByCityBuildingsUpToRegion(ERegion region, bool showListOfBuildings) {
    CConfigStatic::CityBuildingsLevel().CheckSpaceRequiredByCityBuildingsUpToRegion(region, showListOfBuildings);
}

void CGameDesignLogging::CheckSupportBuildingsByKpi() {
    CConfigStatic::CityBuildings().CheckSupportBuildingsKpi();
}

void CGameDesignLogging::CheckLandPrice() {
    constexpr int plotsShown = 50;
    // Runs over all kinds of material and all plots so far: if the first two plots need 3 and 5,
    // the totals printed are 3 and 8. A plot without a price adds nothing and the loop goes on.
    // Soft currency is not summed.
    int materialsSoFar = 0;
    for (int owned = 0; owned < plotsShown; ++owned) {
        if (const CConfigStaticLandForSalePrice* price = CConfigStatic::LandForSale().GetPrice(owned)) {
            CDebug::LogConsole(fmt::format("Cena pro level {0} Softcurrency {1}", owned, price->SoftCurrency));
            for (const SMaterial& material : price->Materials) {
                CDebug::LogConsole(fmt::format("A {0} {1}", material.Id, material.Value));
                materialsSoFar += material.Value;
            }
        } else {
            CDebug::LogConsole(fmt::format("Cena pro level {0} je null", owned));
        }
        CDebug::LogConsole(fmt::format("Celkem materialu je potreba: {0}", materialsSoFar));
        CDebug::LogConsole("------------");
    }
}

}  // namespace ServerData
