/*
 * Turns game events into progress on the story goals. An event method picks the goals concerned,
 * through the rules or a config lookup, fetches or creates their records with Task, lets the rules
 * compute the new progress, and passes the result to Changed for the delta. The highest completed
 * goal in the record gates what counts; it is read here but not advanced. Lists of goals are
 * walked from last to first, and the record belongs to the session's state, so progress is changed
 * in place.
 */
#include "server/contracts/CStoryProgressionCount.h"

#include "server/production/CWarehouse.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/rules/CCityEconomy.h"
#include "serverdata/rules/CStoryProgressionRules.h"

#include <algorithm>

namespace LocalServer {
namespace {

using Rules = CStoryProgressionRules;

// Creates the record on first need, so that the class can keep a reference to it; the state's
// StoryProgression must not be replaced while a counter is alive.
CStoryProgressionDto& RecordOf(CTransportUserInfoDto& state) {
    if (!state.StoryProgression)
        state.StoryProgression = std::make_shared<CStoryProgressionDto>();
    return *state.StoryProgression;
}

}  // namespace

CStoryProgressionCount::CStoryProgressionCount(CPlayerSession& session)
    : session(session), record(RecordOf(session.State())) {}

// The reference points into ActiveTasks, and adding a goal may move that vector's elements. Finish
// with one task, including its Changed call, before asking for another.
CStoryProgressionTaskDto& CStoryProgressionCount::Task(EStoryProgressionTaskId id) {
    const auto found = std::ranges::find(record.ActiveTasks, id, &CStoryProgressionTaskDto::Id);
    if (found != record.ActiveTasks.end())
        return *found;
    return record.ActiveTasks.emplace_back(CStoryProgressionTaskDto{.Id = id});
}

// Stores a copy, so call it after the progress is set. A goal that goes from 1 to 2 and then to 3
// in one request leaves a single entry with 3.
void CStoryProgressionCount::Changed(const CStoryProgressionTaskDto& task) {
    std::vector<CStoryProgressionTaskDto>& modified = session.Delta().ModifiedModifiedTasks.ModifiedTasks;
    const auto found = std::ranges::find(modified, task.Id, &CStoryProgressionTaskDto::Id);
    if (found != modified.end())
        *found = task;
    else
        modified.push_back(task);
}

void CStoryProgressionCount::Add(EStoryProgressionRequirement requirement, int points) {
    const Rules::Tasks goals = Rules::CountingGoals(record.HighestCompletedStoryProgressionTaskId, requirement);
    for (auto goal = goals.rbegin(); goal != goals.rend(); ++goal) {
        CStoryProgressionTaskDto& task = Task((*goal)->TaskId);
        task.Progress = Rules::Added(**goal, task.Progress, points);
        Changed(task);
    }
}

void CStoryProgressionCount::FinishedStoryContract(EStoryContract story) {
    Add(EStoryProgressionRequirement::CompleteStoryContract, 1);
    StepGoal(CConfigStatic::StoryProgression().GetStoryContractTask(story));
}

void CStoryProgressionCount::HiredDispatcher(EDispatcher dispatcher) {
    StepGoal(CConfigStatic::StoryProgression().GetDispatcherTask(dispatcher));
}

// A null goal is ignored, so config lookups can be passed straight in. The gate asks only whether
// the chain has a goal left, not whether this one counts now; StepRegionGoal is stricter.
void CStoryProgressionCount::StepGoal(const CConfigStaticStoryProgressionTask* goal) {
    if (!goal || !Rules::NextGoal(record.HighestCompletedStoryProgressionTaskId))
        return;
    CStoryProgressionTaskDto& task = Task(goal->TaskId);
    task.Progress = Rules::Stepped(*goal, task.Progress);
    Changed(task);
}

void CStoryProgressionCount::StepGoals(const Rules::Tasks& goals) {
    for (auto goal = goals.rbegin(); goal != goals.rend(); ++goal)
        StepGoal(*goal);
}

void CStoryProgressionCount::ReachedPopulation(int population) {
    StepGoals(Rules::ReachedPopulationGoals(record.HighestCompletedStoryProgressionTaskId, population));
}

void CStoryProgressionCount::CollectedFromFactory(EFactoryBuildingId factory) {
    StepGoals(Rules::FactoryGoals(record.HighestCompletedStoryProgressionTaskId, factory));
}

void CStoryProgressionCount::ReevaluateSpecialTasks() {
    const CTransportUserInfoDto& state = session.State();
    StepGoals(Rules::ReachedCapacityGoals(CWarehouse::Capacity(state)));
    if (!state.City || !Rules::NextGoal(record.HighestCompletedStoryProgressionTaskId))
        return;
    const Rules::Tasks goals = Rules::UpgradedBuildingGoals(record.HighestCompletedStoryProgressionTaskId);
    for (auto goal = goals.rbegin(); goal != goals.rend(); ++goal) {
        // UpgradedBuildingGoals must yield only goals with this requirement type, as the cast's
        // result is used directly.
        const auto& upgrade = *(*goal)->Requirement->As<CStoryProgressionRequirementUpgradeBuildingType>();
        // Counts the whole city afresh instead of adding one: with a target level of 3, buildings
        // of the type at levels 2, 3 and 5 give 2. SteppedTo receives that total.
        const auto count = std::ranges::count_if(state.City->Buildings, [&upgrade](const CPlayerDataBuildingDto& b) {
            return CCityBuildingRules::Type(b) == upgrade.BuildingType && b.Level >= upgrade.TargetLevel;
        });
        CStoryProgressionTaskDto& task = Task((*goal)->TaskId);
        task.Progress = Rules::SteppedTo(**goal, task.Progress, static_cast<int>(count));
        Changed(task);
    }
}

// One contract can feed three kinds of goal. In the highest unlocked region it counts for the
// general, the actual-region and the specific-region goals; in another region the second kind is
// left out.
void CStoryProgressionCount::FinishedCasualContractIn(ERegion region) {
    Add(EStoryProgressionRequirement::CompleteCasualContract, 1);
    if (session.State().Progress && region == session.State().Progress->HighestUnlockedRegion)
        Add(EStoryProgressionRequirement::CompleteCasualContractInActualRegion, 1);
    const Rules::Tasks goals =
        Rules::CountingGoals(record.HighestCompletedStoryProgressionTaskId,
                             EStoryProgressionRequirement::CompleteCasualContractInSpecificRegion);
    for (auto goal = goals.rbegin(); goal != goals.rend(); ++goal) {
        const auto* inRegion = (*goal)->Requirement->As<CStoryProgressionRequirementCasualContractInRegion>();
        if (!inRegion || inRegion->Region != region)
            continue;
        CStoryProgressionTaskDto& task = Task((*goal)->TaskId);
        task.Progress = Rules::Stepped(**goal, task.Progress);
        Changed(task);
    }
}

void CStoryProgressionCount::OpenedRegion(ERegion region) {
    StepRegionGoal(CConfigStatic::StoryProgression().GetRegionTask(region));
}

void CStoryProgressionCount::RevealedRegionAfter(ERegion seenBefore) {
    StepRegionGoal(Rules::RegionOpenGoal(seenBefore));
}

void CStoryProgressionCount::StepRegionGoal(const CConfigStaticStoryProgressionTask* regionGoal) {
    if (!regionGoal)
        return;
    const Rules::Tasks goals =
        Rules::CountingGoals(record.HighestCompletedStoryProgressionTaskId, EStoryProgressionRequirement::OpenRegion);
    for (auto goal = goals.rbegin(); goal != goals.rend(); ++goal) {
        // Compared by address, so the lookup and the counting list must point to the same config
        // row. A region goal that does not count now is not in the list and gains nothing.
        if (*goal != regionGoal)
            continue;
        CStoryProgressionTaskDto& task = Task((*goal)->TaskId);
        task.Progress = Rules::Stepped(**goal, task.Progress);
        Changed(task);
    }
}

}  // namespace LocalServer
