/*
 * Turns a final rank into a move, and the move into the neighbouring league from the
 * configuration.
 */
#include "serverdata/rules/LeagueRules.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"

namespace ServerData::LeagueRules {

ELeagueMove MoveOfRank(int rank, ELeague league) {
    // Ranks start at 0, so if a group of 30 had 5 demoted, rank 25 would be the first to go down.
    constexpr int firstDemoted = CConfigStaticLeagues::MaxPlayersInLeague - CConfigStaticLeagues::PlayersToDemote;
    if (rank < CConfigStaticLeagues::PlayersToPromote && league != CConfigStaticLeagues::HighestLeague)
        return ELeagueMove::Up;
    if (rank >= firstDemoted && league > CConfigStaticLeagues::LowestLeagueFromWhichPlayerCantDemote)
        return ELeagueMove::Down;
    return ELeagueMove::Stay;
}

ELeague LeagueAfter(ELeague league, int rank) {
    const CConfigStaticLeagues& leagues = CConfigStatic::Leagues();
    switch (MoveOfRank(rank, league)) {
    case ELeagueMove::Up: return leagues.GetNextLeague(league).League;
    case ELeagueMove::Down: return leagues.GetPreviousLeague(league).League;
    case ELeagueMove::Stay: break;
    }
    // Only a stay gets here, so the highest league never asks for a next one.
    return league;
}

}  // namespace ServerData::LeagueRules
