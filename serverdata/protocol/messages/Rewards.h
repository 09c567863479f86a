/// Opening the reward queue one reward at a time, dynamic rewards, special items for an advert, the shop's screw box
/// and the special reward packs.
#pragma once

#include "serverdata/protocol/CHitBase.h"
#include "serverdata/protocol/dto/Rewards.h"

namespace ServerData {

struct CModifiedTasksComplementDto;

/// The queue without the reward that was given.
struct CRewardSeenResponse : CResponse<EHit::RewardSeenResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedDataDto;
    std::shared_ptr<CPlayerQueuedRewardsDto> QueuedRewards;
    HIT_FIELDS(ModifiedDataDto, QueuedRewards)
};

/// The revealed reward has been given to the player.
struct CRewardSeenRequest : CRequest<EHit::RewardSeenRequest, CRewardSeenResponse> {
    std::string RewardGuid;
    HIT_FIELDS(RewardGuid)
};

/// `QueuedRewards.QueuedReward` may be null: the queue may have been emptied meanwhile.
struct CClaimQueuedRewardResponse : CResponse<EHit::ClaimQueuedRewardResponse> {
    std::shared_ptr<CPlayerQueuedRewardsDto> QueuedRewards;
    HIT_FIELDS(QueuedRewards)
};

/// Asks the server to reveal the head of the queue.
struct CClaimQueuedRewardRequest : CRequest<EHit::ClaimQueuedRewardRequest, CClaimQueuedRewardResponse> {
    /// The client sends false.
    bool DoCheckDataConsistencyBeforeResponseArrived = true;
};

/// `QueuedRewards.QueuedReward` is what was drawn.
struct CHitClaimDynamicRewardResponse : CResponse<EHit::ClaimDynamicRewardResponse, CHitPurchaseResponseBase> {};

struct CHitClaimDynamicRewardRequest : CRequest<EHit::ClaimDynamicRewardRequest, CHitClaimDynamicRewardResponse> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;

    std::string RewardGuid;
    /// Chosen by the player.
    ERegion Region{};
    HIT_FIELDS(RewardGuid, Region)
};

struct CHitBuySpecialItemForAdResponse : CResponse<EHit::BuySpecialItemForAdResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    HIT_FIELDS(ModifiedData)
};

struct CHitBuySpecialItemForAdRequest : CRequest<EHit::BuySpecialItemForAdRequest, CHitBuySpecialItemForAdResponse> {
    EMaterialId MaterialId{};
    EAdType AdType{};
    HIT_FIELDS(MaterialId, AdType)
};

struct CClaimScrewBoxResponse : CResponse<EHit::ClaimScrewBoxResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedDataDto;
    std::shared_ptr<CStoreScrewBoxDto> ScrewBoxData;
    std::shared_ptr<CModifiedTasksComplementDto> ModifiedTasksComplement;
    HIT_FIELDS(ModifiedDataDto, ScrewBoxData, ModifiedTasksComplement)
};

struct CClaimScrewBoxRequest : CRequest<EHit::ClaimScrewBoxRequest, CClaimScrewBoxResponse> {
    /// By the server's clock.
    int64_t ClientClaimTime = 0;
    HIT_FIELDS(ClientClaimTime)
};

struct CHitClaimSpecialRewardPackResponse : CResponse<EHit::ClaimSpecialRewardPackResponse, CHitPurchaseResponseBase> {
    int ClaimedIndex = 0;
    ESpecialRewardPack PackId{};
    HIT_FIELDS(ClaimedIndex, PackId)
};

/// Claims the pack's next day.
struct CHitClaimSpecialRewardPackRequest
    : CRequest<EHit::ClaimSpecialRewardPackRequest, CHitClaimSpecialRewardPackResponse> {
    ESpecialRewardPack PackId{};
    /// The client sends `None`.
    ERegion Region{};
    HIT_FIELDS(PackId, Region)
};

}  // namespace ServerData
