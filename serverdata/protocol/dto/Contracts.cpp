/*
 * Builds a player's contract from a story task's template by copying its values, so later progress
 * on the contract leaves the template untouched.
 */
#include "serverdata/protocol/dto/Contracts.h"

#include "serverdata/config/contracts/CStoryContractTemplate.h"

namespace ServerData {

CContractItemDto CContractItemDto::FromStoryTemplate(const CStoryContractTemplate& story) {
    // Members not named here keep their declared defaults, such as 0 for `UnlockTime` and null for
    // `DebugInfo`. Designators must follow the order of declaration.
    return {
        .Id = story.Id,
        .Type = story.Type,
        .Customer = story.Customer,
        .Rarity = story.Rarity,
        .Region = story.Region,
        .MaterialToTransport = story.MaterialToTransport,
        .InitialMaterialAmount = story.InitialMaterialAmount,
        .RemainingMaterialAmount = story.InitialMaterialAmount,
        .TravelTime = story.TravelTime,
        .Rewards = {.Xp = story.Rewards.Xp, .Rewards = story.Rewards.Currencies, .Materials = story.Rewards.Materials},
        .ContractPosition = story.ContractPosition,
        .ContractStoryContext = {story.ContractStoryContext.Story, story.ContractStoryContext.ActualTask},
    };
}

}  // namespace ServerData
