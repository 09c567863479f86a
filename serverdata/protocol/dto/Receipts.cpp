/*
 * Turns the purchasing service's text into a typed record, one layer of JSON at a time. `Parse`
 * with a product id runs `LoadData`, which catches what `LoadDataFromReceipt` throws; the latter
 * reads the outer object and hands its payload text to the store's own type. A failed read thus
 * shows as a log entry and empty fields, not as an exception.
 */
#include "serverdata/protocol/dto/Receipts.h"

#include "engine/base/CDebug.h"
#include "platform/base/Json.h"
#include "platform/base/Strings.h"
#include "serverdata/protocol/dto/Secrets.h"

namespace ServerData {
namespace {

/// A member as text, whether it was written as text or as a number.
std::string TextOf(const Value& object, std::string_view key) {
    const Value* member = object.Find(key);
    // `Fail` must not return: the next step dereferences `member`.
    if (!member)
        object.Fail(fmt::format("The receipt has no '{}'", key));
    if (member->IsText())
        return member->AsText();
    // A state written as 0 and one written as "0" both give "0"; fractions, booleans and objects
    // fail below.
    if (member->GetKind() == Value::Kind::Integer)
        return fmt::format("{}", member->AsInteger());
    member->Fail(fmt::format("The receipt's '{}' is no text", key));
}

}  // namespace

void CGoogleReceiptJson::LoadData(std::string_view payload) {
    const Value outer = ParseJson(payload);
    signature = TextOf(outer, "signature");
    json = TextOf(outer, "json");
    // The purchase is JSON inside a JSON string, hence the second parse. `json` keeps the inner
    // text exactly as it came, since the store's signature is made over that text.
    const Value purchase = ParseJson(json);
    orderId = TextOf(purchase, "orderId");
    purchaseTime = TextOf(purchase, "purchaseTime");
    purchaseState = TextOf(purchase, "purchaseState");
    purchaseToken = TextOf(purchase, "purchaseToken");
}

bool CGoogleReceiptJson::IsValid() const {
    // Tests presence only: a purchase in state "1" passes too, and `PurchaseState` tells it apart.
    return !orderId.empty() && !signature.empty() && !purchaseTime.empty() && !purchaseToken.empty() &&
           !purchaseState.empty() && !json.empty();
}

EGooglePurchaseStatus CGoogleReceiptJson::PurchaseState() const {
    const std::optional<int32_t> state = ParseNumber<int32_t>(purchaseState);
    // "4" gives `Pending`, while an empty state gives `Cancelled`. A number outside the enum, such
    // as 3, is cast as it is and matches no named value.
    return state ? EGooglePurchaseStatus(*state) : EGooglePurchaseStatus::Cancelled;
}

std::string CGoogleReceiptJson::ToString() const {
    return fmt::format("orderId: {}, signature: {}, purchaseTime: {}, purchaseToken: {}, json: {}, purchaseState: {}",
                       orderId, Presence(signature), purchaseTime, Presence(purchaseToken), Presence(json),
                       purchaseState);
}

std::string CIosReceiptJson::ToString() const {
    return fmt::format("purchaseToken: {}", Presence(purchaseToken));
}

template <IPayloadData Payload>
CVaunaPurchase<Payload> CVaunaPurchase<Payload>::Parse(std::string_view receipt, std::string productId) {
    CVaunaPurchase purchase;
    purchase.LoadData(receipt, std::move(productId));
    return purchase;
}

template <IPayloadData Payload>
CVaunaPurchase<Payload> CVaunaPurchase<Payload>::Parse(std::string_view json) {
    if constexpr (std::same_as<Payload, CNullReceipt>) {
        try {
            return FromJson<CVaunaPurchase>(json);
        } catch (const std::exception&) {
            // The record without a store reads back as an empty one, so its callers need no
            // handler.
            return {};
        }
    } else {
        return FromJson<CVaunaPurchase>(json);
    }
}

template <IPayloadData Payload>
void CVaunaPurchase<Payload>::LoadData(std::string_view receipt, std::string product) {
    // Set before the read, so that the log can name the product and a failed record still carries
    // it.
    productId = std::move(product);
    try {
        LoadDataFromReceipt(receipt);
    } catch (const std::exception& error) {
        // The parser's messages never quote what they read, so no part of the receipt reaches the log.
        CDebug::LogError(fmt::format("The receipt of {} cannot be read: {}", productId, error.what()));
    }
}

template <IPayloadData Payload>
void CVaunaPurchase<Payload>::LoadDataFromReceipt(std::string_view receipt) {
    const Value record = ParseJson(receipt);
    transactionID = TextOf(record, "TransactionID");
    store = TextOf(record, "Store");
    // Created before its text is read, so a payload that fails halfway keeps the fields already
    // filled.
    payload = std::make_shared<Payload>();
    payload->LoadData(TextOf(record, "Payload"));
}

template <IPayloadData Payload>
bool CVaunaPurchase<Payload>::IsValid() const {
    // The null test comes first because `payload` stays null when the read stops at an earlier
    // member. `store` is not tested.
    return payload && payload->IsValid() && !transactionID.empty() && !productId.empty();
}

template <IPayloadData Payload>
std::string CVaunaPurchase<Payload>::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "payload", payload ? payload->ToString() : "", "store",
                       store, "transactionID", transactionID, "productId", productId);
}

// The templates' bodies are visible only here, and the header declares these instances `extern`. A
// new payload type needs a line in both places, or its users fail to link.
template struct CVaunaPurchase<CGoogleReceiptJson>;
template struct CVaunaPurchase<CIosReceiptJson>;
template struct CVaunaPurchase<CNullReceipt>;

}  // namespace ServerData
