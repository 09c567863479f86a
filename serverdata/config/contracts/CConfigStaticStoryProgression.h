/// The chain of guided tasks that leads the player from region to region, each paying a small reward.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/contracts/CStoryProgressionRequirement.h"
#include "serverdata/config/ids/Rewards.h"

#include <deque>
#include <memory>

namespace ServerData {

struct CConfigStaticStoryProgressionTask {
    EStoryProgressionTaskId TaskId{};
    ERegion Region{};
    /// Its place in the whole chain, from 1.
    int Index = 0;
    int OpenLevel = 0;
    /// `None` for the last.
    EStoryProgressionTaskId NextTaskTaskId{};
    /// Never null.
    std::shared_ptr<const CStoryProgressionRequirement> Requirement;
    /// Whether it gathers progress while an earlier task is the active one.
    bool CanBeCompletedEarlier = false;
    std::vector<ERewardId> Rewards;
};

class CConfigStaticStoryProgressionBase {
public:
    using Task = CConfigStaticStoryProgressionTask;
    using Tasks = std::vector<const Task*>;

    const Task* GetTask(EStoryProgressionTaskId id) const { return storyProgressionTasks.ValueOr(id); }
    /// The first of the chain for `None`, and null after the last. Throws for an unknown id.
    const Task* GetNextTask(EStoryProgressionTaskId currentTaskId) const;
    /// Whether the requested task lies before the current one. Throws for an unknown id.
    bool IsTaskCompleted(EStoryProgressionTaskId requestedTaskId, EStoryProgressionTaskId currentTaskId) const;
    /// The tasks that an event of this kind advances: the current one, and those after it that count early.
    Tasks GetCompletableTasksWithRequirement(EStoryProgressionTaskId currentTaskId,
                                             EStoryProgressionRequirement requirement) const;

    // The task that asks to finish this contract, open this region or buy this dispatcher.
    const Task* GetStoryContractTask(EStoryContract contract) const { return storyContractTasks.ValueOr(contract); }
    const Task* GetRegionTask(ERegion region) const { return regionTasks.ValueOr(region); }
    const Task* GetDispatcherTask(EDispatcher dispatcher) const { return dispatcherTasks.ValueOr(dispatcher); }
    /// Those whose requirement is an `ISpecialTask`.
    const Tasks& GetSpecialTasks() const { return specialTasks; }

    std::span<const Task* const> GetTasksForRegion(ERegion region) const;
    // These two give `None` when there is none.
    EStoryProgressionTaskId GetFirstTaskForRegion(ERegion region) const;
    ERegion GetTaskRegion(EStoryProgressionTaskId id) const;

protected:
    CConfigStaticStoryProgressionBase() = default;
    CConfigStaticStoryProgressionBase(const CConfigStaticStoryProgressionBase&) = delete;

    /// Appends the task to the chain, which sets its `Index` and the `NextTaskTaskId` of the one before.
    void AddItem(Task task);

private:
    void IndexByRequirement(const Task& task);

    /// A deque, so that the indexes below stay valid while it grows.
    std::deque<Task> chain;
    OrderedMap<ERegion, Tasks> sortedStoryProgressionTasksByRegion;
    OrderedMap<EStoryProgressionTaskId, const Task*> storyProgressionTasks;
    OrderedMap<EStoryContract, const Task*> storyContractTasks;
    OrderedMap<ERegion, const Task*> regionTasks;
    OrderedMap<EDispatcher, const Task*> dispatcherTasks;
    Tasks specialTasks;
};

class CConfigStaticStoryProgression : public CConfigStaticStoryProgressionBase {
public:
    /// The player level from which story progression exists; below it the button stays silent.
    static constexpr int STORY_PROGRESSION_UNLOCK_LEVEL = 4;

    CConfigStaticStoryProgression();

    /// The seconds after which the button reminds the player again.
    static int GetTimeNotificationDelay(int playerLevel);
};

}  // namespace ServerData
