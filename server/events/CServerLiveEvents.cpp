/*
 * Runs the player's current live event: its token pass, its board of simulated rivals and its
 * challenges, all kept in the player's state. AssignIfDue opens an event by zeroing the tokens,
 * then building the pass, the board and the first challenges in that order, and clears the event
 * once it has ended. Tokens link the parts: challenges pay them, pass tiers are reached with them,
 * and each credit moves the player's row on the board. Rivals are recomputed from a seed and the
 * clock, so the board catches up whenever it is advanced. After the lock the points stand still,
 * and the claims stay open until the end.
 */
#include "server/events/CServerLiveEvents.h"

#include "engine/base/CRandom.h"
#include "server/core/CDayRefresh.h"
#include "server/crates/CRewardQueue.h"
#include "server/events/CCompetitorDetails.h"
#include "server/events/CRivals.h"
#include "server/pass/CServerTransportPass.h"
#include "server/player/Balances.h"
#include "server/player/CPlayerSession.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLiveEventBase.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/LiveEvents.h"

namespace LocalServer::LiveEvents {

namespace {

using Config = CConfigStaticLiveEvents;

// Turns the configured items of one track into the player's own copy. The id is built from the
// track's size before the push, so it is the item's index from 0: the third free item of event 4
// becomes "event-4-free-2". Changing the order of the configured items would therefore give the
// same id to another reward.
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

/// A rival's challenge earns what one of the player's does, 25 tokens a step of difficulty.
constexpr int tokensPerDifficulty = 25;
/// An average rival's challenges on an average day.
constexpr float rivalChallengesPerDay = 4;

/// The season's frame that the event's companies may wear.
ECompanyIconFrame EventFrame(ELiveEvent event) {
    // An event without a case here gives None, which BoardRivals takes as no seasonal frame to
    // add.
    switch (event) {
    case ELiveEvent::Halloween: return ECompanyIconFrame::Halloween;
    case ELiveEvent::Christmas: return ECompanyIconFrame::Christmas;
    case ELiveEvent::Winter: return ECompanyIconFrame::Snowstorm;
    case ELiveEvent::StPatricksDay: return ECompanyIconFrame::StPatrick;
    case ELiveEvent::Easter: return ECompanyIconFrame::Easter;
    default: return ECompanyIconFrame::None;
    }
}

/// The other companies of the board, who play the event's challenges from the unlock to the lock.
CRivals BoardRivals(int32_t seed, ELiveEvent event, int64_t unlock, int64_t lock) {
    SRivalLooks looks;
    if (const ECompanyIconFrame frame = EventFrame(event); frame != ECompanyIconFrame::None)
        looks.frames.push_back(frame);
    return CRivals(seed,
                   {.start = unlock,
                    .lock = lock,
                    .stepMin = static_cast<int>(EChallengeDifficulty::Easy),
                    .stepMax = static_cast<int>(EChallengeDifficulty::Hard),
                    .unit = tokensPerDifficulty,
                    .actionsPerDay = rivalChallengesPerDay},
                   std::move(looks));
}

// The seed is printed as unsigned, so that a negative one gives eight hex digits and no minus
// sign: seed 31 and seat 7 make "event-0000001f-07". Advance matches stored rows to fresh ones by
// this id, so it must come out the same for the whole event.
std::string RivalUid(int32_t seed, int seat) {
    return fmt::format("event-{0:08x}-{1:02}", static_cast<uint32_t>(seed), seat);
}

// Builds each rival's row from scratch for the time `now`. Nothing is carried over from stored
// rows, so it doesn't matter how long ago the board was last advanced. Times after the lock count
// as the lock.
std::vector<CCompetitionPlayerDto> Rivals(int32_t seed, ELiveEvent event, int64_t unlock, int64_t lock, int64_t now) {
    const CRivals rivals = BoardRivals(seed, event, unlock, lock);
    std::vector<CCompetitionPlayerDto> rows;
    // Seats start at 1 and stop one short of the board's size, which leaves a place for the
    // player: a board of 50 has 49 rivals.
    for (int seat = 1; seat < Config::DesiredPlayersCountInLeaderboard; ++seat)
        rows.push_back(rivals.Row(seat, RivalUid(seed, seat), std::min(now, lock)));
    return rows;
}

// One seed for each pair of player and event, so the same rivals come back on every call. The sum
// is done unsigned because it may overflow, which is undefined for signed integers. GlobalSeed 2
// and event 5 give 2 * 31 + 5 = 67; without a profile the seed is the event's number alone.
int32_t BoardSeed(const CTransportUserInfoDto& state, ELiveEvent event) {
    return static_cast<int32_t>(static_cast<uint32_t>(state.Profile ? state.Profile->GlobalSeed : 0) * 31u +
                                static_cast<uint32_t>(event));
}

namespace Leaderboard {

/// Moves the rivals on to `at` (never past the lock) and the player's own row to the player's tokens; the rows that
/// changed.
std::vector<CCompetitionPlayerDto> Advance(CTransportUserInfoDto& state, int64_t at) {
    // Holds copies of the rows, so the sort at the end doesn't disturb them. It stays empty when
    // there is no event or board, which callers read as nothing to send.
    std::vector<CCompetitionPlayerDto> changed;
    CPlayerDataLiveEventsDto* events = state.LiveEvents.get();
    if (!events || !events->Leaderboard || events->LiveEventId == ELiveEvent::None)
        return changed;
    // The arguments must be those AssignIfDue used for the first board; with another seed or other
    // times the ids or points would no longer fit the stored rows.
    const std::vector<CCompetitionPlayerDto> rivals = Rivals(BoardSeed(state, events->LiveEventId), events->LiveEventId,
                                                             events->EventUnlockTime, events->EventLockTime, at);
    const std::string own = state.Profile ? state.Profile->PublicUid : "";
    const int tokens = Balance(state, ECurrency::EventToken);
    for (CCompetitionPlayerDto& row : events->Leaderboard->Players) {
        if (row.PublicUid == own) {
            // The player's row is frozen from the lock on. Tokens gained later can still count for
            // the pass but no longer for the rank. The time is set only when the points differ, so
            // an unchanged score keeps its older time.
            if (row.Points != tokens && at < events->EventLockTime) {
                row.Points = tokens;
                row.PointsChangeTime = at;
                changed.push_back(row);
            }
            continue;
        }
        const auto rival = std::ranges::find(rivals, row.PublicUid, &CCompetitionPlayerDto::PublicUid);
        // The time of the last change is compared besides IsEqual, so that a row where only that
        // time moved is stored and sent too.
        if (rival != rivals.end() && (!rival->IsEqual(row) || rival->PointsChangeTime != row.PointsChangeTime)) {
            row = *rival;
            changed.push_back(row);
        }
    }
    // Sorted only after the loop, which still holds references into the same vector.
    SortCompetitors(events->Leaderboard->Players);
    return changed;
}

/// Puts the rows that moved in the delta, beside those that moved earlier in the request.
void TokensChanged(CPlayerSession& session) {
    // Advance can run several times in one request, once for each credit of tokens. The complement
    // is made only when a row has moved, so a request that leaves the board alone adds none to the
    // delta.
    auto& complement = session.Delta().UnseenEventLeaderboards;
    for (CCompetitionPlayerDto& row : Advance(session.State(), session.Now())) {
        if (!complement)
            complement = std::make_shared<CEventLeaderboardsComplementDto>();
        // A row sent earlier in this request is dropped first, so the delta holds one row for each
        // player, with the latest points.
        std::erase_if(complement->Players,
                      [&](const CCompetitionPlayerDto& earlier) { return earlier.PublicUid == row.PublicUid; });
        complement->Players.push_back(std::move(row));
    }
}

/// From 0 in the board's order; past the last row for one who is not on it.
int Place(const CEventLeaderboardDto& board, const std::string& publicUid) {
    // Sorts a copy, as the board is const here. The leader gets 0, and someone missing from a
    // board of 50 rows gets 50.
    std::vector<CCompetitionPlayerDto> players = board.Players;
    SortCompetitors(players);
    return static_cast<int>(std::ranges::find(players, publicUid, &CCompetitionPlayerDto::PublicUid) - players.begin());
}

}  // namespace Leaderboard

/// A reward of the board: its currencies as the highest region pays them; crates and rewards of more than currencies
/// join the reward queue.
bool GrantBoardReward(CPlayerSession& session, ERewardId id) {
    // The reward is looked up only if it is defined; an undefined one, or one of another type than
    // CRewardConstant, leaves the pointer null and goes to the queue.
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    const auto* constant = rewards.IsRewardDefined(id) ? dynamic_cast<const CRewardConstant*>(&rewards[id]) : nullptr;
    // A single entry that isn't a currency sends the whole reward to the queue, its currencies
    // included, so nothing is paid twice. Only a pure currency reward reaches the loop below.
    if (!constant || !constant->dispatchers.empty() || !constant->buildings.empty() || !constant->vehicles.empty() ||
        !constant->specialItems.empty() || !constant->frames.empty())
        return CRewardQueue(session).Grant(id, {});
    const ERegion region = session.State().Progress ? session.State().Progress->HighestUnlockedRegion : ERegion::None;
    for (const SCurrencyReward& currency : constant->reward)
        if (!session.Credit({currency.currency, currency.GetCurrency(region, false).Value()},
                            ESpendCurrencySource::EventLeaderboards, id))
            return false;
    return true;
}

// Describes the event's pass for the tier arithmetic. The number of normal tiers comes from the
// player's stored free items, the extra ones from the config. A result also guarantees that
// TransportPassData is set, which Claim relies on when it dereferences it.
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

/// The challenges' ids carry the event and the index of the pool's next pick.
std::string ChallengeGuid(const CPlayerDataLiveEventsDto& events, int nextIndex) {
    // Event 4 unlocked at 1000 with pick 12 gives "Event-4-1000-12". NextPick reads the number
    // after the last dash, so the index must stay at the end.
    return fmt::format("Event-{0}-{1}-{2}", static_cast<int>(events.LiveEventId), events.EventUnlockTime, nextIndex);
}

// Recovers the pool's position from the held event challenges, as the highest index in their ids:
// with picks 3, 5 and 4 held it is 5. With none held it is 0, where a new event starts.
int NextPick(const CTransportUserInfoDto& state) {
    int next = 0;
    if (state.Challenges)
        for (const CChallengeDto& challenge : state.Challenges->ActiveChallenges)
            if (challenge.Type == EChallengeType::Event) {
                const size_t dash = challenge.Guid.rfind('-');
                next = std::max(next, dash == std::string::npos ? 0 : std::atoi(challenge.Guid.c_str() + dash + 1));
            }
    return next;
}

// Creates the challenges if the player has none, so state.Challenges is set after a call.
// StartChallenges depends on this when it uses the pointer directly.
std::vector<CChallengeDto>& ActiveChallenges(CTransportUserInfoDto& state) {
    if (!state.Challenges)
        state.Challenges = std::make_shared<CChallengesDto>();
    return state.Challenges->ActiveChallenges;
}

/// The event's challenges anew: those of an earlier event go, and the new one's are drawn.
void StartChallenges(CTransportUserInfoDto& state) {
    // Must come before the first draw: NextChallenge looks at the held event challenges, and old
    // ones would shift the pick and rule out their own ids. Challenges of other types stay.
    // state.LiveEvents must already be set, as it is read unchecked below.
    std::erase_if(ActiveChallenges(state),
                  [](const CChallengeDto& challenge) { return challenge.Type == EChallengeType::Event; });
    const auto* event = dynamic_cast<const CConfigStaticLiveEventChallenge*>(
        CConfigStatic::LiveEvents().GetEventConfig(state.LiveEvents->LiveEventId));
    // An event of another kind has no challenges of its own, so the old ones are gone and none are
    // added.
    if (!event)
        return;
    // Reset before drawing, because NextChallenge passes this count on to the choice of the next
    // challenge.
    state.Challenges->DesignInfo.CompletedEventChallenges = 0;
    // Each challenge is stored before the next is drawn, since NextChallenge takes the position
    // and the ids to avoid from the stored list. The loop ends early when there is nothing more to
    // pick, so fewer than ChallengesCount may be held.
    for (int held = 0; held < event->ChallengesCount; ++held) {
        std::optional<CChallengeDto> next = NextChallenge(state);
        if (!next)
            break;
        ActiveChallenges(state).push_back(std::move(*next));
    }
}

/// The event must have opened and not yet locked.
bool IsRunning(const CPlayerDataLiveEventsDto* events, int64_t now) {
    // The unlock counts as running and the lock does not: from 100 to 200 the event runs at 100
    // and at 199, but not at 200.
    return events && events->LiveEventId != ELiveEvent::None && events->EventUnlockTime <= now &&
           now < events->EventLockTime;
}

/// The next tier of the event's pass for hard currency, as the event menu sells it.
CHitEventPassUnlockTierResponse UnlockTier(CRequestContext& context, const CHitEventPassUnlockTierRequest&) {
    CPlayerSession session(context);
    CPlayerDataLiveEventsDto* events = session.State().LiveEvents.get();
    const auto track = events ? TrackOf(*events) : std::nullopt;
    if (!track || !IsRunning(events, session.Now()))
        return session.Refuse(EErrorState::InternalHitError);
    // Read once before paying, so that the limit, the price and the tokens to add all rest on the
    // same balance. Tier indexes start at 0: with 20 tiers and 5 extra ones the last is 24, where
    // buying stops. The conditions run in order, so tokens are credited only after the hard
    // currency has been spent. They count on the board like earned ones.
    const int tokens = session.Balance(ECurrency::EventToken);
    // Past the last extra tier there is nothing left to buy.
    if (ServerData::PassTiers::CurrentTierIndex(tokens, *track, false) >= track->tiers - 1 + track->extraTiers ||
        !session.Spend({ECurrency::HardCurrency, ServerData::PassTiers::SkipPrice(tokens, *track)},
                       ESpendCurrencySource::None) ||
        !session.Credit({ECurrency::EventToken, ServerData::PassTiers::TokensToNextTier(tokens, *track)},
                        ESpendCurrencySource::None))
        return session.Refuse(EErrorState::InternalHitError);
    CHitEventPassUnlockTierResponse response;
    response.ModifiedData = session.Finish();
    return response;
}

/// The reward of the player's place on the final board, once, between the lock and the end.
CClaimEventLeaderboardRewardResponse ClaimBoard(CRequestContext& context, const CClaimEventLeaderboardRewardRequest&) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    CPlayerDataLiveEventsDto* events = state.LiveEvents.get();
    const CConfigStaticLiveEventBase* config =
        events ? CConfigStatic::LiveEvents().GetEventConfig(events->LiveEventId) : nullptr;
    // Both ends of the claim period are included: the first claim is possible at the lock itself,
    // the last at the end time itself.
    if (!config || !events->Leaderboard || events->Leaderboard->RewardClaimed ||
        session.Now() < events->EventLockTime || session.Now() > events->EventEndTime || !state.Profile)
        return session.Refuse(EErrorState::InternalHitError);
    // The rows of the final board come with the claim, so that the board shows the rank that is paid.
    Leaderboard::TokensChanged(session);
    // Taken after the rivals have been brought up to the lock; with older rows they would have too
    // few points and the player might be paid for too high a place.
    const int place = Leaderboard::Place(*events->Leaderboard, state.Profile->PublicUid);
    const auto tier = std::ranges::find_if(config->LeaderboardRewards,
                                           [&](const auto& reward) { return reward.ContainsTier(place); });
    // A place outside the reward tiers isn't an error: the claim succeeds without a board reward
    // and is still marked as made.
    if (tier != config->LeaderboardRewards.end())
        for (const ERewardId reward : tier->Rewards)
            if (!GrantBoardReward(session, reward))
                return session.Refuse(EErrorState::InternalHitError);
    // Set only after the rewards have been granted. From here on the check above refuses a second
    // claim.
    events->Leaderboard->RewardClaimed = true;
    CRewardQueue queue(session);
    // Comes after the grants and before the copy, so that the response carries the queue as this
    // step leaves it.
    queue.RevealNext();
    CClaimEventLeaderboardRewardResponse response;
    response.QueuedRewards = queue.Copy();
    response.PityGachaInfo = CRewardQueue::Pity(session.State());
    response.ModifiedData = session.Finish();
    return response;
}

// Only looks up a row and changes nothing, so the response carries no ModifiedData. Without a
// board it returns the response with no detail filled in, where the other handlers refuse.
CHitGetLeaderboardPlayerDetailResponse Detail(CRequestContext& context,
                                              const CHitGetLeaderboardPlayerDetailRequest& request) {
    CPlayerSession session(context);
    const CPlayerDataLiveEventsDto* events = session.State().LiveEvents.get();
    CHitGetLeaderboardPlayerDetailResponse response;
    if (events && events->Leaderboard)
        response.PlayerDetail = CompetitorDetail(session.State(), events->Leaderboard->Players, request.PlayerPublicUid,
                                                 session.Now(), context.accounts.Country(session.Player()));
    return response;
}

// Claims one pass tier, free or premium, normal or extra. The handler checks the event and its
// period and leaves the tier itself to ClaimTier, which gets the token balance to measure against
// and the same track that UnlockTier sells from. The request must name the stored event, so a late
// request for an earlier one is refused.
CHitClaimEventTransportPassResponse Claim(CRequestContext& context, const CHitClaimEventTransportPassRequest& request) {
    CPlayerSession session(context);
    CPlayerDataLiveEventsDto* events = session.State().LiveEvents.get();
    const auto track = events ? TrackOf(*events) : std::nullopt;
    // Earned tiers stay claimable after the lock, until the event ends.
    if (!track || request.EventId != events->LiveEventId || session.Now() < events->EventUnlockTime ||
        session.Now() > events->EventEndTime)
        return session.Refuse(EErrorState::InternalHitError);
    const auto claimed =
        TransportPass::ClaimTier(session, *events->TransportPassData, ECurrency::EventToken, *track,
                                 {.guid = request.RewardGuid,
                                  .isFree = request.IsFree,
                                  .isDouble = request.IsDouble,
                                  .isExtra = request.IsExtraRewardRequest,
                                  .region = request.OverrideRegion,
                                  .buildingSeed = TransportPass::STierRequest::SeedOf(request.RewardGenerationSeed)});
    if (!claimed)
        return session.Refuse(EErrorState::InternalHitError);
    CHitClaimEventTransportPassResponse response;
    response.ModifiedItem = claimed->item;
    response.QueuedRewards = claimed->queued;
    response.PityGachaInfo = CRewardQueue::Pity(session.State());
    response.ModifiedData = session.Finish();
    return response;
}

}  // namespace

// Brings the player's event in line with the calendar. The result is true when an event was
// started or cleared; a refresh of NextLiveEvent alone still gives false. `events` refers to the
// object inside the state, so the helpers called below see what is written here.
bool AssignIfDue(CTransportUserInfoDto& state, int64_t now) {
    if (!state.LiveEvents)
        state.LiveEvents = std::make_shared<CPlayerDataLiveEventsDto>();
    CPlayerDataLiveEventsDto& events = *state.LiveEvents;
    const int64_t zone = state.Profile ? state.Profile->TimeZoneOffset : 0;
    const CConfigStaticLiveEvents& config = CConfigStatic::LiveEvents();
    // Refreshed on every call, before the early return, so that the announcement moves on even
    // while the event itself stays the same.
    if (const auto* next = config.GetEventConfig(config.GetCurrentOrNextEvent(now, zone)))
        events.NextLiveEvent = std::make_shared<CPlayerDataNextLiveEventDto>(CPlayerDataNextLiveEventDto{
            next->EventId, next->DateRange.GetUnlockTime(now, zone), next->DateRange.GetEndTime(now, zone)});
    const ELiveEvent active = config.GetActiveEvent(now);
    const int level = state.Progress ? state.Progress->Level : 0;
    // Nothing to do while the stored event is still the active one. When none is active, a
    // finished event is kept up to its end time so that its rewards can be claimed. A different
    // active event replaces it at once.
    if (active == events.LiveEventId || (active == ELiveEvent::None && now <= events.EventEndTime))
        return false;
    // Each event's pass and board start from no tokens: those of the last event would reach its tiers at once.
    SetBalance(state, ECurrency::EventToken, 0);
    const CConfigStaticLiveEventBase* event = config.GetEventConfig(active);
    // Covers both the end of an event and a player below the unlock level. The active event isn't
    // stored in that case, so a later call tries again and lets in a player who reaches the level
    // while the event runs.
    if (!event || level < Config::EventsUnlockLevel) {
        // Replaces everything but the announcement, so no pass, times or claimed flag of the last
        // event remain. The board is then empty rather than null.
        events = CPlayerDataLiveEventsDto{.NextLiveEvent = events.NextLiveEvent};
        events.Leaderboard = std::make_shared<CEventLeaderboardDto>();
        return true;
    }
    const int32_t seed = BoardSeed(state, active);
    events.LiveEventId = active;
    events.EventUnlockTime = event->DateRange.GetUnlockTime(now, zone);
    events.EventLockTime = event->DateRange.GetLockTime(now, zone);
    events.EventEndTime = event->DateRange.GetEndTime(now, zone);
    events.NextAvailableChallengeDiscardTime = 0;
    // The items are copied into the state, so each player's claims are kept on their own list.
    events.TransportPassData = std::make_shared<CTransportPassDataDto>(
        CTransportPassDataDto{.FreeItems = Items(event->PassData.FreeItems, active, true),
                              .PremiumItems = Items(event->PassData.PremiumItems, active, false),
                              .ExtraRewards = event->PassData.ExtraRewards});
    // The player's row is added to the rivals with no points set, in step with the balance cleared
    // above. Its PublicUid is what Advance and Place later find the player by.
    auto board = std::make_shared<CEventLeaderboardDto>();
    board->Players = Rivals(seed, active, events.EventUnlockTime, events.EventLockTime, now);
    board->Players.push_back({.Name = state.Profile ? state.Profile->Name : "",
                              .IsOnline = true,
                              .PointsChangeTime = now,
                              .PublicUid = state.Profile ? state.Profile->PublicUid : ""});
    SortCompetitors(board->Players);
    events.Leaderboard = std::move(board);
    // Has to come last: the draws read the event's id and unlock time from the state filled in
    // above.
    StartChallenges(state);
    return true;
}

// Advances the board in the state alone and tells whether a row changed. Nothing goes into a delta
// here; code with a session uses TokensChanged for that.
bool AdvanceBoard(CTransportUserInfoDto& state, int64_t now) {
    return !Leaderboard::Advance(state, now).empty();
}

bool IsRunning(const CTransportUserInfoDto& state, int64_t now) {
    return IsRunning(state.LiveEvents.get(), now);
}

// Draws the next event challenge without storing it. The caller must add it to the active ones
// before drawing again, or the same state gives the same challenge. There is no result without
// progress, without a challenge event or when the pool offers nothing.
std::optional<CChallengeDto> NextChallenge(const CTransportUserInfoDto& state) {
    const CPlayerDataLiveEventsDto* events = state.LiveEvents.get();
    const auto* event = events ? dynamic_cast<const CConfigStaticLiveEventChallenge*>(
                                     CConfigStatic::LiveEvents().GetEventConfig(events->LiveEventId))
                               : nullptr;
    if (!event || !state.Progress)
        return std::nullopt;
    // The ids of the event challenges already held are passed to the choice along with the
    // position, the completed count and the level.
    std::vector<EChallengeId> held;
    if (state.Challenges)
        for (const CChallengeDto& challenge : state.Challenges->ActiveChallenges)
            if (challenge.Type == EChallengeType::Event)
                held.push_back(challenge.Id);
    const int completed = state.Challenges ? state.Challenges->DesignInfo.CompletedEventChallenges : 0;
    const auto pick = event->GetChallengeForPlayer(NextPick(state), completed, state.Progress->Level, held);
    if (!pick.challenge)
        return std::nullopt;
    // The target depends only on the player, the pick and the event, so repeating a draw can't
    // change it. GlobalSeed 1, pick 2 and event 3 give 31 + 15838 + 3 = 15872. Unsigned arithmetic
    // lets large values wrap.
    const uint32_t seed = static_cast<uint32_t>(state.Profile ? state.Profile->GlobalSeed : 0) * 31u +
                          static_cast<uint32_t>(pick.nextIndex) * 7919u + static_cast<uint32_t>(events->LiveEventId);
    OrvelEngine::CRandom random(static_cast<int32_t>(seed));
    const SMinMax target = pick.challenge->TargetProgressPoints;
    // The upper bound of the draw is raised by one so that target.max itself can come up, and a
    // target below 1 becomes 1, as a goal of 0 would be met from the start. The index in the id is
    // what NextPick continues from.
    return CChallengeDto{.Id = pick.challenge->ChallengeId,
                         .Type = EChallengeType::Event,
                         .Difficulty = pick.challenge->Difficulty,
                         .Guid = ChallengeGuid(*events, pick.nextIndex),
                         .TargetProgressPoints = std::max(1, random.Next(target.min, target.max + 1)),
                         .UnlockTime = events->EventUnlockTime,
                         .Rewards = {{ECurrency::EventToken,
                                      CConfigStaticLiveEvents::GetEventChallengeReward(pick.challenge->Difficulty)}}};
}

void AddLiveEventHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitClaimEventTransportPassRequest>(Claim);
    handlers.Add<CHitEventPassUnlockTierRequest>(UnlockTier);
    handlers.Add<CClaimEventLeaderboardRewardRequest>(ClaimBoard);
    handlers.Add<CHitGetLeaderboardPlayerDetailRequest>(Detail);
}
REGISTER_HANDLERS(AddLiveEventHandlers);

namespace {

/// The board follows the player's event tokens while the event runs, as each credit moves them.
void CountEventTokens(CPlayerSession& session, SCurrency change) {
    // Other currencies don't touch the board, and outside the running period a token change has no
    // effect on it.
    if (change.Id == ECurrency::EventToken && IsRunning(session.State().LiveEvents.get(), session.Now()))
        Leaderboard::TokensChanged(session);
}
REGISTER_CURRENCY_COUNT(CountEventTokens);

/// The rivals play on while the player is away; the day's data brings the board as far as they got, up to the lock.
void MoveBoardWithTheDay(CPlayerSession& session) {
    // Runs whether or not the event is still going. The first call after the lock brings the
    // rivals to their final points; later ones find nothing changed and add no rows.
    Leaderboard::TokensChanged(session);
}
REGISTER_DAY_DELTA(MoveBoardWithTheDay);

}  // namespace

}  // namespace LocalServer::LiveEvents
