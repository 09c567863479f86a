/// One story contract: a customer at a fixed place who asks for one material after another, each request being a task.
#pragma once

#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/StoryContracts.h"
#include "serverdata/config/ids/Tutorials.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/values/Amounts.h"

namespace ServerData {

struct CConfigStaticStoryContractRewardsItem {
    int Xp = 0;
    /// Always soft currency, hard currency, soft keys and hard keys, amounts of 0 included.
    std::vector<SCurrency> Rewards{};
    std::vector<SMaterial> Materials{};
};

/// The task waits until the tutorial has reached this state.
struct CConfigStaticStoryContractTutorialStateRequirement {
    EStoryContract StoryContract{};
    int Task = 0;
    ETutorialState TutorialState = ETutorialState::None;
};

struct CConfigStaticStoryContractTaskItem {
    EStoryContract StoryContract{};
    EMaterialId MaterialId{};
    int MaterialAmount = 0;
    /// In seconds, before the vehicle scales it.
    int64_t TravelTime = 0;
    /// `None` allows every vehicle.
    ERarity RarityOnly{};
    /// Its number, from 1.
    int Task = 0;
    /// Above the ground of the site. Without one the name tag stands at its anchor.
    std::optional<float> NameTagHeight{};
    EInAppContractTag InAppContractTag{};
    CConfigStaticStoryContractRewardsItem Reward{};
    std::optional<CConfigStaticStoryContractTutorialStateRequirement> TutorialStateRequirement{};
};

/// Either a world building or a vehicle.
struct CConfigStaticStoryContractFinalReward {
    EStoryContract StoryContract{};
    bool IsWorldBuildingUnlockedButNotShownAsFinalReward = false;
    EWorldBuildingId WorldBuilding{};
    EVehicleId VehicleId{};
};

struct CCameraEffectData {
    ECameraEffect Effect{};
    ECameraEffectPosition Position{};
    /// In seconds.
    float Duration = 0;
    float Speed = 0;
    /// Of the title shown meanwhile; empty for none.
    std::string TranslationKey;
};

struct CCameraEffectFog {
    float StartDistance = 0;
    float EndDistance = 0;
};

struct CConfigStaticStoryContractItem {
    EStoryContract StoryContract{};
    EContractPosition Position{};
    ECustomer Customer{};
    int OpenLevel = 0;
    ERegion Region{};
    /// What must be finished before this one opens, or `None`.
    EStoryContract DependsOnContract{};
    /// Handed out with the last task.
    std::optional<CConfigStaticStoryContractFinalReward> FinalReward{};
    /// Played when the player first opens the contract in the world.
    std::vector<CCameraEffectData> CameraIntroEffects{};
    /// Played when the site changes after a collected task.
    std::vector<CCameraEffectData> CameraOutroEffects{};
    /// Holds while either plays.
    std::optional<CCameraEffectFog> CameraEffectFog{};
    float IntroAnimationDelay = 0;
    bool NoPredictionStory = false;
    std::vector<CConfigStaticStoryContractTaskItem> Tasks{};

    int GetFirstTask() const { return 1; }
    int GetLastTask() const { return int(Tasks.size()); }
    /// -1 after the last.
    int GetNextTask(int actualTask) const { return actualTask < GetLastTask() ? actualTask + 1 : -1; }
    int GetPreviousTask(int actualTask) const { return actualTask - 1; }
    const CConfigStaticStoryContractTaskItem* GetTask(int task) const {
        return task >= GetFirstTask() && task <= GetLastTask() ? &Tasks[size_t(task - 1)] : nullptr;
    }
};

}  // namespace ServerData
