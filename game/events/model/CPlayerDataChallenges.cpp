/*
 * Holds the player's challenges, predicts their progress, pays claims, discards event challenges
 * and merges the server's copies. Two collections keyed by guid run side by side: the records in
 * the data, and the decorators over those same records, which lookups and events hand out; a
 * change to one set must be made in the other. Construct has to run before Initialize, which reads
 * the season from the transport pass and builds the decorators. Claims and discards change the
 * local state first and send the request last; the delta in the answer goes to the modified data
 * handler.
 */
#include "game/events/model/CPlayerDataChallenges.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/rules/ChallengeRules.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

int CChallengeData::GetRewardValue(ECurrency currency) const {
    const auto found = std::ranges::find(Rewards, currency, &SCurrency::Id);
    return found == Rewards.end() ? 0 : found->Value;
}

void CChallengeData::AddProgressPoints(int points) {
    // Starts from the local value, not the server's, so that several raises add up before the
    // server has confirmed the first.
    ProgressPoints.UpdateValue(ChallengeRules::ProgressAfter(ProgressPoints.LocalValue, points, TargetProgressPoints),
                               EPlayerDataType::Local);
}

// Only the progress and the claimed mark follow an update. Target, rewards and unlock time stay as
// they were when the record was built, until SyncNewData builds new records.
void CChallengeData::UpdateData(const CChallengeDto& dto, EPlayerDataType dataType) {
    ProgressPoints.UpdateValue(dto.ProgressPoints, dataType);
    IsClaimed.UpdateValue(dto.IsClaimed, dataType);
}

std::string CChallengeData::ToString() const {
    std::string rewards;
    for (const SCurrency& reward : Rewards)
        rewards += fmt::format("{0}{1} {2}", rewards.empty() ? "" : ", ", reward.Value, Platform::EnumName(reward.Id));
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}, {10}: {11}, {12}: {13}, {14}: {15}, {16}: "
                       "{17}",
                       "Id", Platform::EnumName(Id), "Type", Platform::EnumName(Type), "Guid", Guid, "ProgressPoints",
                       ProgressPoints.ToString(), "TargetProgressPoints", TargetProgressPoints, "UnlockTime",
                       UnlockTime, "IsClaimed", IsClaimed.ToString(), "CanBeDoubledForAd", CanBeDoubledForAd, "Rewards",
                       rewards);
}

bool Walk(const CWalk& walk, const CPlayerDataChallenges& part) {
    for (const auto& [guid, challenge] : part.ActiveChallenges.Collection) {
        // The whole challenge as text goes with each cell, so that a report on a cell can tell
        // which challenge it belongs to.
        const std::string owner = challenge->ToString();
        if (!walk.Cell("ProgressPoints", challenge->ProgressPoints, owner) ||
            !walk.Cell("IsClaimed", challenge->IsClaimed, owner))
            return false;
    }
    return true;
}

bool CChallengeDataDecorator::IsChallengeSeen() const {
    // A claimed challenge counts as seen even when the cache has no mark for it or there is no
    // cache.
    return (cache && cache->IsChallengeUnlockSeen(Data->Guid)) || Data->IsClaimed.LocalValue;
}

void CChallengeDataDecorator::SetChallengeSeen() {
    if (cache)
        cache->SetChallengeUnlocked(Data->Guid);
}

bool CChallengeDataDecorator::IsSpecialDailyChallenge() const {
    return Data->Type == EChallengeType::Daily && Data->Id == EChallengeId::CompleteAnyDailyChallenge;
}

CPlayerDataChallengesManager::CPlayerDataChallengesManager(CPlayerDataChallenges& data)
    : CPlayerDataManagerBase(data), lastDesignInfo(data.InitialChallengesDesignInfo) {
    // The buffer is filled and emptied by each IncreaseChallengeProgress; clearing a vector keeps
    // its capacity, so up to ten matches need no new allocation.
    tempChallenges.reserve(10);
}

// The story progression, the story goals, the live events and the contracts may be null, and each
// use tests them. The others come as references and are used untested. Only addresses are kept, so
// all of these objects must outlive their use here.
void CPlayerDataChallengesManager::Construct(CServerHits& hits, CPlayerDataTransportPassManager& transportPass,
                                             CPlayerDataProgressManager& progress,
                                             CModifiedDataHandler& modifiedDataHandler,
                                             IStoryProgress* storyProgression, IContractStoryGoals* storyGoals,
                                             CPlayerDataCurrencyManager& currencies,
                                             CPlayerDataRefreshUserManager& refreshUser,
                                             ILiveEventChallenges* liveEvents, CPlayerDataContractsManager* contracts) {
    this->contracts = contracts;
    this->hits = &hits;
    this->transportPass = &transportPass;
    this->progress = &progress;
    this->modifiedDataHandler = &modifiedDataHandler;
    this->storyProgression = storyProgression;
    this->storyGoals = storyGoals;
    this->currencies = &currencies;
    this->refreshUser = &refreshUser;
    this->liveEvents = liveEvents;
}

void CPlayerDataChallengesManager::Initialize() {
    // The cache comes before the decorators, because each decorator copies the cache pointer when
    // it is made and would otherwise keep a null one.
    seenChallengesCache = std::make_shared<CChallengesUnlockSeenCache>(TransportPassSeasonId(), &OnChallengeUnlockSeen);
    BuildDecorators();
    if (contracts)
        contracts->SubscribeForContractsChange(*this);
}

void CPlayerDataChallengesManager::Dispose() {
    OnChallengeUpdated.RemoveAllListeners();
    OnChallengeChanged.RemoveAllListeners();
    OnChallengeUnlockSeen.RemoveAllListeners();
}

int CPlayerDataChallengesManager::TransportPassSeasonId() const {
    return transportPass->SeasonId();
}

int64_t CPlayerDataChallengesManager::Now() const {
    // The server's time, not the device's clock, since it is compared with unlock and discard
    // times that the server sends.
    return hits->ServerTime().EpochTime;
}

void CPlayerDataChallengesManager::BuildDecorators() {
    challengesDb.Clear();
    for (const auto& [guid, challenge] : data->ActiveChallenges.Collection)
        Decorate(challenge);
}

std::shared_ptr<CChallengeDataDecorator>
CPlayerDataChallengesManager::Decorate(const std::shared_ptr<CChallengeData>& challenge) {
    auto decorator = std::make_shared<CChallengeDataDecorator>(challenge, seenChallengesCache);
    // A guid may already have a decorator; taking the old one out first lets the new one stand in
    // its place.
    challengesDb.Remove(challenge->Guid);
    challengesDb.Add(challenge->Guid, decorator);
    return decorator;
}

void CPlayerDataChallengesManager::SyncNewData(const CChallengesDto& newData, int transportPassSeasonId) {
    challengesDb.Clear();
    // A new season's cache must be in place before BuildDecorators runs, as the decorators made
    // there hold on to it. Decorators that a menu still holds from before keep the old cache and
    // the old records.
    seenChallengesCache = std::make_shared<CChallengesUnlockSeenCache>(transportPassSeasonId, &OnChallengeUnlockSeen);
    // Rebuild makes new records from the server's list, so local predictions are lost. It leaves
    // completedChallengesInCurrentSession alone, so guids finished earlier still cannot come back
    // through Update.
    data->Rebuild(newData);
    BuildDecorators();
}

void CPlayerDataChallengesManager::SyncDayData(const CTransportUserInfoComplement& day) {
    // A day without challenges leaves the present ones untouched instead of clearing them.
    if (day.Challenges)
        SyncNewData(*day.Challenges, day.TransportPassSeasonId);
}

void CPlayerDataChallengesManager::Update(std::span<const CChallengeDto> modifiedChallenges, EPlayerDataType dataType) {
    std::vector<std::shared_ptr<CChallengeData>> added;
    for (const CChallengeDto& dto : modifiedChallenges) {
        // A held record is updated in place, so its decorator stays valid. An unknown guid is
        // added unless it was finished in this session. A guid listed twice in one batch is added
        // by its first entry and updated by its second, so Add never returns null here.
        if (std::shared_ptr<CChallengeData>* held = data->ActiveChallenges.Collection.Find(dto.Guid))
            (*held)->UpdateData(dto, dataType);
        else if (!data->completedChallengesInCurrentSession.contains(dto.Guid))
            added.push_back(data->Add(dto));
    }
    // Decorators are made once the whole list has been read, so a listener already finds each new
    // record in the data. They go from last to first: if A and then B were added, B is announced
    // before A. Challenges that were only updated raise no OnChallengeChanged.
    for (auto challenge = added.rbegin(); challenge != added.rend(); ++challenge)
        OnChallengeChanged.Invoke(Decorate(*challenge));
    // During a refresh the general event is held back, though the additions above have been
    // announced.
    if (!refreshUser->IsRefreshingData())
        OnChallengeUpdated.Invoke();
}

void CPlayerDataChallengesManager::SyncModifiedData(const CModifiedDataDto& delta) {
    // Also with no challenge listed: the menus read their counts again after every delta.
    Update(delta.ModifiedModifiedTasks.ActiveChallenges, EPlayerDataType::Remote);
}

// Gathers the player's state for the shared rule, which decides whether the challenge takes
// progress. Without live events both event flags are false.
bool CPlayerDataChallengesManager::Counts(const CChallengeData& challenge, int64_t now) const {
    return ChallengeRules::TakesProgress(
        {.type = challenge.Type, .isPremiumOnly = challenge.IsPremiumChallenge, .unlockTime = challenge.UnlockTime},
        {.playerLevel = progress->Level(),
         .now = now,
         .passPremium = transportPass->PremiumEnabled(),
         .eventPremium = liveEvents && liveEvents->IsPremiumEnabled(),
         .eventRunning = liveEvents && liveEvents->IsEventRunningAndUnlocked()});
}

void CPlayerDataChallengesManager::IncreaseChallengeProgress(EChallengeId challengeId, int progressPoints) {
    // The gate covers every kind of challenge and comes before the lookup, so below the level no
    // listener is called either.
    if (progress->Level() < ChallengeRules::UnlockLevel)
        return;
    const int64_t now = Now();
    GetChallengesBy(challengeId, tempChallenges);
    for (auto decorator = tempChallenges.rbegin(); decorator != tempChallenges.rend(); ++decorator) {
        if (!Counts(*(*decorator)->Data, now))
            continue;
        (*decorator)->Data->AddProgressPoints(progressPoints);
        OnChallengeChanged.Invoke(*decorator);
    }
    // True when the id matched a challenge, even if Counts turned all of them down, so
    // OnChallengeUpdated may come with no progress made. It is read before the buffer is cleared,
    // and clearing releases the buffer's hold on the decorators.
    const bool any = !tempChallenges.empty();
    tempChallenges.clear();
    if (any)
        OnChallengeUpdated.Invoke();
}

void CPlayerDataChallengesManager::OnContractFinished(const SFinishedContract& contract) {
    // The story's goals move at every level; the challenges' own gate is in IncreaseChallengeProgress.
    IncreaseChallengeProgress(EChallengeId::CompleteAnyContract, 1);
    // Story requirements rise by one per contract and are skipped when there is no story
    // progression.
    const auto requirement = [this](EStoryProgressionRequirement id) {
        if (storyProgression)
            storyProgression->AddRequirementProgress(id, 1);
    };
    // One contract can move several goals. A casual one in the player's highest region raises two
    // challenge ids, two story requirements and the count of its region; a league one raises
    // challenges only.
    switch (contract.Type) {
    case EContractType::Casual:
        IncreaseChallengeProgress(EChallengeId::CompleteCasualContract, 1);
        requirement(EStoryProgressionRequirement::CompleteCasualContract);
        if (storyGoals)
            storyGoals->AddCasualContractInRegion(contract.Region);
        // Compared with the highest region at the time of this call, so a contract in an earlier
        // region counts only for the plain requirement.
        if (contract.Region == progress->HighestUnlockedRegion())
            requirement(EStoryProgressionRequirement::CompleteCasualContractInActualRegion);
        break;
    case EContractType::Vip:
        IncreaseChallengeProgress(EChallengeId::CompleteVipContract, 1);
        requirement(EStoryProgressionRequirement::CompleteVipContract);
        break;
    case EContractType::League: IncreaseChallengeProgress(EChallengeId::CompleteLeagueContract, 1); break;
    case EContractType::Story: {
        const CConfigStaticStoryContractItem* story = CConfigStatic::StoryContracts().GetStoryContract(contract.Story);
        // Only the end of a story contract counts. If its last task is 4, finishing task 3 moves
        // nothing here beyond the CompleteAnyContract raise above. A story missing from the config
        // counts for nothing either.
        if (story && contract.StoryTask == story->GetLastTask()) {
            requirement(EStoryProgressionRequirement::CompleteStoryContract);
            if (storyGoals)
                storyGoals->CompleteStoryContractTask(contract.Story);
        }
        break;
    }
    default: break;
    }
}

// Takes the few fields that the goals need and passes them to the overload above; a null decorator
// or one without a contract is ignored.
void CPlayerDataChallengesManager::OnContractFinished(const CContractDecoratorPtr& finishedContract) {
    if (!finishedContract || !finishedContract->Contract)
        return;
    const CContractItem& contract = *finishedContract->Contract;
    OnContractFinished({.Type = contract.Type,
                        .Region = contract.Region,
                        .Story = contract.ContractStoryContext.Story,
                        .StoryTask = contract.ContractStoryContext.Task});
}

// Gives the caller its own shared pointer, or null for an unknown guid. ClaimChallenge and
// DiscardChallenge rely on that pointer to keep the decorator alive after it leaves challengesDb.
std::shared_ptr<CChallengeDataDecorator> CPlayerDataChallengesManager::GetChallenge(const std::string& guid) const {
    const auto* found = challengesDb.Find(guid);
    return found ? *found : nullptr;
}

// Replaces what the output held and fills it in the order of challengesDb, not by unlock time;
// SortChallengesByUnlockTime does that separately.
void CPlayerDataChallengesManager::GetChallengesByType(EChallengeType type, CChallengeDecorators& output) const {
    output.clear();
    for (const auto& [guid, decorator] : challengesDb)
        if (decorator->Data->Type == type)
            output.push_back(decorator);
}

void CPlayerDataChallengesManager::GetChallengesBy(EChallengeId id, CChallengeDecorators& output) const {
    output.clear();
    for (const auto& [guid, decorator] : challengesDb)
        if (decorator->Data->Id == id)
            output.push_back(decorator);
}

void CPlayerDataChallengesManager::SortChallengesByUnlockTime(CChallengeDecorators& collection) {
    std::ranges::stable_sort(collection, {}, [](const auto& decorator) { return decorator->Data->UnlockTime; });
}

// This template is private and its callers are the counters below, so its definition can stand in
// this source file.
template <class Predicate>
int CPlayerDataChallengesManager::CountDecorators(Predicate predicate) const {
    int count = 0;
    for (const auto& [guid, decorator] : challengesDb)
        count += predicate(*decorator->Data) ? 1 : 0;
    return count;
}

int CPlayerDataChallengesManager::ActiveChallenges(EChallengeType type) const {
    // Event challenges stop counting once the event has locked, and without live events there are
    // none to count.
    if (type == EChallengeType::Event && (!liveEvents || liveEvents->IsLocked()))
        return 0;
    const int64_t now = Now();
    // The unlock time must have passed: a challenge that unlocks at 100 is not active at 100 but
    // is at 101.
    return CountDecorators([&](const CChallengeData& challenge) {
        return challenge.Type == type && !challenge.IsClaimed.LocalValue && !challenge.IsComplete() &&
               challenge.UnlockTime < now;
    });
}

// Wider than ActiveChallenges: completed challenges that wait for their claim and those not yet
// unlocked are counted too.
int CPlayerDataChallengesManager::ActiveNotClaimedChallenges(EChallengeType type) const {
    if (type == EChallengeType::Event && (!liveEvents || liveEvents->IsLocked()))
        return 0;
    return CountDecorators(
        [&](const CChallengeData& challenge) { return challenge.Type == type && !challenge.IsClaimed.LocalValue; });
}

// Uses ReadyToClaim, the same test as ClaimChallenge, and has no lock test, so completed event
// challenges still count after the event has locked.
int CPlayerDataChallengesManager::ChallengesToClaim(EChallengeType type) const {
    return CountDecorators([&](const CChallengeData& challenge) {
        return (type == EChallengeType::None || challenge.Type == type) && challenge.ReadyToClaim();
    });
}

// Judges by local progress and ignores the claimed mark. It is also true when there is no
// challenge of the type.
bool CPlayerDataChallengesManager::AreAllChallengesCompleted(EChallengeType type) const {
    return std::ranges::none_of(data->ActiveChallenges.Collection, [&](const auto& entry) {
        return entry.second->Type == type && !entry.second->IsComplete();
    });
}

// Callers must pass a pointer of their own, not a reference into challengesDb: the entry is
// destroyed before the event is raised. Both collections are already without the challenge when
// listeners hear of it.
void CPlayerDataChallengesManager::Drop(const std::shared_ptr<CChallengeDataDecorator>& decorator) {
    data->ActiveChallenges.Collection.Remove(decorator->Data->Guid);
    challengesDb.Remove(decorator->Data->Guid);
    OnChallengeChanged.Invoke(decorator);
}

void CPlayerDataChallengesManager::ClaimChallenge(const std::string& challengeGuid, bool isDoubleReward,
                                                  std::span<const CParticleSource> sheetParticlePoints) {
    const std::shared_ptr<CChallengeDataDecorator> decorator = GetChallenge(challengeGuid);
    // Only a complete challenge pays, as the server judges it.
    if (!decorator || !decorator->Data->ReadyToClaim())
        return;
    CChallengeData& challenge = *decorator->Data;
    CAnalytics::ChallengessClaim(challenge.Id, challenge.Type);
    // Set before anything is paid, so a second claim fails ReadyToClaim while the request is still
    // on its way.
    challenge.IsClaimed.UpdateValue(true, EPlayerDataType::Local);
    for (size_t i = 0; i < challenge.Rewards.size(); ++i) {
        // With three rewards and two points, rewards 0 and 1 take points 0 and 1, and reward 2
        // takes min(2, 1) = 1. The test for an empty span matters, because size() - 1 would wrap
        // around to a huge index.
        const CParticleSource source = sheetParticlePoints.empty()
                                           ? CParticleSource()
                                           : sheetParticlePoints[std::min(i, sheetParticlePoints.size() - 1)];
        // Works on a copy, so that doubling leaves the amount in the challenge's record as it was.
        SCurrency reward = challenge.Rewards[i];
        reward.Value *= isDoubleReward ? 2 : 1;
        currencies->AddCurrencyAmount(reward, source);
    }
    if (challenge.Type == EChallengeType::Daily) {
        if (storyProgression)
            storyProgression->AddRequirementProgress(EStoryProgressionRequirement::CompleteDailyChallenge, 1);
        // Has to come before the check below. If the special daily stands at 2 of 3 and every
        // other daily is at its target, this raise can bring it to 3, and the check then passes
        // within the same claim.
        IncreaseChallengeProgress(EChallengeId::CompleteAnyDailyChallenge, 1);
        // Every daily claim made while all dailies stand at their target, claimed or not, counts; the special daily has
        // taken this claim already, so the claim that completes it counts too. The server counts it the same way.
        if (AreAllChallengesCompleted(EChallengeType::Daily))
            IncreaseChallengeProgress(EChallengeId::CompleteAllDailyChallenges, 1);
    }
    // Marked before Drop calls its listeners. The mark matters once the record is gone; a
    // challenge that stays in the list is found by its guid in Update and goes on being updated.
    data->completedChallengesInCurrentSession.insert(challengeGuid);
    // A claimed event challenge leaves the list at once; the other kinds stay in it, marked as
    // claimed.
    if (challenge.Type == EChallengeType::Event)
        Drop(decorator);
    hits->Hit(CClaimChallengeRequest{.Guid = challengeGuid, .DoubleReward = isDoubleReward}, false)
        .SuccessCallback({this, &CPlayerDataChallengesManager::OnClaimed})
        .Go();
}

void CPlayerDataChallengesManager::OnClaimed(const CClaimChallengeResponse& response) {
    // If the delta is not taken, the design info stays as it was too. An answer without design
    // info keeps the last one.
    if (!modifiedDataHandler->SyncData(response.NewData))
        return;
    if (response.DesignInfo)
        lastDesignInfo = *response.DesignInfo;
}

void CPlayerDataChallengesManager::DiscardChallenge(const std::string& challengeGuid, bool useAd, bool useHardCurrency,
                                                    CParticleSource currencyChangePosition) {
    const std::shared_ptr<CChallengeDataDecorator> decorator = GetChallenge(challengeGuid);
    // Only unclaimed event challenges can be discarded, and the cooldown must be known, so nothing
    // happens without live events. Completed ones are not excluded.
    if (!decorator || decorator->Data->IsClaimed.LocalValue || decorator->Data->Type != EChallengeType::Event ||
        !liveEvents)
        return;
    const int64_t now = Now();
    const int64_t nextFree = liveEvents->NextAvailableChallengeDiscardTime();
    // There are three ways to discard: by ad, for hard currency, or free when neither flag is set.
    // With both flags set the ad wins and nothing is spent. Every refusal returns before any state
    // has changed.
    if (useAd) {
        // The free discard is open once its time has passed, and the other two ways are then
        // refused. With nextFree at 100, an ad is accepted at 100 and refused at 101.
        if (nextFree < now) {
            Platform::Log::Error("Event nejde discartnout za reklamu protože se muze discartnout free");
            return;
        }
    } else if (useHardCurrency) {
        if (nextFree < now) {
            Platform::Log::Error("Event nejde discartnout za prachy protože se muze discartnout free");
            return;
        }
        // The balance is tested before spending, so a player who cannot pay keeps both the
        // challenge and the currency.
        if (!currencies->HaveCurrency({ECurrency::HardCurrency, discardPrice})) {
            Platform::Log::Error("Nejsou love na challenge discard");
            return;
        }
        currencies->SpendCurrency(ECurrency::HardCurrency, discardPrice, currencyChangePosition);
    } else {
        liveEvents->EventChallengeDiscarted();
    }
    // A discard uses the claimed mark as well, though no reward is paid. A menu that still holds
    // the decorator then sees a challenge that is no longer ready to claim.
    decorator->Data->IsClaimed.UpdateValue(true, EPlayerDataType::Local);
    // An update still in flight lists it; it must not come back.
    data->completedChallengesInCurrentSession.insert(challengeGuid);
    Drop(decorator);
    hits->Hit(CHitDiscardChallengeRequest{.Guid = challengeGuid, .UseAd = useAd, .UseHardCurrency = useHardCurrency},
              false)
        .SuccessCallback({this, &CPlayerDataChallengesManager::OnDiscarded})
        .Go();
}

void CPlayerDataChallengesManager::OnDiscarded(const CHitDiscardChallengeResponse& response) {
    // The server's next discard time replaces the one set locally, but only after the delta has
    // been taken.
    if (!modifiedDataHandler->SyncData(response.NewData))
        return;
    if (liveEvents)
        liveEvents->SyncNextDiscardTime(response.NextAvailableChallengeDiscardTime);
}

}  // namespace Brinmoor
