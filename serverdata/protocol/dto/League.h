/// The player's league, the league shop, and the entries of competitors that leagues and live-event leaderboards share.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/config/ids/Company.h"
#include "serverdata/config/ids/Leagues.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/Services.h"
#include "serverdata/config/values/Amounts.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ServerData {

/// One entry of a league group or of an event leaderboard. An emblem that the headquarters do not know, or none, reads
/// as the first default one, so every entry can be drawn.
struct CCompetitionPlayerDto {
    void AfterRead();
    /// All but `PointsChangeTime`.
    bool IsEqual(const CCompetitionPlayerDto& other) const;
    /// The ranking: more points, then the earlier change, then the smaller public id.
    bool RanksBefore(const CCompetitionPlayerDto& other) const;

    std::string Name;
    bool IsOnline = false;
    /// League points; event tokens in an event leaderboard.
    int Points = 0;
    int64_t PointsChangeTime = 0;
    /// The player's own row is the one with the player's public id.
    std::string PublicUid;
    ECompanyIcon CompanyIcon{};
    ECompanyIconFrame CompanyIconFrame{};
    FIELDS(Name, IsOnline, Points, PointsChangeTime, PublicUid, CompanyIcon, CompanyIconFrame)
};

/// Ranks the entries in place.
void SortCompetitors(std::span<CCompetitionPlayerDto> players);

/// A competitor's public profile. `Level` 0 means that none is available.
struct CCompetitionPlayerDetailDto {
    std::string CountryCode;
    EPlatform Platform{};
    bool OnlineStatus = false;
    int Level = 0;
    ELeague HighestAchievedLeague{};
    int Population = 0;
    int VehiclesCount = 0;
    int DispatchersCount = 0;
    int FirstPlacesInLeague = 0;
    FIELDS(CountryCode, Platform, OnlineStatus, Level, HighestAchievedLeague, Population, VehiclesCount,
           DispatchersCount, FirstPlacesInLeague)
};

/// What the player's league and its changes share.
struct CLeagueStandingDto {
    ELeague CurrentLeague{};
    ELeague HighestAchievedLeague{};
    /// In the current period.
    int LeaguePoints = 0;
    /// The group of this period.
    std::string LeagueGuid;
    int64_t LeagueEndTime = 0;
    /// From when league contracts can no longer be claimed.
    int64_t LeagueLockTime = 0;
    FIELDS(CurrentLeague, HighestAchievedLeague, LeaguePoints, LeagueGuid, LeagueEndTime, LeagueLockTime)
};

struct CLeagueDto : CLeagueStandingDto {
    /// Those of `Players` that `earlier` lacks or holds otherwise; all of them without an earlier state.
    std::vector<CCompetitionPlayerDto> GetModifiedPlayers(const CLeagueDto* earlier) const;
    /// Whether the standing is the same and every entry of `other` is here alike. The group, the lock time and entries
    /// only here do not count, and nor do the entries at all when this league has none to compare, as null.
    bool IsEqual(const CLeagueDto& other) const;

    /// The player's own row included. Null is kept apart from an empty group, which `IsEqual` tells apart.
    std::optional<std::vector<CCompetitionPlayerDto>> Players;
    DERIVED_FIELDS(CLeagueDto, CLeagueStandingDto, Players)
};

/// The league's changes in modified data.
struct CLeagueComplementDto : CLeagueStandingDto {
    /// The entries of the group that changed.
    std::vector<CCompetitionPlayerDto> ModifiedPlayers;
    DERIVED_FIELDS(CLeagueComplementDto, CLeagueStandingDto, ModifiedPlayers)
};

struct CPlayerDataLeagueShopItemDto {
    /// Named by the purchase.
    std::string Guid;
    /// Locked while the player's league is below it.
    ELeague UnlockLeague{};
    /// 0 shows it as bought.
    int RemainingCharges = 0;
    SCurrency Price;
    /// Arrive through the reward queue.
    std::vector<ERewardId> RewardIds;
    /// Adjusted to the player's highest region when granted.
    std::vector<SCurrency> CurrencyRewards;
    std::vector<SMaterial> MaterialRewards;
    FIELDS(Guid, UnlockLeague, RemainingCharges, Price, RewardIds, CurrencyRewards, MaterialRewards)
};

struct CPlayerDataLeagueShopDto {
    std::vector<CPlayerDataLeagueShopItemDto> Items;
    /// When the assortment changes.
    int64_t ExpirationTime = 0;
    FIELDS(Items, ExpirationTime)
};

}  // namespace ServerData
