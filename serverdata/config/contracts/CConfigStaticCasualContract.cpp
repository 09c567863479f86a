/*
 * Builds the tables of the everyday side contracts in the constructor and answers from them
 * afterwards. The tables are tied together by region and position: each story contract in the
 * unlock lists has a like-named position in the generation rows, so both must grow together.
 * Limits, difficulty tiers and rows go into storage inherited from the base classes, while unlocks
 * and regional chances are kept in this section's own maps. The reward calculation uses none of
 * these tables; it draws fresh factors and reads the XP need from the profile section.
 */
#include "serverdata/config/contracts/CConfigStaticCasualContract.h"

#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"

#include <algorithm>

namespace ServerData {

const std::vector<CChanceToGenerateInRegion>&
CConfigStaticCasualContractBase::GetGenerationChancesInRegion(ERegion playerRegion) const {
    // The result refers to the stored row, so it must not outlive this config object.
    if (const std::vector<CChanceToGenerateInRegion>* chances = chancesToGenerateInRegion.Find(playerRegion))
        return *chances;
    CDebug::LogError(fmt::format("Nenašel jsem sanci pro generování vip contractu pro region {0}", playerRegion));
    // Needs at least one stored row, as std::prev on the end of an empty map is undefined. With
    // the constructor's rows, ERegion(7) would get the six entries of Region6.
    return std::prev(chancesToGenerateInRegion.end())->second;
}

void CConfigStaticCasualContractBase::AddUnlockCasualPosition(ERegion region,
                                                              std::vector<EStoryContract> requiredContracts) {
    ContractPositionUnlockRequirements.Add(region, {std::move(requiredContracts)});
}

void CConfigStaticCasualContractBase::AddGenerationChanceForRegion(ERegion playerRegion,
                                                                   std::initializer_list<float> chancesInRegions) {
    std::vector<CChanceToGenerateInRegion>& chances = chancesToGenerateInRegion.Add(playerRegion, {});
    // The region is taken from the size before the push: for {0.5f, 0.5f} the sizes 0 and 1 give
    // ERegion(1) and ERegion(2). Chances must therefore stand in region order, and a region to be
    // skipped needs an explicit 0.
    for (const float chance : chancesInRegions)
        chances.push_back({.Region = ERegion(chances.size() + 1), .Chance = chance});
}

CConfigStaticCasualContract::CConfigStaticCasualContract() {
    AddUnlocks();
    AddMaxContractsCount({2, 3, 4, 4, 5, 5, 5, 5, 5});

    // Each row has one entry for each region up to the player's own and adds up to 1, as in 0.33 +
    // 0.33 + 0.34. Nothing here checks or normalises the sum, so a changed chance has to be
    // balanced within its row.
    AddGenerationChanceForRegion(ERegion::Region1, {1});
    AddGenerationChanceForRegion(ERegion::Region2, {0.5f, 0.5f});
    AddGenerationChanceForRegion(ERegion::Region3, {0.33f, 0.33f, 0.34f});
    AddGenerationChanceForRegion(ERegion::Region4, {0.2f, 0.25f, 0.25f, 0.3f});
    AddGenerationChanceForRegion(ERegion::Region5, {0.1f, 0.15f, 0.2f, 0.25f, 0.3f});
    AddGenerationChanceForRegion(ERegion::Region6, {0.1f, 0.1f, 0.15f, 0.2f, 0.2f, 0.25f});

    // Tiers are searched in this order and the first match wins; the open end of the last one
    // covers high levels. A single type per tier makes its weight irrelevant for now. The
    // generation rows are all Easy too, so a tier with another type would need rows of that type.
    AddDifficultyTier({{0, 15}, {{EGeneratedContractType::Easy, 1}}});
    AddDifficultyTier({{15, 50}, {{EGeneratedContractType::Easy, 0.5f}}});
    AddDifficultyTier({{50, -1}, {{EGeneratedContractType::Easy, 0.5f}}});

    AddGenerationRows();
}

void CConfigStaticCasualContract::AddUnlocks() {
    using enum EStoryContract;

    AddUnlockCasualPosition(ERegion::Region1,
                            {Region1_CompletionTransloading, Region1_CompletionBusinessPark, Region1_GenericFactory});
    AddUnlockCasualPosition(ERegion::Region2, {Region2_CargoAirport, Region2_ShoppingCenter, Region2_GenericFactory,
                                               Region2_TranshipmentHub});
    AddUnlockCasualPosition(ERegion::Region3, {Region3_Airport, Region3_GenericFactory, Region3_RailwayHub,
                                               Region3_ProductTestingFacility});
    AddUnlockCasualPosition(ERegion::Region4,
                            {Region4_GenericFactory, Region4_Shipyard, Region4_AuctionHouse, Region4_ResearchCenter});
    AddUnlockCasualPosition(ERegion::Region5,
                            {Region5_LogisticCenter, Region5_OfficePark, Region5_Factory01, Region5_Factory02});
    AddUnlockCasualPosition(ERegion::Region6, {Region6_WholesaleStore, Region6_HobbyMarket, Region6_GenericFactory01,
                                               Region6_GenericFactory02});
}

void CConfigStaticCasualContract::AddGenerationRows() {
    using enum EContractPosition;
    using Goods = EObtainingDifficultyMaterial;
    using Goods::Raw, Goods::Easy, Goods::All;

    const auto add = [this](EContractPosition position, SMinMax levels, Goods materials, int iterations, SMinMax amount,
                            float disbalance) {
        // The values are positional and must follow the field order of
        // CConfigStaticSideContractDataBase, with the materials after the inner braces. Easy
        // carries its enum name here because the bare name means the material difficulty in this
        // method.
        Add({{position, EGeneratedContractType::Easy, levels, iterations, amount, disbalance,
              ESmartRarityType::Classic},
             materials});
    };
    // clang-format off
    //  position                                levels    materials   iterations amount     disbalance
    add(Region1_CompletionTransloadingPosition, {0, 25},  Raw,        20,        {15, 40},  0.3f);
    // Continues the row above, so that together they cover every level from 0. The 25 stands in
    // both rows and must be changed in both, or the bands would gap or overlap.
    add(Region1_CompletionTransloadingPosition, {25, -1}, All,        60,        {40, 100}, 0.3f);
    add(Region1_CompletionBusinessParkPosition, {0, 25},  Raw,        20,        {15, 40},  0.3f);
    add(Region1_CompletionBusinessParkPosition, {25, -1}, All,        60,        {40, 100}, 0.3f);
    add(Region1_GenericFactoryPosition,         {0, 25},  Raw,        20,        {15, 40},  0.3f);
    add(Region1_GenericFactoryPosition,         {25, -1}, All,        60,        {40, 100}, 0.3f);

    // From Region2 on, the position of the first contract in the region's unlock list has a
    // gentler band up to level 8, with fewer iterations and smaller amounts; the other positions
    // use one row for all levels.
    add(Region2_CargoAirportPosition,           {0, 8},   Raw | Easy, 8,         {30, 50},  0.2f);
    add(Region2_CargoAirportPosition,           {8, -1},  All,        25,        {50, 100}, 0.2f);
    add(Region2_ShoppingCenterPosition,         {0, -1},  All,        30,        {30, 100}, 0.2f);
    add(Region2_GenericFactoryPosition,         {0, -1},  All,        30,        {40, 100}, 0.2f);
    add(Region2_TranshipmentHubPosition,        {0, -1},  All,        30,        {40, 100}, 0.2f);

    add(Region3_AirportPosition,                {0, 8},   Raw | Easy, 8,         {30, 50},  0.2f);
    add(Region3_AirportPosition,                {8, -1},  All,        25,        {50, 120}, 0.2f);
    add(Region3_GenericFactoryPosition,         {0, -1},  All,        25,        {30, 120}, 0.2f);
    add(Region3_RailwayHubPosition,             {0, -1},  All,        25,        {40, 120}, 0.2f);
    add(Region3_ProductTestingFacilityPosition, {0, -1},  All,        20,        {40, 120}, 0.2f);

    add(Region4_GenericFactoryPosition,         {0, 8},   Raw | Easy, 8,         {30, 50},  0.2f);
    add(Region4_GenericFactoryPosition,         {8, -1},  All,        20,        {50, 120}, 0.2f);
    add(Region4_ShipyardPosition,               {0, -1},  All,        20,        {30, 120}, 0.2f);
    add(Region4_AuctionHousePosition,           {0, -1},  All,        20,        {40, 120}, 0.2f);
    add(Region4_ResearchCenterPosition,         {0, -1},  All,        20,        {40, 120}, 0.2f);

    add(Region5_LogisticCenterPosition,         {0, 8},   Raw | Easy, 8,         {30, 50},  0.2f);
    add(Region5_LogisticCenterPosition,         {8, -1},  All,        20,        {50, 120}, 0.2f);
    add(Region5_OfficeParkPosition,             {0, -1},  All,        20,        {30, 120}, 0.2f);
    add(Region5_Factory01Position,              {0, -1},  All,        20,        {40, 120}, 0.2f);
    add(Region5_Factory02Position,              {0, -1},  All,        20,        {40, 120}, 0.2f);

    add(Region6_WholesaleStorePosition,         {0, 8},   Raw | Easy, 8,         {30, 50},  0.2f);
    add(Region6_WholesaleStorePosition,         {8, -1},  All,        20,        {60, 130}, 0.2f);
    add(Region6_HobbyMarketPosition,            {0, -1},  All,        20,        {30, 120}, 0.2f);
    add(Region6_GenericFactory01Position,       {0, -1},  All,        20,        {60, 130}, 0.2f);
    add(Region6_GenericFactory02Position,       {0, -1},  All,        20,        {60, 130}, 0.2f);
    // clang-format on
}

auto CConfigStaticCasualContract::GetContractReward(int playerLevel, int todayCompletedContractsCount)
    -> SCasualContractReward {
    const float xpFactor = RollRewardFactor();
    // The XP and token factors are separate draws, so a good one says nothing about the other. The
    // daily decrease comes off after rounding and is not scaled: a factor of 1 after three
    // contracts gives 60 - 15 = 45.
    const int tokens = CMath::RoundToInt(RollRewardFactor() * TokenPerDoneContract) -
                       TokenDecreasePerContract * todayCompletedContractsCount;
    // A factor of 0.8 after six contracts gives 48 - 30 = 18 tokens, which the minimum lifts to
    // 20. XP has no such decrease and is rounded down, so 80.8 becomes 80. SoftCurrency is left at
    // its default of 0.
    return {.Xp = CMath::FloorToInt(xpFactor * float(CConfigStatic::Profile().GetXpNeedPerContract(playerLevel))),
            .Tokens = std::max(MinCapTokenPerDoneContract, tokens)};
}

}  // namespace ServerData
