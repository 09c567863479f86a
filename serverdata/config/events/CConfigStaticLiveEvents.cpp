/*
 * Owns the yearly events and answers which one is running or comes next. `AddEvent` stores each
 * event in a map by id, which owns it, and also in a list of plain pointers sorted by start.
 * Lookups of the active event go through the map, while the search for the next one needs the
 * sorted list.
 */
#include "serverdata/config/events/CConfigStaticLiveEvents.h"

#include "serverdata/config/SharedSort.h"
#include "serverdata/config/events/holidays/CConfigStaticLiveEventWrapper.h"

#include <stdexcept>

namespace ServerData {

int CConfigStaticLiveEventsBase::CEventDateComparer::operator()(const CConfigStaticLiveEventBase* x,
                                                                const CConfigStaticLiveEventBase* y) const {
    // Both sides get the same arguments, so the order depends on the date ranges alone.
    return SharedSort::NaturalOrder()(x->DateRange.GetGenerationStartTime(0, 0),
                                      y->DateRange.GetGenerationStartTime(0, 0));
}

std::vector<const CConfigStaticLiveEventBase*> CConfigStaticLiveEventsBase::GetConfigs() const {
    std::vector<const CConfigStaticLiveEventBase*> events;
    for (const auto& [id, event] : eventsDb)
        events.push_back(event.get());
    return events;
}

ELiveEvent CConfigStaticLiveEventsBase::GetActiveEvent(int64_t time) const {
    // If two windows overlap, the first in the map's order wins.
    for (const auto& [id, event] : eventsDb)
        if (event->DateRange.Contains(time))
            return id;
    return ELiveEvent::None;
}

ELiveEvent CConfigStaticLiveEventsBase::GetCurrentOrNextEvent(int64_t clientTime, int64_t timeZoneOffset) const {
    if (const ELiveEvent active = GetActiveEvent(clientTime); active != ELiveEvent::None)
        return active;
    // Relies on the ascending order: the first start still ahead is the nearest one.
    for (const CConfigStaticLiveEventBase* event : eventsSortedByStartDate)
        if (clientTime < event->DateRange.GetGenerationStartTime(clientTime, timeZoneOffset))
            return event->EventId;
    // Every start has passed, so the search wraps round to the earliest event. `at` throws if no
    // event was added.
    return eventsSortedByStartDate.at(0)->EventId;
}

int CConfigStaticLiveEventsBase::GetEventChallengeReward(EChallengeDifficulty difficulty) {
    if (difficulty < EChallengeDifficulty::Easy || difficulty > EChallengeDifficulty::Hard)
        throw std::out_of_range(fmt::format("The difficulty {} has no reward", difficulty));
    // The reward grows in steps of 25 with the enumerator's value, so renumbering the difficulties
    // would change what players earn.
    return static_cast<int>(difficulty) * 25;
}

void CConfigStaticLiveEventsBase::AddEvent(std::unique_ptr<const CConfigStaticLiveEventBase> liveEvent) {
    // Read before the move, because `liveEvent` gives up its object in the next statement.
    const ELiveEvent id = liveEvent->EventId;
    eventsSortedByStartDate.push_back(eventsDb.Add(id, std::move(liveEvent)).get());
    SharedSort::List(eventsSortedByStartDate, eventDateComparer);
}

CConfigStaticLiveEvents::CConfigStaticLiveEvents() {
    AddEvent(CConfigStaticLiveEventHalloween().GetEvent());
    AddEvent(CConfigStaticLiveEventChristmas().GetEvent());
    AddEvent(CConfigStaticLiveEventWinter().GetEvent());
    AddEvent(CConfigStaticLiveEventStPatricksDay().GetEvent());
    AddEvent(CConfigStaticLiveEventEaster().GetEvent());
}

}  // namespace ServerData
