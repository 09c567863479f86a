/*
 * Turns the stash, the static configuration and the player's levels into the menu's cards, badge
 * numbers and scroll targets, keeping no state between calls. Stashed flattens the city's
 * decorators into plain records and StashRow groups them; ShopRow reads the configuration instead,
 * and one comparer sorts both rows. The badge functions learn how many of a kind are built through
 * a callback, so the caller decides what counts as built. TabCount sums BuildingCount, while
 * HudCount repeats that rule in its own loop with a price condition, so a change to the rule
 * belongs in both.
 */
#include "game/city/model/CBuildingsMenuRules.h"

#include "game/city/model/CPlayerDataCityManager.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/city/CConfigStaticDailyBuildings.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

bool CBuildingDataComparer::operator()(const SBuildingsMenuCard& x, const SBuildingsMenuCard& y) const {
    const int ux = BuildingsMenuRules::UnlockLevel(x.Id);
    const int uy = BuildingsMenuRules::UnlockLevel(y.Id);
    // Two stash groups of one unlock level with building levels 1 and 3 are listed as 3, then 1.
    // The order holds only while a row's cards all carry InventoryData or all lack it, as in
    // ShopRow and StashRow: a card without it would tie with both groups, which do not tie with
    // each other.
    if (ux == uy && x.InventoryData && y.InventoryData)
        return y.InventoryData->CurrentLevel < x.InventoryData->CurrentLevel;
    return ux < uy;
}

namespace BuildingsMenuRules {

int UnlockLevel(ECityBuildingId id) {
    return CConfigStatic::CityBuildingsLevel().GetBuildingUnlockLevel(id);
}

std::vector<SBuildingsMenuCard> ShopRow(ECityBuildingType type) {
    std::vector<SBuildingsMenuCard> row;
    for (const CConfigStaticCityBuildingItem* building : CConfigStatic::CityBuildings().GetAllBuildings())
        if (building->Type == type && !building->IsPremium)
            row.push_back({.Id = building->Id});
    // Cards for sale of one unlock level compare equal, so only a stable sort preserves their
    // order.
    std::ranges::stable_sort(row, CBuildingDataComparer{});
    return row;
}

std::vector<SBuildingsMenuCard> StashRow(std::span<const SStashedBuilding> stashed) {
    std::vector<SBuildingsMenuCard> row;
    for (const SStashedBuilding& building : stashed) {
        const auto group = std::ranges::find_if(row, [&building](const SBuildingsMenuCard& card) {
            // Dereferenced unchecked because each card of this row is pushed below with its
            // InventoryData filled.
            return card.Id == building.Id && card.InventoryData->CurrentLevel == building.Level;
        });
        if (group != row.end()) {
            ++group->InventoryData->OwnedQuantity;
            continue;
        }
        const CConfigStaticCityBuildingItem* config = CConfigStatic::CityBuildings().GetBuilding(building.Id);
        const bool support = config && config->Type == ECityBuildingType::Support;
        // Uids 7 and 9 of one kind at level 2 and uid 4 at level 1 give {7, 2, 2} and {4, 1, 1}. A
        // kind missing from the configuration takes template 0.
        row.push_back({.Id = building.Id,
                       .TemplateTypeIndex = support ? 1 : 0,
                       .InventoryData = CInventoryItemData{building.Uid, building.Level, 1}});
    }
    std::ranges::stable_sort(row, CBuildingDataComparer{});
    return row;
}

std::vector<SStashedBuilding> Stashed(const CPlayerDataCityManager& city) {
    std::vector<SStashedBuilding> stashed;
    for (const std::unique_ptr<CPlayerDataBuildingDecorator>& building : city.BuildingsList())
        if (building->IsInStash())
            stashed.push_back({building->Building->BuildingId, building->Building->CityBuildingId,
                               building->Building->Level.LocalValue});
    return stashed;
}

int BuildingCount(ECityBuildingId id, int level, int claimedLevel, int built) {
    const CConfigStaticCityBuildingsLevel& levels = CConfigStatic::CityBuildingsLevel();
    const int allowed = levels.GetBuildingCountOnLevel(id, level);
    // The player's level only opens the gate; the figure comes from the claimed level. With 4
    // allowed now, 2 at the claimed level and 3 built, the result is -1, which TabCount adds as it
    // is.
    if (allowed == 0 || built >= allowed)
        return 0;
    return levels.GetBuildingCountOnLevel(id, claimedLevel) - built;
}

int TabCount(ECityBuildingType type, int level, int claimedLevel, const std::function<int(ECityBuildingId)>& built) {
    int sum = 0;
    for (const CConfigStaticCityBuildingItem* building : CConfigStatic::CityBuildings().GetAllBuildings())
        if (building->Type == type && !building->IsPremium)
            sum += BuildingCount(building->Id, level, claimedLevel, built(building->Id));
    return sum;
}

int HudCount(bool buttonVisible, int level, int claimedLevel, const std::function<int(ECityBuildingId)>& built,
             int stashed) {
    if (!buttonVisible)
        return 0;
    const CConfigStaticCityBuildingsLevel& levels = CConfigStatic::CityBuildingsLevel();
    int sum = 0;
    for (const CConfigStaticCityBuildingItem* building : CConfigStatic::CityBuildings().GetAllBuildings()) {
        const int allowed = levels.GetBuildingCountOnLevel(building->Id, level);
        const int owned = built(building->Id);
        // Equal prices, including 0 and 0, do not count as paid in coins.
        const bool paidInCoins = building->Price.SoftCurrency > building->Price.HardCurrency;
        if (allowed > 0 && owned < allowed && !building->IsPremium && paidInCoins)
            sum += levels.GetBuildingCountOnLevel(building->Id, claimedLevel) - owned;
    }
    return sum + stashed;
}

int HiddenOffers(std::span<const CDailyBuilding> offers, std::optional<ECityBuildingType> type) {
    int count = 0;
    for (const CDailyBuilding& offer : offers) {
        const CConfigStaticDailyBuilding* config = CConfigStatic::DailyBuildings().GetBuilding(offer.Id);
        if (config && config->LiveEvent != ELiveEvent::None)
            continue;
        // An offer of an unconfigured kind counts when no type is given but under no type, so the
        // total can exceed the sum over the tabs.
        if (type) {
            const CConfigStaticCityBuildingItem* building = CConfigStatic::CityBuildings().GetBuilding(offer.Id);
            if (!building || building->Type != *type)
                continue;
        }
        if (offer.RemainingCount > 0 && !offer.Revealed)
            ++count;
    }
    return count;
}

float ScrollPosition(int index, int count) {
    if (count <= 1)
        return 0;
    // Card 2 of 5 gives 2 / 4 = 0.5; the -1 of FindFirstAvailable is clamped to 0.
    return std::clamp(static_cast<float>(index) / static_cast<float>(count - 1), 0.f, 1.f);
}

int FindFirstAvailable(std::span<const SBuildingsMenuCard> cards, int level,
                       const std::function<int(ECityBuildingId)>& built) {
    for (size_t index = 0; index < cards.size(); ++index) {
        // Asks the player's level, not the claimed one, so the card found can have a BuildingCount
        // of 0 or less.
        const int allowed = CConfigStatic::CityBuildingsLevel().GetBuildingCountOnLevel(cards[index].Id, level);
        if (allowed != 0 && built(cards[index].Id) < allowed)
            return static_cast<int>(index);
    }
    return -1;
}

}  // namespace BuildingsMenuRules
}  // namespace Brinmoor
