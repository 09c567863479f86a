/// Writes a story contract as one chain of calls: first what concerns the whole contract, then a line for each task.
#pragma once

#include "serverdata/config/contracts/CConfigStaticStoryContractItem.h"

namespace ServerData {

class CStoryContractBuilder {
public:
    explicit CStoryContractBuilder(CConfigStaticStoryContractItem& contract) : contract(contract) {}

    CStoryContractBuilder& SetDependContract(EStoryContract dependOnContract, bool noPredictionStory = false);
    CStoryContractBuilder& SetFinalReward(EWorldBuildingId worldBuildingId, bool isUnlockedButNotShownAsFinalReward);
    CStoryContractBuilder& SetFinalReward(EVehicleId vehicleId);
    /// Each call adds a move after the earlier ones.
    CStoryContractBuilder& SetIntroCamera(ECameraEffectPosition position, ECameraEffect effect, float duration,
                                          float speed, const char* translationKey = "");
    CStoryContractBuilder& SetOutroCamera(ECameraEffectPosition position, ECameraEffect effect, float duration,
                                          float speed, const char* translationKey = "");
    CStoryContractBuilder& SetFog(float startDistance, float endDistance);
    CStoryContractBuilder& SetIntroAnimationDelay(float delay);

    /// `travelTime` is in seconds.
    CStoryContractBuilder& AddTask(EMaterialId material, int materialAmount, int64_t travelTime,
                                   ERarity rarity = ERarity::None);

    // These concern the task that was added last.
    CStoryContractBuilder& SetReward(int xp, int softCurrency, int hardCurrency, int softKeys, int hardKeys);
    CStoryContractBuilder& SetNameTagHeight(float height);
    CStoryContractBuilder& SetShowTaskAfterTutorialState(ETutorialState tutorialState);
    CStoryContractBuilder& SetRarityOnly(ERarity rarityOnly);
    CStoryContractBuilder& SetInAppServerTag(EInAppContractTag tag);

private:
    CConfigStaticStoryContractTaskItem& LastTask();

    CConfigStaticStoryContractItem& contract;
};

/// The bare names that the rows are written with. Each enum has a namespace of its own because they all have a `None`.
namespace StoryRowNames {

// clang-format off
inline namespace Contracts { using enum EStoryContract; }
inline namespace Regions { using enum ERegion; }
inline namespace Customers { using enum ECustomer; }
inline namespace Materials { using enum EMaterialId; }
inline namespace Rarities { using enum ERarity; }
inline namespace Viewpoints { using enum ECameraEffectPosition; }
inline namespace CameraMoves { using enum ECameraEffect; }
// clang-format on

using At = EContractPosition;
inline constexpr bool shown = false, notShown = true;
inline constexpr bool noPrediction = true;

}  // namespace StoryRowNames

}  // namespace ServerData
