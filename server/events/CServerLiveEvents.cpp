#include "server/events/CServerLiveEvents.h"

#include "engine/base/CRandom.h"
#include "server/core/CDayRefresh.h"
#include "server/pass/CServerTransportPass.h"
#include "server/player/CPlayerSession.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLiveEventBase.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/LiveEvents.h"

namespace LocalServer::LiveEvents {

namespace {

using Config = CConfigStaticLiveEvents;

std::vector<CTransportPassItemDto> Items(const std::vector<CEventPassItem>& items, ELiveEvent event, bool free) {
    std::vector<CTransportPassItemDto> track;
    for (const CEventPassItem& item : items)
        track.push_back(
            {.Guid = fmt::format("event-{0}-{1}-{2}", static_cast<int>(event), free ? "free" : "premium", track.size()),
             .Rewards = item.Rewards,
             .CanBeDoubled = item.CanBeDoubled,
             .IsSpecialReward = item.IsSpecialReward});
    return track;
}

/// The other companies of the board: each has drawn how far it gets by the lock, and gets there evenly.
std::vector<CCompetitionPlayerDto> Rivals(int32_t seed, int64_t unlock, int64_t lock, int64_t now) {
    std::vector<CCompetitionPlayerDto> rivals;
    const int64_t span = std::max<int64_t>(lock - unlock, 1);
    const int64_t elapsed = std::clamp<int64_t>(now - unlock, 0, span);
    for (int seat = 1; seat < Config::DesiredPlayersCountInLeaderboard; ++seat) {
        OrvelEngine::CRandom random(static_cast<int32_t>(static_cast<uint32_t>(seed) + static_cast<uint32_t>(seat)));
        const int tokens = random.Next(Config::EventPassRewardStep, Config::EventPassRewardStep * 40);
        rivals.push_back({.Name = fmt::format("Freight Co. {0}", seat),
                          .Points = static_cast<int>(int64_t{tokens} * elapsed / span),
                          .PointsChangeTime = unlock + elapsed,
                          .PublicUid = fmt::format("event-{0:08x}-{1:02}", static_cast<uint32_t>(seed), seat)});
    }
    return rivals;
}

std::optional<ServerData::PassTiers::STrack> TrackOf(const CPlayerDataLiveEventsDto& events) {
    const CConfigStaticLiveEventBase* config = CConfigStatic::LiveEvents().GetEventConfig(events.LiveEventId);
    if (!config || !events.TransportPassData)
        return std::nullopt;
    return ServerData::PassTiers::STrack{.tiers = static_cast<int>(events.TransportPassData->FreeItems.size()),
                                         .extraTiers = config->PassData.ExtraRewardsCount(),
                                         .normalStep = Config::EventPassRewardStep,
                                         .extraStep = Config::EventPassExtraRewardStep,
                                         .normalPrice = Config::TierUnlockHardCurrencyCost,
                                         .extraPrice = Config::ExtraTierUnlockHardCurrencyCost};
}

CHitClaimEventTransportPassResponse Claim(CRequestContext& context, const CHitClaimEventTransportPassRequest& request) {
    CPlayerSession session(context);
    CPlayerDataLiveEventsDto* events = session.State().LiveEvents.get();
    const auto track = events ? TrackOf(*events) : std::nullopt;
    // Earned tiers stay claimable after the lock, until the event ends.
    if (!track || request.EventId != events->LiveEventId || session.Now() < events->EventUnlockTime ||
        session.Now() > events->EventEndTime)
        return session.Refuse<CHitClaimEventTransportPassResponse>(EErrorState::InternalHitError);
    const auto claimed = TransportPass::ClaimTier(session, *events->TransportPassData, ECurrency::EventToken, *track,
                                                  {.guid = request.RewardGuid,
                                                   .isFree = request.IsFree,
                                                   .isDouble = request.IsDouble,
                                                   .isExtra = request.IsExtraRewardRequest});
    if (!claimed)
        return session.Refuse<CHitClaimEventTransportPassResponse>(EErrorState::InternalHitError);
    CHitClaimEventTransportPassResponse response;
    response.ModifiedItem = claimed->item;
    response.QueuedRewards = claimed->queued;
    response.ModifiedData = session.Finish();
    return response;
}

}  // namespace

bool AssignIfDue(CTransportUserInfoDto& state, int64_t now) {
    if (!state.LiveEvents)
        state.LiveEvents = std::make_shared<CPlayerDataLiveEventsDto>();
    CPlayerDataLiveEventsDto& events = *state.LiveEvents;
    const int64_t zone = state.Profile ? state.Profile->TimeZoneOffset : 0;
    const CConfigStaticLiveEvents& config = CConfigStatic::LiveEvents();
    if (const auto* next = config.GetEventConfig(config.GetCurrentOrNextEvent(now, zone)))
        events.NextLiveEvent = std::make_shared<CPlayerDataNextLiveEventDto>(CPlayerDataNextLiveEventDto{
            next->EventId, next->DateRange.GetUnlockTime(now, zone), next->DateRange.GetEndTime(now, zone)});
    const ELiveEvent active = config.GetActiveEvent(now);
    const int level = state.Progress ? state.Progress->Level : 0;
    if (active == events.LiveEventId || (active == ELiveEvent::None && now <= events.EventEndTime))
        return false;
    const CConfigStaticLiveEventBase* event = config.GetEventConfig(active);
    if (!event || level < Config::EventsUnlockLevel) {
        events = CPlayerDataLiveEventsDto{.NextLiveEvent = events.NextLiveEvent};
        events.Leaderboard = std::make_shared<CEventLeaderboardDto>();
        return true;
    }
    const int32_t seed = static_cast<int32_t>(
        static_cast<uint32_t>(state.Profile ? state.Profile->GlobalSeed : 0) * 31u + static_cast<uint32_t>(active));
    events.LiveEventId = active;
    events.EventUnlockTime = event->DateRange.GetUnlockTime(now, zone);
    events.EventLockTime = event->DateRange.GetLockTime(now, zone);
    events.EventEndTime = event->DateRange.GetEndTime(now, zone);
    events.NextAvailableChallengeDiscardTime = 0;
    events.TransportPassData = std::make_shared<CTransportPassDataDto>(
        CTransportPassDataDto{.FreeItems = Items(event->PassData.FreeItems, active, true),
                              .PremiumItems = Items(event->PassData.PremiumItems, active, false),
                              .ExtraRewards = event->PassData.ExtraRewards});
    auto board = std::make_shared<CEventLeaderboardDto>();
    board->Players = Rivals(seed, events.EventUnlockTime, events.EventLockTime, now);
    board->Players.push_back({.Name = state.Profile ? state.Profile->Name : "",
                              .IsOnline = true,
                              .PointsChangeTime = now,
                              .PublicUid = state.Profile ? state.Profile->PublicUid : ""});
    SortCompetitors(board->Players);
    events.Leaderboard = std::move(board);
    return true;
}

void AddLiveEventHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitClaimEventTransportPassRequest>(Claim);
}
REGISTER_HANDLERS(AddLiveEventHandlers);

namespace {

void AssignLiveEventDay(CTransportUserInfoDto& state, int64_t now) {
    AssignIfDue(state, now);
}
REGISTER_DAY_REFRESH(AssignLiveEventDay);

}  // namespace

}  // namespace LocalServer::LiveEvents
