/// Seeing special offers, claiming daily deals, exchanging hard for soft currency, promo codes, and claiming offerwall
/// rewards.
#pragma once

#include "serverdata/protocol/CHitBase.h"
#include "serverdata/protocol/dto/Shop.h"

#include <string_view>

namespace ServerData {

/// A promo code as the player typed it, as it travels: without white space and in lower case.
std::string NormalisePromoCode(std::string_view typed);

struct CHitSpecialOfferSeenResponse : CResponse<EHit::SpecialOfferSeenResponse> {
    /// Not read by the client.
    std::shared_ptr<CSpecialOffersDto> NewData;
    std::shared_ptr<CModifiedDataDto> ModifiedDataDto;
    int AllClearedSpecialOffers = 0;
    HIT_FIELDS(NewData, ModifiedDataDto, AllClearedSpecialOffers)
};

struct CHitSpecialOfferSeenRequest : CRequest<EHit::SpecialOfferSeenRequest, CHitSpecialOfferSeenResponse> {
    void MergeHits(const CHitSpecialOfferSeenRequest& later) {
        Records.insert(Records.end(), later.Records.begin(), later.Records.end());
    }

    std::vector<CHitSpecialOfferSeenRecord> Records;
    int MultiHitDelay = 4;
    HIT_FIELDS(Records, MultiHitDelay)
};

struct CHitDailyDealClaimResponse : CResponse<EHit::ClaimDailyDealResponse, CHitPurchaseResponseBase> {
    std::shared_ptr<CDailyDealDto> ModifiedDeal;
    /// The daily deals that the player has claimed so far.
    int ClaimedDealsCount = 0;
    HIT_FIELDS(ModifiedDeal, ClaimedDealsCount)
};

/// `OverrideRegion` is the region that the player chose.
struct CHitDailyDealClaimRequest
    : CRequest<EHit::ClaimDailyDealRequest, CHitDailyDealClaimResponse, CHitPurchaseRequestBase> {
    std::string Guid;
    /// By the server's clock.
    int64_t RequestSendTime = 0;
    HIT_FIELDS(Guid, RequestSendTime)
};

struct CHitCurrencyExchangeResponse : CResponse<EHit::CurrencyExchangeResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedData;
    HIT_FIELDS(ModifiedData)
};

struct CHitCurrencyExchangeRequest : CRequest<EHit::CurrencyExchangeRequest, CHitCurrencyExchangeResponse> {
    /// The soft currency bought.
    int Amount = 0;
    HIT_FIELDS(Amount)
};

struct CHitGetPromoCodeInfoResponse : CResponse<EHit::GetPromoCodeInfoResponse> {
    std::shared_ptr<CPromoCodeRewardDto> Reward;
    EPromoCodeState PromoCodeState{};
    HIT_FIELDS(Reward, PromoCodeState)
};

struct CHitGetPromoCodeInfoRequest : CRequest<EHit::GetPromoCodeInfoRequest, CHitGetPromoCodeInfoResponse> {
    /// Asks about the code as the player typed it.
    static CHitGetPromoCodeInfoRequest ForCode(std::string_view typed);

    bool DoCheckDataConsistencyBeforeResponseArrived = true;

    std::string PromoCode;
    HIT_FIELDS(PromoCode)
};

/// A code that cannot be redeemed is answered with `Error` `Ok` and the reason in `PromoCodeState`.
struct CHitClaimPromoCodeResponse : CResponse<EHit::ClaimPromoCodeResponse, CHitPurchaseResponseBase> {
    EPromoCodeState PromoCodeState{};
    HIT_FIELDS(PromoCodeState)
};

struct CHitClaimPromoCodeRequest : CRequest<EHit::ClaimPromoCodeRequest, CHitClaimPromoCodeResponse> {
    std::string PromoCode;
    HIT_FIELDS(PromoCode)
};

struct CHitOfferWallClaimResponse : CResponse<EHit::ClaimOfferWallResponse> {
    std::shared_ptr<CModifiedDataDto> ModifiedDataDto;
    /// The whole pending list.
    std::shared_ptr<COfferWallDto> NewOfferWallDataDto;
    HIT_FIELDS(ModifiedDataDto, NewOfferWallDataDto)
};

/// Claims the first pending reward.
struct CHitOfferWallClaimRequest : CRequest<EHit::ClaimOfferWallRequest, CHitOfferWallClaimResponse> {
    std::string EventId;
    HIT_FIELDS(EventId)
};

}  // namespace ServerData
