/*
 * Holds two separate tables for special items and answers questions about them. One lists the
 * entries of the crate, each with a size, a drop chance and its materials; the other lists bands
 * of player levels with the rewards that contracts give there. The constructor fills both, and the
 * lookups return pointers into them, so the tables must not be altered while a caller still holds
 * a result.
 */
#include "serverdata/config/shop/CConfigStaticSpecialItem.h"

#include <array>

namespace ServerData {

// Three sizes cover only three of the rarities, so asking GetSpecialItem for Uncommon or Epic
// alone yields an empty list.
ERarity CConfigStaticSpecialItemBase::GetSpecialItemRarity(ESpecialItemSize size) {
    switch (size) {
    case ESpecialItemSize::Small: return ERarity::Common;
    case ESpecialItemSize::Medium: return ERarity::Rare;
    case ESpecialItemSize::Large: return ERarity::Legendary;
    default: return ERarity::None;
    }
}

// The argument is a set of flags: Common and Legendary together select the small and large
// entries, 8 of the crate's 12.
std::vector<const CSpecialItem*> CConfigStaticSpecialItemBase::GetSpecialItem(ERarity rarities) const {
    std::vector<const CSpecialItem*> items;
    for (const CSpecialItem& item : crateItems)
        if (HasAnyFlag(rarities, GetSpecialItemRarity(item.Size)))
            items.push_back(&item);
    return items;
}

const CContractSpecialItemRewards* CConfigStaticSpecialItemBase::GetSpecialItemRewardForLevel(int playerLevel) const {
    // Neighbouring bands share a bound, as 15 ends the first and starts the second. Searching from
    // the back lets the higher band win wherever both contain the level, which relies on the bands
    // being listed in ascending order.
    for (auto band = specialItemRewardsPerLevel.rbegin(); band != specialItemRewardsPerLevel.rend(); ++band)
        if (band->LevelRange.Contains(playerLevel))
            return &*band;
    return nullptr;
}

CConfigStaticSpecialItem::CConfigStaticSpecialItem() {
    InitCrateItems();
    InitContractRewards();
}

// Each block of three rows has one entry of every size, with chances adding up to 1, so the whole
// table adds up to 4. Each set of three materials appears once in every size, in a different block
// each time. Keep both patterns when changing a row.
void CConfigStaticSpecialItem::InitCrateItems() {
    using enum ESpecialItemSize;
    using M = EMaterialId;
    // The count applies to each material separately, so a large entry holds 3 times 6, or 18
    // pieces, a medium one 12 and a small one 6.
    struct Row {
        ESpecialItemSize size;
        float dropChance;
        int countOfEach;
        std::array<EMaterialId, 3> materials;
    };

    // clang-format off
    static constexpr Row rows[] = {
        {Large,  0.1f, 6, {M::AirConditioning, M::BuildingPlans, M::BenchVise}},
        {Medium, 0.6f, 4, {M::Wrench,          M::Lock,          M::TotalStation}},
        {Small,  0.3f, 2, {M::Rack,            M::FireHydrant,   M::MotorOil}},
        {Large,  0.1f, 6, {M::Wrench,          M::Lock,          M::TotalStation}},
        {Medium, 0.6f, 4, {M::Rack,            M::FireHydrant,   M::MotorOil}},
        {Small,  0.3f, 2, {M::Camera,          M::Boiler,        M::RoadBarricade}},
        {Large,  0.1f, 6, {M::Rack,            M::FireHydrant,   M::MotorOil}},
        {Medium, 0.6f, 4, {M::Camera,          M::Boiler,        M::RoadBarricade}},
        {Small,  0.3f, 2, {M::AirConditioning, M::BuildingPlans, M::BenchVise}},
        {Large,  0.1f, 6, {M::Camera,          M::Boiler,        M::RoadBarricade}},
        {Medium, 0.6f, 4, {M::AirConditioning, M::BuildingPlans, M::BenchVise}},
        {Small,  0.3f, 2, {M::Wrench,          M::Lock,          M::TotalStation}},
    };
    // clang-format on
    for (const Row& row : rows) {
        CSpecialItem item{.DropChance = row.dropChance, .Size = row.size};
        for (const EMaterialId material : row.materials)
            item.Materials.push_back({material, row.countOfEach});
        // The item is moved from here, so its materials have to be complete before this step.
        crateItems.push_back(std::move(item));
    }
}

// The first band is a real entry whose single reward has a chance of 0, so low levels get a
// non-null result that awards nothing. Callers should not expect four rewards in every band.
void CConfigStaticSpecialItem::InitContractRewards() {
    using enum ESpecialItemType;
    // The arguments are all plain floats, told apart only by their order. In each band that uses
    // this helper they add up to 1, as 0.25, 0.05, 0.65 and 0.05 do for levels 15 to 33.
    const auto chances = [](float building, float expansion, float repair, float warehouse) {
        return std::vector<SContractSpecialItemReward>{{BuildingUpgrade, building},
                                                       {CityExpansionsItem, expansion},
                                                       {VehicleRepairItem, repair},
                                                       {WarehouseIncreaseItem, warehouse}};
    };

    // clang-format off
    specialItemRewardsPerLevel = {
        // levels    amount
        {{0, 15},    {1, 1}, {{BuildingUpgrade, 0}}},
        {{15, 33},   {1, 2}, chances(0.25f, 0.05f, 0.65f, 0.05f)},
        {{33, 50},   {1, 2}, chances(0.4f,  0.1f,  0.4f,  0.1f)},
        {{50, 100},  {1, 3}, chances(0.45f, 0.05f, 0.45f, 0.05f)},
        {{100, 200}, {1, 3}, chances(0.45f, 0.05f, 0.45f, 0.05f)},
        {{200, 300}, {1, 3}, chances(0.45f, 0.05f, 0.45f, 0.05f)},
        {{300, 400}, {1, 3}, chances(0.45f, 0.05f, 0.45f, 0.05f)},
    };
    // clang-format on
}

}  // namespace ServerData
