/*
 * Works out from the player's local day which weekend event is due, keeps it in the state, and
 * reads the bonuses back from that kept copy. ScheduleOnConnect replaces the held event when
 * Scheduled gives a different one. GrantFreeCrew and Bonus look only at the held event, never at
 * the schedule, so a new weekend's crew needs ScheduleOnConnect to run first.
 */
#include "server/events/CServerWeekend.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticBoosters.h"
#include "serverdata/protocol/CServerData.h"

#include <algorithm>
#include <array>
#include <vector>

namespace LocalServer::Weekend {

namespace {

constexpr int64_t secondsPerDay = 86400;
/// The first epoch day was a Thursday: the day that announces a weekend.
constexpr int daysPerWeek = 7;
constexpr int startAfterAnnouncement = 1;
constexpr int endAfterAnnouncement = 4;

// The UTC second at which a local day begins: day 1 at an offset of 7200 gives 86400 - 7200 =
// 79200, two hours before UTC's own midnight.
int64_t Midnight(int day, int64_t timeZoneOffset) {
    return day * secondsPerDay - timeZoneOffset;
}

struct SWeekend {
    EWeekendMiniEventVisual Visual{};
    std::vector<EWeekendEventBonus> Bonuses;
};

/// The weekends of four weeks, in turn: only bonuses whose effect the server gives, so that the client's predictions
/// and the server's answers agree.
const std::array<SWeekend, 4>& Rotation() {
    using enum EWeekendEventBonus;
    // An entry's place is its week's number modulo 4, so reordering entries changes the event of a
    // running week, and the next ScheduleOnConnect replaces the held one.
    static const std::array<SWeekend, 4> weekends{{
        {EWeekendMiniEventVisual::CityBuildingWeekend, {TheUltimateBuildingRush, BuildingPermitExemption}},
        {EWeekendMiniEventVisual::None, {ManufacturingMania, TakeItApart}},
        {EWeekendMiniEventVisual::CityBuildingWeekend,
         {TheUltimateBuildingRush, BuildingPermitExemption, FasterDiscard}},
        {EWeekendMiniEventVisual::None, {ManufacturingMania, FasterDiscard, FreeCrew}},
    }};
    return weekends;
}

}  // namespace

std::shared_ptr<CWeekendMiniEventDto> Scheduled(int64_t timeZoneOffset, int64_t now) {
    const int day = CServerData::EpochDays(now, timeZoneOffset);
    // Remainders 0 to 3 are Thursday to Sunday. Negative days must leave here, since their
    // remainder would spoil the unsigned index below.
    if (day < 0 || day % daysPerWeek >= endAfterAnnouncement)
        return nullptr;
    // Day 20002 has remainder 3, so it was announced on day 19999; that is week 2857, which takes
    // entry 1 and runs from day 20000 up to day 20003.
    const int announced = day - day % daysPerWeek;
    const SWeekend& weekend = Rotation()[static_cast<size_t>(announced / daysPerWeek) % Rotation().size()];
    return std::make_shared<CWeekendMiniEventDto>(
        CWeekendMiniEventDto{.UnlockTime = Midnight(announced, timeZoneOffset),
                             .StartTime = Midnight(announced + startAfterAnnouncement, timeZoneOffset),
                             .EndTime = Midnight(announced + endAfterAnnouncement, timeZoneOffset),
                             .Visual = weekend.Visual,
                             .ActiveBonuses = weekend.Bonuses});
}

bool ScheduleOnConnect(CTransportUserInfoDto& state, int64_t now) {
    std::shared_ptr<CWeekendMiniEventDto> scheduled = Scheduled(state.Profile ? state.Profile->TimeZoneOffset : 0, now);
    const CWeekendMiniEventDto* held = state.WeekendMiniEvent.get();
    if (!scheduled && !held)
        return false;
    // The start moves with the time zone, so a player who changes zone gets the event again with
    // new times.
    if (scheduled && held && held->StartTime == scheduled->StartTime && held->Visual == scheduled->Visual &&
        held->ActiveBonuses == scheduled->ActiveBonuses)
        return false;
    // A null schedule clears an event that is over. `held` may dangle from here on.
    state.WeekendMiniEvent = std::move(scheduled);
    return true;
}

bool GrantFreeCrew(CTransportUserInfoDto& state, int64_t now) {
    const CWeekendMiniEventDto* event = state.WeekendMiniEvent.get();
    const auto* crew = CConfigStatic::Boosters().GetBonus<EDispatcher>(EWeekendEventBonus::FreeCrew);
    if (!event || !crew || !state.Dispatchers || now < event->StartTime || now >= event->EndTime ||
        std::ranges::find(event->ActiveBonuses, EWeekendEventBonus::FreeCrew) == event->ActiveBonuses.end())
        return false;
    std::vector<CDispatcherItemDto>& hired = *state.Dispatchers;
    const auto found = std::ranges::find(hired, crew->Value, &CDispatcherItemDto::Id);
    if (found == hired.end()) {
        CDispatcherItemDto dispatcher{.Id = crew->Value, .Status = EDispatcherStatus::Free};
        dispatcher.ExpirationTime = event->EndTime;
        hired.push_back(dispatcher);
        return true;
    }
    // An expiration of 0 or less is a hire for good. After a grant the two times are equal, so
    // repeated calls change nothing.
    if (found->ExpirationTime <= 0 || found->ExpirationTime >= event->EndTime)
        return false;
    found->ExpirationTime = event->EndTime;
    return true;
}

template <class T>
std::optional<T> Bonus(const CTransportUserInfoDto& state, EWeekendEventBonus bonus, int64_t at) {
    const CWeekendMiniEventDto* event = state.WeekendMiniEvent.get();
    if (!event || at < event->StartTime || std::ranges::find(event->ActiveBonuses, bonus) == event->ActiveBonuses.end())
        return std::nullopt;
    const auto* value = CConfigStatic::Boosters().GetBonus<T>(bonus);
    return value ? std::optional<T>(value->Value) : std::nullopt;
}

// The template's body is visible only here, so another value type needs its own line or its
// callers fail to link.
template std::optional<int> Bonus<int>(const CTransportUserInfoDto&, EWeekendEventBonus, int64_t);
template std::optional<float> Bonus<float>(const CTransportUserInfoDto&, EWeekendEventBonus, int64_t);

}  // namespace LocalServer::Weekend
