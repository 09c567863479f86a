/// The warehouse's grid as numbers: which materials a tab lists, in which order, how many cards a row holds, and where
/// each card and each group's label stands in the scrolled content. The menu's views only place what this works out,
/// so the rules run without a window.
#pragma once

#include "platform/base/Math.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Brinmoor {

/// What a card shows: the material, how much of it is stored (0 when none), and its group.
struct SWarehouseRecord {
    ServerData::EMaterialId Id{};
    int Amount = 0;
    ServerData::ESpecialItemType SpecialType{};

    bool IsSpecial() const { return SpecialType != ServerData::ESpecialItemType::None; }
};

/// The measures of a tab's grid, in the content's units.
struct SWarehouseGrid {
    Platform::Vec2 padding{15, 15};
    Platform::Vec2 spacing{5, 5};
    /// A card's size plus the spacing.
    Platform::Vec2 stride{};
    /// The height that a group's label takes.
    float specialDividerGap = 0;
    /// The middle of a row's first card.
    Platform::Vec2 layoutStartingPosition{};
    int itemsInRow = 1;
    /// Each transport's evolution parts begin a row of their own.
    bool breakLinesOnEvolution = false;
};

/// A group's label, above the first row of its group.
struct SWarehouseDividerPlace {
    ServerData::ESpecialItemType Type{};
    float Y = 0;
};

struct SWarehouseLayout {
    /// One per record, in the records' order.
    std::vector<Platform::Vec2> positions;
    std::vector<SWarehouseDividerPlace> dividers;
    float contentHeight = 0;
};

namespace WarehouseRows {

/// The owned amount, or nothing for a material never held.
using OwnedAmount = std::function<std::optional<int>(ServerData::EMaterialId)>;

/// The materials of these groups that the tab lists, in the configuration's order by region: what the player holds,
/// and what their level and regions have opened even when none is held.
std::vector<SWarehouseRecord> Collect(std::span<const ServerData::ESpecialItemType> types, const OwnedAmount& owned,
                                      int level, ServerData::ERegion highestRegion);
/// The family of vehicle parts that a material belongs to, as its configuration orders them (planes' engines first);
/// 0 for any other material.
using EvolutionOrder = std::function<int(ServerData::EMaterialId)>;
/// The order of the game's material configurations; 0 for everything when they are not loaded.
int ConfiguredEvolutionGroup(ServerData::EMaterialId material);

/// By group; within a group the largest stock first, and evolution parts by their family and then by tier.
void Sort(std::vector<SWarehouseRecord>& records, const EvolutionOrder& familyOf = ConfiguredEvolutionGroup);
/// The transport whose vehicles an evolution part serves; `None` for any other material.
ServerData::ETransportType EvolutionGroup(ServerData::EMaterialId material);

/// How many cards fit side by side; a tab of special items holds no more in a row than the largest of their groups.
int CardsPerRow(const SWarehouseGrid& grid, float contentWidth, bool listsBuildingUpgrades);
/// The rows' count and line breaks for a tab, and where its first card stands so that every full row is centred.
void FitColumns(SWarehouseGrid& grid, float contentWidth, std::span<const ServerData::ESpecialItemType> types);
SWarehouseLayout Layout(std::span<const SWarehouseRecord> records, const SWarehouseGrid& grid);

}  // namespace WarehouseRows

}  // namespace Brinmoor
