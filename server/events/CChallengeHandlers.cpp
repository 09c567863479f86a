#include "server/events/CServerChallenges.h"
#include "serverdata/protocol/messages/Challenges.h"

#include <algorithm>

namespace LocalServer::Challenges {

namespace {

bool AllDailiesComplete(const CChallengesDto& challenges) {
    return std::ranges::none_of(challenges.ActiveChallenges, [](const CChallengeDto& challenge) {
        return challenge.Type == EChallengeType::Daily && challenge.ProgressPoints < challenge.TargetProgressPoints;
    });
}

CClaimChallengeResponse Claim(CRequestContext& context, const CClaimChallengeRequest& request) {
    CPlayerSession session(context);
    CChallengesDto* challenges = session.State().Challenges.get();
    if (!challenges)
        return session.Refuse<CClaimChallengeResponse>(EErrorState::InternalHitError);
    auto& active = challenges->ActiveChallenges;
    const auto found = std::ranges::find(active, request.Guid, &CChallengeDto::Guid);
    if (found == active.end() || found->IsClaimed || found->ProgressPoints < found->TargetProgressPoints ||
        (request.DoubleReward && !found->CanBeDoubledForAd))
        return session.Refuse<CClaimChallengeResponse>(EErrorState::InternalHitError);
    for (SCurrency reward : found->Rewards) {
        reward.Value *= request.DoubleReward ? 2 : 1;
        if (!session.Credit(reward, ESpendCurrencySource::None))
            return session.Refuse<CClaimChallengeResponse>(EErrorState::InternalHitError);
    }
    found->IsClaimed = true;
    const CChallengeDto claimed = *found;
    if (claimed.Type == EChallengeType::Event) {
        ++challenges->DesignInfo.CompletedEventChallenges;
        active.erase(found);
    }
    Changed(session, claimed);
    if (claimed.Type == EChallengeType::Daily) {
        // TODO(story): the story progression's CompleteDailyChallenge requirement, once its tasks are counted here.
        Count(session, EChallengeId::CompleteAnyDailyChallenge, 1);
        if (AllDailiesComplete(*challenges))
            Count(session, EChallengeId::CompleteAllDailyChallenges, 1);
    }
    CClaimChallengeResponse response;
    response.DesignInfo = std::make_shared<CChallengeDesignInfo>(challenges->DesignInfo);
    response.NewData = session.Finish();
    return response;
}

}  // namespace

void AddChallengeHandlers(CHitHandlers& handlers) {
    handlers.Add<CClaimChallengeRequest>(Claim);
}
REGISTER_HANDLERS(AddChallengeHandlers);

}  // namespace LocalServer::Challenges
