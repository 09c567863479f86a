#include "server/events/CCompetitorDetails.h"

#include "engine/base/CRandom.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/rules/CCityEconomy.h"

#include <algorithm>

namespace LocalServer {

namespace {

constexpr const char* countries[] = {"CZ", "DE", "US", "GB", "FR", "PL", "NL", "SE", "ES", "IT"};
/// How far a rival's level lies from the player's, either way.
constexpr int levelSpread = 5;

CCompetitionPlayerDetailDto Own(const CTransportUserInfoDto& state, int64_t now) {
    CCompetitionPlayerDetailDto detail{.Platform = EPlatform::Standalone, .OnlineStatus = true};
    if (state.Progress) {
        detail.Level = state.Progress->Level;
        detail.FirstPlacesInLeague = state.Progress->FirstPlaceLeaguePlacementsCount;
    }
    if (state.League)
        detail.HighestAchievedLeague = state.League->HighestAchievedLeague;
    if (state.City) {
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

CCompetitionPlayerDetailDto Rival(const CTransportUserInfoDto& state, const CCompetitionPlayerDto& row) {
    OrvelEngine::CRandom random(CServerData::GetDeterministicHashCode(row.PublicUid));
    const int ownLevel = state.Progress ? state.Progress->Level : 1;
    const int level = std::max(1, ownLevel + random.Next(-levelSpread, levelSpread + 1));
    const ELeague base = state.League && state.League->CurrentLeague != ELeague::None
                             ? state.League->CurrentLeague
                             : CConfigStaticLeagues::LowestLeague;
    const int highest =
        std::min(static_cast<int>(base) + random.Next(0, 3), static_cast<int>(CConfigStaticLeagues::HighestLeague));
    return {.CountryCode = countries[static_cast<size_t>(random.Next(static_cast<int>(std::size(countries))))],
            .Platform = random.Next(2) == 0 ? EPlatform::Android : EPlatform::IOs,
            .OnlineStatus = row.IsOnline,
            .Level = level,
            .HighestAchievedLeague = static_cast<ELeague>(highest),
            .Population = level * random.Next(200, 400),
            .VehiclesCount = 2 + level / 2 + random.Next(0, 6),
            .DispatchersCount = 3 + level / 10 + random.Next(0, 3),
            .FirstPlacesInLeague = random.Next(0, 1 + level / 20)};
}

}  // namespace

std::shared_ptr<CCompetitionPlayerDetailDto> CompetitorDetail(const CTransportUserInfoDto& state,
                                                              const std::vector<CCompetitionPlayerDto>& board,
                                                              const std::string& publicUid, int64_t now) {
    if (state.Profile && publicUid == state.Profile->PublicUid)
        return std::make_shared<CCompetitionPlayerDetailDto>(Own(state, now));
    const auto row = std::ranges::find(board, publicUid, &CCompetitionPlayerDto::PublicUid);
    return row == board.end() ? nullptr : std::make_shared<CCompetitionPlayerDetailDto>(Rival(state, *row));
}

}  // namespace LocalServer
