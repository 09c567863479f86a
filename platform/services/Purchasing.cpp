#include "platform/services/Purchasing.h"

#include "platform/base/Clock.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Guid.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/RecordFiles.h"
#include "platform/net/Cipher.h"
#include "platform/net/StoreReceipts.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr std::string_view paymentsFileName = "store-payments.json";

std::function<DesktopListing(std::string_view)>& PriceList() {
    static std::function<DesktopListing(std::string_view)> listings;
    return listings;
}

PurchasingService::Metadata PriceOf(std::string_view productId) {
    const DesktopListing listing = PriceList() ? PriceList()(productId) : DesktopListing();
    const double price = std::max(listing.priceInUsd, 0.0);
    return {.localizedTitle = listing.title,
            .localizedPrice = price,
            .isoCurrencyCode = "USD",
            .localizedPriceString = fmt::format("${:.2f}", price)};
}

/// A payment that the game has not confirmed yet.
struct Payment {
    std::string productId;
    std::string transactionId;
    std::string receipt;
    FIELDS(productId, transactionId, receipt)
};

std::string Hex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes)
        hex += fmt::format("{:02x}", static_cast<uint8_t>(byte));
    return hex;
}

/// The receipt as the purchasing service of a phone wraps the store's purchase record and its signature.
Payment Pay(const std::string& productId, std::string_view secret) {
    const std::string orderId = fmt::format("TEST.{}", Guid::New());
    Value purchase{Value::Map()};
    purchase["orderId"] = orderId;
    purchase["packageName"] = "brinmoor";
    purchase["productId"] = productId;
    purchase["purchaseTime"] = Clock::UnixMilliseconds();
    purchase["purchaseState"] = 0;
    purchase["purchaseToken"] = Hex(SecureRandomBytes(16));
    const std::string json = WriteJson(purchase);
    Value payload{Value::Map()};
    payload["json"] = json;
    payload["signature"] = StoreReceipts::Sign(secret, json);
    Value receipt{Value::Map()};
    receipt["Store"] = "GooglePlay";
    receipt["TransactionID"] = orderId;
    receipt["Payload"] = WriteJson(payload);
    return {.productId = productId, .transactionId = orderId, .receipt = WriteJson(receipt)};
}

class DesktopPurchasing final : public PurchasingService {
public:
    void Initialise(std::vector<std::string> productIds, Listener handlers) override {
        listener = std::move(handlers);
        for (std::string& id : productIds)
            Add(std::move(id));
        initialised = true;
        if (listener.initialised)
            listener.initialised();
        // As a phone's store does, every payment that the game did not confirm is reported again. A report may
        // confirm its payment at once, so the loop goes over a copy.
        for (const Payment& payment : std::vector(Payments()))
            Report(payment);
    }

    bool IsInitialised() const override { return initialised; }

    std::optional<Product> FindProduct(std::string_view id) const override {
        if (std::ranges::find(products, id) == products.end())
            return std::nullopt;
        Product product{.id = std::string(id), .availableToPurchase = true, .metadata = PriceOf(id)};
        for (const Payment& payment : Payments())
            if (payment.productId == id) {
                product.receipt = payment.receipt;
                product.transactionId = payment.transactionId;
                break;
            }
        return product;
    }

    void FetchProducts(std::vector<std::string> ids, std::function<void()> done,
                       std::function<void(std::string, std::string)>) override {
        for (const std::string& id : ids)
            Add(id);
        if (done)
            done();
        // A payment that waited for its product is reported once the product is on sale again.
        for (const Payment& payment : std::vector(Payments()))
            if (std::ranges::find(ids, payment.productId) != ids.end())
                Report(payment);
    }

    void InitiatePurchase(std::string_view productId) override {
        const std::optional<Product> product = FindProduct(productId);
        if (!initialised || !product || sheet) {
            Fail(product.value_or(Product{.id = std::string(productId)}),
                 !initialised ? FailureReason::PurchasingUnavailable
                 : sheet      ? FailureReason::ExistingPurchasePending
                              : FailureReason::ProductUnavailable);
            return;
        }
        sheet = std::string(productId);
    }

    void ConfirmPendingPurchase(std::string_view productId) override {
        std::vector<Payment> payments = Payments();
        const auto payment = std::ranges::find(payments, productId, &Payment::productId);
        if (payment == payments.end())
            return;
        payments.erase(payment);
        SavePayments(std::move(payments));
    }

    /// The desktop keeps no receipt of the application: its products always show the payments that it holds.
    void RefreshAppReceipt(std::function<void(std::string)> done, std::function<void()>) override {
        if (done)
            done({});
    }

    std::optional<std::string> Sheet() const override { return sheet; }

    void ConfirmSheet() override {
        if (!sheet)
            return;
        const std::string productId = *std::exchange(sheet, std::nullopt);
        const Payment payment = Pay(productId, StoreReceipts::LoadOrCreateSecret(DataFolder::Current().Path()));
        // Kept before the game hears of it, so that a payment survives the game's end at any moment from here on.
        std::vector<Payment> payments = Payments();
        payments.push_back(payment);
        SavePayments(std::move(payments));
        Report(payment);
    }

    void CancelSheet() override {
        if (sheet)
            Fail(*FindProduct(*std::exchange(sheet, std::nullopt)), FailureReason::UserCancelled);
    }

private:
    void Add(std::string id) {
        if (std::ranges::find(products, id) == products.end())
            products.push_back(std::move(id));
    }

    void Report(const Payment& payment) {
        std::optional<Product> product = FindProduct(payment.productId);
        if (!product) {
            // A product of the last run that this one does not sell: the payment waits for a run that does.
            Log::Warning("A payment of {0}, which is not on sale, waits", payment.productId);
            return;
        }
        product->receipt = payment.receipt;
        product->transactionId = payment.transactionId;
        if (listener.processPurchase && listener.processPurchase(*product) == Processing::Complete)
            ConfirmPendingPurchase(payment.productId);
    }

    void Fail(const Product& product, FailureReason reason) {
        if (listener.purchaseFailed)
            listener.purchaseFailed(product, reason);
    }

    static std::filesystem::path PaymentsPath() { return DataFolder::Current().Path() / paymentsFileName; }

    /// Read once for each data folder: the cards of a shop look their products up again and again.
    const std::vector<Payment>& Payments() const {
        if (const std::filesystem::path path = PaymentsPath(); !payments || paymentsPath != path) {
            payments = LoadPayments(path);
            paymentsPath = path;
        }
        return *payments;
    }

    static std::vector<Payment> LoadPayments(const std::filesystem::path& path) {
        try {
            const std::optional<std::string> text = Files::ReadRecord(path);
            return text ? FromJson<std::vector<Payment>>(*text) : std::vector<Payment>();
        } catch (const std::exception& failure) {
            // Set aside rather than written over by the next payment, so that what it still holds can be recovered.
            std::filesystem::path aside = path;
            aside += ".damaged";
            std::error_code error;
            std::filesystem::remove_all(aside, error);
            std::filesystem::rename(path, aside, error);
            Log::Warning("{0} is damaged, so {1}: {2}", path.string(),
                         error ? fmt::format("it is ignored ({0})", error.message())
                               : fmt::format("it was set aside as {0}", aside.filename().string()),
                         failure.what());
        }
        return {};
    }

    /// Written before the list in memory changes, so that a failure leaves both as they were.
    void SavePayments(std::vector<Payment> changed) {
        Files::Write(PaymentsPath(), ToJson(changed, JsonLayout::Indented));
        payments = std::move(changed);
    }

    Listener listener;
    std::vector<std::string> products;
    bool initialised = false;
    std::optional<std::string> sheet;
    mutable std::optional<std::vector<Payment>> payments;
    mutable std::filesystem::path paymentsPath;
};

}  // namespace

std::shared_ptr<PurchasingService> MakeDesktopPurchasing() {
    return std::make_shared<DesktopPurchasing>();
}

void SetDesktopPriceList(std::function<DesktopListing(std::string_view)> listing) {
    PriceList() = std::move(listing);
}

}  // namespace Platform
