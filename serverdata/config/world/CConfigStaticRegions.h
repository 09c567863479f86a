/// The regions of the world map: the player level that opens each, and how it scales income, prices and wear.
#pragma once

#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/values/Amounts.h"

#include <span>
#include <vector>

namespace ServerData {

enum class EContractPosition : int32_t;

struct CConfigStaticRegionItem {
    ERegion Region{};
    /// Where the region's story starts.
    EContractPosition OpeningContract{};
    /// The city of the region, the player's or another.
    EContractPosition OriginContract{};
    int RequiredPlayerLevel = 0;
    float IncomeSoftCurrencyModificator = 1;
    float SpendSoftCurrencyModificator = 1;
    float VehicleUpgradeSoftCurrencyModificator = 1;
    float VehicleUpgradeScrewsModificator = 1;
    float RewardScrewsModificator = 1;
    float RewardTopScrewsModificator = 1;
    double VehicleReliabilityDecreasePerTrip = 0;
    float IncomeMaterialAmountModificator = 1;
    float IncomeShopSpecialItemsAmountModificatorForSpecialOffers = 1;
};

/// Every list is in the order of the regions' numbers.
class CConfigStaticRegionBase {
public:
    using Rows = std::span<const CConfigStaticRegionItem>;

    /// Throws `std::out_of_range` for a region without a row.
    const CConfigStaticRegionItem& GetRegion(ERegion region) const;
    int GetRegionCount() const { return static_cast<int>(regions.size()); }
    Rows GetAllRegions() const { return regions; }
    /// The rows up to and including the region's; none if it has no row.
    Rows GetRegionUpToRegion(ERegion region) const;
    /// The same, but all rows if it has none.
    Rows GetPlayerHighestAvailableRegions(ERegion highestUnlockedRegion) const;

    /// `None` when the level opens no region.
    ERegion GetPlayerHighestAvailableRegion(int playerLevel) const;
    /// The same, but never less than the first region.
    ERegion GetMaxRegion(int level) const;
    std::vector<ERegion> GetPlayerAvailableRegions(int playerLevel) const;
    std::vector<ERegion> GetPlayerAvailableRegions(int playerLevel, EContinent continentId) const;
    int GetAvailableRegionCount(int playerLevel) const;
    bool IsPlayerLevelRegionOpenLevel(int playerLevel) const;

    /// As on the server, the last two regions have no neighbour in either direction, and so no span of levels.
    ERegion GetNextRegion(ERegion region) const;
    ERegion GetPreviousRegion(ERegion region) const;
    int GetCurrentMaxLevelForRegion(ERegion region) const;
    int GetLevelsInRegion(ERegion region) const;
    bool IsRegionFresh(ERegion region, int playerLevel) const;

    /// The region's own number, or -1 if it has no row.
    int GetRegionIndex(ERegion regionId) const;
    bool IsRegionBigger(ERegion tested, ERegion against) const;
    bool IsRegionBiggerOrEqual(ERegion tested, ERegion against) const;
    /// Whether `region` is one of the game's and a player whose highest region is `highest` has it open: what a
    /// request that names a region for its rewards must meet. A number without a row is open to nobody.
    bool IsRegionOpen(ERegion highest, ERegion region) const;

    /// These four log an error and give 1 for a region without a row.
    float GetRegionSoftCurrencySpendModificator(ERegion region) const;
    float GetRegionSoftCurrencyIncomeModificator(ERegion region) const;
    float GetRegionMaterialIncomeMod(ERegion region) const;
    float GetScrewsIncomeMod(ERegion region, bool useTopScrewsModificator) const;
    /// A reward as the region pays it. Only soft currency and screws are scaled.
    SCurrency GetModifiedCurrency(SCurrency currency, ERegion region, bool useTopScrewsModificator) const;

protected:
    /// Regions are added in the order of their numbers, from 1 and without a gap.
    void AddRegion(const CConfigStaticRegionItem& row);

private:
    const CConfigStaticRegionItem* Find(ERegion region) const;
    Rows GetOpenRows(int playerLevel) const;
    ERegion GetNeighbour(ERegion region, int step) const;
    float GetModificator(ERegion region, float CConfigStaticRegionItem::* column) const;

    std::vector<CConfigStaticRegionItem> regions;
};

class CConfigStaticRegions : public CConfigStaticRegionBase {
public:
    static constexpr int Region2OpenLevel = 15;
    // The table, which every lookup goes by, opens it earlier.
    static constexpr int Region8OpenLevel = 600;

    CConfigStaticRegions();
};

}  // namespace ServerData
