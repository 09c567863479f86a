/// Renaming the company, changing its emblem, setting a custom flag or value, and claiming a reached level.
#pragma once

#include "serverdata/config/shop/CPlayerDataDynamicOffersDto.h"
#include "serverdata/protocol/CHitBase.h"
#include "serverdata/protocol/dto/Contracts.h"
#include "serverdata/protocol/dto/Profile.h"

namespace ServerData {

struct CHyperloopDto;
struct CLeagueDto;
struct CPlayerDataLeagueShopDto;
struct CPlayerDataShopSortimentDto;

struct CHitChangeCompanyNameResponse : CResponse<EHit::ChangeCompanyNameResponse> {
    std::string NewName;
    HIT_FIELDS(NewName)
};

struct CHitChangeCompanyNameRequest : CRequest<EHit::ChangeCompanyNameRequest, CHitChangeCompanyNameResponse> {
    std::string NewName;
    HIT_FIELDS(NewName)
};

struct CHitChangeCompanyIconResponse : CResponse<EHit::ChangeCompanyIconResponse> {
    ECompanyIcon NewIcon{};
    ECompanyIconFrame NewFrame{};
    HIT_FIELDS(NewIcon, NewFrame)
};

/// Always carries both, as the player has them now.
struct CHitChangeCompanyIconRequest : CRequest<EHit::ChangeCompanyIconRequest, CHitChangeCompanyIconResponse> {
    ECompanyIcon NewIcon{};
    ECompanyIconFrame NewIconFrame{};
    HIT_FIELDS(NewIcon, NewIconFrame)
};

struct CHitSetCustomPlayerDataResponse : CResponse<EHit::SetCustomPlayerDataResponse> {
    ECustomPlayerData Id{};
    CCustomPlayerDataValueDto Data;
    HIT_FIELDS(Id, Data)
};

struct CHitSetCustomPlayerDataRequest : CRequest<EHit::SetCustomPlayerDataRequest, CHitSetCustomPlayerDataResponse> {
    ECustomPlayerData Id{};
    CCustomPlayerDataValueDto Data;
    HIT_FIELDS(Id, Data)
};

/// The progress, the new contracts and the opened factories are never null.
struct CHitClaimLevelResponse : CResponse<EHit::ClaimLevelResponse> {
    /// All the modified data of the claim, not only currencies.
    std::shared_ptr<CModifiedDataDto> Currencies;
    CPlayerDataProgressDto PlayerProgress;
    CContractItemsDto NewContracts;
    std::shared_ptr<CHyperloopDto> Hyperloop;
    /// Not read by the client.
    std::vector<EFactoryBuildingId> OpenedFactories;
    std::shared_ptr<CPlayerDataShopSortimentDto> ShopSortiment;
    std::shared_ptr<CLeagueDto> LeagueData;
    std::shared_ptr<CPlayerDataLeagueShopDto> NewLeagueShop;
    std::vector<CPlayerDataDynamicOffersSetDto> NewNewDynamicOffers;
    HIT_FIELDS(Currencies, PlayerProgress, NewContracts, Hyperloop, OpenedFactories, ShopSortiment, LeagueData,
               NewLeagueShop, NewNewDynamicOffers)
};

struct CHitClaimLevelRequest : CRequest<EHit::ClaimLevelRequest, CHitClaimLevelResponse> {
    /// False for a claim that opens a region.
    bool DoCheckDataConsistencyBeforeResponseArrived = true;
};

}  // namespace ServerData
