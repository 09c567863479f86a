/*
 * Sets up where and with which goods league contracts are generated, and draws the reward for a
 * finished one. The constructor loads the limits, the difficulty tiers and the generation rows
 * into the base class. GetReward needs none of that state: it works from the player's level, the
 * league and the number of contracts already completed today.
 */
#include "serverdata/config/contracts/CConfigStaticLeagueContract.h"

#include "engine/base/CMath.h"
#include "engine/base/CThreadSafeRandom.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/game/CConfigStaticProfile.h"

namespace ServerData {

namespace {

SCurrency RollCurrency(ELeague leagueId, int todayCompletedContractsCount) {
    const CLeagueData* league = CConfigStatic::Leagues().GetLeague(leagueId);
    if (!league)
        throw std::out_of_range(fmt::format("There is no league {}", leagueId));
    // The count excludes the contract being paid. With a limit of 5, a count of 4 still earns
    // coins and a count of 5 earns keys.
    if (todayCompletedContractsCount >= league->MaxDailyRewardedContracts)
        return {ECurrency::SoftKey, CThreadSafeRandom::Next(3, 7)};
    const int rewardedContracts = league->MaxDailyRewardedContracts;
    // Spreads the daily coins evenly and drops the remainder: 100 coins over 3 contracts pay 33
    // each, 99 in all.
    return {ECurrency::LeagueCoin, rewardedContracts == 0 ? 0 : league->MaxDailyCoinReward() / rewardedContracts};
}

}  // namespace

int CConfigStaticLeagueContractBase::GetMaxContractsCount(ERegion region, int playerLevel) const {
    // Level 27 still gives 0, and level 28 is the first to get the region's count. The base class
    // must be named, because this two-argument overload hides the one it calls.
    return playerLevel <= 27 ? 0 : CConfigStaticContractBase::GetMaxContractsCount(region);
}

CConfigStaticLeagueContract::CConfigStaticLeagueContract() {
    AddMaxContractsCount({2, 2, 3, 3, 4, 4, 4, 4, 4});

    AddDifficultyTier({{0, 15}, {{EGeneratedContractType::Easy, 1}}});
    AddDifficultyTier({{15, 50}, {{EGeneratedContractType::Easy, 0.5f}}});
    AddDifficultyTier({{50, -1}, {{EGeneratedContractType::Easy, 0.5f}}});

    AddGenerationRows();
}

// Neighbouring level ranges share their bound, such as {0, 3} and {3, 7}, so both must change
// together. Three positions with two rows and thirteen with three make 45 rows.
void CConfigStaticLeagueContract::AddGenerationRows() {
    using enum EContractPosition;
    using Goods = EObtainingDifficultyMaterial;
    using Goods::Raw, Goods::Easy, Goods::Medium, Goods::Hard, Goods::VeryHard;

    // clang-format off
    static constexpr EContractPosition firstRegion[] = {
        Region1_CompletionTransloadingPosition, Region1_CompletionBusinessParkPosition, Region1_GenericFactoryPosition,
    };
    static constexpr EContractPosition laterRegions[] = {
        Region2_CargoAirportPosition, Region2_ShoppingCenterPosition, Region2_GenericFactoryPosition,
        Region3_GenericFactoryPosition, Region3_RailwayHubPosition, Region3_ProductTestingFacilityPosition,
        Region4_GenericFactoryPosition, Region4_AuctionHousePosition, Region4_ResearchCenterPosition,
        Region5_LogisticCenterPosition, Region5_Factory02Position,
        Region6_WholesaleStorePosition, Region6_GenericFactory02Position,
    };
    // clang-format on

    const auto add = [this](EContractPosition position, SMinMax levels, Goods materials, int iterations,
                            SMinMax amount) {
        Add({{position, EGeneratedContractType::Easy, levels, iterations, amount, 0.3f, ESmartRarityType::Classic},
             materials});
    };
    for (const EContractPosition position : firstRegion) {
        add(position, {0, 5}, Raw, 4, {20, 40});
        add(position, {5, -1}, Raw | Easy | Medium, 15, {40, 300});
    }
    for (const EContractPosition position : laterRegions) {
        add(position, {0, 3}, Raw | Easy, 2, {40, 60});
        add(position, {3, 7}, Easy | Medium, 3, {60, 100});
        add(position, {7, -1}, Medium | Hard | VeryHard, 18, {100, 300});
    }
}

SLeagueContractReward CConfigStaticLeagueContract::GetReward(int playerLevel, ELeague leagueId,
                                                             int todayCompletedContractsCount) {
    // A need of 501 XP comes to about 200.4 here, and a reward factor of 1 then pays 200, as the
    // fraction is cut off.
    const float xp = float(CConfigStatic::Profile().GetXpNeedPerContract(playerLevel)) * xpDecreasPerContract;
    return {.Xp = CMath::FloorToInt(RollRewardFactor() * xp),
            .LeaguePoints = GetRandomLeaguePoints(),
            .Currencies = {RollCurrency(leagueId, todayCompletedContractsCount)}};
}

int CConfigStaticLeagueContract::GetRandomLeaguePoints() {
    return CThreadSafeRandom::Next(40, 60);
}

}  // namespace ServerData
