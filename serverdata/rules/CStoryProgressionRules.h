/// How the story progression counts, as both sides must: which goal is current, which goals an event advances, and
/// how far. The client predicts with these and the server keeps its record with them, so the two agree.
#pragma once

#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"

namespace ServerData {

class CStoryProgressionRules {
public:
    using Task = CConfigStaticStoryProgressionTask;
    using Tasks = std::vector<const Task*>;

    /// The goal after the claimed one: the first of the chain when nothing is claimed. Null after the last, and for a
    /// claimed goal that the table does not know.
    static const Task* NextGoal(EStoryProgressionTaskId claimed);
    /// The goal to work on now: the one after the claimed goal or, when the chain has none, the first of the region
    /// after the claimed goal's. `None` at the end.
    static EStoryProgressionTaskId CurrentGoal(EStoryProgressionTaskId claimed);
    /// The goals that an event of this kind advances: the next goal, when it counts this kind, and the later ones of
    /// this kind that count early. Last to first is the order in which they are credited.
    static Tasks CountingGoals(EStoryProgressionTaskId claimed, EStoryProgressionRequirement requirement);
    /// The same, taken from the claimed goal itself, as the population and the building checks do.
    static Tasks CountingGoalsFromClaimed(EStoryProgressionTaskId claimed, EStoryProgressionRequirement requirement);
    /// The goal that revealing a new region credits: the last of the chain of the region seen before, when it asks to
    /// open the next. Null for a region whose chain ends otherwise, or that has none.
    static const Task* RegionOpenGoal(ERegion seenBefore);

    // The goals that a state reached credits, checked at the same moments on both sides: the warehouse's after each
    // upgrade of it and of a vehicle building, the population after each change of the city, a factory at each
    // collection from it.
    /// Every warehouse goal of the chain whose capacity the warehouse now holds.
    static Tasks ReachedCapacityGoals(int capacity);
    /// The population goals from the claimed goal whose population the city now has.
    static Tasks ReachedPopulationGoals(EStoryProgressionTaskId claimed, int population);
    /// The factory goals that count now and name this factory.
    static Tasks FactoryGoals(EStoryProgressionTaskId claimed, EFactoryBuildingId factory);
    /// The vehicle-building goals from the claimed goal; each counts the buildings of its type at its level or above.
    static Tasks UpgradedBuildingGoals(EStoryProgressionTaskId claimed);

    /// The progress after `points` more: a goal that has reached its target takes no more, and one below it may pass
    /// it by the last addition.
    static int Added(const Task& goal, int progress, int points);
    /// After a single step, which never passes the target.
    static int Stepped(const Task& goal, int progress);
    /// Stepped up to `count`, the buildings that a vehicle-building goal counts now.
    static int SteppedTo(const Task& goal, int progress, int count);
    static int Target(const Task& goal) { return goal.Requirement->Count; }
};

}  // namespace ServerData
