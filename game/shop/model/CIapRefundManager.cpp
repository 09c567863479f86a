/*
 * Parses the receipts in the server's list, drops those it cannot use, and gathers the transaction
 * ids of the rest while reporting them; a single request then carries the ids together with the
 * attribution data. `Construct` must run first, since `hits` and `purchasing` are used unchecked,
 * while a null `attribution` just skips its report. The caller hears back through `onDone` on
 * success or `onFailed` with the error state.
 */
#include "game/shop/model/CIapRefundManager.h"

#include "game/services/model/CAnalytics.h"
#include "game/services/model/CAppsFlyerBase.h"
#include "game/shop/model/CPurchasingBq.h"
#include "platform/services/Services.h"
#include "serverdata/protocol/dto/Receipts.h"

namespace Brinmoor {

using namespace ServerData;

void CIapRefundManager::Construct(CServerHits& serverHits, CPurchasingBq& purchasingBq, CAppsFlyerBase* appsFlyer) {
    hits = &serverHits;
    purchasing = &purchasingBq;
    attribution = appsFlyer;
}

void CIapRefundManager::OnRefundResponse(const CHitGetIapsToRefundResponse& response, Platform::Action onDone,
                                         Platform::Callback<EErrorState> onFailed) {
    if (Platform::Services::Current().device.platform != Platform::DevicePlatform::Android) {
        onDone();
        return;
    }
    CHitConfirmIapRefundRequest request;
    for (const CGlobalPurchaseDataDto& entry : response.PurchasesToRefund) {
        CGooglePurchaseData receipt;
        try {
            receipt = CGooglePurchaseData::Parse(entry.Receipt);
        } catch (const std::exception&) {
            // One unreadable receipt must not stop the loop, or the entries after it would stay
            // unconfirmed.
            continue;
        }
        if (!receipt.IsValid())
            continue;
        request.RefundedIapTransactions.push_back(receipt.transactionID);
        const auto metadata = purchasing->GetProductMetadata(receipt.ProductId());
        if (attribution)
            attribution->LogAipRefund(
                metadata ? std::optional(SStoreProductMetadata{metadata->isoCurrencyCode, metadata->localizedPrice})
                         : std::nullopt);
        CAnalytics::LogRefund(metadata ? std::optional(std::pair(metadata->isoCurrencyCode, metadata->localizedPrice))
                                       : std::nullopt,
                              receipt.ProductId());
    }
    request.AppsFlyerUserData = std::make_shared<CAppsFlyerUserData>(purchasing->GetAttributionUserData());
    // Sent even when no receipt passed the checks, because the caller's callbacks hang on its
    // answer.
    hits->Hit(std::move(request), false)
        .SuccessCallback({this, [onDone] { onDone(); }})
        .ErrorCallback({this, [onFailed](EErrorState state) { onFailed(state); }})
        .Go();
}

}  // namespace Brinmoor
