/// The store's in-app purchases. On the desktop nothing costs money: a purchase shows a sheet marked as a test
/// purchase, which the player confirms or cancels, and a confirmed one gets a receipt in the first phone store's
/// format, signed with the installation's key (StoreReceipts.h) so that the local server can check it. A payment stays
/// unconfirmed until the game confirms it, also across a restart: the next `Initialise` reports it again.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class PurchasingService {
public:
    static constexpr std::string_view testLabel = "Test purchase";

    enum class FailureReason {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        UserCancelled,
        Unknown
    };
    /// What the game answers to a reported payment: finished, or to be confirmed later.
    enum class Processing { Complete, Pending };

    struct Metadata {
        std::string localizedTitle;
        double localizedPrice = 0;
        std::string isoCurrencyCode;
        std::string localizedPriceString;
    };

    struct Product {
        bool HasReceipt() const { return !receipt.empty(); }

        std::string id;
        bool availableToPurchase = false;
        /// While a payment of the product is unconfirmed: the store's receipt text and transaction.
        std::string receipt;
        std::string transactionId;
        Metadata metadata;
    };

    /// Called on the main thread, during the service's calls or `Update`.
    struct Listener {
        std::function<void()> initialised;
        std::function<void(std::string reason, std::string message)> initialisationFailed;
        std::function<Processing(const Product&)> processPurchase;
        std::function<void(const Product&, FailureReason)> purchaseFailed;
    };

    virtual ~PurchasingService() = default;
    /// Every id is sold as a consumable. Reports each unconfirmed payment after `initialised`.
    virtual void Initialise(std::vector<std::string> productIds, Listener listener) = 0;
    virtual bool IsInitialised() const = 0;
    virtual std::optional<Product> FindProduct(std::string_view id) const = 0;
    /// Adds products that the store did not know.
    virtual void FetchProducts(std::vector<std::string> ids, std::function<void()> done,
                               std::function<void(std::string reason, std::string message)> failed) = 0;
    /// The store's sheet opens; its outcome comes to the listener.
    virtual void InitiatePurchase(std::string_view productId) = 0;
    /// The game has granted the payment: the store forgets it.
    virtual void ConfirmPendingPurchase(std::string_view productId) = 0;
    /// The second phone platform's store reads its receipt of the application again, after which its products show
    /// the payments that it still holds. `failed` when it cannot be reached.
    virtual void RefreshAppReceipt(std::function<void(std::string receipt)> done, std::function<void()> failed) = 0;

    /// The product that the test-purchase sheet (`TestPurchaseSheet`, in the base scene) asks about, while it is up.
    virtual std::optional<std::string> Sheet() const = 0;
    /// The player pays on the sheet, or closes it.
    virtual void ConfirmSheet() = 0;
    virtual void CancelSheet() = 0;
};

/// The desktop's store, over the current data folder, where it keeps the unconfirmed payments.
std::shared_ptr<PurchasingService> MakeDesktopPurchasing();

/// A product as the desktop's store lists it.
struct DesktopListing {
    std::string title;
    /// Below 0 for a product that the list does not price.
    double priceInUsd = -1;
};

/// What the desktop's store calls each product and asks for it. A phone's store knows its own titles and prices; the
/// desktop takes them from the game's price lists, which the game hands it before it initialises the store. Without a
/// list, or for a product that it does not price, a product shows as free. Kept for every desktop store made after it.
void SetDesktopPriceList(std::function<DesktopListing(std::string_view productId)> listing);

}  // namespace Platform
