/*
 * Reads the static tables and logs three reports for balancing: the ground that buildings take,
 * the population and mail a player can reach in each region, and the support buildings ranked by
 * KPI. For the ground, the buildings allowed up to a level are gathered first, and
 * `CCityBuildingsSpace` then looks up their sizes and adds up the cells. For the population, one
 * `CPopulationReport` is carried from region to region, because each region's level range starts
 * where the previous one ended. Its estimates climb a building's levels as far as the requirements
 * allow, or use the KPI for support buildings, the same figure that the ranking sorts by.
 */
#include "serverdata/config/city/CityDesignChecks.h"

#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/CGameDesignLogging.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/city/CConfigStaticDailyBuildings.h"
#include "serverdata/config/production/CGameDesignKpi.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <algorithm>

namespace ServerData {

namespace {

using Building = CConfigStaticCityBuildingItem;

/// A rough guess at the population that a support building adds for each point of its KPI, and at that to its mail.
constexpr float kpiBoostMultiplier = 6.8f;
// Mail is taken as a tenth of the estimated population boost: a KPI of 10 gives 68 population and,
// rounded, 7 mail.
constexpr float kpiMailBoostDivider = 10;

const Building& GetBuilding(ECityBuildingId id) {
    return CConfigStatic::CityBuildings().RequireBuilding(id);
}

/// Whether a player of this level can meet the level's conditions. Prices and materials count as within reach.
bool IsReachable(const Building& building, int level, int playerLevel) {
    const CConfigStaticCityBuildingUpgradeItem* upgrade = building.GetUpgradeConfigForLevel(level);
    // Past the last level there is no config. This is what ends the loop in `EstimateYield` for a
    // building whose requirements are all met.
    if (!upgrade)
        return false;
    const auto isLevelMet = [&](const auto* needed) { return needed->RequiredValue <= playerLevel; };
    // Follows the chain through other buildings: level 3 of the building office needs headquarters
    // level 3, which needs player level 50. It tests just the named level of the other building,
    // which is enough while requirements rise with the level. The recursion ends only as long as
    // no building requires itself, directly or in a circle.
    const auto isBuildingMet = [&](const auto* needed) {
        return IsReachable(GetBuilding(needed->RequiredBuilding), needed->RequiredValue, playerLevel);
    };
    // Both checks are true for an empty list, so a level without such requirements, like level 1
    // of the service buildings, is within reach for everyone.
    return std::ranges::all_of(upgrade->RequirmentCurrency.levels, isLevelMet) &&
           std::ranges::all_of(upgrade->RequirmentCurrency.buildings, isBuildingMet);
}

// Both members default to zero, so assigning `{}` resets a running total.
struct SYield {
    int population = 0;
    int mail = 0;

    void operator+=(SYield other) {
        population += other.population;
        mail += other.mail;
    }
};

/// What `count` such buildings give at the best level within reach. A support building counts once, however many.
SYield EstimateYield(const Building& building, int count, int playerLevel) {
    if (building.Type == ECityBuildingType::Support) {
        // The KPI is worked out for the building's last level, so neither `playerLevel` nor
        // `count` plays a part in this branch.
        const float boost = CConfigStaticCityBuildings::GetKpiForSupportBuilding(building).Kpi * kpiBoostMultiplier;
        return {CMath::RoundToInt(boost), CMath::RoundToInt(boost / kpiMailBoostDivider)};
    }
    // Climbs until the first level that is out of reach and stays at 0 if even level 1 is. For the
    // headquarters and player level 60, levels 2 and 3 pass (15 and 50) and level 4 fails (100),
    // so the population is 100 + 100 + 200 = 400.
    int level = 0;
    while (IsReachable(building, level + 1, playerLevel))
        ++level;
    return {count * building.GetTotalOnLevel(EBuildingReward::Population, level),
            count * building.GetTotalOnLevel(EBuildingReward::PostalPackage, level)};
}

bool IsEconomyOrSupport(const Building& building) {
    return building.Type == ECityBuildingType::Economy || building.Type == ECityBuildingType::Support;
}

class CDesignLogBuildingsPerRegion {
public:
    // The first building of a type creates its entry with a count of 0, so types need no
    // registration.
    void AddBuilding(ECityBuildingType buildingType, int buildingsCount) {
        BuildingsPerType[buildingType] += buildingsCount;
    }

    void DoOutput() const {
        for (const auto& [type, count] : BuildingsPerType)
            CDebug::LogError(fmt::format("Buildings of type [{0}]\tcount: {1}", type, count), {}, {}, false);
        CDebug::LogError(" ", {}, {}, false);
    }

    /// The types stay, so that later regions list them too.
    void ClearData() {
        for (auto& [type, count] : BuildingsPerType)
            count = 0;
    }

private:
    OrderedMap<ECityBuildingType, int> BuildingsPerType;
};

/// The population report, which takes one region's levels after another.
class CPopulationReport {
public:
    // Has to come before the region's buildings are added. `fromLevel` must be taken from the old
    // `maxLevel` before that is overwritten: if two regions end at levels 10 and 20, their ranges
    // are 0 to 10 and 11 to 20. The totals are cleared as well, so they describe one region and
    // are not carried over.
    void BeginRegion(ERegion region) {
        fromLevel = maxLevel + 1;
        maxLevel = CConfigStatic::Regions().GetCurrentMaxLevelForRegion(region);
        all = withoutHardCurrency = {};
        perType.ClearData();
    }

    void AddAllowance(const Building& building, int level, int count) {
        // The marker for buildings given from the start is no level in a range, so it is tested
        // first, and such entries count in each region. Premium economy and support buildings are
        // left out of them, while the city hall, premium but of another type, is kept. Other
        // entries count in the one region whose range holds their level.
        const bool counts = level == CConfigStaticCityBuildingsLevel::fromTheStart
                                ? !(building.IsPremium && IsEconomyOrSupport(building))
                                : fromLevel <= level && level <= maxLevel;
        if (!counts)
            return;
        perType.AddBuilding(building.Type, count);
        // Uses the region's last level, not the level that unlocks the building, because the
        // report asks for the most a player can have by the end of the region.
        const SYield yield = EstimateYield(building, count, maxLevel);
        all += yield;
        if (building.Price.HardCurrency == 0)
            withoutHardCurrency += yield;
    }

    // Adds the offers that open within the current region's levels. They go into the full total
    // alone and never into the one without hard currency.
    void AddDailyBuildings() {
        for (const auto* offer : CConfigStatic::DailyBuildings().GetBuildingsByLevelRange(fromLevel, maxLevel)) {
            const Building& building = GetBuilding(offer->BuildingId);
            perType.AddBuilding(building.Type, offer->MaxCountThatPlayerCanOwn);
            // Other types are still counted per type above but add no yield; the log line points
            // out the unexpected offer.
            if (IsEconomyOrSupport(building))
                all += EstimateYield(building, offer->MaxCountThatPlayerCanOwn, maxLevel);
            else
                CDebug::LogConsole(
                    fmt::format("Type of daily building is not economy or support. Type:{0}", building.Type));
        }
    }

    void Print(ERegion region) const {
        CDebug::LogConsole(fmt::format("====== {0} ======", region));
        CDebug::LogConsole(
            fmt::format("Max possible population without buildings for Hc:\n{0}", withoutHardCurrency.population));
        CDebug::LogConsole(fmt::format("Max possible population:\n{0}", all.population));
        CDebug::LogConsole(
            fmt::format("Rough estimation of mail per day without buildings for Hc:\n{0}", withoutHardCurrency.mail));
        CDebug::LogConsole(fmt::format("Rough estimation of mail per day:\n{0}\n", all.mail));
        perType.DoOutput();
    }

private:
    int fromLevel = 0;
    // Starts at -1 so that the first region's range begins at level 0.
    int maxLevel = -1;
    SYield all;
    SYield withoutHardCurrency;
    CDesignLogBuildingsPerRegion perType;
};

}  // namespace

const Building& CCityBuildingsTotalUpToLevel::StaticCfgCityBuilding() const {
    return GetBuilding(Building);
}

// Null means that the count does not come from a daily offer. `CalculateTotalSpace` relies on this
// to tell the two kinds apart.
const CConfigStaticDailyBuilding* CCityBuildingsTotalUpToLevel::StaticCfgDailyBuilding() const {
    const bool isDaily = PremiumBuildingType == EPremiumBuildingType::DailyDeal;
    return isDaily ? CConfigStatic::DailyBuildings().GetBuilding(Building) : nullptr;
}

std::string CCityBuildingsTotalUpToLevel::ToString() const {
    return fmt::format("{0}({1}x{2}), Count:{3}, SizeTotal:{4}", Building, BuildingSize.x, BuildingSize.y,
                       BuildingCount, Space());
}

void CCityBuildingsSpace::StartOutput() const {
    CDebug::LogConsole("======================Space occupied by all city buildings======================");
    CDebug::LogConsole(fmt::format("Highest unlocked region: {0}", validBuildings.UpToRegion));
}

// Not const, because the calculation stores the building sizes in the list.
// `DoOutputListOfBuildings` shows sizes of 0x0 if it runs before this.
void CCityBuildingsSpace::DoOutput(bool includePremium, int maxRegionLevel) {
    const STotalSpace space = CalculateTotalSpace(includePremium, maxRegionLevel);
    // Without any daily building the figure would merely repeat the one for ordinary buildings, so
    // the line is dropped.
    if (includePremium && !space.hasAnyPremiumBuildings)
        return;
    CDebug::LogConsole(
        fmt::format("Total space of all buildings{0}: {1}", includePremium ? "(including Premium)" : "", space.cells));
}

void CCityBuildingsSpace::DoOutputListOfBuildings() const {
    CDebug::LogConsole("\n*** Set of buildings");
    for (const CCityBuildingsTotalUpToLevel& total : validBuildings.ValidBuildings) {
        const bool isPremium = total.PremiumBuildingType != EPremiumBuildingType::None;
        CDebug::LogConsole(fmt::format("* {0}{1}", total.ToString(), isPremium ? " (Premium)" : ""));
    }
}

void CCityBuildingsSpace::EndOutput() const {
    CDebug::LogConsole(std::string(80, '='));
}

CCityBuildingsSpace::STotalSpace CCityBuildingsSpace::CalculateTotalSpace(bool includePremium, int maxRegionLevel) {
    STotalSpace space;
    for (CCityBuildingsTotalUpToLevel& total : validBuildings.ValidBuildings) {
        if (const CConfigStaticDailyBuilding* offer = total.StaticCfgDailyBuilding()) {
            // A skipped entry keeps the size it had, which is zero at first. The level test
            // matters when the caller passes a lower level than the list was gathered for.
            if (!includePremium || maxRegionLevel < offer->MinPlayerLevel)
                continue;
            space.hasAnyPremiumBuildings = true;
        }
        // Must come before `Space()`, which multiplies by this size. Two buildings of 5x3 then add
        // 30 cells.
        total.BuildingSize = total.StaticCfgCityBuilding().Size;
        space.cells += total.Space();
    }
    return space;
}

std::vector<CCityBuildingsTotalUpToLevel>
CConfigStaticCityBuildingsLevel::GetAllBuildingsUpToLevel(int maxRegionLevel) const {
    std::vector<CCityBuildingsTotalUpToLevel> totals;
    for (const auto& [id, entries] : buildingsLevelDb) {
        // Vehicle buildings have a size of 0x0 and would only clutter the list. Buildings that
        // unlock after the given level are passed over too.
        if (std::ranges::count(CConfigStaticCityBuildings::VehicleBuildings, id) > 0 ||
            maxRegionLevel < entries.UnlockLevel)
            continue;
        const CConfigStaticDailyBuilding* offer = CConfigStatic::DailyBuildings().GetBuilding(id);
        // A building with a daily offer gets the offer's maximum in place of the count by level,
        // and it is left out entirely until the offer's minimum level is reached. The size stays
        // empty here and is filled in by `CalculateTotalSpace`.
        if (!offer)
            totals.push_back({id, EPremiumBuildingType::None, GetBuildingCountOnLevel(id, maxRegionLevel), {}});
        else if (maxRegionLevel >= offer->MinPlayerLevel)
            totals.push_back({id, EPremiumBuildingType::DailyDeal, offer->MaxCountThatPlayerCanOwn, {}});
    }
    return totals;
}

void CConfigStaticCityBuildingsLevel::CheckSpaceRequiredByCityBuildingsUpToRegion(ERegion region,
                                                                                  bool showListOfBuildings) const {
    const int maxRegionLevel = CConfigStatic::Regions().GetCurrentMaxLevelForRegion(region);
    CCityBuildingsSpace space(region, GetAllBuildingsUpToLevel(maxRegionLevel));
    space.StartOutput();
    // The pass with premium buildings comes second and covers the whole list, so the sizes of
    // daily buildings are known when the list is printed.
    space.DoOutput(false, maxRegionLevel);
    space.DoOutput(true, maxRegionLevel);
    if (showListOfBuildings)
        space.DoOutputListOfBuildings();
    space.EndOutput();
}

void CConfigStaticCityBuildingsLevel::CheckTotalPopulationAndPostalPackagesGivenToPlayer(
    ERegion upToRegion, bool includeDailyBuildings) const {
    // Returns before any work is done, as the report has no result besides its log output.
    if (!CGameDesignLogging::IsEnable())
        return;
    // Lives outside the loop because each region's range starts from the maximum level of the one
    // before.
    CPopulationReport report;
    for (ERegion region = ERegion::Region1; region != ERegion::None;
         region = CConfigStatic::Regions().GetNextRegion(region)) {
        report.BeginRegion(region);
        for (const auto& [id, entries] : buildingsLevelDb) {
            for (const CConfigStaticCityBuildingsLevelItem& entry : entries.Levels)
                report.AddAllowance(GetBuilding(id), entry.Level, entry.BuildingCount);
        }
        if (includeDailyBuildings)
            report.AddDailyBuildings();
        report.Print(region);
        // Checked after printing, so `upToRegion` itself is included. `ERegion::None` never
        // matches here, and the walk then goes on until there is no next region.
        if (region == upToRegion)
            break;
    }
}

CConfigStaticCityBuildings::SSupportBuildingData
CConfigStaticCityBuildings::GetKpiForSupportBuilding(const Building& supportBuildingCfg) {
    const int lastLevel = supportBuildingCfg.MaxLevel();
    const int percent = supportBuildingCfg.GetTotalOnLevel(EBuildingReward::BoostPopulation, lastLevel);
    const int range = supportBuildingCfg.GetTotalOnLevel(EBuildingReward::BoostAreaRange, lastLevel);
    const SInt2 size = supportBuildingCfg.Size;
    // The area widened by the range on all four sides, less the building's own ground. For a 3x3
    // building with a range of 4 that is 11 * 11 - 9 = 112 fields.
    const int fields = (size.x + 2 * range) * (size.y + 2 * range) - size.x * size.y;
    // Turns percent into a fraction, 25 into 0.25. The cast comes before the division, which in
    // whole numbers would give 0 for anything below 100.
    const float bonus = static_cast<float>(percent) / 100;
    return {.Id = supportBuildingCfg.Id,
            .Kpi = CGameDesignKpi::GetKpiSupportBuilding(fields, bonus),
            .BuildingSize = size,
            .BoostBonus = bonus,
            .BoostArea = range,
            .BoostedFields = fields};
}

void CConfigStaticCityBuildings::CheckSupportBuildingsKpi() const {
    std::vector<SSupportBuildingData> ranking;
    for (const Building* building : GetAllBuildings()) {
        if (building->Type == ECityBuildingType::Support)
            ranking.push_back(GetKpiForSupportBuilding(*building));
    }
    // Sorts from the weakest to the strongest, so the best building is at the end of the log.
    // Equal KPIs keep the order of `GetAllBuildings`.
    std::ranges::stable_sort(ranking, {}, &SSupportBuildingData::Kpi);
    DoFinalOutput(ranking);
}

void CConfigStaticCityBuildings::DoFinalOutput(std::span<const SSupportBuildingData> supportBuildingsByKpi) {
    CDebug::LogConsole("==========Support Buildings By KPI==========");
    for (const SSupportBuildingData& data : supportBuildingsByKpi) {
        // Rounding is for display alone; the order was settled with the full values. The bonus is
        // turned back into percent and rounded, since a float such as 0.29 times 100 need not be
        // exactly 29.
        CDebug::LogConsole(fmt::format("KPI: {0}: {1} -- ", data.Id, CMath::Round(data.Kpi, 2)) +
                           fmt::format("Size({0}x{1}), ", data.BuildingSize.x, data.BuildingSize.y) +
                           fmt::format("Bonus({0}%), ", CMath::RoundToInt(data.BoostBonus * 100)) +
                           fmt::format("BoostArea({0}x{1}), ", data.BoostArea, data.BoostArea) +
                           fmt::format("BoostedFields({0})", data.BoostedFields));
    }
    CDebug::LogConsole(std::string(44, '='));
}

}  // namespace ServerData
