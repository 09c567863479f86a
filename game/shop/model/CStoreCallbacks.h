/// The game's listener of the platform's store: it keeps the pending-purchase record beside the store's payments,
/// hands every reported payment to the purchase resolver, and confirms a payment only once the resolver says so.
#pragma once

#include "engine/base/CEvent.h"
#include "game/shop/model/CPurchaseProductInfoBQ.h"
#include "platform/base/Callback.h"
#include "platform/base/Lifetime.h"
#include "platform/services/Purchasing.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Brinmoor {

using EPurchaseFailureReason = Platform::PurchasingService::FailureReason;
using CStoreProduct = Platform::PurchasingService::Product;

/// A reported payment that earns nothing; its text says why.
class CPurchaseRefused : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A reported payment that this record cannot claim (there is none, or it is of another product), although the
/// store took the money: it stays unfinished at the store, which reports it again, and the record stays as well.
class CPurchaseNotClaimed : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Decides what becomes of a payment that the store reports.
class IPurchaseResolver {
public:
    virtual ~IPurchaseResolver() = default;
    /// Throws `CPurchaseRefused` or `CPurchaseNotClaimed`. `onPurchaseSuccess` confirms the payment with the store and
    /// deletes the record.
    virtual Platform::PurchasingService::Processing ProcessPurchase(const CStoreProduct& product,
                                                                    Platform::Action onPurchaseSuccess) = 0;
    virtual void SetPurchaseResolvingLocked(bool locked) = 0;
};

/// Adds the prefix of the second phone platform's store when the device is one; other ids stay as they are.
std::string GetStoreSpecificProductId(std::string_view id);

/// What purchasing asks of the store's listener: the store's start, its products, and a purchase.
class IStoreCallbacks {
public:
    virtual ~IStoreCallbacks() = default;

    /// Asks the store to start, with this object as its listener.
    virtual void InitStore(std::vector<std::string> productIds) = 0;
    /// The store has started.
    virtual bool IsInitialized() const = 0;
    virtual std::optional<CStoreProduct> FindProduct(std::string_view id) const = 0;
    virtual void FetchAdditionalProducts(std::vector<std::string> ids, Platform::Action onSuccess,
                                         Platform::Callback<std::string, std::string> onFail) = 0;
    /// Writes the record and only then asks the store; false, asking nothing, when the record could not be written,
    /// since a payment without one could not be granted.
    virtual bool InitiatePurchase(const std::string& productId, const CPurchaseProductInfoBQ& info) = 0;
    /// Removes every listener of the three events.
    virtual void OnDestroy() = 0;
    /// The product of the record on disk when the store does not know it yet; it is fetched with the others.
    virtual std::optional<std::string> AwaitedProduct() const = 0;

    OrvelEngine::CEvent<std::string, std::string> InitializationFailed;
    OrvelEngine::CEvent<CStoreProduct, EPurchaseFailureReason> PurchaseFailed;
    OrvelEngine::CEvent<> Initialized;
};

class CStoreCallbacks final : public IStoreCallbacks, public Platform::Tracked {
public:
    CStoreCallbacks(Platform::PurchasingService& store, CSerializedPurchaseStorage& storage,
                    IPurchaseResolver& resolver)
        : store(&store), storage(&storage), resolver(&resolver) {}
    ~CStoreCallbacks() override { OnDestroy(); }

    void InitStore(std::vector<std::string> productIds) override;
    bool IsInitialized() const override { return initialized; }
    std::optional<CStoreProduct> FindProduct(std::string_view id) const override;
    void FetchAdditionalProducts(std::vector<std::string> ids, Platform::Action onSuccess,
                                 Platform::Callback<std::string, std::string> onFail) override;
    bool InitiatePurchase(const std::string& productId, const CPurchaseProductInfoBQ& info) override;
    void OnDestroy() override;
    std::optional<std::string> AwaitedProduct() const override;

private:
    void OnInitialized();
    void OnInitializeFailed(std::string reason, std::string message);
    Platform::PurchasingService::Processing ProcessPurchase(const CStoreProduct& product);
    void OnPurchaseFailed(const CStoreProduct& product, EPurchaseFailureReason reason);
    void ConfirmPendingPurchase(const std::string& productId);
    /// Deletes a record whose payment the store does not hold. A record of a product that the store does not know yet
    /// waits until a fetch of products has answered (`fetchSettled`), as the payment may come with the product.
    void TryClearInvalidCache(bool fetchSettled);
    /// The second phone platform's store may show a payment only once it has read its receipt again.
    void RefreshAppReceipt();
    void OnAppReceiptRefreshed();

    Platform::PurchasingService* store;
    CSerializedPurchaseStorage* storage;
    IPurchaseResolver* resolver;
    bool initialized = false;
};

/// Asks the store again for the products that it did not know, waiting longer after each attempt that leaves some
/// unknown: 2, 4, 8, 16 and then 30 seconds.
class CAvailableProductsResolver final : public Platform::Tracked {
public:
    static constexpr float longestWaitSeconds = 30;

    void Construct(IStoreCallbacks& callbacks) { storeCallbacks = &callbacks; }
    void FetchProducts(const std::vector<std::string>& ids, float now);
    /// Once a frame, with the real seconds since the start.
    void Tick(float now);
    bool IsEnabled() const { return enabled; }

private:
    void TryFetchNewProducts(float now);
    /// Asks the store for the products that it does not know.
    void FetchNewProducts(std::vector<std::string> unknown);
    std::vector<std::string> UnknownProducts() const;
    void OnFetched();
    void OnFetchFailed(std::string reason, std::string message);
    void WaitLonger();

    IStoreCallbacks* storeCallbacks = nullptr;
    std::vector<std::string> productsToFetch;
    bool enabled = false;
    bool productFetchProcessing = false;
    float nextUpdateTime = 0;
    float lastTick = 0;
    int retryCount = 0;
};

/// Starts the store, again every five seconds after a failure and without limit, and once it has started has the
/// products that it lacks fetched.
class CPurchasingInitializer final : public Platform::Tracked {
public:
    /// Nothing when it has started already. `now` is the real seconds since the start.
    void StartInitializations(IStoreCallbacks& callbacks, std::vector<std::string> ids, float now);
    /// Once a frame, with the real seconds since the start.
    void Tick(float now);

private:
    void InitStore();
    void OnInitialized();
    /// A failure while a retry waits changes nothing.
    void OnInitializationFailed();

    CAvailableProductsResolver productsResolver;
    IStoreCallbacks* storeCallbacks = nullptr;
    float initializationStartTime = 0;
    std::vector<std::string> productIdsToInitialize;
    std::optional<float> delayedInitAfterFail;
    float now = 0;
};

}  // namespace Brinmoor
