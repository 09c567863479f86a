/*
 * Takes a payment reported by the store, checks its receipt on the device, has the server validate
 * it and only then confirms it at the store. ProcessPurchase finds the pending record, Check
 * parses the receipt and parks the work in purchaseToResolve, and TryResolveRunningPurchase starts
 * it once resolving is not locked. The server's answer ends in OnServerValidationSuccess or
 * OnServerResponseFailed. The store is told Pending in the meantime; running `onPurchaseSuccess`
 * is what closes the payment there. Analytics and attribution are reported after a successful
 * validation only.
 */
#include "game/shop/model/CPurchaseResolver.h"

#include "engine/base/CDebug.h"
#include "game/services/model/CAnalytics.h"
#include "game/services/model/CAppsFlyerBase.h"
#include "game/shop/model/CPurchasingBq.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/services/Services.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/protocol/dto/Receipts.h"
#include "serverdata/protocol/dto/Shop.h"

namespace Brinmoor {

using namespace ServerData;
using Processing = Platform::PurchasingService::Processing;

namespace {

// Everything that is not iOS is handled as Google Play throughout: the receipt's format, the store
// id and the attribution call.
bool IsIos() {
    return Platform::Services::Current().device.platform == Platform::DevicePlatform::Ios;
}

std::optional<SStoreProductMetadata> AsAttribution(const std::optional<Platform::PurchasingService::Metadata>& data) {
    if (!data)
        return std::nullopt;
    return SStoreProductMetadata{.isoCurrencyCode = data->isoCurrencyCode, .localizedPrice = data->localizedPrice};
}

}  // namespace

// Returns Pending whenever it returns at all. A receipt that fails the local checks leaves by an
// exception instead, without a request to the server.
Processing CPurchaseResolver::ProcessPurchase(const CStoreProduct& product, Platform::Action onPurchaseSuccess) {
    std::optional<CPendingPurchase> record = purchaseStorage->GetExistingPurchase<CPurchaseProductInfoBQ>();
    if (!record) {
        // The record of the purchase is gone (removed, damaged, or its key lost with the credential store): nothing
        // here tells what the payment bought. The server is asked about the receipt alone. A payment that it granted
        // already is answered as granted and confirmed at the store; one that it never saw stays unconfirmed, for
        // the store to give the money back, as closing it would keep the money for nothing.
        Platform::Log::Warning("Purchasing - a payment of {0} has no record: the server is asked about its receipt",
                               product.id);
        record = CPendingPurchase{.creationTimestamp = CSerializedPurchaseStorage::Now(), .productId = product.id};
    }
    return IsIos() ? Check<CIosPurchaseData>(*record, product, std::move(onPurchaseSuccess))
                   : Check<CGooglePurchaseData>(*record, product, std::move(onPurchaseSuccess));
}

template <class Receipt>
Processing CPurchaseResolver::Check(const CPendingPurchase& record, const CStoreProduct& product,
                                    Platform::Action onPurchaseSuccess) {
    const Receipt receipt = Receipt::Parse(product.receipt, product.id);
    // Has to come before the payload is read below.
    if (!receipt.IsValid())
        throw CPurchaseRefused(fmt::format("Invalid purchase receipt {0}", receipt.ToString()));
    bool deferred = false;
    // Only the Google receipt has a purchase state to look at; `if constexpr` keeps this block out
    // of the iOS instantiation.
    if constexpr (std::same_as<Receipt, CGooglePurchaseData>) {
        const EGooglePurchaseStatus state = receipt.payload->PurchaseState();
        if (state != EGooglePurchaseStatus::Purchased && state != EGooglePurchaseStatus::Pending)
            throw CPurchaseRefused(fmt::format("Google receipt invalid {0}", receipt.ToString()));
        deferred = state == EGooglePurchaseStatus::Pending;
    }
    // A mismatch is thrown as its own exception type, apart from a refused receipt. It is tested
    // before the deferred case, so a pending payment for another product is not announced as this
    // record's.
    if (record.productId != receipt.ProductId())
        throw CPurchaseNotClaimed(fmt::format("Product id not match {0} vs {1}", record.productId, receipt.ToString()));
    if (deferred) {
        // The store reports the payment again once it is finished; the record stays for it.
        purchasing->OnPurchaseDeferred();
        return Processing::Pending;
    }
    // The work may run much later, when the lock is lifted, so it holds copies of the record, the
    // product and the receipt's JSON; the references passed in here would be gone by then.
    purchaseToResolve = [this, record, product, json = Platform::ToJson(receipt), onPurchaseSuccess] {
        ValidatePurchaseByServer(record, product, json, onPurchaseSuccess);
    };
    TryResolveRunningPurchase();
    return Processing::Pending;
}

// Lifting the lock at once starts a payment that waited for it; setting it does not stop a
// validation already sent.
void CPurchaseResolver::SetPurchaseResolvingLocked(bool locked) {
    resolvingLocked = locked;
    TryResolveRunningPurchase();
}

void CPurchaseResolver::TryResolveRunningPurchase() {
    if (resolvingLocked || !purchaseToResolve)
        return;
    // The slot is emptied before the call, so that a call back into this method while the work
    // runs finds nothing and the payment is not validated twice.
    std::exchange(purchaseToResolve, nullptr)();
}

// Builds the request from the record, which says what was bought, and the receipt, which proves
// the payment.
void CPurchaseResolver::ValidatePurchaseByServer(const CPendingPurchase& record, const CStoreProduct& product,
                                                 std::string receiptJson, Platform::Action onPurchaseSuccess) {
    const CPurchaseProductInfoBQ& info = record.projectSpecificProductInfo;
    auto appData = std::make_shared<CAppSpecificPurchaseDataDto>();
    appData->ProductId = info.ProductId;
    if (!info.DynamicOfferId.empty())
        appData->DynamicOfferId = info.DynamicOfferId;
    appData->InternalProductId = info.InternalProductId;
    if (info.ProductKey)
        appData->OverrideKey = std::make_shared<CProductOverrideKeyDto>(
            CProductOverrideKeyDto{info.ProductKey->Tier, info.ProductKey->Variant});
    // Needs both the store's metadata and a provider. Without either the request goes out all the
    // same, just without attribution data.
    if (const auto metadata = AsAttribution(purchasing->GetProductMetadata(record.productId));
        metadata && collaborators.purchaseDataProvider)
        appData->AppsFlyerPurchaseData = std::make_shared<CAppsFlyerPurchaseData>(
            collaborators.purchaseDataProvider->GetAppsFlyerPurchaseData(record.productId, *metadata));

    CValidatePurchaseRequest request;
    request.DoCheckDataConsistencyBeforeResponseArrived = false;
    request.RewardGenerationSeed = info.RewardGenerationSeed;
    request.OverrideRegion = info.OverrideRegion;
    request.AppPurchaseData = std::move(appData);
    request.GlobalPurchaseData = std::make_shared<CGlobalPurchaseDataDto>(CGlobalPurchaseDataDto{
        .StoreId = IsIos() ? ServerData::EStoreId::iTunes : ServerData::EStoreId::GooglePlayStore,
        .Receipt = std::move(receiptJson)});
    // Treated like being offline: nothing is confirmed, and the payment remains open at the store.
    if (!collaborators.hits) {
        OnServerResponseFailed(EErrorState::ClientOffline, onPurchaseSuccess, !info.IsValid());
        return;
    }
    // The callbacks copy what they need, as the record may be gone when the answer comes. For the
    // same reason `receiptOnly` is worked out now and not in the callback.
    collaborators.hits->Hit(std::move(request), false)
        .SuccessCallback({this,
                          [this, product, onPurchaseSuccess](const CValidatePurchaseResponse& response) {
                              OnServerValidationSuccess(response, product, onPurchaseSuccess);
                          }})
        .ErrorCallback({this,
                        [this, onPurchaseSuccess, receiptOnly = !info.IsValid()](EErrorState state) {
                            OnServerResponseFailed(state, onPurchaseSuccess, receiptOnly);
                        }})
        .Go();
}

void CPurchaseResolver::OnServerValidationSuccess(const CValidatePurchaseResponse& response,
                                                  const CStoreProduct& product,
                                                  const Platform::Action& onPurchaseSuccess) {
    // The payment is closed first and the reports come last, so the confirmation does not wait for
    // analytics or attribution.
    onPurchaseSuccess();
    purchasing->OnPurchaseValidated(response);
    UpdatePurchaseAnalytics(response, product);
    SendAttributionPurchase(product);
}

// `onPurchaseSuccess` runs for one state only, the final refusal. In the other cases the payment
// is left open at the store, which is what lets it be tried again.
void CPurchaseResolver::OnServerResponseFailed(EErrorState state, const Platform::Action& onPurchaseSuccess,
                                               bool receiptOnly) {
    purchasing->OnPurchaseFailed();
    // Only this combination ends quietly. A payment without a record that fails for another reason
    // goes through the switch like the rest.
    if (receiptOnly && state == EErrorState::PurchasePending) {
        // A receipt without its record that the server never granted: nothing can be granted by it, and nothing is
        // waited for. It stays unconfirmed at the store.
        Platform::Log::Warning(
            "Purchasing - the server never granted the payment without a record; the store keeps it");
        return;
    }
    switch (state) {
    case EErrorState::InvalidPurchaseValidation:
        // The server refused the receipt for good: closed at the store, so that it is not reported again.
        onPurchaseSuccess();
        if (collaborators.dialogs)
            collaborators.dialogs->ShowError(state);
        break;
    // The payment has its record here, so the player is told to wait, and it is not closed.
    case EErrorState::PurchasePending:
        if (collaborators.dialogs)
            collaborators.dialogs->ShowAwaitingValidationPurchaseDialog();
        break;
    default:
        // The payment stays unconfirmed and its record on disk; the next start validates it.
        if (collaborators.dialogs)
            collaborators.dialogs->ShowError(state);
        break;
    }
}

void CPurchaseResolver::UpdatePurchaseAnalytics(const CValidatePurchaseResponse& response,
                                                const CStoreProduct& product) {
    // An answer that names no product still counts as a purchase: it is logged under the store's product.
    const CProductDataDto data =
        response.ProductData ? *response.ProductData : CProductDataDto{.ProductId = product.id};
    // Stays at its zero value when the answer names no source product or the config does not know
    // it.
    EProductCategory category{};
    if (data.SourceProductId != EProductId::None)
        if (const CProductBase* config = CConfigStatic::StoreSortiment().GetProduct(data.SourceProductId))
            category = config->productCategory;
    // Price and currency come from the store's metadata, so without it no purchase is logged. A
    // missing PurchasesInfo is logged as a total of 0.
    if (const auto metadata = purchasing->GetProductMetadata(data.ProductId))
        CAnalytics::LogPurchase(metadata->isoCurrencyCode, static_cast<float>(metadata->localizedPrice), data.ProductId,
                                data.SourceProductId,
                                response.PurchasesInfo ? response.PurchasesInfo->PurchasesTotal : 0, category);
    // Independent of the metadata above: a tester is marked even when the purchase could not be
    // logged.
    if (response.ProductData && data.IsTestPlayer)
        CAnalytics::MarkPlayerAsTester();
}

void CPurchaseResolver::SendAttributionPurchase(const CStoreProduct& product) {
    if (!collaborators.attribution)
        return;
    // Unlike in the analytics, missing metadata does not stop the report; the empty optional is
    // passed on.
    const std::optional<SStoreProductMetadata> metadata = AsAttribution(purchasing->GetProductMetadata(product.id));
    if (IsIos()) {
        collaborators.attribution->LogIapIos(product.id, product.transactionId, metadata);
        return;
    }
    // The product carries only the raw receipt, so it is parsed again for the signed JSON and its
    // signature. Without a payload there is nothing to report.
    const CGooglePurchaseData receipt = CGooglePurchaseData::Parse(product.receipt, product.id);
    if (receipt.payload)
        collaborators.attribution->LogIapAndroid(product.id, receipt.payload->json, receipt.payload->signature,
                                                 metadata);
}

}  // namespace Brinmoor
