#include "server/player/CPlayerStates.h"

#include "engine/base/CThreadSafeRandom.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "server/CServer.h"
#include "server/core/CDayRefresh.h"
#include "server/dispatch/CSettledTrips.h"
#include "server/events/CServerLeague.h"
#include "server/events/CServerLiveEvents.h"
#include "server/events/CServerWeekend.h"
#include "server/player/CNewPlayer.h"
#include "server/player/CPlayerPresets.h"
#include "server/shop/RewardPacks.h"
#include "server/world/CWaste.h"
#include "serverdata/protocol/CServerData.h"

#include <fmt/format.h>

namespace LocalServer {

std::shared_ptr<CTransportUserInfoDto> CPlayerStates::Find(int64_t player) {
    CStatement select(database, "SELECT version, state FROM player_states WHERE player_id = ?");
    if (!select.Bind(1, player).Step())
        return nullptr;
    const int64_t version = select.Int(0);
    if (version > stateVersion)
        throw CDatabaseError(
            fmt::format("The state of player {} was written by a newer server (version {})", player, version));
    try {
        return std::make_shared<CTransportUserInfoDto>(FromJson<CTransportUserInfoDto>(select.Text(1)));
    } catch (const DataError& error) {
        throw CDatabaseError(fmt::format("The state of player {} cannot be read: {}", player, error.what()));
    }
}

void CPlayerStates::Save(int64_t player, const CTransportUserInfoDto& state) {
    CTransportUserInfoDto stored = state;
    stored.ServerTimeInMs = 0;
    stored.DayRefreshTime = 0;
    CStatement(database, "INSERT INTO player_states (player_id, version, state) VALUES (?, ?, ?) "
                         "ON CONFLICT (player_id) DO UPDATE SET version = excluded.version, state = excluded.state")
        .Bind(1, player)
        .Bind(2, int64_t{stateVersion})
        .Bind(3, ToJson(stored))
        .Run();
}

int32_t CPlayerStates::NextSeed(int64_t player) {
    CStatement(database, "UPDATE player_states SET draws = draws + 1 WHERE player_id = ?").Bind(1, player).Run();
    CStatement select(database, "SELECT draws FROM player_states WHERE player_id = ?");
    return SeedOf(player, select.Bind(1, player).Step() ? select.Int(0) : 0);
}

int32_t CPlayerStates::SeedOf(int64_t player, int64_t draws) {
    // SplitMix64's finaliser spreads neighbouring players and counts over the whole range.
    uint64_t mixed = static_cast<uint64_t>(player) * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(draws);
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    return static_cast<int32_t>((mixed ^ (mixed >> 31)) & 0x7FFFFFFF);
}

namespace {

/// The widest offsets of the world's clocks, behind and ahead of UTC.
constexpr int64_t earliestTimeZone = -12 * 3600;
constexpr int64_t latestTimeZone = 14 * 3600;

}  // namespace

std::shared_ptr<CTransportUserInfoDto> PlayerStateOnConnect(CRequestContext& context, const SPlayer& player,
                                                            const CConnectionDataDto& data) {
    if (data.ClientTimeZoneOffset < earliestTimeZone || data.ClientTimeZoneOffset > latestTimeZone) {
        Log::Warning("A connect gave a time zone that no clock has");
        return nullptr;
    }
    CPlayerStates states(context.database);
    std::shared_ptr<CTransportUserInfoDto> state = states.Find(player.id);
    bool changed = false;
    if (!state) {
        const OrvelEngine::CThreadSafeRandom::CSeededScope draws(CPlayerStates::SeedOf(player.id, 0));
        const std::optional<std::string> preset = data.GetPreset();
        if (preset && !preset->empty() && context.options.develop)
            state = CPlayerPresets::Make(*preset, player, data.ClientTimeZoneOffset, context.now);
        else
            state = CNewPlayer::Make(player, data.ClientTimeZoneOffset, context.now);
        if (!state) {
            Log::Warning("A connect asked for a player preset that does not exist");
            return nullptr;
        }
        // The day's dumps and containers, as each new day brings them: the level claim that opens them cannot,
        // since its answer carries no waste. The client shows them from their levels on.
        if (state->WasteDumps && state->WasteDumps->Rewards.empty())
            CWaste::NewDay(*state);
        states.Save(player.id, *state);
        CDayRefresh::Apply(context.database, player.id, *state, context.now);  // it is today's state
    } else {
        const OrvelEngine::CThreadSafeRandom::CSeededScope draws(states.NextSeed(player.id));
        // Before the renewal, which records today as the last day that the player came.
        changed = RewardPacks::ScheduleOnConnect(context.database, player.id, *state, context.now);
        changed = CDayRefresh::Apply(context.database, player.id, *state, context.now) || changed;
        changed = !SettleContractTrips(*state, context.now).empty() || changed;
    }
    // The client applies the weekend's bonuses to the data of its last connect: the stored event is that one.
    changed = Weekend::ScheduleOnConnect(*state, context.now) || changed;
    changed = Weekend::GrantFreeCrew(*state, context.now) || changed;
    // Likewise the live event, which its pass, board and challenges follow.
    changed = LiveEvents::AssignIfDue(*state, context.now) || changed;
    // Its board stands where the clock has moved the rivals, up to the lock, as the board's claim will count it.
    changed = LiveEvents::AdvanceBoard(*state, context.now) || changed;
    // The client ranks the league by the snapshot's rows, also as the final standing of a period that ended while
    // the game was closed: the rivals stand where the clock has moved them, as the claim will count them.
    changed = !Leagues::AdvanceRivals(*state, context.now).empty() || changed;
    if (changed)
        states.Save(player.id, *state);
    state->ServerTimeInMs = CServerData::UnixTimestampInMs();
    state->DayRefreshTime = CDayRefresh::NextDayStart(*state);
    return state;
}

}  // namespace LocalServer
