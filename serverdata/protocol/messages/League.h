/// Claiming a finished league, buying from the league shop, the final standings, the league tutorial, and looking up
/// a player of the group.
#pragma once

#include "serverdata/config/ids/Tutorials.h"
#include "serverdata/protocol/CHitBase.h"
#include "serverdata/protocol/dto/League.h"

namespace ServerData {

struct CContractsDto;

/// The new period is in `ModifiedData.UnseenLeagueData`, on which the client relies.
struct CHitClaimLeagueRewardResponse : CResponse<EHit::ClaimLeagueRewardResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    /// The contracts after the claim.
    std::shared_ptr<CContractsDto> ContractsData;
    HIT_FIELDS(ModifiedData, ContractsData)
};

struct CHitClaimLeagueRewardRequest : CRequest<EHit::ClaimLeagueRewardRequest, CHitClaimLeagueRewardResponse> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;
};

struct CHitBuyFromLeagueShopResponse : CResponse<EHit::BuyFromLeagueShopResponse, CHitPurchaseResponseBase> {
    std::shared_ptr<CPlayerDataLeagueShopItemDto> NewItemData;
    HIT_FIELDS(NewItemData)
};

struct CHitBuyFromLeagueShopRequest : CRequest<EHit::BuyFromLeagueShopRequest, CHitBuyFromLeagueShopResponse> {
    std::string Guid;
    ERegion OverrideRegion{};
    HIT_FIELDS(Guid, OverrideRegion)
};

struct CHitGetLeagueResultsResponse : CResponse<EHit::GetLeagueResultsResponse> {
    std::vector<CCompetitionPlayerDto> FinalStandings;
    HIT_FIELDS(FinalStandings)
};

struct CHitGetLeagueResultsRequest : CRequest<EHit::GetLeagueResultsRequest, CHitGetLeagueResultsResponse> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;
};

/// Echoes the stored state.
struct CHitSetLeagueTutorialStateResponse : CResponse<EHit::SetLeagueTutorialStateResponse> {
    ETutorialStateLeagues State{};
    HIT_FIELDS(State)
};

struct CHitSetLeagueTutorialStateRequest
    : CRequest<EHit::SetLeagueTutorialStateRequest, CHitSetLeagueTutorialStateResponse> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;

    ETutorialStateLeagues State{};
    HIT_FIELDS(State)
};

struct CHitGetLeaguePlayerDetailResponse : CResponse<EHit::GetLeaguePlayerDetailResponse> {
    /// Null, `Level` 0 or no league reached: none is available.
    std::shared_ptr<CCompetitionPlayerDetailDto> PlayerDetail;
    HIT_FIELDS(PlayerDetail)
};

struct CHitGetLeaguePlayerDetailRequest
    : CRequest<EHit::GetLeaguePlayerDetailRequest, CHitGetLeaguePlayerDetailResponse> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;

    std::string PlayerPublicUid;
    HIT_FIELDS(PlayerPublicUid)
};

}  // namespace ServerData
