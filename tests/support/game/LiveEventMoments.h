/// Moments of the live-event calendar that tests of events move the local game to.
#pragma once

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLiveEventBase.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"

#include <cstdint>

namespace Brinmoor::Testing {

/// The first moment from `now` on, a minute into a running phase, at which some event runs.
inline int64_t RunningMoment(int64_t now) {
    const ServerData::CConfigStaticLiveEvents& events = ServerData::CConfigStatic::LiveEvents();
    int64_t at = now;
    for (int step = 0; step < 12; ++step) {
        const auto* event = events.GetEventConfig(events.GetCurrentOrNextEvent(at, 0));
        const int64_t unlock = event->DateRange.GetUnlockTime(at, 0);
        const int64_t lock = event->DateRange.GetLockTime(at, 0);
        if (at < unlock)
            at = unlock + 60;
        else if (at >= lock)
            at = event->DateRange.GetEndTime(at, 0) + 86400;
        else if (events.GetActiveEvent(at) == event->EventId)
            return at;
        else
            at += 3600;
    }
    return at;
}

}  // namespace Brinmoor::Testing
