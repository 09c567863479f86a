#include "server/contracts/CStoryProgressionCount.h"
#include "server/core/CLevelClaims.h"
#include "server/events/CServerChallenges.h"
#include "server/events/CServerLiveEvents.h"
#include "server/services/AdAllowance.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/rules/ChallengeRules.h"

#include <algorithm>

namespace LocalServer::Challenges {

namespace {

/// Whether every daily stands at its target, claimed or not. Each daily claim made while they do counts towards "all
/// dailies complete", as the client counts it.
bool AllDailiesComplete(const CChallengesDto& challenges) {
    return std::ranges::none_of(challenges.ActiveChallenges, [](const CChallengeDto& challenge) {
        return challenge.Type == EChallengeType::Daily && challenge.ProgressPoints < challenge.TargetProgressPoints;
    });
}

/// The event's next challenge takes the place of one that went.
void ReplaceEventChallenge(CPlayerSession& session) {
    if (std::optional<CChallengeDto> next = LiveEvents::NextChallenge(session.State())) {
        session.State().Challenges->ActiveChallenges.push_back(*next);
        Changed(session, *next);
    }
}

CClaimChallengeResponse Claim(CRequestContext& context, const CClaimChallengeRequest& request) {
    CPlayerSession session(context);
    CChallengesDto* challenges = session.State().Challenges.get();
    if (!challenges)
        return session.Refuse(EErrorState::InternalHitError);
    auto& active = challenges->ActiveChallenges;
    const auto found = std::ranges::find(active, request.Guid, &CChallengeDto::Guid);
    // An event's challenges pay only while it runs: from its lock on they count as none, even those completed before.
    if (found == active.end() || found->IsClaimed || found->ProgressPoints < found->TargetProgressPoints ||
        (request.DoubleReward && !found->CanBeDoubledForAd) ||
        (found->Type == EChallengeType::Event && !LiveEvents::IsRunning(session.State(), session.Now())))
        return session.Refuse(EErrorState::InternalHitError);
    for (SCurrency reward : found->Rewards) {
        reward.Value *= request.DoubleReward ? 2 : 1;
        if (!session.Credit(reward, ESpendCurrencySource::None))
            return session.Refuse(EErrorState::InternalHitError);
    }
    found->IsClaimed = true;
    const CChallengeDto claimed = *found;
    Changed(session, claimed);
    if (claimed.Type == EChallengeType::Event) {
        ++challenges->DesignInfo.CompletedEventChallenges;
        active.erase(found);
        ReplaceEventChallenge(session);
    }
    if (claimed.Type == EChallengeType::Daily) {
        CStoryProgressionCount(session).Add(EStoryProgressionRequirement::CompleteDailyChallenge, 1);
        Count(session, EChallengeId::CompleteAnyDailyChallenge, 1);
        // After the special daily has taken this claim, so the claim that completes it counts.
        if (AllDailiesComplete(*challenges))
            Count(session, EChallengeId::CompleteAllDailyChallenges, 1);
    }
    // The doubling advert has no allowance of its own; it counts as watched once the claim is done, as the client
    // counts it when the advert ends.
    if (request.DoubleReward)
        Count(session, EChallengeId::WatchAd, 1);
    CClaimChallengeResponse response;
    response.DesignInfo = std::make_shared<CChallengeDesignInfo>(challenges->DesignInfo);
    response.NewData = session.Finish();
    return response;
}

/// An event challenge: free once the cooldown has passed, otherwise for an advert or for hard currency.
CHitDiscardChallengeResponse Discard(CRequestContext& context, const CHitDiscardChallengeRequest& request) {
    CPlayerSession session(context);
    CChallengesDto* challenges = session.State().Challenges.get();
    CPlayerDataLiveEventsDto* events = session.State().LiveEvents.get();
    if (!challenges || !events || (request.UseAd && request.UseHardCurrency))
        return session.Refuse(EErrorState::InternalHitError);
    auto& active = challenges->ActiveChallenges;
    const auto found = std::ranges::find(active, request.Guid, &CChallengeDto::Guid);
    if (found == active.end() || found->IsClaimed || found->Type != EChallengeType::Event)
        return session.Refuse(EErrorState::InternalHitError);
    // The client judges the discard and starts the cooldown by its own reading of the server's clock, which the
    // request carries: a plausible one is taken, so that both sides agree to the second.
    const int64_t at = session.IsPlausibleClientTime(request) ? request.ClientTime : session.Now();
    // The free discard is there from its time on, as the event tab offers it; the client refuses a paid one only once
    // that time lies in the past. So the second of the time itself takes either, as the client may send either then.
    const int64_t nextFree = events->NextAvailableChallengeDiscardTime;
    const bool paid = request.UseAd || request.UseHardCurrency;
    if (paid ? nextFree < at : nextFree > at)
        return session.Refuse(EErrorState::InternalHitError);
    if (request.UseHardCurrency &&
        !session.Spend({ECurrency::HardCurrency, CConfigStaticLiveEvents::DiscardHardCurrencyPrice},
                       ESpendCurrencySource::None))
        return session.Refuse(EErrorState::InternalHitError);
    if (request.UseAd && !UseAdvert(session, EAdType::EventChallengeDiscard, at))
        return session.Refuse(EErrorState::InternalHitError);
    if (!paid)
        events->NextAvailableChallengeDiscardTime = at + CConfigStaticLiveEvents::CooldownOfEventChallengeDiscard;
    active.erase(found);
    ReplaceEventChallenge(session);
    CHitDiscardChallengeResponse response;
    response.NextAvailableChallengeDiscardTime = events->NextAvailableChallengeDiscardTime;
    response.NewData = session.Finish();
    return response;
}

}  // namespace

void AddChallengeHandlers(CHitHandlers& handlers) {
    handlers.Add<CClaimChallengeRequest>(Claim);
    handlers.Add<CHitDiscardChallengeRequest>(Discard);
}
REGISTER_HANDLERS(AddChallengeHandlers);

namespace {

void CountClaimedLevel(CPlayerSession& session, int, CHitClaimLevelResponse&) {
    Challenges::Count(session, EChallengeId::ClaimNewLevel, 1);
}
REGISTER_LEVEL_CLAIM(CountClaimedLevel);

/// The challenges open with the level that unlocks them: the day's and the season's are drawn at its claim, after the
/// claim has counted (it was made while they were locked), not at the next turn of the day. Otherwise the pass's tab
/// stays empty for the rest of that day, and so does the goal that asks for daily challenges.
void DrawAtUnlockLevel(CPlayerSession& session, int level, CHitClaimLevelResponse&) {
    if (level != ServerData::ChallengeRules::UnlockLevel)
        return;
    Renew(session.State(), session.Now());
    for (const CChallengeDto& challenge : session.State().Challenges->ActiveChallenges)
        if (challenge.Type != EChallengeType::Event)
            Changed(session, challenge);
}
REGISTER_LEVEL_CLAIM(DrawAtUnlockLevel);

void CountSpentKeys(CPlayerSession& session, SCurrency change) {
    if (change.Id == ECurrency::SoftKey && change.Value < 0)
        Count(session, EChallengeId::SpendSilverKeys, -change.Value);
}
REGISTER_CURRENCY_COUNT(CountSpentKeys);

void CountTwoStarItems(CPlayerSession& session, SMaterial change) {
    if (change.Value > 0 && CConfigStaticMaterials::IsTwoStarsEvolutionMaterial(change.Id))
        Count(session, EChallengeId::GetTwoStarEvolutionItem, change.Value);
}
REGISTER_MATERIAL_COUNT(CountTwoStarItems);

}  // namespace

}  // namespace LocalServer::Challenges
