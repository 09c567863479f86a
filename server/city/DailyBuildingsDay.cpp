/*
 * Each day's building offers are drawn from the config table by a generator seeded for that day.
 * The day refresh calls `RenewDailyBuildings`, which replaces the stored offers with the result of
 * `MakeDailyBuildings`. That function depends on the state, seed and time it is given, and the
 * order of its random draws is part of the result: adding or moving one changes the offers that
 * follow.
 */
#include "server/city/DailyBuildingsDay.h"

#include "engine/base/CRandom.h"
#include "server/core/CDayRefresh.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticDailyBuildings.h"

#include <fmt/format.h>

#include <algorithm>

namespace LocalServer {
namespace {

/// The salt of the offers' day seed.
constexpr int32_t buildingsDaySalt = 400;

// Stashed buildings count as owned too.
int Owned(const CTransportUserInfoDto& state, ECityBuildingId kind) {
    return state.City ? static_cast<int>(
                            std::ranges::count(state.City->Buildings, kind, &CPlayerDataBuildingDto::CityBuildingId))
                      : 0;
}

/// The live event whose buildings are offered today; `None` outside one.
ELiveEvent RunningEvent(const CTransportUserInfoDto& state, int64_t now) {
    const CPlayerDataLiveEventsDto* events = state.LiveEvents.get();
    // The start is inclusive and the end exclusive: an event from 100 to 200 runs at 100 but no
    // longer at 200.
    return events && events->LiveEventId != ELiveEvent::None && now >= events->EventUnlockTime &&
                   now < events->EventEndTime
               ? events->LiveEventId
               : ELiveEvent::None;
}

void RenewDailyBuildings(CTransportUserInfoDto& state, int64_t now) {
    state.DailyBuildings = std::make_shared<CDailyBuildingsDto>(
        MakeDailyBuildings(state, CDayRefresh::DaySeed(state, now, buildingsDaySalt), now));
}
REGISTER_DAY_REFRESH(RenewDailyBuildings);

}  // namespace

CDailyBuildingsDto MakeDailyBuildings(const CTransportUserInfoDto& state, int32_t daySeed, int64_t now) {
    const CConfigStaticDailyBuildings& table = CConfigStatic::DailyBuildings();
    const int level = state.Progress ? state.Progress->Level : 1;
    const ELiveEvent event = RunningEvent(state, now);
    OrvelEngine::CRandom random(daySeed);
    CDailyBuildingsDto offers;
    for (const auto& [type, count] : table.GetBuildingsToGenerate()) {
        CConfigStaticDailyBuildings::Rows candidates = table.GetBuildings(type, ELiveEvent::None);
        if (event != ELiveEvent::None)
            std::ranges::copy(table.GetBuildings(type, event), std::back_inserter(candidates));
        // Rows at their ownership limit go before the draw, so each remaining row leaves room for
        // at least one more building.
        std::erase_if(candidates, [&](const CConfigStaticDailyBuilding* row) {
            return row->MinPlayerLevel > level || Owned(state, row->BuildingId) >= row->MaxCountThatPlayerCanOwn;
        });
        // Drawing is without replacement, so a type yields fewer offers than `count` when its
        // candidates run out.
        for (int drawn = 0; drawn < count && !candidates.empty(); ++drawn) {
            const auto pick = candidates.begin() + random.Next(static_cast<int>(candidates.size()));
            const CConfigStaticDailyBuilding& row = **pick;
            // This drops only the pointer from the local list; `row` still refers to the table's
            // entry.
            candidates.erase(pick);
            const SMinMax copies = row.MaxDailyBuildingsCountToBuy;
            // The drawn number is capped by the room left: with a draw of 3, a limit of 4 and 3
            // owned, 1 remains. A draw of 0 is raised to 1 below.
            const int remaining = std::min(random.Next(copies.min, std::max(copies.min, copies.max)),
                                           row.MaxCountThatPlayerCanOwn - Owned(state, row.BuildingId));
            // The list's size before insertion ends the Guid, keeping Guids distinct within the
            // list even if the random parts match.
            offers.DailyBuildings.push_back(
                {.Guid = fmt::format("{:08x}-{}", static_cast<uint32_t>(random.Next(2147483647)),
                                     offers.DailyBuildings.size()),
                 .BuildingId = row.BuildingId,
                 .RemainingCount = std::max(1, remaining)});
        }
    }
    return offers;
}

}  // namespace LocalServer
