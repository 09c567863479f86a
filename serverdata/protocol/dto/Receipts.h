/// The receipt records that a purchase sends for validation, made from the text that the platform's purchasing
/// service gives for a purchase: a JSON object with "Store", "TransactionID" and "Payload", the payload being the
/// store's own. A record travels as compact JSON of its fields (`ToJson`), and reads back with `Parse(json)`.
///
/// Their text forms are for logs: of a token, a signature or the store's purchase text they say only whether there is
/// one.
#pragma once

#include "platform/base/Codec.h"
#include "serverdata/Namespace.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace ServerData {

template <class Payload>
concept IPayloadData = std::default_initializable<Payload> && requires(Payload& payload, std::string_view text) {
    payload.LoadData(text);
    { std::as_const(payload).IsValid() } -> std::same_as<bool>;
    { std::as_const(payload).ToString() } -> std::convertible_to<std::string>;
};

ENUM(EGooglePurchaseStatus, Purchased = 0, Cancelled = 1, Refunded = 2, Pending = 4);

/// The payload of the first platform's store: a signature, and the purchase as JSON text.
struct CGoogleReceiptJson {
    void LoadData(std::string_view payload);
    bool IsValid() const;
    /// `Cancelled` for a state that is no number.
    EGooglePurchaseStatus PurchaseState() const;
    std::string ToString() const;

    std::string orderId;
    std::string signature;
    std::string purchaseTime;
    std::string purchaseToken;
    std::string purchaseState;
    std::string json;
    FIELDS(orderId, signature, purchaseTime, purchaseToken, purchaseState, json)
};

/// The payload of the other platform's store, which is one opaque text.
struct CIosReceiptJson {
    void LoadData(std::string_view payload) { purchaseToken = payload; }
    bool IsValid() const { return !purchaseToken.empty(); }
    std::string ToString() const;

    std::string purchaseToken;
    FIELDS(purchaseToken)
};

/// Stands for the store where there is none; it is never written.
struct CNullReceipt {
    void LoadData(std::string_view) {}
    bool IsValid() const { return true; }
    std::string ToString() const { return {}; }
};

/// One purchase of a store.
template <IPayloadData Payload>
struct CVaunaPurchase {
    /// Never throws: what cannot be read is logged and left empty.
    static CVaunaPurchase Parse(std::string_view receipt, std::string productId);
    /// Reads a record back from its own JSON. Throws `DataError`, except for the record without a store, which gives
    /// an empty one.
    static CVaunaPurchase Parse(std::string_view json);

    const std::string& ProductId() const { return productId; }
    /// Keeps what was read before a failure, which it logs.
    void LoadData(std::string_view receipt, std::string product);
    /// Throws `DataError`.
    void LoadDataFromReceipt(std::string_view receipt);
    bool IsValid() const;
    std::string ToString() const;

    std::shared_ptr<Payload> payload;
    std::string store;
    std::string transactionID;
    std::string productId;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        if constexpr (Record<Payload>)
            visitor("payload, store, transactionID, productId", payload, store, transactionID, productId);
        else
            visitor("store, transactionID, productId", store, transactionID, productId);
    }
};

template <class Receipt>
concept IPurchasingReceipt = requires(const Receipt& receipt) {
    { receipt.ProductId() } -> std::convertible_to<std::string>;
    { receipt.IsValid() } -> std::same_as<bool>;
};

using CGooglePurchaseData = CVaunaPurchase<CGoogleReceiptJson>;
using CIosPurchaseData = CVaunaPurchase<CIosReceiptJson>;
using CBasePurchaseData = CVaunaPurchase<CNullReceipt>;

extern template struct CVaunaPurchase<CGoogleReceiptJson>;
extern template struct CVaunaPurchase<CIosReceiptJson>;
extern template struct CVaunaPurchase<CNullReceipt>;

}  // namespace ServerData
