/*
 * Builds the league ladder and the player level tiers in the constructor and answers lookups from
 * them. AddLeague appends in call order, so a league's standing is its position in
 * allLeaguesSorted, and the leagues map turns an ELeague into that position. Neighbours,
 * comparisons and coin rewards all rely on this index, so the rows must run from the lowest league
 * to the highest.
 */
#include "serverdata/config/events/CConfigStaticLeagues.h"

#include "engine/base/CMath.h"

#include <algorithm>

namespace ServerData {

const CLeagueData* CConfigStaticLeaguesBase::GetLeague(ELeague league) const {
    return GetLeague(GetLeagueIndex(league));
}

const CLeagueData* CConfigStaticLeaguesBase::GetLeague(int index) const {
    return index >= 0 && index < std::ssize(allLeaguesSorted) ? &allLeaguesSorted[index] : nullptr;
}

int CConfigStaticLeaguesBase::GetLeagueIndex(ELeague league) const {
    return leagues.ValueOr(league, -1);
}

const CLeagueData& CConfigStaticLeaguesBase::GetNextLeague(ELeague rootLeague) const {
    const int index = GetLeagueIndex(rootLeague);
    // An unknown league has index -1, and adding 1 would wrongly pick the lowest league. The check
    // sends it to the top league instead, where the top league itself also ends up.
    const CLeagueData* next = index < 0 ? nullptr : GetLeague(index + 1);
    return next ? *next : allLeaguesSorted.back();
}

const CLeagueData& CConfigStaticLeaguesBase::GetPreviousLeague(ELeague rootLeague) const {
    // The lowest league gives -1 and an unknown one -2. Both are out of range, so the lowest
    // league is returned.
    const CLeagueData* previous = GetLeague(GetLeagueIndex(rootLeague) - 1);
    return previous ? *previous : allLeaguesSorted.front();
}

bool CConfigStaticLeaguesBase::IsLeagueHigherOrEqualThan(ELeague currentLeague, ELeague leagueToTestAgainst) const {
    // An unknown league counts as -1 and so ranks below every known one.
    return GetLeagueIndex(currentLeague) >= GetLeagueIndex(leagueToTestAgainst);
}

auto CConfigStaticLeaguesBase::GetIndexes(ELeague league) -> SIndexes {
    constexpr int steps = 3;
    const int number = static_cast<int>(league);
    // Expects numbers from 1 up, three to a group. For 4, 4 / 3 rounds up to 2, less 1 is 1, and 3
    // % 3 is 0, giving {1, 0}; 6 gives {1, 2}.
    return {CMath::CeilToInt(static_cast<float>(number) / steps) - 1, (number - 1) % steps};
}

auto CConfigStaticLeaguesBase::GetPlayerLevelsTier(int playerLevel) const -> const CPlayerLevelTier& {
    // Finds the first tier that unlocks above the level; the one before it is the tier reached.
    // With tiers at 100 and 150, levels 100 and 120 both get the 100 tier.
    const auto above =
        std::ranges::upper_bound(orderedPlayerLevelTiers, playerLevel, {}, &CPlayerLevelTier::UnlockLevel);
    return above == orderedPlayerLevelTiers.begin() ? orderedPlayerLevelTiers.back() : *(above - 1);
}

int CConfigStaticLeaguesBase::GetLeagueCoinReward(int rank, ELeague league) const {
    constexpr int step = 25;
    const SMinMax range = allLeaguesSorted[leagues.At(league)].Reward.LeagueCoins;
    const float share = CConfigStaticLeagues::LeagueRewardDistribution.at(rank);
    const int coins = range.min + CMath::FloorToInt(share * static_cast<float>(range.max - range.min));
    // Rounds up to a multiple of 25. A range of 25 to 600 with share 0.5 gives 25 + 287 = 312, and
    // 336 / 25 * 25 makes 325.
    return (coins + step - 1) / step * step;
}

void CConfigStaticLeaguesBase::AddPlayerLevelTier(CPlayerLevelTier newTier) {
    // Inserting in place keeps the tiers sorted by unlock level, which the binary search in
    // GetPlayerLevelsTier needs.
    const auto place =
        std::ranges::lower_bound(orderedPlayerLevelTiers, newTier.UnlockLevel, {}, &CPlayerLevelTier::UnlockLevel);
    orderedPlayerLevelTiers.insert(place, newTier);
}

void CConfigStaticLeaguesBase::AddLeague(CLeagueData league) {
    // Taken before the map grows, so it equals the slot that push_back fills below.
    league.LeagueIndex = static_cast<int>(leagues.size());
    leagues.Add(league.League, league.LeagueIndex);
    for (const EDispatcher dispatcher : league.Reward.Dispatchers)
        leagueRewardDispatchers.Add(dispatcher);
    allLeaguesSorted.push_back(std::move(league));
}

CConfigStaticLeagues::CConfigStaticLeagues() {
    using enum ELeague;
    constexpr EDispatcher nela = EDispatcher::Nela;
    struct Row {
        ELeague league;
        int days;
        int contractsPerDay;
        int maxCoins;
        int64_t lockDelay;
        CConfigStaticLeagueReward reward;
    };

    static constexpr CPlayerLevelTier tiers[] = {{0, 20}, {100, 25}, {150, 30}, {200, 35}, {250, 40}};
    for (const CPlayerLevelTier& tier : tiers)
        AddPlayerLevelTier(tier);

    // clang-format off
    const Row rows[] = {
        // league days contracts coins lock    rank coins   staff   tax    warehouse
        {Wood1,   3,   5,        300,  14400, {{25, 600},   {},     0,     0}},
        {Wood2,   3,   5,        400,  14400, {{50, 800},   {},     0.01f, 25}},
        {Wood3,   3,   5,        500,  14400, {{75, 1000},  {},     0.02f, 50}},
        {Bronze1, 4,   5,        600,  21600, {{100, 1200}, {},     0.03f, 100}},
        {Bronze2, 4,   5,        700,  21600, {{100, 1400}, {},     0.04f, 150}},
        {Bronze3, 4,   5,        800,  21600, {{100, 1600}, {},     0.05f, 200}},
        {Silver1, 7,   5,        1400, 50400, {{150, 2000}, {},     0.06f, 250}},
        {Silver2, 7,   5,        1600, 50400, {{150, 2400}, {},     0.07f, 300}},
        {Silver3, 7,   5,        1800, 50400, {{150, 2800}, {},     0.08f, 350}},
        {Gold1,   7,   5,        2000, 50400, {{200, 3400}, {nela}, 0.1f,  400}},
        {Gold2,   7,   5,        2400, 50400, {{200, 4000}, {nela}, 0.12f, 450}},
        {Gold3,   7,   5,        3000, 50400, {{200, 5000}, {nela}, 0.15f, 500}},
    };
    // clang-format on
    for (const Row& row : rows)
        AddLeague({.DurationInDays = row.days,
                   .MaxDailyRewardedContracts = row.contractsPerDay,
                   .MaxCoinsReward = row.maxCoins,
                   .DelayToLockLeagueForNewPlayersInSecs = row.lockDelay,
                   .League = row.league,
                   .Reward = row.reward});
}

}  // namespace ServerData
