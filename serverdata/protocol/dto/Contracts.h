/// Contracts, story contracts and story progression as the server keeps them.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/StoryContracts.h"
#include "serverdata/config/ids/StoryProgression.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/values/Amounts.h"
#include "serverdata/protocol/dto/ModifiedCollections.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ServerData {

struct CStoryContractTemplate;

struct CContractRewardsItemDto {
    int Xp = 0;
    /// For the league standing, from league contracts.
    int LeaguePoints = 0;
    std::vector<SCurrency> Rewards;
    std::vector<SMaterial> Materials;
    FIELDS(Xp, LeaguePoints, Rewards, Materials)
};

struct CPlayerDataContractStoryContextItemDto {
    EStoryContract Story{};
    /// From 1.
    int ActualTask = 0;
    FIELDS(Story, ActualTask)
};

/// How a casual contract was generated, for a debug label.
struct CContractDebugInfoDto {
    int CasualContractLevel = 0;
    float CasualContractMaterialDifficultyMod = 0;
    float MaterialMultiplier = 0;
    EGeneratedContractType CasualGeneratedContractType{};
    FIELDS(CasualContractLevel, CasualContractMaterialDifficultyMod, MaterialMultiplier, CasualGeneratedContractType)
};

struct CContractItemDto {
    /// The task of a story as a new contract: all of it still to send, nothing seen, no debug figures, unlocked.
    static CContractItemDto FromStoryTemplate(const CStoryContractTemplate& story);

    /// Unique among the player's contracts.
    std::string Id;
    EContractType Type{};
    ECustomer Customer{};
    ERarity Rarity{};
    ERegion Region{};
    EMaterialId MaterialToTransport{};
    bool SeenContract = false;
    bool SeenContractIntro = false;
    int InitialMaterialAmount = 0;
    /// Less each trip's load as the trip starts; at 0, with nobody still on the way, the contract can be collected.
    int RemainingMaterialAmount = 0;
    /// One trip, in seconds, before the vehicle's speed.
    int64_t TravelTime = 0;
    /// Locked until then.
    int64_t UnlockTime = 0;
    CContractRewardsItemDto Rewards;
    EContractPosition ContractPosition{};
    CPlayerDataContractStoryContextItemDto ContractStoryContext;
    std::shared_ptr<CContractDebugInfoDto> DebugInfo;
    FIELDS(Id, Type, Customer, Rarity, Region, MaterialToTransport, SeenContract, SeenContractIntro,
           InitialMaterialAmount, RemainingMaterialAmount, TravelTime, UnlockTime, Rewards, ContractPosition,
           ContractStoryContext, DebugInfo)
};

struct CContractsDto {
    /// Every open contract.
    std::vector<CContractItemDto> Contracts;
    /// Finished in the player's lifetime.
    int CompletedContractsCount = 0;
    /// From when the next discard is free.
    int64_t NextDiscardTime = 0;
    FIELDS(Contracts, CompletedContractsCount, NextDiscardTime)
};

struct CPlayerDataStoryContractsDto {
    /// Those whose last task is done.
    std::vector<EStoryContract> CompletedContracts;
    FIELDS(CompletedContracts)
};

/// New contracts, and how many the player holds on the server.
using CContractItemsDto = CModifiedCollectionBase<CContractItemDto>;
using CModifiedContracts = CModifiedCollectionItemBase<std::vector<CContractItemDto>>;

struct CStoryProgressionTaskDto {
    EStoryProgressionTaskId Id{};
    /// How far the requirement has been met.
    int Progress = 0;
    FIELDS(Id, Progress)
};

struct CStoryProgressionDto {
    /// The last task whose completion was claimed.
    EStoryProgressionTaskId HighestCompletedStoryProgressionTaskId{};
    std::vector<CStoryProgressionTaskDto> ActiveTasks;
    FIELDS(HighestCompletedStoryProgressionTaskId, ActiveTasks)
};

struct CStoryProgressionComplementDto {
    std::vector<CStoryProgressionTaskDto> ModifiedTasks;
    FIELDS(ModifiedTasks)
};

}  // namespace ServerData
