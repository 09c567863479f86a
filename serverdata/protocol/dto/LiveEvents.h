/// The holiday live event with its timeline, pass and leaderboard, the next scheduled one, and the weekend mini event,
/// as the server keeps them.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Fields.h"
#include "serverdata/config/ids/LiveEvents.h"
#include "serverdata/config/ids/WeekendEvents.h"
#include "serverdata/protocol/dto/League.h"
#include "serverdata/protocol/dto/Pass.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ServerData {

ENUM(EWeekendMiniEventVisual, None = 0, CityBuildingWeekend = 1);

struct CPlayerDataNextLiveEventDto {
    ELiveEvent EventId{};
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    FIELDS(EventId, StartTime, EndTime)
};

/// `Points` are the event tokens. A leaderboard that does not say otherwise is enabled.
struct CEventLeaderboardDto {
    std::vector<CCompetitionPlayerDto> Players;
    bool RewardClaimed = false;
    bool LeaderboardEnabled = true;
    FIELDS(Players, RewardClaimed, LeaderboardEnabled)
};

/// Entries that changed since the client last heard.
struct CEventLeaderboardsComplementDto {
    std::vector<CCompetitionPlayerDto> Players;
    FIELDS(Players)
};

/// The event runs from `EventUnlockTime` to `EventLockTime`, and shows as ended from then to `EventEndTime`.
struct CPlayerDataLiveEventsDto {
    /// A leaderboard that is not sent is an enabled, empty one whose reward is not claimed.
    void AfterRead() {
        if (!Leaderboard)
            Leaderboard = std::make_shared<CEventLeaderboardDto>();
    }

    std::shared_ptr<CPlayerDataNextLiveEventDto> NextLiveEvent;
    /// `None` while no event is active.
    ELiveEvent LiveEventId{};
    int64_t EventUnlockTime = 0;
    int64_t EventEndTime = 0;
    int64_t EventLockTime = 0;
    int64_t NextAvailableChallengeDiscardTime = 0;
    std::shared_ptr<CTransportPassDataDto> TransportPassData;
    /// Never null once read.
    std::shared_ptr<CEventLeaderboardDto> Leaderboard;
    FIELDS(NextLiveEvent, LiveEventId, EventUnlockTime, EventEndTime, EventLockTime, NextAvailableChallengeDiscardTime,
           TransportPassData, Leaderboard)
};

struct CWeekendMiniEventDto {
    /// From when it is announced.
    int64_t UnlockTime = 0;
    /// From when its bonuses hold.
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    EWeekendMiniEventVisual Visual{};
    /// A set: order and repeats mean nothing.
    std::vector<EWeekendEventBonus> ActiveBonuses;
    FIELDS(UnlockTime, StartTime, EndTime, Visual, ActiveBonuses)
};

}  // namespace ServerData
