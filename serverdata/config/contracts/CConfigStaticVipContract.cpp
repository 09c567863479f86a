/*
 * Sets up where VIP contracts may appear and what they ask for, and rolls what they pay. The
 * constructor fills the tables once: the story contracts that unlock each position, the reward
 * ranges, the mix of contract types and the rows from which contracts are generated. The reward
 * methods then draw from these tables and from the other static configs, using the shared random
 * source, so two calls with the same arguments may differ. XP with items, soft currency, hard keys
 * and special items come from separate methods, and the caller puts them together.
 */
#include "serverdata/config/contracts/CConfigStaticVipContract.h"

#include "engine/base/CMath.h"
#include "engine/base/CThreadSafeRandom.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CContractSpecialItemRewards.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/shop/CConfigStaticSpecialItem.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <algorithm>

namespace ServerData {

namespace {

// Picks one element, each with the same chance, and returns a copy. The list must not be empty, as
// there would be no element to index; GetSpecialItems checks this before it calls.
auto DrawOne(const auto& items) {
    return items[size_t(CThreadSafeRandom::Next(int(items.size())))];
}

}  // namespace

// Falls back to exactly one item both for a type without a table and for a region without a row,
// so callers need no check. Evolution has no rows here and therefore gives one.
SMinMax CConfigStaticVipContractBase::GetSpecialItemRewardRange(ESpecialItemType itemType,
                                                                ERegion maxPlayerRegion) const {
    constexpr SMinMax one(1);
    const OrderedMap<ERegion, SMinMax>* ranges = specialItemsRewardRangePerRegion.Find(itemType);
    return ranges ? ranges->ValueOr(maxPlayerRegion, one) : one;
}

// The kind is drawn once and the whole count goes to it: a count of 3 is three of the same item,
// not three draws. The two methods below work the same way.
std::vector<SMaterial> CConfigStaticVipContractBase::GetRandomEvolutionItems(int count) {
    return {{DrawOne(EvolutionItemsFirstTier), count}};
}

std::vector<SMaterial> CConfigStaticVipContractBase::GetRandomVehicleRepairItems(int count) {
    return {{DrawOne(VehicleRepairItems), count}};
}

std::vector<SMaterial> CConfigStaticVipContractBase::GetRandomBuildingUpgradeItems(int count) {
    return {{DrawOne(BuildingUpgradeItems), count}};
}

// Stores the requirement twice, by position and as one flat list per region, and both must stay in
// step. After the two Region1 rows, that region's list holds Region1_ChcemicalAccident and
// Region1_GiantCentrifuge.
void CConfigStaticVipContractBase::AddUnlockCasualPosition(ERegion region, EContractPosition position,
                                                           const std::vector<EStoryContract>& requiredContracts) {
    ContractPositionUnlockRequirements.Add(position, {requiredContracts});
    // The list of a region is created on first use and then appended to, so a contract named for
    // two positions of a region would appear in it twice.
    std::ranges::copy(requiredContracts, std::back_inserter(ContractsPerRegionUnlockRequirements[region]));
}

// The table of an item type comes into being with its first range. Until then
// GetSpecialItemRewardRange uses its fallback for that type.
void CConfigStaticVipContractBase::AddSpecialItemRewardRange(ESpecialItemType itemType, ERegion region, SMinMax range) {
    specialItemsRewardRangePerRegion[itemType].Add(region, range);
}

CConfigStaticVipContract::CConfigStaticVipContract() {
    AddUnlocks();
    AddMaxContractsCount({1, 3, 4, 5, 5, 5, 5, 5, 5});
    AddRewardRanges();
    AddTiers();
    AddGenerationRows();
}

// Region1 to Region6 have two positions each, and each position waits for one story contract. The
// same twelve positions have rows in AddGenerationRows, so a new position needs an entry in both
// places.
void CConfigStaticVipContract::AddUnlocks() {
    using enum EStoryContract;
    using At = EContractPosition;
    using R = ERegion;

    // clang-format off
    AddUnlockCasualPosition(R::Region1, At::Region1_VipPosition01,           {Region1_ChcemicalAccident});
    AddUnlockCasualPosition(R::Region1, At::Region1_GiantCentrifugePosition, {Region1_GiantCentrifuge});
    AddUnlockCasualPosition(R::Region2, At::Region2_VipParcelDepotPosition,  {Region2_ParcelDepot});
    AddUnlockCasualPosition(R::Region2, At::Region2_VipPosition01,           {Region2_NPCCity});
    AddUnlockCasualPosition(R::Region3, At::Region3_VipPosition01,           {Region3_NpcCity});
    AddUnlockCasualPosition(R::Region3, At::Region3_VipChalletPosition,      {Region3_Challet});
    AddUnlockCasualPosition(R::Region4, At::Region4_VipPosition01,           {Region4_NpcCity});
    AddUnlockCasualPosition(R::Region4, At::Region4_VipSpaPosition,          {Region4_Spa});
    AddUnlockCasualPosition(R::Region5, At::Region5_VipPosition01,           {Region5_NpcCity});
    AddUnlockCasualPosition(R::Region5, At::Region5_VipHotelPosition,        {Region5_Hotel});
    AddUnlockCasualPosition(R::Region6, At::Region6_VipPosition01,           {Region6_NPCCity});
    AddUnlockCasualPosition(R::Region6, At::Region6_VipPostOfficePosition,   {Region6_PostOffice});
    // clang-format on
}

// Both item types share one set of ranges, in which the minimum stays 1 and only the maximum
// grows, from 1 in Region1 to 6 in Region9. The region meant is the highest one the player has
// reached, not the one where the contract stands.
void CConfigStaticVipContract::AddRewardRanges() {
    for (const ESpecialItemType type : {ESpecialItemType::VehicleRepairItem, ESpecialItemType::BuildingUpgrade}) {
        AddSpecialItemRewardRange(type, ERegion::Region1, {1, 1});
        AddSpecialItemRewardRange(type, ERegion::Region2, {1, 1});
        AddSpecialItemRewardRange(type, ERegion::Region3, {1, 3});
        AddSpecialItemRewardRange(type, ERegion::Region4, {1, 3});
        AddSpecialItemRewardRange(type, ERegion::Region5, {1, 4});
        AddSpecialItemRewardRange(type, ERegion::Region6, {1, 4});
        AddSpecialItemRewardRange(type, ERegion::Region7, {1, 5});
        AddSpecialItemRewardRange(type, ERegion::Region8, {1, 5});
        AddSpecialItemRewardRange(type, ERegion::Region9, {1, 6});
    }
}

// Each tier gives a range and the share of each contract type within it. The mix moves from Easy
// through MailPackage to MailSack, which first appears at 245. Neighbouring tiers share their
// border value, so a changed border has to be changed in both rows or a gap or overlap appears.
void CConfigStaticVipContract::AddTiers() {
    using enum EGeneratedContractType;

    // clang-format off
    AddDifficultyTier({{0, 20},    {{Easy, 1}}});
    AddDifficultyTier({{20, 50},   {{Easy, 0.8f}}});
    AddDifficultyTier({{50, 65},   {{Easy, 0.7f}}});
    AddDifficultyTier({{65, 70},   {{Easy, 0.66f},    {MailPackage, 0.34f}}});
    AddDifficultyTier({{70, 85},   {{Easy, 0.5f},     {MailPackage, 0.5f}}});
    AddDifficultyTier({{85, 180},  {{Easy, 0.25f},    {MailPackage, 0.7f}}});
    AddDifficultyTier({{180, 245}, {{Easy, 0},        {MailPackage, 1}}});
    AddDifficultyTier({{245, 260}, {{MailSack, 0.2f}, {MailPackage, 0.8f}}});
    AddDifficultyTier({{260, 290}, {{MailSack, 0.3f}, {MailPackage, 0.7f}}});
    // An end of -1 lies below the start and so cannot be a real limit: the last tier is open
    // upwards.
    AddDifficultyTier({{290, -1},  {{MailSack, 0.5f}, {MailPackage, 0.5f}}});
    // clang-format on
}

// For each position the Easy rows split the levels into three adjoining bands, whose amounts
// adjoin as well: {2, 5}, {5, 20}, {20, 80}. MailPackage and MailSack, which start with Region2,
// have a single row for all levels.
void CConfigStaticVipContract::AddGenerationRows() {
    using enum EContractPosition;
    using EGeneratedContractType::Easy, EGeneratedContractType::MailPackage, EGeneratedContractType::MailSack;
    using ESmartRarityType::Classic, ESmartRarityType::Top3;
    using M = EMaterialId;

    // Brings the columns of the table into the order that the row type expects, with the levels
    // before the iterations and the material outside the inner braces. The 0 is the same for every
    // row and so has no column.
    const auto add = [this](EContractPosition position, EGeneratedContractType type, EMaterialId material,
                            int iterations, SMinMax levels, SMinMax amount, ESmartRarityType rarity) {
        Add({{position, type, levels, iterations, amount, 0, rarity}, material});
    };
    // clang-format off
    //  position                         type         material        iterations levels    amount     rarity
    add(Region1_VipPosition01,           Easy,        M::Mail,        5,         {0, 5},   {2, 5},    Classic);
    add(Region1_VipPosition01,           Easy,        M::Mail,        10,        {5, 15},  {5, 20},   Classic);
    add(Region1_VipPosition01,           Easy,        M::Mail,        50,        {15, -1}, {20, 80},  Classic);

    // The first bands are shorter here, but the rule holds: 3 - 0 = 3 and 10 - 3 = 7.
    add(Region1_GiantCentrifugePosition, Easy,        M::Mail,        3,         {0, 3},   {5, 10},   Top3);
    add(Region1_GiantCentrifugePosition, Easy,        M::Mail,        7,         {3, 10},  {10, 40},  Top3);
    add(Region1_GiantCentrifugePosition, Easy,        M::Mail,        50,        {10, -1}, {40, 80},  Top3);

    add(Region2_VipParcelDepotPosition,  Easy,        M::Mail,        5,         {0, 5},   {5, 10},   Classic);
    add(Region2_VipParcelDepotPosition,  Easy,        M::Mail,        10,        {5, 15},  {10, 20},  Classic);
    add(Region2_VipParcelDepotPosition,  Easy,        M::Mail,        100,       {15, -1}, {20, 100}, Classic);
    // MailPackage and MailSack rows use Top3 at every position, also where the Easy rows use
    // Classic.
    add(Region2_VipParcelDepotPosition,  MailPackage, M::MailPackage, 200,       {0, -1},  {10, 80},  Top3);
    add(Region2_VipParcelDepotPosition,  MailSack,    M::MailSack,    300,       {0, -1},  {10, 80},  Top3);

    add(Region2_VipPosition01,           Easy,        M::Mail,        5,         {0, 5},   {5, 10},   Top3);
    add(Region2_VipPosition01,           Easy,        M::Mail,        10,        {5, 15},  {10, 20},  Top3);
    add(Region2_VipPosition01,           Easy,        M::Mail,        100,       {15, -1}, {20, 100}, Top3);
    add(Region2_VipPosition01,           MailPackage, M::MailPackage, 200,       {0, -1},  {10, 80},  Top3);
    add(Region2_VipPosition01,           MailSack,    M::MailSack,    300,       {0, -1},  {10, 80},  Top3);

    add(Region3_VipChalletPosition,      Easy,        M::Mail,        5,         {0, 5},   {10, 30},  Classic);
    add(Region3_VipChalletPosition,      Easy,        M::Mail,        10,        {5, 15},  {30, 50},  Classic);
    add(Region3_VipChalletPosition,      Easy,        M::Mail,        100,       {15, -1}, {50, 100}, Classic);
    add(Region3_VipChalletPosition,      MailPackage, M::MailPackage, 150,       {0, -1},  {10, 80},  Top3);
    add(Region3_VipChalletPosition,      MailSack,    M::MailSack,    250,       {0, -1},  {10, 80},  Top3);

    add(Region3_VipPosition01,           Easy,        M::Mail,        5,         {0, 5},   {10, 30},  Top3);
    add(Region3_VipPosition01,           Easy,        M::Mail,        10,        {5, 15},  {30, 50},  Top3);
    add(Region3_VipPosition01,           Easy,        M::Mail,        100,       {15, -1}, {50, 100}, Top3);
    add(Region3_VipPosition01,           MailPackage, M::MailPackage, 150,       {0, -1},  {10, 80},  Top3);
    add(Region3_VipPosition01,           MailSack,    M::MailSack,    250,       {0, -1},  {10, 80},  Top3);

    // From Region4 on the second Easy band ends at 10 instead of 15, so the largest amounts begin
    // sooner, and the iterations drop from 10 to 5 with it.
    add(Region4_VipPosition01,           Easy,        M::Mail,        5,         {0, 5},   {20, 30},  Top3);
    add(Region4_VipPosition01,           Easy,        M::Mail,        5,         {5, 10},  {30, 50},  Top3);
    add(Region4_VipPosition01,           Easy,        M::Mail,        80,        {10, -1}, {50, 100}, Top3);
    add(Region4_VipPosition01,           MailPackage, M::MailPackage, 100,       {0, -1},  {20, 80},  Top3);
    add(Region4_VipPosition01,           MailSack,    M::MailSack,    180,       {0, -1},  {20, 80},  Top3);

    add(Region4_VipSpaPosition,          Easy,        M::Mail,        5,         {0, 5},   {20, 30},  Classic);
    add(Region4_VipSpaPosition,          Easy,        M::Mail,        5,         {5, 10},  {30, 50},  Classic);
    add(Region4_VipSpaPosition,          Easy,        M::Mail,        80,        {10, -1}, {50, 100}, Classic);
    add(Region4_VipSpaPosition,          MailPackage, M::MailPackage, 100,       {0, -1},  {20, 80},  Top3);
    add(Region4_VipSpaPosition,          MailSack,    M::MailSack,    180,       {0, -1},  {20, 80},  Top3);

    add(Region5_VipPosition01,           Easy,        M::Mail,        5,         {0, 5},   {20, 30},  Top3);
    add(Region5_VipPosition01,           Easy,        M::Mail,        5,         {5, 10},  {30, 50},  Top3);
    add(Region5_VipPosition01,           Easy,        M::Mail,        80,        {10, -1}, {50, 100}, Top3);
    add(Region5_VipPosition01,           MailPackage, M::MailPackage, 80,        {0, -1},  {20, 80},  Top3);
    add(Region5_VipPosition01,           MailSack,    M::MailSack,    140,       {0, -1},  {20, 80},  Top3);

    add(Region5_VipHotelPosition,        Easy,        M::Mail,        5,         {0, 5},   {20, 30},  Classic);
    add(Region5_VipHotelPosition,        Easy,        M::Mail,        5,         {5, 10},  {30, 50},  Classic);
    add(Region5_VipHotelPosition,        Easy,        M::Mail,        70,        {10, -1}, {50, 100}, Classic);
    add(Region5_VipHotelPosition,        MailPackage, M::MailPackage, 80,        {0, -1},  {20, 80},  Top3);
    add(Region5_VipHotelPosition,        MailSack,    M::MailSack,    140,       {0, -1},  {20, 80},  Top3);

    add(Region6_VipPosition01,           Easy,        M::Mail,        5,         {0, 5},   {20, 30},  Top3);
    add(Region6_VipPosition01,           Easy,        M::Mail,        5,         {5, 10},  {30, 50},  Top3);
    add(Region6_VipPosition01,           Easy,        M::Mail,        60,        {10, -1}, {50, 100}, Top3);
    add(Region6_VipPosition01,           MailPackage, M::MailPackage, 70,        {0, -1},  {20, 80},  Top3);
    add(Region6_VipPosition01,           MailSack,    M::MailSack,    130,       {0, -1},  {20, 80},  Top3);

    add(Region6_VipPostOfficePosition,   Easy,        M::Mail,        5,         {0, 5},   {20, 30},  Classic);
    add(Region6_VipPostOfficePosition,   Easy,        M::Mail,        5,         {5, 10},  {30, 50},  Classic);
    add(Region6_VipPostOfficePosition,   Easy,        M::Mail,        60,        {10, -1}, {50, 100}, Classic);
    add(Region6_VipPostOfficePosition,   MailPackage, M::MailPackage, 70,        {0, -1},  {20, 80},  Top3);
    add(Region6_VipPostOfficePosition,   MailSack,    M::MailSack,    130,       {0, -1},  {20, 80},  Top3);
    // clang-format on
}

// Fills in XP and items only; currencies come from the methods below. The XP is a quarter of what
// the profile config gives for this level, times a rolled factor.
SVipContractReward CConfigStaticVipContract::GetReward(ERegion playerMaxRegion, int playerLevel,
                                                       ESpecialItemType type) const {
    const float xp = RollRewardFactor() * float(CConfigStatic::Profile().GetXpNeedPerContract(playerLevel)) * 0.25f;
    // The minimum of 10 is applied before rounding up. With a factor of 1, a need of 30 gives 7.5
    // and so 10, while a need of 50 gives 12.5 and so 13.
    return {.Xp = CMath::CeilToInt(std::max(10.0f, xp)), .Materials = RollItems(type, playerMaxRegion)};
}

// Gives one stack of one kind of item. `None` leaves the choice of type to chance.
std::vector<SMaterial> CConfigStaticVipContract::RollItems(ESpecialItemType type, ERegion playerMaxRegion) const {
    using enum ESpecialItemType;
    // `None` needs no count, since the call it leads to takes its own for the type it has chosen.
    const int count = type == None ? 0 : GetSpecialItemRewardRange(type, playerMaxRegion).Value();
    switch (type) {
    // Evolution items ignore the range and come in a fixed number, whatever the region.
    case Evolution: return GetRandomEvolutionItems(MaxEvolutionItemRewardCount);
    case BuildingUpgrade: return GetRandomBuildingUpgradeItems(count);
    case VehicleRepairItem: return GetRandomVehicleRepairItems(count);
    default:
        // Calls itself with one of the two types handled above, so it goes only one level deep.
        // Rolls of 0 to 50 choose BuildingUpgrade, and 51 or more VehicleRepairItem, which makes
        // the two almost equally likely.
        return RollItems(CThreadSafeRandom::Next(0, 100) < 51 ? BuildingUpgrade : VehicleRepairItem, playerMaxRegion);
    }
}

// Starts from a constant amount and leaves the adjustment for the region to the regions config.
// Neither the player's level nor a random factor is passed in.
std::vector<SCurrency> CConfigStaticVipContract::GetSoftCurrency(ERegion playerMaxRegion) {
    constexpr SCurrency reward{ECurrency::SoftCurrency, RewardPerContractSoftCurrency};
    return {CConfigStatic::Regions().GetModifiedCurrency(reward, playerMaxRegion, false)};
}

std::vector<SCurrency> CConfigStaticVipContract::GetHardKeyCurrency() {
    const int percent = CThreadSafeRandom::Next(100);
    // The amounts are not in rising order. Rolls of 0 to 19 give 20 keys (20 %), 20 to 65 give 10
    // (46 %) and 66 to 99 give 15 (34 %), on average 13.7. The second limit is cumulative, so
    // moving the first one also changes the share of the 10.
    return {{ECurrency::HardKey, percent < 20 ? 20 : percent < 66 ? 10 : 15}};
}

// Works in three steps: the level selects a band, the band draws an item type, and one material of
// that type is drawn. The amount comes from the band, so it does not depend on the material.
// Callers must accept an empty list, which stands for no special item.
std::vector<SMaterial> CConfigStaticVipContract::GetSpecialItems(int playerLevel) {
    const CContractSpecialItemRewards* band = CConfigStatic::SpecialItem().GetSpecialItemRewardForLevel(playerLevel);
    if (!band)
        return {};
    const auto candidates = CConfigStatic::Materials().GetSpecialMaterials(band->GetRandomItemType());
    // A type may have no materials, and DrawOne cannot draw from an empty list. The type is not
    // drawn again in that case.
    if (candidates.empty())
        return {};
    return {{DrawOne(candidates)->MaterialId, band->Amount.Value()}};
}

}  // namespace ServerData
