/// Claiming rewards of a live event's pass, buying its tiers, claiming its leaderboard's reward, and looking up a
/// player of the leaderboard.
#pragma once

#include "serverdata/protocol/CHitBase.h"
#include "serverdata/protocol/dto/LiveEvents.h"

namespace ServerData {

struct CHitClaimEventTransportPassResponse
    : CResponse<EHit::ClaimEventTransportPassResponse, CHitPurchaseResponseBase> {
    /// Null replaces nothing.
    std::shared_ptr<CTransportPassItemDto> ModifiedItem;
    HIT_FIELDS(ModifiedItem)
};

/// A tier's item, or with `IsExtraRewardRequest` and no guid the next extra reward.
struct CHitClaimEventTransportPassRequest
    : CRequest<EHit::ClaimEventTransportPassRequest, CHitClaimEventTransportPassResponse> {
    /// True only for an automatic claim.
    bool DoCheckDataConsistencyBeforeResponseArrived = true;

    ELiveEvent EventId{};
    std::optional<std::string> RewardGuid;
    bool IsExtraRewardRequest = false;
    /// Doubled by an advert.
    bool IsDouble = false;
    /// Of the free track.
    bool IsFree = false;
    /// That of the crate opening for a drawn reward; otherwise `None`.
    ERegion OverrideRegion{};
    /// Places a building that the reward grants the same way on both sides; -1 for a reward without one.
    int RewardGenerationSeed = 0;
    HIT_FIELDS(EventId, RewardGuid, IsExtraRewardRequest, IsDouble, IsFree, OverrideRegion, RewardGenerationSeed)
};

struct CHitEventPassUnlockTierResponse : CResponse<EHit::EventPassUnlockTierResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    HIT_FIELDS(ModifiedData)
};

struct CHitEventPassUnlockTierRequest : CRequest<EHit::EventPassUnlockTierRequest, CHitEventPassUnlockTierResponse> {};

struct CClaimEventLeaderboardRewardResponse
    : CResponse<EHit::ClaimEventLeaderboardRewardResponse, CHitPurchaseResponseBase> {};

struct CClaimEventLeaderboardRewardRequest
    : CRequest<EHit::ClaimEventLeaderboardRewardRequest, CClaimEventLeaderboardRewardResponse> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;
};

struct CHitGetLeaderboardPlayerDetailResponse : CResponse<EHit::GetLeaderboardPlayerDetailResponse> {
    /// Null, or `Level` 0, when none is available.
    std::shared_ptr<CCompetitionPlayerDetailDto> PlayerDetail;
    HIT_FIELDS(PlayerDetail)
};

struct CHitGetLeaderboardPlayerDetailRequest
    : CRequest<EHit::GetLeaderboardPlayerDetailRequest, CHitGetLeaderboardPlayerDetailResponse> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;

    std::string PlayerPublicUid;
    HIT_FIELDS(PlayerPublicUid)
};

}  // namespace ServerData
