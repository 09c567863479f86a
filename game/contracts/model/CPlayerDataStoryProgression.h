/// The story progression: a chain of goals that leads the player through the regions, of which one is current at a
/// time. The part holds the last claimed goal and the progress on record; the manager counts what other features
/// report, claims the current goal when it is complete, and takes the server's figures.
#pragma once

#include "engine/base/CEvent.h"
#include "game/contracts/model/IContractsPeers.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "platform/base/OrderedMap.h"
#include "serverdata/protocol/dto/Contracts.h"
#include "serverdata/rules/CStoryProgressionRules.h"

#include <memory>
#include <span>

namespace ServerData {
struct CHitClaimStoryProgressionTaskResponse;
}

namespace Brinmoor {

class CPlayerDataCurrencyManager;
class CPlayerDataProgressManager;
class CPlayerDataQueuedRewardsManager;
class CServerHits;

/// The player's progress on one goal.
struct CStoryProgressionTask : IPlayerData {
    CStoryProgressionTask(ServerData::EStoryProgressionTaskId id, int progress) : Id(id), Progress(progress) {}

    bool IsConsistent(bool, bool) const { return Progress.IsConsistent(); }
    void UpdateData(const ServerData::CStoryProgressionTaskDto& dto, EPlayerDataType dataType) {
        Progress.UpdateValue(dto.Progress, dataType);
    }
    /// Of the configured goal; 0 for one that the table does not know.
    int TargetProgress() const;
    ServerData::EStoryProgressionRequirement RequirementId() const;
    bool IsCompleted() const { return Progress.LocalValue >= TargetProgress(); }
    std::string ToString() const { return Progress.ToString(); }

    const ServerData::EStoryProgressionTaskId Id;
    CDataInt Progress;
};

struct CPlayerDataStoryProgression : IPlayerData {
    using Tasks = Platform::OrderedMap<ServerData::EStoryProgressionTaskId, std::shared_ptr<CStoryProgressionTask>>;

    /// A goal listed twice keeps its first item and takes the second progress as the server's.
    explicit CPlayerDataStoryProgression(const ServerData::CStoryProgressionDto& dto)
        : HighestCompletedStoryProgressionTaskId(dto.HighestCompletedStoryProgressionTaskId) {
        for (const ServerData::CStoryProgressionTaskDto& task : dto.ActiveTasks) {
            if (const std::shared_ptr<CStoryProgressionTask>* held = ActiveTasks.Collection.Find(task.Id))
                (*held)->UpdateData(task, EPlayerDataType::Remote);
            else
                ActiveTasks.Collection.Add(task.Id, std::make_shared<CStoryProgressionTask>(task.Id, task.Progress));
        }
    }

    CDataEnum<ServerData::EStoryProgressionTaskId> HighestCompletedStoryProgressionTaskId;
    /// The goals with progress on record.
    CDataCollection<Tasks> ActiveTasks;
};

class CPlayerDataStoryProgressionManager final : public CPlayerDataManagerBase<CPlayerDataStoryProgression>,
                                                 public IStoryProgress,
                                                 public IModifiedDataSection {
public:
    using Goal = ServerData::CConfigStaticStoryProgressionTask;

    explicit CPlayerDataStoryProgressionManager(CPlayerDataStoryProgression& data) : CPlayerDataManagerBase(data) {}

    struct SCollaborators {
        CServerHits& hits;
        CPlayerDataProgressManager& progress;
        CPlayerDataCurrencyManager& currencies;
        CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
        IStoryCity* city = nullptr;
        IWorldBuildingUnlocks* warehouse = nullptr;
        IPityGachaSync* pityGacha = nullptr;
        IContractsScreens* screens = nullptr;
    };
    void Construct(SCollaborators collaborators);
    /// Listens to the city's population.
    void Initialize() override;
    void Dispose();

    ServerData::EStoryProgressionTaskId HighestCompletedStoryProgressionTaskId() const {
        return data->HighestCompletedStoryProgressionTaskId.LocalValue;
    }
    /// Stores a new item at 0 when the goal has none.
    CStoryProgressionTask& GetTask(ServerData::EStoryProgressionTaskId id);
    bool IsTaskActive(ServerData::EStoryProgressionTaskId id) const {
        return data->ActiveTasks.Collection.Contains(id);
    }
    ServerData::EStoryProgressionTaskId GetCurrentActiveTask() const;
    /// The current goal has an item on record that has reached its target.
    bool HasTaskToClaim() const;

    /// One step on one goal, which never passes its target. Nothing for a null goal or at the end of the chain.
    void IncreaseProgress(const Goal* storyTaskConfig);
    /// Points on every goal of the kind that counts now.
    void IncreaseProgress(ServerData::EStoryProgressionRequirement requirement, int progressPoints);
    void AddRequirementProgress(ServerData::EStoryProgressionRequirement requirement, int amount) override {
        IncreaseProgress(requirement, amount);
    }
    /// The goal that ends the chain of the region last seen and asks to open the next, when it counts now; the
    /// continent view credits it before it marks the new region seen. No other goal gains by it.
    void IncreaseProgressRegionOpen();
    /// The goal that asks for `region`, when it counts now: the claim of the level that opens the region credits it,
    /// so that the chain goes on before the continent view has shown the region.
    void IncreaseProgressRegionUnlocked(ServerData::ERegion region);
    void UpdateCompleteCasualContractInRegion(ServerData::ERegion region);
    void IncreaseFactoryMakeMaterialTasks(ServerData::EFactoryBuildingId factory);
    /// Warehouse capacity and vehicle-building goals, judged by what the player has.
    void UpdateSpecialTasks();

    /// Claims the current goal when it is complete; false, changing nothing, for any other goal. A drawn vehicle or
    /// drawn screws are claimed from the crate opening, with the region chosen there.
    bool ClaimTask(ServerData::EStoryProgressionTaskId id, CParticleSource particleSource = {});
    /// The server's progress figures.
    void SyncData(std::span<const ServerData::CStoryProgressionTaskDto> modifiedTasks);
    void SyncModifiedData(const ServerData::CModifiedDataDto& delta) override {
        SyncData(delta.ModifiedModifiedTasks.ModifiedTasks);
    }

    OrvelEngine::CEvent<> TasksUpdated;

private:
    void SendClaimHit(ServerData::EStoryProgressionTaskId id, CParticleSource particleSource,
                      ServerData::ERegion region);
    void OnClaimResponse(const ServerData::CHitClaimStoryProgressionTaskResponse& response);
    void OnPopulationChange(int population);
    /// One point on each goal of `goals`, last to first, that `matches`.
    template <class Matches>
    void StepGoals(const ServerData::CStoryProgressionRules::Tasks& goals, Matches matches);
    /// One step on that goal, when it is one of those that count its kind now.
    void StepRegionGoal(const Goal& regionGoal);

    CServerHits* hits = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
    IStoryCity* city = nullptr;
    IWorldBuildingUnlocks* warehouse = nullptr;
    IPityGachaSync* pityGacha = nullptr;
    IContractsScreens* screens = nullptr;
};

/// The consistency check of the part, in the order in which it declares its cells.
bool Walk(const CWalk& walk, const CPlayerDataStoryProgression& part);

}  // namespace Brinmoor
