/*
 * Builds the profile shown for one company on a board. CompetitorDetail answers the player's own
 * id with true figures from Own; for another id on the board, Rival draws figures from a generator
 * seeded with that id and scales them from Own's result. Nothing is stored: the same id repeats
 * the same draws, while the figures follow the player's present state.
 */
#include "server/events/CCompetitorDetails.h"

#include "engine/base/CRandom.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/rules/CCityEconomy.h"

#include <algorithm>

namespace LocalServer {

namespace {

// Rivals pick by position, so reordering or extending the list changes the country of existing
// ones.
constexpr const char* countries[] = {"CZ", "DE", "US", "GB", "FR", "PL", "NL", "SE", "ES", "IT"};
/// How far a rival's level lies from the player's, either way.
constexpr int levelSpread = 5;

// Each part of the state may be absent, and its fields then keep their defaults. The country is
// left for the caller to fill in.
CCompetitionPlayerDetailDto Own(const CTransportUserInfoDto& state, int64_t now) {
    CCompetitionPlayerDetailDto detail{.Platform = EPlatform::Standalone, .OnlineStatus = true};
    if (state.Progress) {
        detail.Level = state.Progress->Level;
        detail.FirstPlacesInLeague = state.Progress->FirstPlaceLeaguePlacementsCount;
    }
    if (state.League)
        detail.HighestAchievedLeague = state.League->HighestAchievedLeague;
    if (state.City) {
        // Works on a copy, since the state is const here and only the population is wanted.
        std::vector<CPlayerDataBuildingDto> buildings = state.City->Buildings;
        detail.Population = CCityEconomy(buildings).Statistics(now).Population;
    }
    if (state.Vehicles)
        detail.VehiclesCount = static_cast<int>(std::ranges::count_if(
            state.Vehicles->Vehicles, [](const CVehicleItemDto& vehicle) { return vehicle.IsOwned; }));
    if (state.Dispatchers)
        detail.DispatchersCount = static_cast<int>(state.Dispatchers->size());
    return detail;
}

/// `value` scaled by `factor` and by a share drawn from `spread` either way, never below `least`.
int Near(OrvelEngine::CRandom& random, int value, float factor, float spread, int least) {
    // The draw runs from -100 to 100. With a spread of 0.25 and a draw of 100 the share is 1.25,
    // so a value of 1000 with factor 1.5 becomes 1875.
    const float share = 1 + spread * (static_cast<float>(random.Next(-100, 101)) / 100);
    return std::max(least, static_cast<int>(static_cast<float>(value) * factor * share));
}

CCompetitionPlayerDetailDto Rival(const CTransportUserInfoDto& state, const CCompetitionPlayerDto& row, int64_t now) {
    OrvelEngine::CRandom random(CServerData::GetDeterministicHashCode(row.PublicUid));
    // A rival stands about where the player stands: its city, fleet and staff are the player's own, scaled by the
    // levels between them, so that the board's companies look like the player's peers.
    const CCompetitionPlayerDetailDto own = Own(state, now);
    // At least 1, because the stage below divides by it and a state without progress may give no
    // level.
    const int ownLevel = std::max(1, own.Level);
    // A player at level 3 meets rivals from level 1 to 8, the lower end being cut at 1.
    const int level = std::max(1, ownLevel + random.Next(-levelSpread, levelSpread + 1));
    const float stage = static_cast<float>(level) / static_cast<float>(ownLevel);
    const ELeague base = state.League && state.League->CurrentLeague != ELeague::None
                             ? state.League->CurrentLeague
                             : CConfigStaticLeagues::LowestLeague;
    // Up to two leagues above the player's current one, but no higher than the highest league.
    const int highest =
        std::min(static_cast<int>(base) + random.Next(0, 3), static_cast<int>(CConfigStaticLeagues::HighestLeague));
    // The fields are drawn in the order written, so a draw added in between changes those after
    // it. Both branches of the population draw once, which keeps the later figures in step. First
    // places run from 0 to level / 20: none below level 20, at most 2 at level 45.
    return {.CountryCode = countries[static_cast<size_t>(random.Next(static_cast<int>(std::size(countries))))],
            .Platform = random.Next(2) == 0 ? EPlatform::Android : EPlatform::IOs,
            .OnlineStatus = row.IsOnline,
            .Level = level,
            .HighestAchievedLeague = static_cast<ELeague>(highest),
            .Population =
                own.Population > 0 ? Near(random, own.Population, stage, 0.25f, 0) : level * random.Next(20, 40),
            .VehiclesCount = Near(random, std::max(own.VehiclesCount, 1), stage, 0.3f, 1),
            .DispatchersCount = Near(random, std::max(own.DispatchersCount, 1), 1, 0.25f, 1),
            .FirstPlacesInLeague = random.Next(0, 1 + level / 20)};
}

}  // namespace

std::shared_ptr<CCompetitionPlayerDetailDto> CompetitorDetail(const CTransportUserInfoDto& state,
                                                              const std::vector<CCompetitionPlayerDto>& board,
                                                              const std::string& publicUid, int64_t now,
                                                              const std::string& ownCountry) {
    // Tested before the board is searched, so the player's own row never gets simulated figures.
    if (state.Profile && publicUid == state.Profile->PublicUid) {
        auto own = std::make_shared<CCompetitionPlayerDetailDto>(Own(state, now));
        own->CountryCode = ownCountry;
        return own;
    }
    const auto row = std::ranges::find(board, publicUid, &CCompetitionPlayerDto::PublicUid);
    return row == board.end() ? nullptr : std::make_shared<CCompetitionPlayerDetailDto>(Rival(state, *row, now));
}

}  // namespace LocalServer
