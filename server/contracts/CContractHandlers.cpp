// The contracts and the story progression: collecting a contract and what follows it, discarding, the seen marks,
// and claiming a story-progression goal.

#include "server/contracts/CStoryContracts.h"
#include "server/contracts/CStoryProgressionCount.h"
#include "server/player/CPlayerSession.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticContracts.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/rewards/CConfigStaticAds.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/protocol/dto/Profile.h"
#include "serverdata/protocol/messages/Contracts.h"
#include "serverdata/rules/CExperienceRules.h"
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

/// A dispatcher is still on its way to the contract.
bool IsBeingDelivered(const CPlayerSession& session, const std::string& id) {
    return std::ranges::any_of(*session.State().Dispatchers, [&](const CDispatcherItemDto& dispatcher) {
        return dispatcher.ContractId == id && dispatcher.CompletionTime > session.NowMs() / 1000;
    });
}

ESpendMaterialSource MaterialSourceOf(EContractType type) {
    switch (type) {
    case EContractType::Story: return ESpendMaterialSource::ContractStory;
    case EContractType::Vip: return ESpendMaterialSource::ContractVip;
    default: return ESpendMaterialSource::ContractCasual;
    }
}

/// The contract's rewards, as the client pays them; false when one cannot be held.
bool PayRewards(CPlayerSession& session, const CContractItemDto& contract, CStoryProgressionCount& story) {
    CPlayerDataProgressDto& progress = *session.State().Progress;
    const CExperienceRules::SLevelAndXp after =
        CExperienceRules::AddXp({progress.Level, progress.Xp}, contract.Rewards.Xp);
    progress.Level = after.Level;
    progress.Xp = after.Xp;
    for (const SCurrency& currency : contract.Rewards.Rewards) {
        if (!session.Credit(currency, ESpendCurrencySource::None))
            return false;
        if (currency.Id == ECurrency::SoftCurrency && currency.Value > 0)
            story.Add(EStoryProgressionRequirement::GainSilverCoins, currency.Value);
    }
    for (const SMaterial& material : contract.Rewards.Materials)
        if (!session.AddMaterial(material, MaterialSourceOf(contract.Type)))
            return false;
    return true;
}

CHitCollectContractResponse Collect(CRequestContext& context, const CHitCollectContractRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    if (!state.Contracts || !state.Progress)
        return session.Refuse<CHitCollectContractResponse>(refused);
    const CContractItemDto* found = FindContract(state, request.ContractId);
    if (!found || found->RemainingMaterialAmount != 0 || IsBeingDelivered(session, found->Id) ||
        session.Now() < found->UnlockTime)
        return session.Refuse<CHitCollectContractResponse>(refused);
    if (request.NewContractId && found->Type != EContractType::Story)
        return session.Refuse<CHitCollectContractResponse>(refused);
    const CContractItemDto contract = *found;
    std::erase_if(Held(state), [&](const CContractItemDto& held) { return held.Id == contract.Id; });
    ++state.Contracts->CompletedContractsCount;

    CStoryProgressionCount story(session);
    if (!PayRewards(session, contract, story))
        return session.Refuse<CHitCollectContractResponse>(refused);
    CStoryContracts stories(session);
    std::vector<CContractItemDto> added;
    switch (contract.Type) {
    case EContractType::Story: {
        if (!stories.HasNextTask(contract)) {
            if (request.NewContractId)
                return session.Refuse<CHitCollectContractResponse>(refused);
            stories.Finish(contract.ContractStoryContext.Story, story);
            break;
        }
        const std::optional<CContractItemDto> next = stories.NextTask(contract, request.NewContractId);
        if (!next)
            return session.Refuse<CHitCollectContractResponse>(refused);  // the client's id is missing or taken
        added.push_back(*next);
        break;
    }
    case EContractType::Casual:
        story.FinishedCasualContractIn(contract.Region);
        // TODO(contracts): the casual contract that takes the collected one's place, drawn from its table.
        break;
    case EContractType::Vip:
        story.Add(EStoryProgressionRequirement::CompleteVipContract, 1);
        // TODO(contracts): the VIP contract that takes the collected one's place, drawn from its table.
        break;
    default:
        // TODO(league): league points and the league contract that follows.
        break;
    }
    for (CContractItemDto& opened : stories.OpenUnlocked())
        added.push_back(std::move(opened));
    Held(state).insert(Held(state).end(), added.begin(), added.end());

    CHitCollectContractResponse response;
    response.NewContracts = std::make_shared<CContractItemsDto>(
        CContractItemsDto{.TotalCollectionLenght = static_cast<int>(Held(state).size()), .Collection = added});
    response.PlayerProgress = state.Progress;
    response.CompletedStoryContractsCount = static_cast<int>(state.StoryContracts->CompletedContracts.size());
    response.CompletedContractsCount = state.Contracts->CompletedContractsCount;
    response.ModifiedContractId = contract.Id;
    response.ModifiedData = session.Finish();
    return response;
}

CHitDiscardContractResponse Discard(CRequestContext& context, const CHitDiscardContractRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    if (!state.Contracts || (request.UseAd && request.UseHardCurrency))
        return session.Refuse<CHitDiscardContractResponse>(refused);
    const CContractItemDto* found = FindContract(state, request.ContractId);
    // A story task is never skipped, and a contract that is being delivered or is complete is collected instead.
    if (!found || found->Type == EContractType::Story || found->RemainingMaterialAmount == 0 ||
        IsBeingDelivered(session, found->Id))
        return session.Refuse<CHitDiscardContractResponse>(refused);
    if (request.UseHardCurrency) {
        if (!session.Spend({ECurrency::HardCurrency, CConfigStaticContracts::DiscardContractPrice},
                           ESpendCurrencySource::None))
            return session.Refuse<CHitDiscardContractResponse>(refused);
    } else if (request.UseAd) {
        // TODO(services): the advert allowance of discards, which the adverts' handlers keep.
    } else {
        if (session.Now() < state.Contracts->NextDiscardTime)
            return session.Refuse<CHitDiscardContractResponse>(refused);
        const CAdConfig* advert = CConfigStatic::Ads()[EAdType::DiscardContract];
        state.Contracts->NextDiscardTime = session.Now() + (advert ? advert->delayBetweenAdsInSecs : 0);
    }
    const EContractType type = found->Type;
    const std::string id = found->Id;
    std::erase_if(Held(state), [&](const CContractItemDto& held) { return held.Id == id; });
    CStoryProgressionCount(session).Add(EStoryProgressionRequirement::DiscardContract, 1);
    // TODO(contracts): the side contract drawn from its table that takes the discarded one's place.

    CHitDiscardContractResponse response;
    response.NewContracts = std::make_shared<CModifiedContracts>(
        CModifiedContracts{.TotalCollectionLenght = static_cast<int>(Held(state).size()), .Item = {}});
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
        return session.Refuse<Response>(refused);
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
        return session.Refuse<CHitClaimStoryProgressionTaskResponse>(refused);
    CStoryProgressionDto& record = *state.StoryProgression;
    // Only the current goal, once its target is reached: a repeated claim finds the next goal current.
    const EStoryProgressionTaskId current =
        CStoryProgressionRules::CurrentGoal(record.HighestCompletedStoryProgressionTaskId);
    const CConfigStaticStoryProgressionTask* goal = CConfigStatic::StoryProgression().GetTask(request.TaskId);
    const auto task = std::ranges::find(record.ActiveTasks, request.TaskId, &CStoryProgressionTaskDto::Id);
    if (!goal || request.TaskId != current || task == record.ActiveTasks.end() ||
        task->Progress < CStoryProgressionRules::Target(*goal))
        return session.Refuse<CHitClaimStoryProgressionTaskResponse>(refused);
    const ERegion highest = state.Progress->HighestUnlockedRegion;
    if (!goal->Rewards.empty() && CConfigStatic::Rewards().IsRewardDefined(goal->Rewards.front())) {
        const CRewardDataBase& reward = CConfigStatic::Rewards()[goal->Rewards.front()];
        if (const auto* constant = dynamic_cast<const CRewardConstant*>(&reward);
            constant && !constant->reward.empty()) {
            const SCurrencyReward& first = constant->reward.front();
            const SCurrency amount{first.currency, first.GetCurrency(highest, false).Value()};
            if (!session.Credit(amount, ESpendCurrencySource::None, reward.rewardId))
                return session.Refuse<CHitClaimStoryProgressionTaskResponse>(refused);
            if (amount.Id == ECurrency::SoftCurrency && amount.Value > 0)
                CStoryProgressionCount(session).Add(EStoryProgressionRequirement::GainSilverCoins, amount.Value);
        } else {
            // TODO(crates): drawn vehicles and screws go to the reward queue, for the region the claim names.
        }
    }
    record.HighestCompletedStoryProgressionTaskId = request.TaskId;
    CHitClaimStoryProgressionTaskResponse response;
    response.HighestCompletedStoryProgressionTaskId = request.TaskId;
    response.ModifiedData = session.Finish();
    return response;
}

void AddContractHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitCollectContractRequest>(Collect);
    handlers.Add<CHitDiscardContractRequest>(Discard);
    handlers.Add<CHitContractsSeenRequest>(Seen);
    handlers.Add<CHitContractsSeenIntroRequest>(SeenIntro);
    handlers.Add<CHitClaimStoryProgressionTaskRequest>(ClaimStoryTask);
}

}  // namespace

REGISTER_HANDLERS(AddContractHandlers);

}  // namespace LocalServer
