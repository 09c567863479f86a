/*
 * Answers questions about the map's regions from one ordered table, which the constructor fills.
 * Region numbers run from 1 without a gap, so a lookup by region turns the number straight into a
 * vector index. A lookup by player level is a binary search over the opening levels, which
 * therefore must rise from row to row. AddRegion enforces the order of the numbers; the order of
 * the levels is up to whoever edits the rows. Lists handed out as spans point into the table and
 * last no longer than it does.
 */
#include "serverdata/config/world/CConfigStaticRegions.h"

#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/world/CConfigStaticContinent.h"

#include <algorithm>
#include <stdexcept>

namespace ServerData {

/// For so many levels after it opens, a region counts as new to the player.
constexpr int freshLevels = 4;

const CConfigStaticRegionItem& CConfigStaticRegionBase::GetRegion(ERegion region) const {
    if (const CConfigStaticRegionItem* row = Find(region))
        return *row;
    throw std::out_of_range(fmt::format("The region table has no row for {}", region));
}

CConfigStaticRegionBase::Rows CConfigStaticRegionBase::GetRegionUpToRegion(ERegion region) const {
    // GetRegionIndex gives the region's number, not a zero-based position, so it doubles as the
    // count of rows to take: Region3 gives 3, hence Region1 to Region3. The -1 of a region without
    // a row is raised to 0, since `first` must not get a negative count.
    return GetAllRegions().first(std::max(0, GetRegionIndex(region)));
}

CConfigStaticRegionBase::Rows
CConfigStaticRegionBase::GetPlayerHighestAvailableRegions(ERegion highestUnlockedRegion) const {
    return Find(highestUnlockedRegion) ? GetRegionUpToRegion(highestUnlockedRegion) : GetAllRegions();
}

ERegion CConfigStaticRegionBase::GetPlayerHighestAvailableRegion(int playerLevel) const {
    const Rows open = GetOpenRows(playerLevel);
    return open.empty() ? ERegion::None : open.back().Region;
}

ERegion CConfigStaticRegionBase::GetMaxRegion(int level) const {
    return std::max(ERegion::Region1, GetPlayerHighestAvailableRegion(level));
}

std::vector<ERegion> CConfigStaticRegionBase::GetPlayerAvailableRegions(int playerLevel) const {
    std::vector<ERegion> open;
    for (const CConfigStaticRegionItem& row : GetOpenRows(playerLevel))
        open.push_back(row.Region);
    return open;
}

std::vector<ERegion> CConfigStaticRegionBase::GetPlayerAvailableRegions(int playerLevel, EContinent continentId) const {
    std::vector<ERegion> open = GetPlayerAvailableRegions(playerLevel);
    // The continent is no column of the table but is asked of CConfigStaticContinent. The filter
    // keeps the order of the regions.
    std::erase_if(open, [&](ERegion region) { return CConfigStaticContinent::GetContinent(region) != continentId; });
    return open;
}

int CConfigStaticRegionBase::GetAvailableRegionCount(int playerLevel) const {
    return static_cast<int>(GetOpenRows(playerLevel).size());
}

bool CConfigStaticRegionBase::IsPlayerLevelRegionOpenLevel(int playerLevel) const {
    const Rows open = GetOpenRows(playerLevel);
    // The last open row is enough, as it has the highest opening level that is not above the
    // player's. At level 50 that is Region3, opened at 50, so the answer is true; at 51 it is
    // still Region3, and the answer is false.
    return !open.empty() && open.back().RequiredPlayerLevel == playerLevel;
}

ERegion CConfigStaticRegionBase::GetNextRegion(ERegion region) const {
    return GetNeighbour(region, 1);
}

ERegion CConfigStaticRegionBase::GetPreviousRegion(ERegion region) const {
    return GetNeighbour(region, -1);
}

// One less than the level that opens the next region, so Region1 lasts until 15 - 1 = 14. A result
// of 0 is no level but means that no next region sets a bound.
int CConfigStaticRegionBase::GetCurrentMaxLevelForRegion(ERegion region) const {
    const CConfigStaticRegionItem* next = Find(GetNextRegion(region));
    return next ? next->RequiredPlayerLevel - 1 : 0;
}

int CConfigStaticRegionBase::GetLevelsInRegion(ERegion region) const {
    const CConfigStaticRegionItem* next = Find(GetNextRegion(region));
    // Region2 spans 50 - 15 = 35 levels. GetRegion does not throw here, because a next region is
    // found only for a region that has a row itself.
    return next ? next->RequiredPlayerLevel - GetRegion(region).RequiredPlayerLevel : 0;
}

// Region2 opens at 15, so it is fresh up to level 18 and no longer at 19. Only the upper end is
// tested: a level below the opening one gives true as well. Throws, through GetRegion, for a
// region without a row.
bool CConfigStaticRegionBase::IsRegionFresh(ERegion region, int playerLevel) const {
    return playerLevel < GetRegion(region).RequiredPlayerLevel + freshLevels;
}

int CConfigStaticRegionBase::GetRegionIndex(ERegion regionId) const {
    return Find(regionId) ? static_cast<int>(regionId) : -1;
}

// A region without a row has the index -1 and so ranks below those that have one; two such regions
// compare as equal.
bool CConfigStaticRegionBase::IsRegionBigger(ERegion tested, ERegion against) const {
    return GetRegionIndex(tested) > GetRegionIndex(against);
}

bool CConfigStaticRegionBase::IsRegionBiggerOrEqual(ERegion tested, ERegion against) const {
    return GetRegionIndex(tested) >= GetRegionIndex(against);
}

bool CConfigStaticRegionBase::IsRegionOpen(ERegion highest, ERegion region) const {
    // The comparison alone would not do: for two regions without a row, -1 >= -1 holds. If only
    // `highest` has no row, the comparison fails by itself.
    return Find(region) != nullptr && IsRegionBiggerOrEqual(highest, region);
}

float CConfigStaticRegionBase::GetRegionSoftCurrencySpendModificator(ERegion region) const {
    return GetModificator(region, &CConfigStaticRegionItem::SpendSoftCurrencyModificator);
}

float CConfigStaticRegionBase::GetRegionSoftCurrencyIncomeModificator(ERegion region) const {
    return GetModificator(region, &CConfigStaticRegionItem::IncomeSoftCurrencyModificator);
}

float CConfigStaticRegionBase::GetRegionMaterialIncomeMod(ERegion region) const {
    return GetModificator(region, &CConfigStaticRegionItem::IncomeMaterialAmountModificator);
}

float CConfigStaticRegionBase::GetScrewsIncomeMod(ERegion region, bool useTopScrewsModificator) const {
    return GetModificator(region, useTopScrewsModificator ? &CConfigStaticRegionItem::RewardTopScrewsModificator
                                                          : &CConfigStaticRegionItem::RewardScrewsModificator);
}

SCurrency CConfigStaticRegionBase::GetModifiedCurrency(SCurrency currency, ERegion region,
                                                       bool useTopScrewsModificator) const {
    const auto scaled = [&](float factor) {
        // Rounded down: at the plain screw factor of Region2, 25 CommonScrew give 25 * 1.5 = 37.5,
        // paid as 37.
        return SCurrency{currency.Id, CMath::FloorToInt(static_cast<float>(currency.Value) * factor)};
    };
    if (currency.Id == ECurrency::SoftCurrency)
        return scaled(GetRegionSoftCurrencyIncomeModificator(region));
    // Screws are recognised as a range of enumerators, so their kinds must stay together in
    // ECurrency, with CommonScrew first and LegendaryScrew last.
    if (currency.Id >= ECurrency::CommonScrew && currency.Id <= ECurrency::LegendaryScrew)
        return scaled(GetScrewsIncomeMod(region, useTopScrewsModificator));
    return currency;
}

// Keeps the arithmetic of Find valid. An empty table accepts only number 1, then 2, and so on; a
// repeated or skipped number throws before anything is stored.
void CConfigStaticRegionBase::AddRegion(const CConfigStaticRegionItem& row) {
    if (static_cast<int>(row.Region) != GetRegionCount() + 1)
        throw std::invalid_argument(fmt::format("{} is out of order in the region table", row.Region));
    regions.push_back(row);
}

// The row of region n lies at index n - 1. The bounds test makes any other number cast to ERegion
// give nullptr. The pointer leads into the vector, so adding a region may invalidate it.
const CConfigStaticRegionItem* CConfigStaticRegionBase::Find(ERegion region) const {
    const int number = static_cast<int>(region);
    return number >= 1 && number <= GetRegionCount() ? &regions[number - 1] : nullptr;
}

CConfigStaticRegionBase::Rows CConfigStaticRegionBase::GetOpenRows(int playerLevel) const {
    // The search ends at the first row whose level is above the player's, so a region opens on its
    // very level: 50 gives three rows, 49 gives two, and a level below 0 gives none.
    return {regions.begin(),
            std::ranges::upper_bound(regions, playerLevel, {}, &CConfigStaticRegionItem::RequiredPlayerLevel)};
}

ERegion CConfigStaticRegionBase::GetNeighbour(ERegion region, int step) const {
    const int number = GetRegionIndex(region);
    // A region without a row has the number -1 and stops here. So do Region8 and Region9 in the
    // table of nine, as 8 + 1 >= 9. Region1 passes, but a step of -1 leads it to number 0, where
    // Find has no row.
    if (number < 0 || number + 1 >= GetRegionCount())
        return ERegion::None;
    const CConfigStaticRegionItem* neighbour = Find(static_cast<ERegion>(number + step));
    return neighbour ? neighbour->Region : ERegion::None;
}

// The member pointer selects the column, so that the factors share one lookup and one fallback.
// The fallback of 1 leaves an amount as it was.
float CConfigStaticRegionBase::GetModificator(ERegion region, float CConfigStaticRegionItem::* column) const {
    if (const CConfigStaticRegionItem* row = Find(region))
        return row->*column;
    CDebug::LogError(fmt::format("Region {0} neni dafinovany", region));
    return 1;
}

// Keep the rows sorted by number and by level alike. A bare `None` in them is a contract position,
// not a region, because `using enum` brings in the names of EContractPosition.
CConfigStaticRegions::CConfigStaticRegions() {
    using enum EContractPosition;
    using R = ERegion;

    // clang-format off
    static constexpr CConfigStaticRegionItem rows[] = {
        //                                                                            soft currency         screws                    amounts of
        // region    opening contract                 origin contract          level  income spend  upgrade upgrade reward top  wear  goods items
        {R::Region1, Region1_Road,                    Region1_PlayerCity,      0,     1,     0.75f, 0.8f,   0.8f,   1,    1,    0.05, 1,    1},
        {R::Region2, Region2_CrudeOilFieldPosition,   Region2_NPCCityPosition, 15,    1.5f,  1.8f,  2.5f,   3,      1.5f, 2,    0.06, 1.2f, 1.5f},
        {R::Region3, Region3_LimestoneQuarryPosition, Region3_NpcCityPosition, 50,    2,     3,     5.5f,   8,      2.5f, 2.5f, 0.07, 1.4f, 2},
        {R::Region4, Region4_BauxiteQuarryPosition,   Region4_PlayerCity,      100,   2.5f,  4.5f,  7,      16,     4,    4,    0.08, 1.6f, 3.5f},
        {R::Region5, Region5_QuartzQuarryPosition,    Region5_NpcCityPosition, 200,   3,     6,     12,     20,     5,    5,    0.08, 1.8f, 4},
        {R::Region6, Region6_BridgePosition,          Region6_NPCCityPosition, 300,   3.5f,  8,     30,     28,     6,    6,    0.08, 2.2f, 5},
        {R::Region7, None,                            Region7_PlayerCity,      400,   4,     7,     1,      1,      1,    10,   0.01, 3,    1},
        {R::Region8, None,                            None,                    500,   5,     8,     1,      1,      1,    10,   0.01, 3,    1},
        {R::Region9, None,                            None,                    600,   5,     8,     1,      1,      1,    10,   0.01, 3,    1},
    };
    // clang-format on
    for (const CConfigStaticRegionItem& row : rows)
        AddRegion(row);
}

}  // namespace ServerData
