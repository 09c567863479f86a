/*
 * Ties the drawing and paying of league contracts to the state of the league, and keeps each
 * player's daily count in the player_counters table. That count feeds the reward of a contract
 * when it is drawn, so a collect must be counted before the places are filled again. Drawing tests
 * the period against the server's clock, paying against a time that the caller gives.
 */
#include "server/contracts/CLeagueContracts.h"

#include "server/CDatabase.h"
#include "server/contracts/CSideContracts.h"
#include "server/core/CDayRefresh.h"
#include "server/events/CServerLeague.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace LocalServer::LeagueContracts {

namespace {

int64_t Counter(CPlayerSession& session, std::string_view name) {
    CStatement select(session.Context().database,
                      "SELECT value FROM player_counters WHERE player_id = ?1 AND name = ?2");
    return select.Bind(1, session.Player()).Bind(2, name).Step() ? select.Int(0) : 0;
}

void SetCounter(CPlayerSession& session, std::string_view name, int64_t value) {
    CStatement(session.Context().database, "INSERT INTO player_counters (player_id, name, value) VALUES (?1, ?2, ?3) "
                                           "ON CONFLICT (player_id, name) DO UPDATE SET value = ?3")
        .Bind(1, session.Player())
        .Bind(2, name)
        .Bind(3, value)
        .Run();
}

constexpr std::string_view countedDay = "league_contracts_day";
constexpr std::string_view countedToday = "league_contracts_today";

/// The league contracts collected on the player's day of now.
int CollectedToday(CPlayerSession& session) {
    const int today = CDayRefresh::DayOf(session.State(), session.Now());
    // A count stored for another day reads as zero, so nothing has to reset it when the day
    // changes: with 5 stored for day 10, day 11 starts at 0.
    return Counter(session, countedDay) == today ? static_cast<int>(Counter(session, countedToday)) : 0;
}

}  // namespace

bool IsOpen(const CTransportUserInfoDto& state, int64_t at) {
    return state.League && state.League->CurrentLeague != ELeague::None && at < state.League->LeagueLockTime &&
           state.Contracts && state.Progress;
}

std::vector<CContractItemDto> Fill(CPlayerSession& session) {
    CTransportUserInfoDto& state = session.State();
    // The test also establishes that League, Contracts and Progress exist, which the draw below
    // dereferences.
    if (!IsOpen(state, session.Now()))
        return {};
    return CSideContracts(state, session.Now())
        .FillLeaguePositions(state.League->CurrentLeague, CollectedToday(session));
}

void Drop(CTransportUserInfoDto& state) {
    if (state.Contracts)
        std::erase_if(state.Contracts->Contracts,
                      [](const CContractItemDto& held) { return held.Type == EContractType::League; });
}

bool Collected(CPlayerSession& session, const CContractItemDto& contract, int64_t at) {
    CTransportUserInfoDto& state = session.State();
    // All checks come before the first write. Refusing negative points keeps the subtraction from
    // the maximum in range, and the later sum then cannot overflow.
    if (!IsOpen(state, at) || contract.Rewards.LeaguePoints < 0 ||
        state.League->LeaguePoints > std::numeric_limits<int>::max() - contract.Rewards.LeaguePoints)
        return false;
    // The old count is read before the new day is written; the other way round, yesterday's 5
    // would pass for today's and become 6 instead of 1.
    const int collected = CollectedToday(session);
    SetCounter(session, countedDay, CDayRefresh::DayOf(state, session.Now()));
    SetCounter(session, countedToday, collected + 1);
    state.League->LeaguePoints += contract.Rewards.LeaguePoints;
    Leagues::Changed(session);
    return true;
}

}  // namespace LocalServer::LeagueContracts
