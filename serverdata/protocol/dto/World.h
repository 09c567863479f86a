/// The world map's side activities as the server keeps them: waste containers and dumps, the hyperloop, the counters of
/// each region and the unlocked world buildings.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Waste.h"
#include "serverdata/config/values/Amounts.h"

#include <cstdint>
#include <vector>

namespace ServerData {

struct CWasteContainerDto {
    /// The container's place in the list, from 0.
    int ContainerIndex = 0;
    EWasteContainerReward ContainerRewardsId{};
    /// Which reward of that set the container holds.
    int FinalRewardId = 0;
    /// When the container was claimed or discarded; 0 while it is open.
    int64_t ClaimTime = 0;
    bool IsAdFree = false;
    FIELDS(ContainerIndex, ContainerRewardsId, FinalRewardId, ClaimTime, IsAdFree)
};

/// Used up in list order, so the number of done containers is the index of the current one.
struct CWasteContainersDto {
    std::vector<CWasteContainerDto> Containers;
    FIELDS(Containers)
};

/// A material, when there is one, wins over the currency.
struct CWasteDumpRewardDto {
    ECurrency CurrencyId{};
    EMaterialId Material{};
    int RewardValue = 0;
    FIELDS(CurrencyId, Material, RewardValue)
};

struct CWasteDumpDto {
    int Index = 0;
    /// When the dump was cleared; 0 while it is still to clear.
    int64_t ClaimTime = 0;
    CWasteDumpRewardDto Reward;
    FIELDS(Index, ClaimTime, Reward)
};

struct CWasteDumpsDto {
    std::vector<CWasteDumpDto> Rewards;
    FIELDS(Rewards)
};

/// Entries of material `None` or of no amount give nothing.
struct CHyperloopRewardDto {
    std::vector<SMaterial> Materials;
    FIELDS(Materials)
};

struct CHyperloopRequirementDto {
    /// A later task has a greater number; the client replaces the task it holds only by a later one, and uses -1 for
    /// none.
    int64_t TaskOrder = 0;
    std::vector<SMaterial> Materials;
    CHyperloopRewardDto Reward;
    FIELDS(TaskOrder, Materials, Reward)
};

struct CHyperloopDto {
    int CompletedTaskCount = 0;
    /// When the active task expires; 0 while none is active.
    int64_t ExpirationTime = 0;
    /// From when a new task may be activated without paying.
    int64_t NextAvailableTime = 0;
    CHyperloopRequirementDto CurrentRequirement;
    CHyperloopRequirementDto NextRequirement;
    FIELDS(CompletedTaskCount, ExpirationTime, NextAvailableTime, CurrentRequirement, NextRequirement)
};

struct CPlayerRegionDataDto {
    ERegion Region{};
    /// The vehicle repairs that the player has paid for in the region.
    int VehicleRepairsCount = 0;
    FIELDS(Region, VehicleRepairsCount)
};

/// Being listed means being unlocked.
struct CWorldBuildingItemDto {
    EWorldBuildingId Id{};
    FIELDS(Id)
};

}  // namespace ServerData
