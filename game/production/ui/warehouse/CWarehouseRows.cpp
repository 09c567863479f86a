/*
 * Turns the configuration and the player's stock into card positions, without touching a view.
 * Collect picks a tab's records, Sort orders them, and Layout places them on a grid whose columns
 * and first position FitColumns has filled in. Layout opens a label wherever the group changes
 * from one record to the next, so it relies on Sort having brought equal groups together. The
 * functions keep no state between calls.
 */
#include "game/production/ui/warehouse/CWarehouseRows.h"

#include "game/core/resources/CResources.h"
#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor::WarehouseRows {

using namespace ServerData;

std::vector<SWarehouseRecord> Collect(std::span<const ESpecialItemType> types, const OwnedAmount& owned, int level,
                                      ERegion highestRegion) {
    const auto& all = CConfigStatic::Materials().GetAllMaterialsByRegion();
    std::vector<SWarehouseRecord> records;
    for (size_t index = 0; index < all.size(); ++index) {
        const CConfigStaticMaterialItem& item = *all[index];
        if (item.MaterialId == EMaterialId::None) {
            Platform::Log::Warning("Material None at index {0} out of {1}", index, all.size());
            continue;
        }
        if (std::ranges::find(types, item.SpecialItemType) == types.end())
            continue;
        // An amount that is present lists the material whatever its region or level, even at 0;
        // without one, both limits must be met and the card shows 0.
        const std::optional<int> amount = owned(item.MaterialId);
        if (amount || (item.Region <= highestRegion && item.UnlockLevel <= level))
            records.push_back({item.MaterialId, amount.value_or(0), item.SpecialItemType});
    }
    return records;
}

ETransportType EvolutionGroup(EMaterialId material) {
    const CConfigStaticEvolutionMaterial* evolution = CConfigStatic::Merging().GetConfig(material);
    return evolution ? evolution->TransportType : ETransportType::None;
}

int ConfiguredEvolutionGroup(EMaterialId material) {
    const CResources* const resources = CResources::Instance();
    if (!resources || material == EMaterialId::None)
        return 0;
    const std::shared_ptr<CConfigMaterial> config = resources->Materials().GetConfig(material);
    return config ? int(config->EvolutionGroup()) : 0;
}

void Sort(std::vector<SWarehouseRecord>& records, const EvolutionOrder& familyOf) {
    // Stable, so ties keep the order in which the records came: stocks 3, 7, 7 become 7, 7, 3 with
    // the two sevens unswapped. Groups follow their enum values, not the order of the tab's own
    // list.
    std::ranges::stable_sort(records, [&familyOf](const SWarehouseRecord& a, const SWarehouseRecord& b) {
        if (a.SpecialType != b.SpecialType)
            return int(a.SpecialType) < int(b.SpecialType);
        if (a.SpecialType != ESpecialItemType::Evolution)
            return a.Amount > b.Amount;
        const int groupA = familyOf(a.Id), groupB = familyOf(b.Id);
        if (groupA != groupB)
            return groupA < groupB;
        const CConfigStaticMerging& merging = CConfigStatic::Merging();
        return merging.GetStarsCount(a.Id) < merging.GetStarsCount(b.Id);
    });
}

int CardsPerRow(const SWarehouseGrid& grid, float contentWidth, bool listsBuildingUpgrades) {
    // No gap follows the last card, so one spacing is added back. Width 560, padding 15, spacing 5
    // and stride 105 give 535 / 105, so 5 cards. The stride must be set before this call.
    int count = static_cast<int>(std::floor((grid.spacing.x + contentWidth - 2 * grid.padding.x) / grid.stride.x));
    if (listsBuildingUpgrades) {
        const CConfigStaticMaterials& materials = CConfigStatic::Materials();
        size_t largest = 0;
        for (const ESpecialItemType type :
             {ESpecialItemType::BuildingUpgrade, ESpecialItemType::CityExpansionsItem,
              ESpecialItemType::VehicleRepairItem, ESpecialItemType::WarehouseIncreaseItem})
            largest = std::max(largest, materials.GetSpecialMaterials(type).size());
        count = std::min(count, static_cast<int>(largest));
    }
    // A content narrower than one card, or groups without materials, would otherwise give 0 or
    // less.
    return std::max(count, 1);
}

void FitColumns(SWarehouseGrid& grid, float contentWidth, std::span<const ESpecialItemType> types) {
    const auto lists = [&](ESpecialItemType type) { return std::ranges::find(types, type) != types.end(); };
    grid.itemsInRow = CardsPerRow(grid, contentWidth, lists(ESpecialItemType::BuildingUpgrade));
    grid.breakLinesOnEvolution = false;
    if (lists(ESpecialItemType::Evolution)) {
        int road = 0;
        for (const auto& [id, evolution] : CConfigStatic::Merging().Materials)
            if (evolution.TransportType == ETransportType::Road)
                ++road;
        // Rows shrink to the number of road parts only when all of those fit: with room for 8 and
        // 6 road parts a row holds 6; with room for 5 it stays 5 and transports share rows.
        // Without road parts the row length must not become 0.
        if (road > 0 && grid.itemsInRow >= road) {
            grid.breakLinesOnEvolution = true;
            grid.itemsInRow = road;
        }
    }
    // Positions run from the content's middle. With stride 105, 5 cards start at -210 and the
    // third stands at 0; 4 cards start at -157.5, half a stride further right, so the middle falls
    // between two cards.
    const int half = grid.itemsInRow / 2;
    grid.layoutStartingPosition = {-grid.stride.x * static_cast<float>(half) +
                                       (grid.itemsInRow % 2 == 0 ? grid.stride.x / 2 : 0.0f),
                                   grid.stride.y / 2 + grid.padding.y};
}

SWarehouseLayout Layout(std::span<const SWarehouseRecord> records, const SWarehouseGrid& grid) {
    SWarehouseLayout layout;
    const float oneRow = grid.stride.y + 2 * grid.padding.y - grid.spacing.y;
    if (records.empty()) {
        layout.contentHeight = oneRow;
        return layout;
    }
    int column = 0, row = -1, gaps = 0;
    ETransportType evolutionGroup = EvolutionGroup(records.front().Id);
    // The first record always opens a group.
    std::optional<ESpecialItemType> group;
    for (const SWarehouseRecord& record : records) {
        const ETransportType evolution = EvolutionGroup(record.Id);
        const bool newGroup = record.SpecialType != group;
        const bool newTransport = grid.breakLinesOnEvolution && evolution != evolutionGroup;
        if (newTransport)
            evolutionGroup = evolution;
        if (newTransport || column >= grid.itemsInRow || newGroup) {
            column = 0;
            ++row;
            if (newGroup) {
                group = record.SpecialType;
                // The label lies between the previous row and its own. With stride 120, padding 15
                // and gap 40, the first label stands at -35 and its cards at -115; a second group
                // in the next row gets -195 and -275.
                layout.dividers.push_back(
                    {record.SpecialType, -grid.layoutStartingPosition.y - grid.stride.y * static_cast<float>(row - 1) -
                                             grid.stride.y / 2 - grid.specialDividerGap * static_cast<float>(gaps) -
                                             grid.specialDividerGap / 2});
                ++gaps;
            }
        }
        layout.positions.push_back({grid.layoutStartingPosition.x + grid.stride.x * static_cast<float>(column),
                                    -grid.stride.y * static_cast<float>(row) - grid.layoutStartingPosition.y -
                                        grid.specialDividerGap * static_cast<float>(gaps)});
        ++column;
    }
    // The row index is that of the last row, hence the + 1. Two rows with two labels in the
    // example above, at spacing 5, need 240 + 30 - 5 + 80 = 345.
    layout.contentHeight = grid.stride.y * static_cast<float>(row + 1) + 2 * grid.padding.y - grid.spacing.y +
                           grid.specialDividerGap * static_cast<float>(gaps);
    return layout;
}

}  // namespace Brinmoor::WarehouseRows
