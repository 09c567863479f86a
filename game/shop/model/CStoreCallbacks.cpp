/*
 * Connects the game to the platform's store: starts it, fetches products it lacks, and carries
 * each payment from request to confirmation or failure. `CPurchasingInitializer` listens to the
 * events of the store's listener, retries a failed start, and after a successful one passes the
 * product ids to `CAvailableProductsResolver`, which repeats the fetch with growing waits. A
 * purchase first writes a record to disk; the store's report then goes to the purchase resolver,
 * and the record is deleted on confirmation or failure. Both timed classes depend on a regular
 * `Tick`, as store answers bring no time of their own.
 */
#include "game/shop/model/CStoreCallbacks.h"

#include "engine/base/CDebug.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Log.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using OrvelEngine::CDebug;
using Processing = Platform::PurchasingService::Processing;

namespace {

constexpr float initializationRetrySeconds = 5;

}  // namespace

std::string GetStoreSpecificProductId(std::string_view id) {
    // An id that already has the prefix is left alone, so applying this twice is harmless: "pack"
    // becomes "ios_pack" and then stays "ios_pack".
    if (Platform::Services::Current().device.platform != Platform::DevicePlatform::Ios || id.starts_with("ios_"))
        return std::string(id);
    return fmt::format("ios_{}", id);
}

void CStoreCallbacks::InitStore(std::vector<std::string> productIds) {
    // The store outlives this object, so each call first asks whether it still lives.
    const Platform::Life life = Lifetime();
    store->Initialise(std::move(productIds),
                      {.initialised =
                           [this, life] {
                               if (life.IsAlive())
                                   OnInitialized();
                           },
                       .initialisationFailed =
                           [this, life](std::string reason, std::string message) {
                               if (life.IsAlive())
                                   OnInitializeFailed(std::move(reason), std::move(message));
                           },
                       .processPurchase = [this, life](const CStoreProduct& product) -> Processing {
                           // With the listener gone nobody can grant the payment, so it is left
                           // open at the store instead of being closed unpaid out.
                           return life.IsAlive() ? ProcessPurchase(product) : Processing::Pending;
                       },
                       .purchaseFailed =
                           [this, life](const CStoreProduct& product, EPurchaseFailureReason reason) {
                               if (life.IsAlive())
                                   OnPurchaseFailed(product, reason);
                           }});
}

std::optional<CStoreProduct> CStoreCallbacks::FindProduct(std::string_view id) const {
    // Finds nothing until the store has started. The record checks below ask `store` directly and
    // do not depend on this flag.
    return initialized ? store->FindProduct(id) : std::nullopt;
}

void CStoreCallbacks::FetchAdditionalProducts(std::vector<std::string> ids, Platform::Action onSuccess,
                                              Platform::Callback<std::string, std::string> onFail) {
    const Platform::Life life = Lifetime();
    store->FetchProducts(
        std::move(ids),
        [this, life, onSuccess] {
            // The record is judged before `onSuccess` runs, with the new products already known.
            // `onSuccess` is called even when this object is gone, so it has to guard its own
            // target. A failed fetch leaves the record untouched.
            if (life.IsAlive())
                TryClearInvalidCache(true);
            onSuccess();
        },
        [onFail](std::string reason, std::string message) { onFail(std::move(reason), std::move(message)); });
}

bool CStoreCallbacks::InitiatePurchase(const std::string& productId, const CPurchaseProductInfoBQ& info) {
    if (!storage->SavePurchase(CSerializedPurchaseStorage::Make(productId, info)))
        return false;
    // The record is already on disk at this point, so even an answer given within this call finds
    // it.
    store->InitiatePurchase(productId);
    return true;
}

void CStoreCallbacks::OnDestroy() {
    InitializationFailed.RemoveAllListeners();
    PurchaseFailed.RemoveAllListeners();
    Initialized.RemoveAllListeners();
}

void CStoreCallbacks::OnInitialized() {
    // Set before the event, because its listeners call `FindProduct`, which returns nothing while
    // this is false.
    initialized = true;
    // Runs before the event too, so that `AwaitedProduct`, asked by a listener, sees only a record
    // that is still worth waiting for. False, because no fetch has answered yet.
    TryClearInvalidCache(false);
    Initialized.Invoke();
    Platform::Services::Current().crashReporter->Breadcrumb("Purchasing - OnInitialized");
}

void CStoreCallbacks::OnInitializeFailed(std::string reason, std::string message) {
    CDebug::LogError(fmt::format("Purchasing - OnInitializeFailed {0} | {1}", reason, message));
    InitializationFailed.Invoke(std::move(reason), std::move(message));
    Platform::Services::Current().crashReporter->Breadcrumb("Purchasing - OnInitializeFailed");
}

Processing CStoreCallbacks::ProcessPurchase(const CStoreProduct& product) {
    Platform::Services::Current().crashReporter->Breadcrumb(fmt::format("Purchasing - ProcessPurchase {}", product.id));
    Platform::Log::Info("ProcessPurchase {0}", product.id);
    try {
        // Thrown inside the `try` on purpose: it ends in the general handler below, which reports
        // the failure and closes the payment.
        if (!product.availableToPurchase)
            throw CPurchaseRefused("Purchasing - Not available to purchase");
        // The id is copied into the action, since the resolver may confirm after this call has
        // returned and `product` is only a reference.
        return resolver->ProcessPurchase(product, {this, [this, id = product.id] { ConfirmPendingPurchase(id); }});
    } catch (const CPurchaseNotClaimed& unclaimed) {
        // Closing it would keep the money and grant nothing.
        CDebug::LogError(fmt::format("Purchasing ProcessPurchase - {0}", unclaimed.what()));
        return Processing::Pending;
    } catch (const std::exception& failure) {
        CDebug::LogError(fmt::format("Purchasing ProcessPurchase - {0}", failure.what()));
        // Listeners hear of the failure and the record goes, then `Complete` closes the payment at
        // the store. Only an unclaimed payment is kept open.
        OnPurchaseFailed(product, EPurchaseFailureReason::Unknown);
        return Processing::Complete;
    }
}

void CStoreCallbacks::OnPurchaseFailed(const CStoreProduct& product, EPurchaseFailureReason reason) {
    Platform::Services::Current().crashReporter->Breadcrumb("Purchasing - OnPurchaseFailed");
    if (reason != EPurchaseFailureReason::UserCancelled)
        CDebug::LogError(fmt::format("Purchasing OnPurchaseFailed - {0}", static_cast<int>(reason)));
    // Listeners run while the record still exists; it is deleted after them.
    PurchaseFailed.Invoke(product, reason);
    storage->DeletePurchase();
}

void CStoreCallbacks::ConfirmPendingPurchase(const std::string& productId) {
    // The store comes first. If the game stops between the two steps, a leftover record remains,
    // which `TryClearInvalidCache` can remove at a later start; the reverse order could leave an
    // open payment without the record needed to grant it.
    store->ConfirmPendingPurchase(productId);
    storage->DeletePurchase();
    Platform::Services::Current().crashReporter->Breadcrumb("Purchasing - ConfirmPendingPurchase");
}

std::optional<std::string> CStoreCallbacks::AwaitedProduct() const {
    const std::optional<CPendingPurchase> record = storage->GetExistingPurchase<CPurchaseProductInfoBQ>();
    if (!record || store->FindProduct(record->productId))
        return std::nullopt;
    return record->productId;
}

// Called twice for a record whose product is unknown at the start. The first call, with false,
// keeps it unless it has expired, and the initializer adds its product to the fetch. The second,
// with true, finds the product and goes on to its receipt, or deletes the record if the product is
// still missing.
void CStoreCallbacks::TryClearInvalidCache(bool fetchSettled) {
    const std::optional<CPendingPurchase> record = storage->GetExistingPurchase<CPurchaseProductInfoBQ>();
    if (!record)
        return;
    const std::optional<CStoreProduct> product = store->FindProduct(record->productId);
    if (!product) {
        // Deleting it now would leave a payment that the store reports with the product, once fetched, with no record
        // to grant it by. Once the store has answered without the product, or the record has expired, no payment
        // can follow, and a record kept longer would refuse every purchase.
        if (fetchSettled || record->IsTimeOuted(CSerializedPurchaseStorage::Now()))
            storage->DeletePurchase();
        return;
    }
    // A payment that the store still holds comes to `ProcessPurchase`.
    if (product->HasReceipt())
        return;
    // On this platform a missing receipt is not yet proof that nothing was paid, so the decision
    // waits for the refresh. Elsewhere a known product without a receipt means a leftover record,
    // which is deleted below.
    if (Platform::Services::Current().device.platform == Platform::DevicePlatform::Ios) {
        RefreshAppReceipt();
        return;
    }
    storage->DeletePurchase();
}

void CStoreCallbacks::RefreshAppReceipt() {
    const Platform::Life life = Lifetime();
    store->RefreshAppReceipt(
        [this, life](const std::string&) {
            if (life.IsAlive())
                OnAppReceiptRefreshed();
        },
        [this, life] {
            if (life.IsAlive())
                storage->DeletePurchase();
        });
}

void CStoreCallbacks::OnAppReceiptRefreshed() {
    // Read again instead of being passed along, because the purchase may have been settled while
    // the refresh ran.
    const std::optional<CPendingPurchase> record = storage->GetExistingPurchase<CPurchaseProductInfoBQ>();
    if (!record)
        return;
    const std::optional<CStoreProduct> product = store->FindProduct(record->productId);
    if (!product || !product->HasReceipt() || product->id != record->productId)
        storage->DeletePurchase();
}

void CAvailableProductsResolver::FetchProducts(const std::vector<std::string>& ids, float now) {
    for (const std::string& id : ids)
        if (std::ranges::find(productsToFetch, id) == productsToFetch.end())
            productsToFetch.push_back(id);
    // Set before the attempt, which switches it off again when the store knows every product.
    // Setting it afterwards would undo that. The attempt itself ignores any wait still running.
    enabled = true;
    TryFetchNewProducts(now);
}

void CAvailableProductsResolver::Tick(float now) {
    if (enabled && now > nextUpdateTime)
        TryFetchNewProducts(now);
}

std::vector<std::string> CAvailableProductsResolver::UnknownProducts() const {
    std::vector<std::string> unknown;
    // The list of wanted ids never shrinks; what is still to be fetched is worked out anew each
    // time by asking the store.
    for (const std::string& id : productsToFetch)
        if (!storeCallbacks->FindProduct(id))
            unknown.push_back(id);
    return unknown;
}

void CAvailableProductsResolver::TryFetchNewProducts(float now) {
    // Noted even when the attempt ends early. `Tick` keeps coming here while a fetch runs, so
    // `WaitLonger` counts from about the time of the answer and not from the time of the request.
    lastTick = now;
    // One fetch at a time. Ids added meanwhile stay in the list and are picked up by a later
    // attempt.
    if (productFetchProcessing || !storeCallbacks)
        return;
    std::vector<std::string> unknown = UnknownProducts();
    if (unknown.empty()) {
        enabled = false;
        retryCount = 0;
        return;
    }
    FetchNewProducts(std::move(unknown));
}

void CAvailableProductsResolver::FetchNewProducts(std::vector<std::string> unknown) {
    // Set before the request: were the store to answer within the call, setting it afterwards
    // would block every later fetch.
    productFetchProcessing = true;
    storeCallbacks->FetchAdditionalProducts(std::move(unknown), {this, &CAvailableProductsResolver::OnFetched},
                                            {this, &CAvailableProductsResolver::OnFetchFailed});
}

void CAvailableProductsResolver::OnFetched() {
    productFetchProcessing = false;
    // `enabled` stays true here; the next attempt finds nothing unknown and switches it off.
    if (UnknownProducts().empty()) {
        retryCount = 0;
        return;
    }
    // The store answered but still lacks some: asking again at once would ask every frame.
    WaitLonger();
}

void CAvailableProductsResolver::OnFetchFailed(std::string reason, std::string message) {
    CDebug::LogError(fmt::format("Purchasing - Products fetch failded {0} {1}", reason, message));
    productFetchProcessing = false;
    WaitLonger();
}

void CAvailableProductsResolver::WaitLonger() {
    ++retryCount;
    // The third miss in a row at 100 seconds waits 8 and sets 108; the fifth would wait 32 and is
    // cut to 30. The inner limit keeps the power at 256 at most, however long the retries go on.
    nextUpdateTime = lastTick + std::min(std::exp2(static_cast<float>(std::min(retryCount, 8))), longestWaitSeconds);
}

void CPurchasingInitializer::StartInitializations(IStoreCallbacks& callbacks, std::vector<std::string> ids,
                                                  float realSeconds) {
    // The pointer doubles as the mark of having started, so a second call is ignored together with
    // its ids.
    if (storeCallbacks)
        return;
    now = realSeconds;
    // The time, the resolver, the ids and the listeners are all in place before `InitStore`, as
    // the store's answer uses every one of them.
    productsResolver.Construct(callbacks);
    productIdsToInitialize = std::move(ids);
    storeCallbacks = &callbacks;
    callbacks.InitializationFailed.AddListener(this, &CPurchasingInitializer::OnInitializationFailed);
    callbacks.Initialized.AddListener(this, &CPurchasingInitializer::OnInitialized);
    InitStore();
}

void CPurchasingInitializer::Tick(float realSeconds) {
    now = realSeconds;
    if (delayedInitAfterFail && now >= *delayedInitAfterFail) {
        // Cleared before the new attempt. A failure reported within `InitStore` then sets the next
        // delay; clearing afterwards would wipe it and end the retries.
        delayedInitAfterFail.reset();
        InitStore();
    }
    productsResolver.Tick(now);
}

void CPurchasingInitializer::InitStore() {
    // Restarted with each attempt, so the time reported to analytics covers the successful attempt
    // and not the failed ones before it.
    initializationStartTime = now;
    storeCallbacks->InitStore(productIdsToInitialize);
}

void CPurchasingInitializer::OnInitialized() {
    std::vector<std::string> toFetch = productIdsToInitialize;
    // The recorded purchase's product may not be among the configured ids. It is fetched with them
    // so that its payment can be matched, but is left out of the log of missing products below. A
    // duplicate is dropped by `FetchProducts`.
    if (std::optional<std::string> awaited = storeCallbacks->AwaitedProduct())
        toFetch.push_back(std::move(*awaited));
    productsResolver.FetchProducts(toFetch, now);
    for (const std::string& id : productIdsToInitialize)
        if (!storeCallbacks->FindProduct(id))
            CDebug::LogError(fmt::format("Purchasing LogUnknownProducts - product {} not initialized", id));
    CAnalytics::PurchasingInitTime(now - initializationStartTime);
}

void CPurchasingInitializer::OnInitializationFailed() {
    // Failures at 10 and 12 seconds give one retry at 15; the second does not push it back to 17.
    if (!delayedInitAfterFail)
        delayedInitAfterFail = now + initializationRetrySeconds;
}

}  // namespace Brinmoor
