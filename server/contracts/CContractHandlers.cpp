// The contracts and the story progression: collecting a contract and what follows it, discarding, the seen marks,
// and claiming a story-progression goal.

#include "server/contracts/CLeagueContracts.h"
#include "server/contracts/CSideContracts.h"
#include "server/contracts/CStoryContracts.h"
#include "server/contracts/CStoryProgressionCount.h"
#include "server/core/CLevelClaims.h"
#include "server/crates/CRewardQueue.h"
#include "server/events/CServerChallenges.h"
#include "server/events/CServerWeekend.h"
#include "server/player/CPlayerSession.h"
#include "server/player/CTutorialMoves.h"
#include "server/services/AdAllowance.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticContracts.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/dto/Profile.h"
#include "serverdata/protocol/messages/Contracts.h"
#include "serverdata/rules/CProgressRules.h"
#include "serverdata/rules/CStoryProgressionRules.h"

#include <algorithm>

namespace LocalServer {
namespace {

constexpr EErrorState refused = EErrorState::InternalHitError;

std::vector<CContractItemDto>& Held(CTransportUserInfoDto& state) {
    return state.Contracts->Contracts;
}

CContractItemDto* FindContract(CTransportUserInfoDto& state, std::string_view id) {
    std::vector<CContractItemDto>& held = Held(state);
    const auto found = std::ranges::find(held, id, &CContractItemDto::Id);
    return found != held.end() ? &*found : nullptr;
}

/// The moment by which the client judged its request: its own clock when that is plausible, which may run ahead of the
/// server's within the tolerance, else the server's. The client starts its trips and ends them by its clock, and
/// collects or discards the moment that clock says a trip has arrived or a contract has opened; judged by the server's
/// clock alone, a request sent in the same second would be refused after the client had paid it.
int64_t JudgedAt(const CPlayerSession& session, const CHitRequestBase& request) {
    return session.IsPlausibleClientTime(request) ? std::max(session.Now(), request.ClientTime) : session.Now();
}

/// A dispatcher is still on its way to the contract at `at`.
bool IsBeingDelivered(const CPlayerSession& session, const std::string& id, int64_t at) {
    return std::ranges::any_of(*session.State().Dispatchers, [&](const CDispatcherItemDto& dispatcher) {
        return dispatcher.ContractId == id && dispatcher.CompletionTime > at;
    });
}

ESpendMaterialSource MaterialSourceOf(EContractType type) {
    switch (type) {
    case EContractType::Story: return ESpendMaterialSource::ContractStory;
    case EContractType::Vip: return ESpendMaterialSource::ContractVip;
    default: return ESpendMaterialSource::ContractCasual;
    }
}

/// The challenge that a finished contract of this type counts towards besides any contract's; none for a story's.
EChallengeId FinishedChallengeOf(EContractType type) {
    switch (type) {
    case EContractType::Casual: return EChallengeId::CompleteCasualContract;
    case EContractType::Vip: return EChallengeId::CompleteVipContract;
    case EContractType::League: return EChallengeId::CompleteLeagueContract;
    default: return {};
    }
}

/// The contract's rewards, as the client pays them; false when one cannot be held.
bool PayRewards(CPlayerSession& session, const CContractItemDto& contract) {
    CPlayerDataProgressDto& progress = *session.State().Progress;
    CProgressRules::AddXp(progress.Level, progress.Xp, contract.Rewards.Xp);
    for (const SCurrency& currency : contract.Rewards.Rewards)
        if (!session.Credit(currency, ESpendCurrencySource::None))
            return false;
    for (const SMaterial& material : contract.Rewards.Materials)
        if (!session.AddMaterial(material, MaterialSourceOf(contract.Type)))
            return false;
    return true;
}

CHitCollectContractResponse Collect(CRequestContext& context, const CHitCollectContractRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    if (!state.Contracts || !state.Progress)
        return session.Refuse(refused);
    const CContractItemDto* found = FindContract(state, request.ContractId);
    // A contract that has not opened, or whose last trip has not arrived, by the server's clock may have by the
    // client's: the client collects when its own clock says so.
    const int64_t at = JudgedAt(session, request);
    if (!found || found->RemainingMaterialAmount != 0 || IsBeingDelivered(session, found->Id, at) ||
        at < found->UnlockTime)
        return session.Refuse(refused);
    if (request.NewContractId && found->Type != EContractType::Story)
        return session.Refuse(refused);
    const CContractItemDto contract = *found;
    std::erase_if(Held(state), [&](const CContractItemDto& held) { return held.Id == contract.Id; });
    ++state.Contracts->CompletedContractsCount;

    CStoryProgressionCount story(session);
    if (!PayRewards(session, contract))
        return session.Refuse(refused);
    CStoryContracts stories(session);
    std::vector<CContractItemDto> added;
    Challenges::Count(session, EChallengeId::CompleteAnyContract, 1);
    if (const EChallengeId finished = FinishedChallengeOf(contract.Type); finished != EChallengeId{})
        Challenges::Count(session, finished, 1);
    switch (contract.Type) {
    case EContractType::Story: {
        if (!stories.HasNextTask(contract)) {
            if (request.NewContractId)
                return session.Refuse(refused);
            stories.Finish(contract.ContractStoryContext.Story, story);
            break;
        }
        const std::optional<CContractItemDto> next = stories.NextTask(contract, request.NewContractId);
        if (!next)
            return session.Refuse(refused);  // the client's id is missing or taken
        added.push_back(*next);
        break;
    }
    case EContractType::Casual: story.FinishedCasualContractIn(contract.Region); break;
    case EContractType::Vip: story.Add(EStoryProgressionRequirement::CompleteVipContract, 1); break;
    case EContractType::League:
        // Judged by the client's checked time, as the client judges the lock when it pays.
        if (!session.IsPlausibleClientTime(request) ||
            !LeagueContracts::Collected(session, contract, request.ClientTime))
            return session.Refuse(refused);
        break;
    case EContractType::None: break;
    }
    // Held before the story is asked what opens, so that the story of the next task counts as held.
    Held(state).insert(Held(state).end(), added.begin(), added.end());
    for (CContractItemDto& opened : stories.OpenUnlocked()) {
        Held(state).push_back(opened);
        added.push_back(std::move(opened));
    }
    for (CContractItemDto& drawn : CSideContracts(state, session.Now()).FillOpenPositions())
        added.push_back(std::move(drawn));
    for (CContractItemDto& drawn : LeagueContracts::Fill(session))
        added.push_back(std::move(drawn));

    // The claims of the tutorial's first two contracts, after what opens has been asked at the state before.
    if (contract.ContractStoryContext.Story == EStoryContract::Region1_RoadClosed)
        TutorialMoves::Move(state, ETutorialState::FirstDispatcherOnTheWay, ETutorialState::FirstContractClaimed);
    else if (contract.ContractStoryContext.Story == EStoryContract::Region1_CoalForWaterPurifier)
        TutorialMoves::Move(state, ETutorialState::MaterialSentToContract, ETutorialState::SecondContractClaimed);

    CHitCollectContractResponse response;
    response.NewContracts = std::make_shared<CContractItemsDto>(
        CContractItemsDto{.TotalCollectionLenght = static_cast<int>(Held(state).size()), .Collection = added});
    response.PlayerProgress = state.Progress;
    response.CompletedStoryContractsCount = static_cast<int>(state.StoryContracts->CompletedContracts.size());
    response.CompletedContractsCount = state.Contracts->CompletedContractsCount;
    response.ModifiedContractId = contract.Id;
    response.QueuedRewards = CRewardQueue(session).Copy();
    response.PityGachaInfo = CRewardQueue::Pity(session.State());
    response.ModifiedData = session.Finish();
    return response;
}

CHitDiscardContractResponse Discard(CRequestContext& context, const CHitDiscardContractRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    if (!state.Contracts || (request.UseAd && request.UseHardCurrency))
        return session.Refuse(refused);
    const CContractItemDto* found = FindContract(state, request.ContractId);
    // A story task is never skipped, and a contract that is being delivered or is complete is collected instead.
    if (!found || found->Type == EContractType::Story || found->RemainingMaterialAmount == 0 ||
        IsBeingDelivered(session, found->Id, JudgedAt(session, request)))
        return session.Refuse(refused);
    if (request.UseHardCurrency) {
        if (!session.Spend({ECurrency::HardCurrency, CConfigStaticContracts::DiscardContractPrice},
                           ESpendCurrencySource::None))
            return session.Refuse(refused);
        Challenges::Count(session, EChallengeId::UseAnySpeedup, 1);
    } else if (request.UseAd) {
        if (!UseAdvert(session, EAdType::DiscardContract))
            return session.Refuse(refused);
        Challenges::Count(session, EChallengeId::UseAnySpeedup, 1);
    } else {
        // The client predicts the next free discard from its own time, so the server counts from the same.
        if (!session.IsPlausibleClientTime(request) || request.ClientTime < state.Contracts->NextDiscardTime)
            return session.Refuse(refused);
        // A weekend's faster discard brings the next one sooner.
        const CAdConfig* advert = CConfigStatic::Ads()[EAdType::DiscardContract];
        const std::optional<int> faster =
            Weekend::Bonus<int>(state, EWeekendEventBonus::FasterDiscard, request.ClientTime);
        state.Contracts->NextDiscardTime =
            request.ClientTime + faster.value_or(advert ? advert->delayBetweenAdsInSecs : 0);
    }
    const EContractType type = found->Type;
    const std::string id = found->Id;
    std::erase_if(Held(state), [&](const CContractItemDto& held) { return held.Id == id; });
    CStoryProgressionCount(session).Add(EStoryProgressionRequirement::DiscardContract, 1);
    Challenges::Count(session, EChallengeId::DiscardContract, 1);
    std::vector<CContractItemDto> drawn = CSideContracts(state, session.Now()).FillOpenPositions();
    for (CContractItemDto& league : LeagueContracts::Fill(session))
        drawn.push_back(std::move(league));

    CHitDiscardContractResponse response;
    response.NewContracts = std::make_shared<CModifiedContracts>(
        CModifiedContracts{.TotalCollectionLenght = static_cast<int>(Held(state).size()), .Item = std::move(drawn)});
    response.DiscardedContractId = id;
    response.NextDiscardTime = state.Contracts->NextDiscardTime;
    response.SkippedContractType = type;
    response.ModifiedDataDto = session.Finish();
    return response;
}

/// Marks the held contracts among `ids` with `mark`; the answer lists them. Unknown ids are left out.
template <class Response>
Response MarkSeen(CRequestContext& context, const std::vector<std::string>& ids, bool CContractItemDto::* mark) {
    CPlayerSession session(context);
    Response response;
    if (!session.State().Contracts)
        return session.Refuse(refused);
    for (const std::string& id : ids)
        if (CContractItemDto* contract = FindContract(session.State(), id)) {
            contract->*mark = true;
            if (std::ranges::find(response.Contracts, id) == response.Contracts.end())
                response.Contracts.push_back(id);
        }
    session.Save();
    return response;
}

CHitContractsSeenResponse Seen(CRequestContext& context, const CHitContractsSeenRequest& request) {
    return MarkSeen<CHitContractsSeenResponse>(context, request.SeenContracts, &CContractItemDto::SeenContract);
}

CHitContractsSeenIntroResponse SeenIntro(CRequestContext& context, const CHitContractsSeenIntroRequest& request) {
    return MarkSeen<CHitContractsSeenIntroResponse>(context, request.Contracts, &CContractItemDto::SeenContractIntro);
}

CHitClaimStoryProgressionTaskResponse ClaimStoryTask(CRequestContext& context,
                                                     const CHitClaimStoryProgressionTaskRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    if (!state.StoryProgression || !state.Progress)
        return session.Refuse(refused);
    CStoryProgressionDto& record = *state.StoryProgression;
    // Only the current goal, once its target is reached: a repeated claim finds the next goal current.
    const EStoryProgressionTaskId current =
        CStoryProgressionRules::CurrentGoal(record.HighestCompletedStoryProgressionTaskId);
    const CConfigStaticStoryProgressionTask* goal = CConfigStatic::StoryProgression().GetTask(request.TaskId);
    const auto task = std::ranges::find(record.ActiveTasks, request.TaskId, &CStoryProgressionTaskDto::Id);
    if (!goal || request.TaskId != current || task == record.ActiveTasks.end() ||
        task->Progress < CStoryProgressionRules::Target(*goal))
        return session.Refuse(refused);
    const ERegion highest = state.Progress->HighestUnlockedRegion;
    CRewardQueue queue(session);
    if (!goal->Rewards.empty() && CConfigStatic::Rewards().IsRewardDefined(goal->Rewards.front())) {
        const CRewardDataBase& reward = CConfigStatic::Rewards()[goal->Rewards.front()];
        if (const auto* constant = dynamic_cast<const CRewardConstant*>(&reward);
            constant && !constant->reward.empty()) {
            const SCurrencyReward& first = constant->reward.front();
            const SCurrency amount{first.currency, first.GetCurrency(highest, false).Value()};
            if (!session.Credit(amount, ESpendCurrencySource::None, reward.rewardId))
                return session.Refuse(refused);
        } else {
            // Drawn vehicles and screws go to the reward queue, for the region that the claim names.
            const bool regionOpen = CConfigStatic::Regions().IsRegionOpen(highest, request.Region);
            if (!queue.Grant(reward.rewardId, {.region = regionOpen ? request.Region : highest}))
                return session.Refuse(refused);
            queue.RevealNext();
        }
    }
    record.HighestCompletedStoryProgressionTaskId = request.TaskId;
    CHitClaimStoryProgressionTaskResponse response;
    response.HighestCompletedStoryProgressionTaskId = request.TaskId;
    response.QueuedRewards = queue.Copy();
    response.PityGachaInfo = CRewardQueue::Pity(session.State());
    response.ModifiedData = session.Finish();
    return response;
}

/// The goal of the region that the level opens, one step as the client counts it at the claim, so that the next
/// snapshot carries it and the chain goes on.
void CountOpenedRegion(CPlayerSession& session, int level, CHitClaimLevelResponse&) {
    const CConfigStaticRegions& regions = CConfigStatic::Regions();
    if (regions.IsPlayerLevelRegionOpenLevel(level))
        CStoryProgressionCount(session).OpenedRegion(regions.GetPlayerHighestAvailableRegion(level));
}

/// The stories and positions that the level opens.
void OpenContracts(CPlayerSession& session, int, CHitClaimLevelResponse& response) {
    CTransportUserInfoDto& state = session.State();
    if (!state.Contracts)
        return;
    std::vector<CContractItemDto>& added = response.NewContracts.Collection;
    for (CContractItemDto& opened : CStoryContracts(session).OpenUnlocked()) {
        Held(state).push_back(opened);
        added.push_back(std::move(opened));
    }
    for (CContractItemDto& drawn : CSideContracts(state, session.Now()).FillOpenPositions())
        added.push_back(std::move(drawn));
    for (CContractItemDto& drawn : LeagueContracts::Fill(session))
        added.push_back(std::move(drawn));
    response.NewContracts.TotalCollectionLenght = static_cast<int>(Held(state).size());
}

void AddContractHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitCollectContractRequest>(Collect);
    handlers.Add<CHitDiscardContractRequest>(Discard);
    handlers.Add<CHitContractsSeenRequest>(Seen);
    handlers.Add<CHitContractsSeenIntroRequest>(SeenIntro);
    handlers.Add<CHitClaimStoryProgressionTaskRequest>(ClaimStoryTask);
}

/// Every coin that the player gains counts towards the story's goals, as the client counts each credit.
void CountGainedCoins(CPlayerSession& session, SCurrency change) {
    if (change.Id == ECurrency::SoftCurrency && change.Value > 0)
        CStoryProgressionCount(session).Add(EStoryProgressionRequirement::GainSilverCoins, change.Value);
}

}  // namespace

REGISTER_HANDLERS(AddContractHandlers);
REGISTER_CURRENCY_COUNT(CountGainedCoins);
REGISTER_LEVEL_CLAIM(OpenContracts);
REGISTER_LEVEL_CLAIM(CountOpenedRegion);

}  // namespace LocalServer
