/// Skipping a transport pass tier, claiming its rewards and its tutorial, the welcome reward of the day, and the lucky
/// wheel's spins.
#pragma once

#include "serverdata/config/ids/Tutorials.h"
#include "serverdata/protocol/CHitBase.h"
#include "serverdata/protocol/dto/Pass.h"

namespace ServerData {

struct CTransportPassUnlockTierResponse : CResponse<EHit::TransportPassUnlockTierResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    HIT_FIELDS(ModifiedData)
};

struct CTransportPassUnlockTierRequest
    : CRequest<EHit::TransportPassUnlockTierRequest, CTransportPassUnlockTierResponse> {};

struct CClaimTransportPassRewardResponse : CResponse<EHit::ClaimTransportPassRewardResponse, CHitPurchaseResponseBase> {
    /// May be null for an extra reward, which replaces nothing.
    std::shared_ptr<CTransportPassItemDto> ModifiedItem;
    HIT_FIELDS(ModifiedItem)
};

/// A tier's item, or with `IsExtraRewardRequest` and no guid the next extra reward. `OverrideRegion` is the region
/// chosen for the reward.
struct CClaimTransportPassRewardRequest
    : CRequest<EHit::ClaimTransportPassRewardRequest, CClaimTransportPassRewardResponse, CHitPurchaseRequestBase> {
    /// True only for an automatic claim.
    bool DoCheckDataConsistencyBeforeResponseArrived = true;

    std::optional<std::string> Guid;
    bool IsFree = false;
    bool IsExtraRewardRequest = false;
    bool IsDouble = false;
    /// Places a building that the reward grants the same way on both sides; -1 for a reward without one.
    int RewardGenerationSeed = 0;
    HIT_FIELDS(Guid, IsFree, IsExtraRewardRequest, IsDouble, RewardGenerationSeed)
};

/// Echoes the stored state.
struct CHitSetTransportPassTutorialStateResponse : CResponse<EHit::SetTransportPassTutorialStateResponse> {
    ETutorialStateTransportPass State{};
    HIT_FIELDS(State)
};

struct CHitSetTransportPassTutorialStateRequest
    : CRequest<EHit::SetTransportPassTutorialStateRequest, CHitSetTransportPassTutorialStateResponse> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;

    ETutorialStateTransportPass State{};
    HIT_FIELDS(State)
};

struct CClaimDailyRewardResponse : CResponse<EHit::ClaimDailyRewardResponse, CHitPurchaseResponseBase> {
    std::shared_ptr<CDailyRewardsDto> DailyRewardsData;
    HIT_FIELDS(DailyRewardsData)
};

struct CClaimDailyRewardRequest : CRequest<EHit::ClaimDailyRewardRequest, CClaimDailyRewardResponse> {
    /// Places a building that the reward may grant.
    int RewardGuidSeed = 0;
    HIT_FIELDS(RewardGuidSeed)
};

struct CClaimLuckyWheelResponse : CResponse<EHit::ClaimLuckyWheelResponse> {
    std::shared_ptr<CLuckyWheelDataDto> WheelDataDto;
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    HIT_FIELDS(WheelDataDto, ModifiedData)
};

/// Spins whose rewards the client has drawn and granted itself from the seeded wheel.
struct CClaimLuckyWheelRequest : CRequest<EHit::ClaimLuckyWheelRequest, CClaimLuckyWheelResponse> {
    int MaxDailySpins = 0;
    int SpinsCount = 0;
    /// The spins already made today.
    int StartSpin = 0;
    HIT_FIELDS(MaxDailySpins, SpinsCount, StartSpin)
};

}  // namespace ServerData
