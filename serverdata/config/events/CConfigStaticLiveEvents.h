/// The yearly holiday events, and which of them is on or comes next. Moments are in Unix seconds.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/events/CConfigStaticLiveEventBase.h"

#include <memory>
#include <vector>

namespace ServerData {

class CConfigStaticLiveEventsBase {
public:
    /// By the day of the year on which each is announced.
    struct CEventDateComparer {
        int operator()(const CConfigStaticLiveEventBase* x, const CConfigStaticLiveEventBase* y) const;
    };

    /// Null when there is no such event, or when it is of another kind.
    template <class Kind = CConfigStaticLiveEventBase>
    const Kind* GetEventConfig(ELiveEvent liveEventId) const {
        const auto* event = eventsDb.Find(liveEventId);
        return event ? dynamic_cast<const Kind*>(event->get()) : nullptr;
    }
    /// In the order of their ids.
    std::vector<const CConfigStaticLiveEventBase*> GetConfigs() const;

    /// The event whose window holds the moment, the days before its start and after its lock included; else `None`.
    ELiveEvent GetActiveEvent(int64_t time) const;
    ELiveEvent GetCurrentOrNextEvent(int64_t clientTime, int64_t timeZoneOffset) const;

    /// In event tokens. Throws `std::out_of_range` for `None`.
    static int GetEventChallengeReward(EChallengeDifficulty difficulty);

protected:
    void AddEvent(std::unique_ptr<const CConfigStaticLiveEventBase> liveEvent);

private:
    static constexpr CEventDateComparer eventDateComparer{};

    OrderedMap<ELiveEvent, std::unique_ptr<const CConfigStaticLiveEventBase>> eventsDb;
    std::vector<const CConfigStaticLiveEventBase*> eventsSortedByStartDate;
};

class CConfigStaticLiveEvents : public CConfigStaticLiveEventsBase {
public:
    static constexpr int EventsUnlockLevel = 20;

    // Tokens from one tier of the pass to the next, and from one extra reward to the next.
    static constexpr int EventPassRewardStep = 250;
    static constexpr int EventPassExtraRewardStep = 1000;
    // The prices of skipping such a step.
    static constexpr int TierUnlockHardCurrencyCost = 60;
    static constexpr int ExtraTierUnlockHardCurrencyCost = 240;
    /// The tokens that come with the premium pass.
    static constexpr int PremiumExtraTokens = 2000;
    /// The premium pass offers itself again by itself only after more than this many seconds.
    static constexpr int64_t EventPassPopUpInterval = 172800;

    /// In seconds.
    static constexpr int64_t CooldownOfEventChallengeDiscard = 7200;
    static constexpr int DiscardHardCurrencyPrice = 10;

    static constexpr int DesiredPlayersCountInLeaderboard = 100;

    CConfigStaticLiveEvents();
};

}  // namespace ServerData
