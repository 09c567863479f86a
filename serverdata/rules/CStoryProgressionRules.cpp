/*
 * Turns a claimed goal, or a state such as capacity or population, into the goals it concerns, and
 * computes the progress they take. The goals come from the configured chain, and the lists hold
 * pointers to its tasks, not copies. Counting and factory goals start from the one after the
 * claimed goal, population and building goals from the claimed goal itself, and capacity goals
 * ignore it. Nothing is stored here: callers pass in the claimed goal and the progress and keep
 * the results.
 */
#include "serverdata/rules/CStoryProgressionRules.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <algorithm>
#include <limits>

namespace ServerData {

namespace {

const CConfigStaticStoryProgression& Chain() {
    return CConfigStatic::StoryProgression();
}

// `None` counts as known because it stands for nothing claimed yet, from which the chain starts.
bool IsKnown(EStoryProgressionTaskId id) {
    return id == EStoryProgressionTaskId::None || Chain().GetTask(id);
}

}  // namespace

auto CStoryProgressionRules::RegionOpenGoal(ERegion seenBefore) -> const Task* {
    const std::span<const Task* const> tasks = Chain().GetTasksForRegion(seenBefore);
    // The emptiness test must come first, since `back` on an empty span is undefined.
    if (tasks.empty() || tasks.back()->Requirement->Requirement != EStoryProgressionRequirement::OpenRegion)
        return nullptr;
    return tasks.back();
}

auto CStoryProgressionRules::NextGoal(EStoryProgressionTaskId claimed) -> const Task* {
    return IsKnown(claimed) ? Chain().GetNextTask(claimed) : nullptr;
}

EStoryProgressionTaskId CStoryProgressionRules::CurrentGoal(EStoryProgressionTaskId claimed) {
    if (const Task* next = NextGoal(claimed))
        return next->TaskId;
    // Nothing claimed and still no next goal leaves no region to go on from.
    if (claimed == EStoryProgressionTaskId::None)
        return EStoryProgressionTaskId::None;
    const ERegion region = Chain().GetTaskRegion(claimed);
    if (region == ERegion::None)
        return EStoryProgressionTaskId::None;
    const ERegion following = CConfigStatic::Regions().GetNextRegion(region);
    return following == ERegion::None ? EStoryProgressionTaskId::None : Chain().GetFirstTaskForRegion(following);
}

auto CStoryProgressionRules::CountingGoals(EStoryProgressionTaskId claimed, EStoryProgressionRequirement requirement)
    -> Tasks {
    const Task* next = NextGoal(claimed);
    return next ? Chain().GetCompletableTasksWithRequirement(next->TaskId, requirement) : Tasks{};
}

auto CStoryProgressionRules::CountingGoalsFromClaimed(EStoryProgressionTaskId claimed,
                                                      EStoryProgressionRequirement requirement) -> Tasks {
    if (!IsKnown(claimed))
        return {};
    return Chain().GetCompletableTasksWithRequirement(claimed, requirement);
}

auto CStoryProgressionRules::ReachedCapacityGoals(int capacity) -> Tasks {
    Tasks reached;
    // The claimed goal plays no part, so goals already credited come back too as long as the
    // capacity holds.
    for (const Task* goal : Chain().GetSpecialTasks())
        if (const auto* target = goal->Requirement->As<CStoryProgressionRequirementReachWarehouseCapacity>();
            target && target->TargetValue <= capacity)
            reached.push_back(goal);
    return reached;
}

auto CStoryProgressionRules::ReachedPopulationGoals(EStoryProgressionTaskId claimed, int population) -> Tasks {
    Tasks reached = CountingGoalsFromClaimed(claimed, EStoryProgressionRequirement::ReachPopulation);
    // A target equal to the population stays: at 500, a target of 500 is kept and one of 501
    // dropped.
    std::erase_if(reached, [population](const Task* goal) {
        const auto* target = goal->Requirement->As<CStoryProgressionRequirementReachPopulation>();
        return !target || target->TargetValue > population;
    });
    return reached;
}

auto CStoryProgressionRules::FactoryGoals(EStoryProgressionTaskId claimed, EFactoryBuildingId factory) -> Tasks {
    Tasks goals = CountingGoals(claimed, EStoryProgressionRequirement::MakeMaterialInFactory);
    std::erase_if(goals, [factory](const Task* goal) {
        const auto* inFactory = goal->Requirement->As<CStoryProgressionRequirementMakeMaterialInFactory>();
        return !inFactory || inFactory->FactoryId != factory;
    });
    return goals;
}

auto CStoryProgressionRules::UpgradedBuildingGoals(EStoryProgressionTaskId claimed) -> Tasks {
    Tasks goals = CountingGoalsFromClaimed(claimed, EStoryProgressionRequirement::UpgradeVehicleBuilding);
    std::erase_if(goals, [](const Task* goal) {
        return !goal->Requirement->As<CStoryProgressionRequirementUpgradeBuildingType>();
    });
    return goals;
}

// Never lowers progress: with target 5 and progress 2, a count of 1 leaves 2, while a count of 7
// gives 5.
int CStoryProgressionRules::SteppedTo(const Task& goal, int progress, int count) {
    return count <= progress || progress >= Target(goal) ? progress : std::min(count, Target(goal));
}

int CStoryProgressionRules::Added(const Task& goal, int progress, int points) {
    if (progress >= Target(goal) || points <= 0)
        return progress;
    // Summed in 64 bits so that large points cannot overflow. With target 10, 8 plus 5 gives 13,
    // and later calls leave it there.
    const int64_t sum = int64_t{progress} + points;
    return static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

int CStoryProgressionRules::Stepped(const Task& goal, int progress) {
    return progress >= Target(goal) ? progress : progress + 1;
}

}  // namespace ServerData
