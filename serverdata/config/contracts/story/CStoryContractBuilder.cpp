/*
 * Fills one story contract in place through chained calls that each return the builder. Calls
 * about the whole contract write to its own fields, while calls about a task change the one at the
 * back of the list, so `AddTask` has to come before them. The builder holds a reference and no
 * data of its own: copies of it write to the same contract, which must outlive them all.
 */
#include "serverdata/config/contracts/story/CStoryContractBuilder.h"

#include <stdexcept>

namespace ServerData {

// Holds a single contract to depend on; a second call replaces the first instead of adding to it.
CStoryContractBuilder& CStoryContractBuilder::SetDependContract(EStoryContract dependOnContract,
                                                                bool noPredictionStory) {
    contract.DependsOnContract = dependOnContract;
    contract.NoPredictionStory = noPredictionStory;
    return *this;
}

// Assigns the whole reward, as the overload for vehicles does. A contract therefore keeps one
// final reward, that of the last call, and a vehicle set earlier falls back to its default.
CStoryContractBuilder& CStoryContractBuilder::SetFinalReward(EWorldBuildingId worldBuildingId,
                                                             bool isUnlockedButNotShownAsFinalReward) {
    contract.FinalReward = {.StoryContract = contract.StoryContract,
                            .IsWorldBuildingUnlockedButNotShownAsFinalReward = isUnlockedButNotShownAsFinalReward,
                            .WorldBuilding = worldBuildingId};
    return *this;
}

CStoryContractBuilder& CStoryContractBuilder::SetFinalReward(EVehicleId vehicleId) {
    contract.FinalReward = {.StoryContract = contract.StoryContract, .VehicleId = vehicleId};
    return *this;
}

CStoryContractBuilder& CStoryContractBuilder::SetIntroCamera(ECameraEffectPosition position, ECameraEffect effect,
                                                             float duration, float speed, const char* translationKey) {
    // The entry takes the effect before the position, the reverse of the parameters.
    contract.CameraIntroEffects.push_back({effect, position, duration, speed, translationKey});
    return *this;
}

CStoryContractBuilder& CStoryContractBuilder::SetOutroCamera(ECameraEffectPosition position, ECameraEffect effect,
                                                             float duration, float speed, const char* translationKey) {
    contract.CameraOutroEffects.push_back({effect, position, duration, speed, translationKey});
    return *this;
}

CStoryContractBuilder& CStoryContractBuilder::SetFog(float startDistance, float endDistance) {
    contract.CameraEffectFog = {.StartDistance = startDistance, .EndDistance = endDistance};
    return *this;
}

CStoryContractBuilder& CStoryContractBuilder::SetIntroAnimationDelay(float delay) {
    contract.IntroAnimationDelay = delay;
    return *this;
}

CStoryContractBuilder& CStoryContractBuilder::AddTask(EMaterialId material, int materialAmount, int64_t travelTime,
                                                      ERarity rarity) {
    // The new number is worked out before `push_back` runs, so it follows the last task already in
    // the list.
    contract.Tasks.push_back({.StoryContract = contract.StoryContract,
                              .MaterialId = material,
                              .MaterialAmount = materialAmount,
                              .TravelTime = travelTime,
                              .Task = contract.GetLastTask() + 1});
    // The new task is at the back by now, so the rarity lands on it and not on the one before.
    return SetRarityOnly(rarity);
}

// Replaces the task's reward and names all four currencies, even those at zero. The row (5, 0, 0,
// 25, 0) gives 5 experience and 25 soft keys.
CStoryContractBuilder& CStoryContractBuilder::SetReward(int xp, int softCurrency, int hardCurrency, int softKeys,
                                                        int hardKeys) {
    LastTask().Reward = {.Xp = xp,
                         .Rewards = {{ECurrency::SoftCurrency, softCurrency},
                                     {ECurrency::HardCurrency, hardCurrency},
                                     {ECurrency::SoftKey, softKeys},
                                     {ECurrency::HardKey, hardKeys}}};
    return *this;
}

CStoryContractBuilder& CStoryContractBuilder::SetNameTagHeight(float height) {
    LastTask().NameTagHeight = height;
    return *this;
}

CStoryContractBuilder& CStoryContractBuilder::SetShowTaskAfterTutorialState(ETutorialState tutorialState) {
    CConfigStaticStoryContractTaskItem& task = LastTask();
    // Contract and task number are copied from the task itself, so the requirement always points
    // at the task it is stored in.
    task.TutorialStateRequirement = {
        .StoryContract = task.StoryContract, .Task = task.Task, .TutorialState = tutorialState};
    return *this;
}

CStoryContractBuilder& CStoryContractBuilder::SetRarityOnly(ERarity rarityOnly) {
    LastTask().RarityOnly = rarityOnly;
    return *this;
}

CStoryContractBuilder& CStoryContractBuilder::SetInAppServerTag(EInAppContractTag tag) {
    LastTask().InAppContractTag = tag;
    return *this;
}

// Stops a chain that sets a task's property before its first `AddTask`; calling `back` on an empty
// list would be undefined.
CConfigStaticStoryContractTaskItem& CStoryContractBuilder::LastTask() {
    if (contract.Tasks.empty())
        throw std::logic_error(fmt::format("{} has no task yet", contract.StoryContract));
    return contract.Tasks.back();
}

}  // namespace ServerData
