/// The twelve leagues: how long a season lasts, what each rank earns, and the bonuses of being in the league.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/ids/Leagues.h"
#include "serverdata/config/values/SMinMax.h"

#include <array>
#include <span>
#include <vector>

namespace ServerData {

struct CConfigStaticLeagueReward {
    /// For the last rank and for the first.
    SMinMax LeagueCoins;
    std::vector<EDispatcher> Dispatchers;
    /// A fraction: 0.01 is one percent.
    float TaxRateBonus = 0;
    int WarehouseCapacity = 0;
};

struct CLeagueData {
    /// From 0 for the lowest league.
    int LeagueIndex = 0;
    int DurationInDays = 0;
    int MaxDailyRewardedContracts = 0;
    int MaxCoinsReward = 0;
    int64_t DelayToLockLeagueForNewPlayersInSecs = 0;
    ELeague League{};
    CConfigStaticLeagueReward Reward;

    int MaxDailyCoinReward() const { return DurationInDays == 0 ? 0 : MaxCoinsReward / DurationInDays; }
};

class CConfigStaticLeaguesBase {
public:
    /// A band of player levels, by which the server groups players.
    struct CPlayerLevelTier {
        int UnlockLevel = 0;
        int LevelRangeInTier = 0;
    };

    /// The metal, from wood to gold, and the step within it. Both count from 0, and are -1 for `None`.
    struct SIndexes {
        int group = 0;
        int step = 0;

        bool operator==(const SIndexes&) const = default;
    };

    const CLeagueData* GetLeague(ELeague league) const;
    const CLeagueData* GetLeague(int index) const;
    /// -1 for `None`.
    int GetLeagueIndex(ELeague league) const;
    /// The highest league for itself and for `None`.
    const CLeagueData& GetNextLeague(ELeague rootLeague) const;
    /// The lowest league for itself and for `None`.
    const CLeagueData& GetPreviousLeague(ELeague rootLeague) const;
    bool IsLeagueHigherOrEqualThan(ELeague currentLeague, ELeague leagueToTestAgainst) const;
    static SIndexes GetIndexes(ELeague league);

    std::span<const CLeagueData> GetSortedLeagues() const { return allLeaguesSorted; }
    std::vector<ELeague> GetAllLeagues() const { return leagues.Keys(); }
    const OrderedSet<EDispatcher>& GetAllLeagueRewardDispatchers() const { return leagueRewardDispatchers; }

    /// The last tier for a level below the first, too.
    const CPlayerLevelTier& GetPlayerLevelsTier(int playerLevel) const;
    /// Ranks count from 0. Throws `std::out_of_range` for a rank or a league that does not exist.
    int GetLeagueCoinReward(int rank, ELeague league) const;

protected:
    void AddPlayerLevelTier(CPlayerLevelTier newTier);
    /// Leagues are added from the lowest up, which gives each its index.
    void AddLeague(CLeagueData league);

private:
    std::vector<CLeagueData> allLeaguesSorted;
    /// Each league's place in `allLeaguesSorted`.
    OrderedMap<ELeague, int> leagues;
    OrderedSet<EDispatcher> leagueRewardDispatchers;
    std::vector<CPlayerLevelTier> orderedPlayerLevelTiers;
};

class CConfigStaticLeagues : public CConfigStaticLeaguesBase {
public:
    static constexpr int MaxPlayersInLeague = 20;
    static constexpr int PlayersToPromote = 6;
    static constexpr int PlayersToDemote = 6;
    static constexpr int UnlockLevel = 28;
    static constexpr ELeague LowestLeague = ELeague::Wood1;
    static constexpr ELeague HighestLeague = ELeague::Gold3;
    /// Nobody is demoted from this league or a lower one.
    static constexpr ELeague LowestLeagueFromWhichPlayerCantDemote = ELeague::Wood3;

    /// The share of a league's range of coins that each rank earns, the winner's first.
    static constexpr std::array<float, MaxPlayersInLeague> LeagueRewardDistribution{
        1.0f,  0.9f,  0.8f,  0.6f,  0.5f, 0.4f, 0.35f, 0.3f,  0.25f, 0.2f,
        0.15f, 0.15f, 0.15f, 0.15f, 0.1f, 0.1f, 0.1f,  0.05f, 0.05f, 0.0f};

    CConfigStaticLeagues();
};

}  // namespace ServerData
