/// The recurring delivery that asks for three materials and pays special items. It asks for more, and for harder goods,
/// the more of its tasks the player has finished.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/values/Amounts.h"
#include "serverdata/config/values/SMinMax.h"
#include "serverdata/config/world/CConfigStaticQuestionMarkData.h"

#include <array>

namespace ServerData {

struct CConfigStaticHyperloopRequirement {
    /// A set.
    EObtainingDifficultyMaterial MaterialDifficulty{};
    SMinMax RequiredValue;

    /// Draws a material that the player has had for a while, and bans it. When there is none it tries easier goods;
    /// when even that fails it logs an error and gives nothing of `None`.
    SMaterial GetMaterial(OrderedSet<EMaterialId>& bannedMaterials, int playerLevel) const;
};

struct CConfigStaticHyperloopTask {
    static constexpr size_t requirementCount = 3;

    /// A negative `max` marks the task for all other counts.
    SMinMax CompletedTasksRange;
    std::array<CConfigStaticHyperloopRequirement, requirementCount> Requirements;

    /// Draws a different material for each requirement.
    std::vector<SMaterial> GetRequiredMaterials(int playerLevel) const;
};

struct CConfigStaticHyperloopRewards {
    /// A negative `max` leaves it open.
    SMinMax LevelRange;
    /// Of all items together.
    SMinMax ItemAmountRange;
    std::vector<ESpecialItemType> ItemTypes;

    /// Draws a kind, then an item of it. `None` when the player has unlocked none of that kind.
    EMaterialId GetRandomSpecialItem(int playerLevel) const;
};

class CConfigStaticHyperloopBase {
public:
    const CConfigStaticHyperloopTask& GetTask(int completedTasksCount) const;
    /// Logs an error for a level that no row covers.
    const CConfigStaticHyperloopRewards* GetRewardsConfigForLevel(int playerLevel) const;
    /// Whether the requirement with this index, from 0, hides its material.
    bool ShouldPlayerSeeQuestionMark(int index, int64_t previouslyFinishedHyperloopTasks) const;

protected:
    /// Positions count from 1. A negative count of tasks means never.
    void SetRequirementQuestionMark(int questionMarkPosition, int64_t requiredFinishedHyperloopTasks);
    void AddQuest(const CConfigStaticHyperloopTask& task);
    void AddRewards(SMinMax levelRange, SMinMax itemAmountRange, std::vector<ESpecialItemType> itemTypes);

private:
    std::vector<CConfigStaticHyperloopTask> hyperloopQuests;
    CConfigStaticHyperloopTask fallbackTask;
    std::array<CConfigStaticQuestionMarkData, CConfigStaticHyperloopTask::requirementCount> requirementsQuestionMarks;
    std::vector<CConfigStaticHyperloopRewards> hyperloopRewards;
};

class CConfigStaticHyperloop : public CConfigStaticHyperloopBase {
public:
    static constexpr int MinHyperloopLevel = 18;
    static constexpr int HyperloopDurationInSecs = 43200;
    static constexpr int HyperloopCooldownInSecs = 7200;

    CConfigStaticHyperloop();

    /// Draws a total and shares it among three different items, or among fewer if the player has unlocked fewer.
    std::vector<SMaterial> GetSpecialItemsReward(int playerLevel) const;
    /// The hard currency that skips the wait for the next run.
    static int GetSpeedupPrice(int64_t seconds);
};

}  // namespace ServerData
