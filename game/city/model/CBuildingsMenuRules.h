/// What the buildings menu and its HUD button count and in which order they list: the cards of each row, the stash's
/// groups, the badges of the tabs and of the button. Plain functions of the player's numbers, so that the menu, the
/// HUD and the tests reach the same figures.
#pragma once

#include "serverdata/config/ids/City.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Brinmoor {

class CPlayerDataCityManager;
struct CDailyBuilding;

/// A group of stashed buildings of one kind and level: the card places the first of them.
struct CInventoryItemData {
    int Id = 0;
    int CurrentLevel = 0;
    int OwnedQuantity = 0;

    bool operator==(const CInventoryItemData&) const = default;
};

/// One card of a row: a kind to buy, or a group of the stash.
struct SBuildingsMenuCard {
    ServerData::ECityBuildingId Id{};
    /// 0 for the row's first template; in the stash's row 1 for a support building.
    int TemplateTypeIndex = 0;
    std::optional<CInventoryItemData> InventoryData;

    bool operator==(const SBuildingsMenuCard&) const = default;
};

/// A building of the stash, as the stash's row reads it.
struct SStashedBuilding {
    int Uid = 0;
    ServerData::ECityBuildingId Id{};
    int Level = 0;
};

/// The cards' order: lower unlock level first; within one level, stash groups of the higher level first.
struct CBuildingDataComparer {
    bool operator()(const SBuildingsMenuCard& x, const SBuildingsMenuCard& y) const;
};

namespace BuildingsMenuRules {

/// A daily building's first level, else the level table's, else the largest level.
int UnlockLevel(ServerData::ECityBuildingId id);
/// The kinds for sale of one type (Basic, Economy or Support), premium ones left out, in card order; within one
/// unlock level they keep the configuration's order.
std::vector<SBuildingsMenuCard> ShopRow(ServerData::ECityBuildingType type);
/// The stash's groups, by kind and level, in card order.
std::vector<SBuildingsMenuCard> StashRow(std::span<const SStashedBuilding> stashed);
std::vector<SStashedBuilding> Stashed(const CPlayerDataCityManager& city);

/// A tab's count of one kind: what may still be built, as the last claimed level allows; 0 when the player's level
/// allows none or no more. It can be negative while a level waits to be claimed.
int BuildingCount(ServerData::ECityBuildingId id, int level, int claimedLevel, int built);
/// The plain badge of a tab of buildings for sale.
int TabCount(ServerData::ECityBuildingType type, int level, int claimedLevel,
             const std::function<int(ServerData::ECityBuildingId)>& built);
/// The HUD button's info badge: the kinds paid in coins that may still be built, and the stash, while it shows.
int HudCount(bool buttonVisible, int level, int claimedLevel,
             const std::function<int(ServerData::ECityBuildingId)>& built, int stashed);
/// The offers still to reveal, of one type or, without one, of all; live events' offers do not count.
int HiddenOffers(std::span<const CDailyBuilding> offers, std::optional<ServerData::ECityBuildingType> type);

/// The row's scroll position that brings the card at `index` of `count` to view; a row of one card scrolls to its
/// start.
float ScrollPosition(int index, int count);
/// The first of the cards whose kind the player may still build, or -1.
int FindFirstAvailable(std::span<const SBuildingsMenuCard> cards, int level,
                       const std::function<int(ServerData::ECityBuildingId)>& built);

}  // namespace BuildingsMenuRules
}  // namespace Brinmoor
