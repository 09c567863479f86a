#include "game/contracts/model/CPlayerDataStoryProgression.h"

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CServerHits.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/protocol/messages/Contracts.h"

namespace Brinmoor {

using namespace ServerData;
using Rules = CStoryProgressionRules;

namespace {

const CConfigStaticStoryProgression& Chain() {
    return CConfigStatic::StoryProgression();
}

/// The first of the goal's rewards, or null when it has none the table knows.
const CRewardDataBase* FirstReward(EStoryProgressionTaskId id) {
    const CConfigStaticStoryProgressionTask* goal = Chain().GetTask(id);
    if (!goal || goal->Rewards.empty() || !CConfigStatic::Rewards().IsRewardDefined(goal->Rewards.front()))
        return nullptr;
    return &CConfigStatic::Rewards()[goal->Rewards.front()];
}

bool IsDrawnInCrate(const CRewardDataBase* reward) {
    return dynamic_cast<const CRewardGeneratedVehicle*>(reward) || dynamic_cast<const CRewardGeneratedScrew*>(reward);
}

}  // namespace

int CStoryProgressionTask::TargetProgress() const {
    const CConfigStaticStoryProgressionTask* goal = Chain().GetTask(Id);
    return goal ? Rules::Target(*goal) : 0;
}

EStoryProgressionRequirement CStoryProgressionTask::RequirementId() const {
    const CConfigStaticStoryProgressionTask* goal = Chain().GetTask(Id);
    return goal ? goal->Requirement->Requirement : EStoryProgressionRequirement::None;
}

void CPlayerDataStoryProgressionManager::Construct(SCollaborators collaborators) {
    hits = &collaborators.hits;
    progress = &collaborators.progress;
    currencies = &collaborators.currencies;
    queuedRewards = collaborators.queuedRewards;
    city = collaborators.city;
    warehouse = collaborators.warehouse;
    pityGacha = collaborators.pityGacha;
    screens = collaborators.screens;
}

void CPlayerDataStoryProgressionManager::Initialize() {
    if (city)
        city->OnPopulationChange().AddListener({this, &CPlayerDataStoryProgressionManager::OnPopulationChange});
}

void CPlayerDataStoryProgressionManager::Dispose() {
    if (city)
        city->OnPopulationChange().RemoveListener({this, &CPlayerDataStoryProgressionManager::OnPopulationChange});
    TasksUpdated.RemoveAllListeners();
}

CStoryProgressionTask& CPlayerDataStoryProgressionManager::GetTask(EStoryProgressionTaskId id) {
    if (std::shared_ptr<CStoryProgressionTask>* held = data->ActiveTasks.Collection.Find(id))
        return **held;
    return *data->ActiveTasks.Collection.Add(id, std::make_shared<CStoryProgressionTask>(id, 0));
}

EStoryProgressionTaskId CPlayerDataStoryProgressionManager::GetCurrentActiveTask() const {
    return Rules::CurrentGoal(HighestCompletedStoryProgressionTaskId());
}

bool CPlayerDataStoryProgressionManager::HasTaskToClaim() const {
    const std::shared_ptr<CStoryProgressionTask>* current = data->ActiveTasks.Collection.Find(GetCurrentActiveTask());
    return current && (*current)->IsCompleted();
}

void CPlayerDataStoryProgressionManager::IncreaseProgress(const Goal* storyTaskConfig) {
    if (!storyTaskConfig || !Rules::NextGoal(HighestCompletedStoryProgressionTaskId()))
        return;
    CDataInt& cell = GetTask(storyTaskConfig->TaskId).Progress;
    cell.UpdateValue(Rules::Stepped(*storyTaskConfig, cell.LocalValue), EPlayerDataType::Local);
    TasksUpdated.Invoke();
}

void CPlayerDataStoryProgressionManager::IncreaseProgress(EStoryProgressionRequirement requirement,
                                                          int progressPoints) {
    const Rules::Tasks goals = Rules::CountingGoals(HighestCompletedStoryProgressionTaskId(), requirement);
    if (goals.empty())
        return;
    for (auto goal = goals.rbegin(); goal != goals.rend(); ++goal) {
        CDataInt& cell = GetTask((*goal)->TaskId).Progress;
        cell.UpdateValue(Rules::Added(**goal, cell.LocalValue, progressPoints), EPlayerDataType::Local);
    }
    TasksUpdated.Invoke();
}

template <class Matches>
void CPlayerDataStoryProgressionManager::StepGoals(const Rules::Tasks& goals, Matches matches) {
    for (auto goal = goals.rbegin(); goal != goals.rend(); ++goal) {
        if (!matches(**goal))
            continue;
        CDataInt& cell = GetTask((*goal)->TaskId).Progress;
        cell.UpdateValue(Rules::Stepped(**goal, cell.LocalValue), EPlayerDataType::Local);
    }
}

void CPlayerDataStoryProgressionManager::IncreaseProgressRegionOpen() {
    // Only the goal that ends the chain of the region seen before, which asks to open the next: the region that
    // the reveal names is not seen yet. The regions under cloud have none.
    const ERegion region = progress->LastRegionSeen();
    const Goal* regionGoal = Rules::RegionOpenGoal(region);
    if (!regionGoal) {
        Platform::Log::Warning("Story progression: no goal opens the region after {0}", region);
        return;
    }
    StepRegionGoal(*regionGoal);
}

void CPlayerDataStoryProgressionManager::IncreaseProgressRegionUnlocked(ERegion region) {
    if (const Goal* regionGoal = Chain().GetRegionTask(region))
        StepRegionGoal(*regionGoal);
}

void CPlayerDataStoryProgressionManager::StepRegionGoal(const Goal& regionGoal) {
    StepGoals(Rules::CountingGoals(HighestCompletedStoryProgressionTaskId(), EStoryProgressionRequirement::OpenRegion),
              [&regionGoal](const Goal& goal) { return &goal == &regionGoal; });
    TasksUpdated.Invoke();
}

void CPlayerDataStoryProgressionManager::UpdateCompleteCasualContractInRegion(ERegion region) {
    StepGoals(Rules::CountingGoals(HighestCompletedStoryProgressionTaskId(),
                                   EStoryProgressionRequirement::CompleteCasualContractInSpecificRegion),
              [region](const Goal& goal) {
                  const auto* inRegion = goal.Requirement->As<CStoryProgressionRequirementCasualContractInRegion>();
                  return inRegion && inRegion->Region == region;
              });
}

void CPlayerDataStoryProgressionManager::IncreaseFactoryMakeMaterialTasks(EFactoryBuildingId factory) {
    StepGoals(Rules::FactoryGoals(HighestCompletedStoryProgressionTaskId(), factory), [](const Goal&) { return true; });
}

void CPlayerDataStoryProgressionManager::OnPopulationChange(int population) {
    const Rules::Tasks goals = Rules::ReachedPopulationGoals(HighestCompletedStoryProgressionTaskId(), population);
    for (auto goal = goals.rbegin(); goal != goals.rend(); ++goal)
        IncreaseProgress(*goal);
}

void CPlayerDataStoryProgressionManager::UpdateSpecialTasks() {
    if (warehouse) {
        const Rules::Tasks reached = Rules::ReachedCapacityGoals(warehouse->WarehouseMaxCapacity());
        for (auto goal = reached.rbegin(); goal != reached.rend(); ++goal)
            IncreaseProgress(*goal);
    }
    if (!city || !Rules::NextGoal(HighestCompletedStoryProgressionTaskId()))
        return;
    const Rules::Tasks goals = Rules::UpgradedBuildingGoals(HighestCompletedStoryProgressionTaskId());
    for (auto goal = goals.rbegin(); goal != goals.rend(); ++goal) {
        const auto& upgrade = *(*goal)->Requirement->As<CStoryProgressionRequirementUpgradeBuildingType>();
        CDataInt& cell = GetTask((*goal)->TaskId).Progress;
        const int count = city->GetUpgradedBuildingsCount(upgrade.BuildingType, upgrade.TargetLevel);
        cell.UpdateValue(Rules::SteppedTo(**goal, cell.LocalValue, count), EPlayerDataType::Local);
    }
    TasksUpdated.Invoke();
}

bool CPlayerDataStoryProgressionManager::ClaimTask(EStoryProgressionTaskId id, CParticleSource particleSource) {
    // A second tap, or a goal that is not the one to claim, must not pay again.
    if (id != GetCurrentActiveTask() || !HasTaskToClaim()) {
        Platform::Log::Error("Story progression: goal {0} cannot be claimed now", id);
        return false;
    }
    const CRewardDataBase* reward = FirstReward(id);
    const ERegion region = progress->HighestUnlockedRegion();
    if (IsDrawnInCrate(reward) && screens) {
        screens->ShowStoryProgressionCrate(reward->rewardId, region, {this, [this, id, particleSource](ERegion chosen) {
                                                                          SendClaimHit(id, particleSource, chosen);
                                                                      }});
        return true;
    }
    SendClaimHit(id, particleSource, region);
    return true;
}

void CPlayerDataStoryProgressionManager::SendClaimHit(EStoryProgressionTaskId id, CParticleSource particleSource,
                                                      ERegion region) {
    if (id != GetCurrentActiveTask())
        return;  // claimed meanwhile
    const CRewardDataBase* reward = FirstReward(id);
    const ERegion highest = progress->HighestUnlockedRegion();
    if (const auto* constant = dynamic_cast<const CRewardConstant*>(reward); constant && !constant->reward.empty()) {
        const SCurrencyReward& first = constant->reward.front();
        const int amount = first.GetCurrency(highest, false).Value();
        if (screens && (first.currency == ECurrency::HardCurrency || first.currency == ECurrency::SoftCurrency))
            screens->PlayCurrencySound(first.currency);
        currencies->AddCurrencyAmount(first.currency, amount, particleSource);
    }
    CAnalytics::StoryProgressionRewardClaim(id);
    CHitClaimStoryProgressionTaskRequest request;
    request.TaskId = id;
    request.Region = region;
    request.DoCheckDataConsistencyBeforeResponseArrived = !IsDrawnInCrate(reward);
    hits->Hit(std::move(request), false)
        .SuccessCallback({this, &CPlayerDataStoryProgressionManager::OnClaimResponse})
        .Go();
    data->HighestCompletedStoryProgressionTaskId.UpdateValue(id, EPlayerDataType::Local);
    TasksUpdated.Invoke();
}

void CPlayerDataStoryProgressionManager::OnClaimResponse(const CHitClaimStoryProgressionTaskResponse& response) {
    data->HighestCompletedStoryProgressionTaskId.UpdateValue(response.HighestCompletedStoryProgressionTaskId,
                                                             EPlayerDataType::Remote);
    if (pityGacha)
        pityGacha->SyncPityGacha(response.PityGachaInfo.get());
    if (queuedRewards && !queuedRewards->HandlePurchase(response, true))
        return;
    TasksUpdated.Invoke();
}

void CPlayerDataStoryProgressionManager::SyncData(std::span<const CStoryProgressionTaskDto> modifiedTasks) {
    for (const CStoryProgressionTaskDto& task : modifiedTasks)
        GetTask(task.Id).UpdateData(task, EPlayerDataType::Remote);
    TasksUpdated.Invoke();
}

bool Walk(const CWalk& walk, const CPlayerDataStoryProgression& part) {
    constexpr std::string_view owner = "CPlayerDataStoryProgression";
    if (!walk.Cell("HighestCompletedStoryProgressionTaskId", part.HighestCompletedStoryProgressionTaskId, owner))
        return false;
    for (const auto& [id, task] : part.ActiveTasks.Collection)
        if (!walk.Cell("Progress", task->Progress, fmt::format("[{0}, CStoryProgressionTask]", id)))
            return false;
    return true;
}

}  // namespace Brinmoor
