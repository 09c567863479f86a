/*
 * Takes a purchase from the buyer's request to its single end. BuyProduct keeps the buyer's
 * callbacks, works out the store product id and hands the payment and its record to
 * storeCallbacks; the outcome comes back through OnPurchaseValidated, OnPurchaseFailed,
 * OnPurchaseDeferred or the store's failure event. They share pendingPurchaseCallbacks, which is
 * filled once a request passes the first checks and emptied before a callback runs, so a buyer
 * hears of one end only. Construct supplies the screens and the resolver's collaborators,
 * Initialize starts the store, and Tick drives that start.
 */
#include "game/shop/model/CPurchasingBq.h"

#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "game/services/model/CAnalytics.h"
#include "platform/services/Services.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CGooglePricesParser.h"

namespace Brinmoor {

using namespace ServerData;

// Members are built in the order the class declares them, and this relies on it: the store and the
// storage must exist before the resolver and storeCallbacks take references to them.
CPurchasingBq::CPurchasingBq(std::shared_ptr<Platform::PurchasingService> given)
    : store(given ? std::move(given) : Platform::Services::Current().purchasing),
      purchaseResolver(serializedPurchaseStorage, *this),
      storeCallbacks(*store, serializedPurchaseStorage, purchaseResolver) {}

CPurchasingBq::~CPurchasingBq() {
    // Pairs with the AddListener in Initialize. storeCallbacks is still alive here, as members are
    // destroyed after this body.
    storeCallbacks.PurchaseFailed.RemoveListener(this, &CPurchasingBq::OnStorePurchaseFailed);
    PurchaseValidated.RemoveAllListeners();
    UnresolvedPurchaseProcessed.RemoveAllListeners();
}

void CPurchasingBq::Construct(SCollaborators collaborators) {
    // A second call changes nothing, not even the screens, so the first collaborators must outlive
    // this object.
    if (constructed)
        return;
    constructed = true;
    screens = &collaborators.screens;
    purchaseDataProvider = collaborators.purchaseDataProvider;
    purchaseResolver.Construct({.hits = &collaborators.hits,
                                .dialogs = collaborators.dialogs,
                                .purchaseDataProvider = collaborators.purchaseDataProvider,
                                .attribution = collaborators.attribution});
}

void CPurchasingBq::Initialize(const std::vector<std::string>& productIds) {
    // The flag is set before the store has answered and so stops a second start while the first is
    // still running; IsInitialized() turns true only when storeCallbacks reports it.
    if (isInitialized || IsInitialized())
        return;
    isInitialized = true;
    std::vector<std::string> ids;
    for (const std::string& id : productIds)
        ids.push_back(GetStoreSpecificProductId(id));
    // The desktop's store has no titles and prices of its own: it sells by our price lists.
    Platform::SetDesktopPriceList([](std::string_view id) {
        return Platform::DesktopListing{.title = CGooglePricesParser::GetTitle(id),
                                        .priceInUsd = double(CGooglePricesParser::GetPrice(id, ECurrencyType::USD))};
    });
    // Locked, and listening for failures, before the store starts: a payment reported during the
    // start then waits in the resolver instead of being validated at once.
    purchaseResolver.SetPurchaseResolvingLocked(true);
    storeCallbacks.PurchaseFailed.AddListener(this, &CPurchasingBq::OnStorePurchaseFailed);
    initializer.StartInitializations(storeCallbacks, std::move(ids), now);
}

void CPurchasingBq::Tick(float realSeconds) {
    // Kept so that Initialize, which gets no time of its own, can pass on the time of the last
    // tick.
    now = realSeconds;
    initializer.Tick(now);
}

void CPurchasingBq::BuyProduct(SProductPurchase purchase) {
    // The two refusals here call the callback of the new request directly. Fail would take
    // pendingPurchaseCallbacks and so end the purchase that is already running.
    if (!IsInitialized()) {
        purchase.onFailCallback(EPurchaseFailureReason::ProductUnavailable);
        if (screens)
            screens->ShowFailedTooltip();
        return;
    }
    if (PurchasePending()) {
        purchase.onFailCallback(EPurchaseFailureReason::ExistingPurchasePending);
        if (screens)
            screens->ShowTooltip("Purchase.Pending");
        return;
    }
    if (screens)
        screens->ShowOverlay();
    // Stored before anything below can fail, as Fail finds the buyer only here. The two callbacks
    // are moved out of `purchase`, so they must not be used through it after this.
    pendingPurchaseCallbacks = CPendingPurchaseCallbacks{std::move(purchase.validatePurchaseResponseCallback),
                                                         std::move(purchase.onFailCallback)};

    std::optional<std::string> storeProductId;
    EInAppPrice price = purchase.overridePriceId;
    // An override price wins; the product's own price is looked up only when there is none. With
    // neither, or with no pricer, storeProductId stays empty and the purchase fails below.
    if (price == EInAppPrice::None)
        if (const auto* product = CConfigStatic::StoreSortiment().GetProduct<CProductStore>(purchase.productId))
            price = product->priceId;
    if (purchase.inAppPricer && price != EInAppPrice::None)
        storeProductId = purchase.inAppPricer->GetPrice(price);
    if (!storeProductId) {
        OrvelEngine::CDebug::LogError(fmt::format("Purchasing - {} has no store product", purchase.productId));
        Fail(EPurchaseFailureReason::ProductUnavailable);
        return;
    }

    const CPurchaseProductInfoBQ info{.ProductId = purchase.productId,
                                      .DynamicOfferId = std::move(purchase.dynamicProductId),
                                      .RewardGenerationSeed = purchase.rewardGenerationSeed,
                                      .ProductKey = std::move(purchase.purchasedProductKey),
                                      .InternalProductId = purchase.productId,
                                      .OverrideRegion = purchase.overrideRegion};
    // The store is asked only once the record is on disk: a payment without one could never be granted.
    if (!storeCallbacks.InitiatePurchase(GetStoreSpecificProductId(*storeProductId), info))
        Fail(EPurchaseFailureReason::Unknown);
}

bool CPurchasingBq::PurchasePending() const {
    // The callbacks cover a purchase of this run, the record one that outlived a restart. A
    // deferred purchase keeps its callbacks, so BuyProduct goes on refusing new ones until it
    // ends.
    return pendingPurchaseCallbacks || serializedPurchaseStorage.GetExistingPurchase<CPurchaseProductInfoBQ>();
}

std::optional<Platform::PurchasingService::Metadata> CPurchasingBq::GetProductMetadata(std::string_view id) const {
    const std::optional<CStoreProduct> product = storeCallbacks.FindProduct(GetStoreSpecificProductId(id));
    if (!product)
        return std::nullopt;
    return product->metadata;
}

float CPurchasingBq::GetProductPrice(std::string_view id) const {
    const auto metadata = GetProductMetadata(id);
    // Two digits after the point: a localized price of 4.987 gives 4.99.
    return metadata ? OrvelEngine::CMath::Round(static_cast<float>(metadata->localizedPrice), 2) : 0.0f;
}

CAppsFlyerUserData CPurchasingBq::GetAttributionUserData() const {
    return purchaseDataProvider ? purchaseDataProvider->GetAppsFlyerUserData() : CAppsFlyerUserData{};
}

void CPurchasingBq::OnPurchaseValidated(const CValidatePurchaseResponse& response) {
    // The overlay goes first, then the buyer's callback, then the listeners, who can rely on the
    // buyer having handled the response already.
    if (screens)
        screens->HideOverlay();
    if (pendingPurchaseCallbacks) {
        // The member is emptied before the call, so a purchase started from inside the callback
        // does not have its own callbacks wiped afterwards. The local copy keeps the running
        // callback alive.
        const CPendingPurchaseCallbacks buyer = *std::exchange(pendingPurchaseCallbacks, std::nullopt);
        buyer.validatePurchaseResponseCallback(response);
    } else {
        UnresolvedPurchaseProcessed.Invoke();
    }
    PurchaseValidated.Invoke(response);
}

void CPurchasingBq::OnPurchaseFailed() {
    Fail(EPurchaseFailureReason::Unknown);
}

void CPurchasingBq::OnPurchaseDeferred() {
    // Only the overlay goes. The callbacks stay, so that the later validation or failure still
    // reaches this buyer if it comes in the same run.
    if (screens)
        screens->HideOverlay();
}

// The store's product and reason are not passed on; the buyer gets `Unknown`.
void CPurchasingBq::OnStorePurchaseFailed(CStoreProduct, EPurchaseFailureReason) {
    Fail(EPurchaseFailureReason::Unknown);
}

// Works without a buyer too: a failure reported for a payment from an earlier run then only hides
// the overlay and shows the tooltip.
void CPurchasingBq::Fail(EPurchaseFailureReason reason) {
    if (screens) {
        screens->HideOverlay();
        screens->ShowTooltip("Purchase.Failed");
    }
    if (pendingPurchaseCallbacks) {
        const CPendingPurchaseCallbacks buyer = *std::exchange(pendingPurchaseCallbacks, std::nullopt);
        buyer.onFailCallback(reason);
    }
}

CAnalytics::SProductPrice GetPriceForAnalytics(const CPurchasingBq& purchasing, EProductId id,
                                               const CInAppPricer& inAppPricer,
                                               const std::optional<std::string>& overrideId) {
    // `overrideId` is already a store id and is used as it is; only the product's own tier goes
    // through the pricer.
    std::optional<std::string> storeId = overrideId;
    if (!storeId)
        if (const auto* product = CConfigStatic::StoreSortiment().GetProduct<CProductStore>(id))
            storeId = inAppPricer.GetPrice(product->priceId);
    CAnalytics::SProductPrice price{.ProductId = id};
    // Without a store id, price and currency keep their defaults. With an id the store does not
    // know, the price is 0 and the currency code keeps its default.
    if (storeId) {
        price.Price = purchasing.GetProductPrice(*storeId);
        if (const auto metadata = purchasing.GetProductMetadata(*storeId))
            price.CurrencyCode = metadata->isoCurrencyCode;
    }
    return price;
}

}  // namespace Brinmoor
