/*
 * Answers from the loaded record and the server's clock whether the weekend event is due, running
 * its bonuses or over, with an empty or false answer throughout when there is no record.
 */
#include "game/events/model/CPlayerDataWeekendMiniEvent.h"

#include "game/core/model/CServerHits.h"

namespace Brinmoor {

using namespace ServerData;

CPlayerDataWeekendMiniEventManager::CPlayerDataWeekendMiniEventManager(CPlayerDataWeekendMiniEvents& data,
                                                                       CServerHits& hits)
    : CPlayerDataManagerBase(data), hits(&hits) {
    // Now() goes through hits, which the initializer list has already set. The flag is not written
    // again, so it keeps the state at load.
    eventStarted = data.ActiveEvent && Now() >= data.ActiveEvent->StartTime;
}

int64_t CPlayerDataWeekendMiniEventManager::Now() const {
    return hits->ServerTime().EpochTime;
}

std::optional<int64_t> CPlayerDataWeekendMiniEventManager::EventUnlockTime() const {
    return data->ActiveEvent ? std::optional(data->ActiveEvent->UnlockTime) : std::nullopt;
}

std::optional<int64_t> CPlayerDataWeekendMiniEventManager::EventStartTime() const {
    return data->ActiveEvent ? std::optional(data->ActiveEvent->StartTime) : std::nullopt;
}

std::optional<int64_t> CPlayerDataWeekendMiniEventManager::EventEndTime() const {
    return data->ActiveEvent ? std::optional(data->ActiveEvent->EndTime) : std::nullopt;
}

EWeekendMiniEventVisual CPlayerDataWeekendMiniEventManager::ActiveVisual() const {
    return data->ActiveEvent ? data->ActiveEvent->Visual : EWeekendMiniEventVisual::None;
}

const std::set<EWeekendEventBonus>* CPlayerDataWeekendMiniEventManager::GetBonuses() const {
    // Points into the record that data holds, so it must not be kept after that record is
    // replaced.
    return data->ActiveEvent ? &data->ActiveEvent->ActiveBonuses : nullptr;
}

bool CPlayerDataWeekendMiniEventManager::IsEventWithBoostActive(EWeekendEventBonus bonus,
                                                                std::optional<int64_t> at) const {
    return data->ActiveEvent && data->ActiveEvent->ActiveBonuses.contains(bonus) &&
           at.value_or(Now()) >= data->ActiveEvent->StartTime;
}

bool CPlayerDataWeekendMiniEventManager::ShouldStartEvent() const {
    return ShouldStart(Now());
}

bool CPlayerDataWeekendMiniEventManager::ShouldStart(int64_t serverTime) const {
    // Loaded at 90 with a StartTime of 100, this is false at 99 and true from 100 on; loaded at
    // 100, it stays false.
    return data->ActiveEvent && !eventStarted && serverTime >= data->ActiveEvent->StartTime;
}

bool CPlayerDataWeekendMiniEventManager::HasEnded(int64_t serverTime) const {
    // The end second itself counts as ended, whether or not the event had started at load.
    return data->ActiveEvent && serverTime >= data->ActiveEvent->EndTime;
}

}  // namespace Brinmoor
