/// The reward queue, the advert counters, the shop's screw box and the special reward packs as the server keeps them.
///
/// The server queues granted rewards that the player opens one at a time. At most one is revealed, with its whole
/// content; the client knows the others only by their ids.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Fields.h"
#include "serverdata/config/ids/Ads.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/RewardSizes.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/values/Amounts.h"
#include "serverdata/protocol/dto/Dispatch.h"
#include "serverdata/protocol/dto/Production.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ServerData {

struct CPlayerSpecialItemRewardDto {
    ESpecialItemSize Size{};
    std::vector<CPlayerSpecialItemMaterialDto> Materials;
    FIELDS(Size, Materials)
};

/// The revealed reward.
struct CPlayerQueuedRewardDto {
    std::vector<SCurrency> CurrencyRewards;
    std::vector<ECityBuildingId> BuildingRewards;
    std::vector<CPlayerDispatcherRewardDto> DispatchersRewards;
    std::vector<CPlayerSpecialItemRewardDto> SpecialItems;
    /// Granted with `CurrencyRewards`, summed per currency.
    std::vector<SCurrency> CurrencyCompensation;
    EVehicleId Vehicle{};
    ERegion Region{};
    /// `CurrencyGain` or `Crate`; anything else is a fault of the sender.
    ERewardVisualId RewardVisual{};
    ERewardId SourceReward{};
    EProductId SourceProduct{};
    /// Echoed when the reward has been given.
    std::string Guid;
    EScrewSize ScrewSize{};
    FIELDS(CurrencyRewards, BuildingRewards, DispatchersRewards, SpecialItems, CurrencyCompensation, Vehicle, Region,
           RewardVisual, SourceReward, SourceProduct, Guid, ScrewSize)
};

/// A reward whose content is drawn only when the player claims it.
struct CPlayerQueuedRewardDynamicDto {
    ERewardId SourceReward{};
    EProductId SourceProduct{};
    /// The region to draw for; 0 leaves it to the player.
    ERegion OverrideRegion{};
    std::string Guid;
    FIELDS(SourceReward, SourceProduct, OverrideRegion, Guid)
};

struct CPlayerQueuedRewardsDto {
    /// Null while nothing is revealed.
    std::shared_ptr<CPlayerQueuedRewardDto> QueuedReward;
    std::vector<CPlayerQueuedRewardDynamicDto> DynamicRewardsInQueue;
    /// The ids of the others, in queue order.
    std::vector<std::string> RewardsInQueue;
    FIELDS(QueuedReward, DynamicRewardsInQueue, RewardsInQueue)
};

struct CRemainingAdDto {
    EAdType AdType{};
    int RemainingUsesCount = 0;
    /// The next advert of the type is not offered before then.
    int64_t NextUseTime = 0;
    FIELDS(AdType, RemainingUsesCount, NextUseTime)
};

ENUM(EScrewBoxState, None = 0, Free = 1, ForAd = 2, OnCooldown = 3);

struct CStoreScrewBoxDto {
    EScrewBoxState State{};
    int64_t NextAvailableTime = 0;
    FIELDS(State, NextAvailableTime)
};

struct CSpecialRewardPackDto {
    ESpecialRewardPack PackId{};
    /// From 0: the last day claimed.
    int ClaimedIndex = 0;
    /// A pack shows only while this is positive.
    int64_t LastGenerationTime = 0;
    int64_t LastClaimTime = 0;
    /// Among the shop's special items.
    int SortingOrder = 0;
    FIELDS(PackId, ClaimedIndex, LastGenerationTime, LastClaimTime, SortingOrder)
};

}  // namespace ServerData
