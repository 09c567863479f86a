/// The validation of every purchase, for real money with the store's receipt or for in-game currency or an advert
/// without one, and the confirmation of refunded store purchases.
#pragma once

#include "serverdata/protocol/CHitBase.h"
#include "serverdata/protocol/dto/Purchases.h"
#include "serverdata/protocol/dto/Shop.h"

namespace ServerData {

struct CValidatePurchaseResponse : CResponse<EHit::ValidatePurchaseResponse, CHitPurchaseResponseBase> {
    bool TransportPassPremiumEnabled = false;
    bool EventPassPremiumEnabled = false;
    int AllCratesOpenedByKeyCount = 0;
    std::shared_ptr<CProductDataDto> ProductData;
    /// Not read by the client.
    std::shared_ptr<CGlobalPurchaseDataDto> GlobalPurchaseData;
    /// When present, the special offers after the purchase.
    std::optional<std::vector<CSpecialOfferDto>> ModifiedSpecialOffers;
    std::shared_ptr<CPlayerPurchasesInfoDto> PurchasesInfo;
    HIT_FIELDS(TransportPassPremiumEnabled, EventPassPremiumEnabled, AllCratesOpenedByKeyCount, ProductData,
               GlobalPurchaseData, ModifiedSpecialOffers, PurchasesInfo)
};

struct CValidatePurchaseRequest
    : CRequest<EHit::ValidatePurchaseRequest, CValidatePurchaseResponse, CHitPurchaseRequestBase> {
    bool DoCheckDataConsistencyBeforeResponseArrived = true;

    /// Drawn when the purchase started; -1 when none is needed.
    int RewardGenerationSeed = 0;
    std::shared_ptr<CAppSpecificPurchaseDataDto> AppPurchaseData;
    /// Null without real money.
    std::shared_ptr<CGlobalPurchaseDataDto> GlobalPurchaseData;
    HIT_FIELDS(RewardGenerationSeed, AppPurchaseData, GlobalPurchaseData)
};

/// Each receipt is a Google purchase record of Receipts.h.
struct CHitGetIapsToRefundResponse : CResponse<EHit::GetIpsToRefundResponse> {
    std::vector<CGlobalPurchaseDataDto> PurchasesToRefund;
    HIT_FIELDS(PurchasesToRefund)
};

struct CHitGetIapsToRefundRequest : CRequest<EHit::GetIpsToRefundRequest, CHitGetIapsToRefundResponse> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;
};

struct CHitConfirmIapRefundResponse : CResponse<EHit::ConfirmIapRefundResponse> {};

struct CHitConfirmIapRefundRequest : CRequest<EHit::ConfirmIapRefundRequest, CHitConfirmIapRefundResponse> {
    static constexpr bool DoCheckDataConsistencyBeforeResponseArrived = false;

    /// Possibly none.
    std::vector<std::string> RefundedIapTransactions;
    std::shared_ptr<CAppsFlyerUserData> AppsFlyerUserData;
    HIT_FIELDS(RefundedIapTransactions, AppsFlyerUserData)
};

}  // namespace ServerData
