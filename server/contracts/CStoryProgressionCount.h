/// The server's record of the story progression, counted with the client's gates: each handler that causes an event
/// which a goal counts reports it here, and the goals it changed travel in the delta.
#pragma once

#include "server/player/CPlayerSession.h"
#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"

namespace LocalServer {

class CStoryProgressionCount {
public:
    explicit CStoryProgressionCount(CPlayerSession& session);

    /// Points on every goal of the kind that counts now.
    void Add(EStoryProgressionRequirement requirement, int points);
    /// One step on the goal that asks for this story contract, unless the chain has ended.
    void FinishedStoryContract(EStoryContract story);
    void FinishedCasualContractIn(ERegion region);
    /// One step on the goal that asks for this dispatcher, unless the chain has ended; every grant counts, as an
    /// extension of its time does on the client.
    void HiredDispatcher(EDispatcher dispatcher);
    /// One step on the goal that names `region`, at the level claim that opens it.
    void OpenedRegion(ERegion region);
    /// One step on the goal that the continent view's reveal credits, as the client counts it then: the last of the
    /// chain of the region seen before.
    void RevealedRegionAfter(ERegion seenBefore);
    /// The population goals that the city's population now reaches, after each change of the city.
    void ReachedPopulation(int population);
    /// The warehouse's capacity goals and the vehicle buildings' upgrade goals, as they stand now: after an upgrade of
    /// the warehouse or of a vehicle building.
    void ReevaluateSpecialTasks();
    /// One step on each goal that counts collections from this factory.
    void CollectedFromFactory(EFactoryBuildingId factory);

private:
    /// One step on that goal, while the chain goes on.
    void StepGoal(const CConfigStaticStoryProgressionTask* goal);
    /// When it is one of the goals that count now.
    void StepRegionGoal(const CConfigStaticStoryProgressionTask* regionGoal);
    /// One step on each of these goals, last to first, while the chain goes on.
    void StepGoals(const std::vector<const CConfigStaticStoryProgressionTask*>& goals);
    CStoryProgressionTaskDto& Task(EStoryProgressionTaskId id);
    /// Into the delta, once per goal.
    void Changed(const CStoryProgressionTaskDto& task);

    CPlayerSession& session;
    CStoryProgressionDto& record;
};

}  // namespace LocalServer
