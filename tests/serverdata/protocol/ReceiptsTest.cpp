/*
 * Checks that store receipts are parsed, judged valid, written back and printed without their
 * secrets, and that tracking data is filled in for purchases. GoogleReceipt builds the nested text
 * that the Google cases feed to Parse. Secret values in the inputs contain the word "secret", so
 * one substring check on the printed or logged text shows whether any of them leaked.
 */
#include "serverdata/protocol/dto/Receipts.h"

#include "platform/base/Json.h"
#include "serverdata/protocol/dto/Purchases.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace ServerData {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The purchasing service's record of a purchase in the first platform's store.
std::string GoogleReceipt(std::string_view orderId, const Value& state = 0) {
    // The receipt is JSON text nested twice: the purchase is written as a string into "json" of
    // the payload, and the payload as a string into "Payload". A parser has to decode three times
    // to reach orderId. Only the inner orderId varies; the outer TransactionID stays GPA.1.
    const Value purchase = Value::Map{{"orderId", orderId},
                                      {"purchaseTime", 1700000000},
                                      {"purchaseState", state},
                                      {"purchaseToken", "secret-token"}};
    const Value payload = Value::Map{{"json", WriteJson(purchase)}, {"signature", "secret-signature"}};
    return WriteJson(Value::Map{{"Store", "GooglePlay"}, {"TransactionID", "GPA.1"}, {"Payload", WriteJson(payload)}});
}

TEST(CGooglePurchaseData, ReadsTheStoresRecordAndLogsNoSecret) {
    const CGooglePurchaseData purchase = CGooglePurchaseData::Parse(GoogleReceipt("GPA.1"), "pack_small");
    ASSERT_TRUE(purchase.IsValid());
    EXPECT_EQ(purchase.ProductId(), "pack_small");
    EXPECT_EQ(purchase.store, "GooglePlay");
    // The time is sent as a number but kept as text.
    EXPECT_EQ(purchase.payload->purchaseTime, "1700000000");
    EXPECT_EQ(purchase.payload->purchaseToken, "secret-token");
    EXPECT_EQ(purchase.payload->PurchaseState(), EGooglePurchaseStatus::Purchased);
    EXPECT_THAT(purchase.ToString(), testing::AllOf(HasSubstr("orderId: GPA.1"), HasSubstr("purchaseToken: present"),
                                                    HasSubstr("signature: present"), Not(HasSubstr("secret"))));

    const CGlobalPurchaseDataDto global{EStoreId::GooglePlayStore, ToJson(purchase)};
    EXPECT_EQ(global.ToString(), "StoreId: GooglePlayStore, Receipt: present");
}

TEST(CGooglePurchaseData, ReadsBackFromItsOwnText) {
    const CGooglePurchaseData purchase = CGooglePurchaseData::Parse(GoogleReceipt("GPA.1"), "pack_small");
    // The one-argument Parse reads the form that ToJson writes, which already carries the product
    // id, so none is passed.
    const CGooglePurchaseData again = CGooglePurchaseData::Parse(ToJson(purchase));
    EXPECT_TRUE(ToValue(again) == ToValue(purchase));
    EXPECT_TRUE(again.IsValid());
    // Malformed text throws here, whereas the two-argument Parse used for store receipts logs an
    // error and returns an invalid purchase.
    EXPECT_THROW(CGooglePurchaseData::Parse(std::string_view("{")), DataError);
}

TEST(CGooglePurchaseData, IsInvalidWithoutAnOrderOrWhenUnreadable) {
    EXPECT_FALSE(CGooglePurchaseData::Parse(GoogleReceipt(""), "pack_small").IsValid());
    EXPECT_FALSE(CGooglePurchaseData::Parse(GoogleReceipt("GPA.1"), "").IsValid());

    // The capture has to exist before Parse runs, or the error would not be recorded.
    const Testing::LogCapture log;
    const CGooglePurchaseData broken = CGooglePurchaseData::Parse(R"({"Store": "secret-store"})", "pack_small");
    EXPECT_FALSE(broken.IsValid());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], testing::AllOf(HasSubstr("TransactionID"), Not(HasSubstr("secret"))));

    // A state that is not a number counts as Cancelled, so an unreadable state never passes for a
    // completed purchase.
    EXPECT_EQ(CGooglePurchaseData::Parse(GoogleReceipt("GPA.1", "two"), "p").payload->PurchaseState(),
              EGooglePurchaseStatus::Cancelled);
}

TEST(CIosPurchaseData, TakesThePayloadAsItsToken) {
    // Here the payload is plain text, not nested JSON, and is taken over unchanged.
    const std::string receipt = R"({"Store": "AppleAppStore", "TransactionID": "1000", "Payload": "MIIT-secret"})";
    const CIosPurchaseData purchase = CIosPurchaseData::Parse(receipt, "pack_small");
    EXPECT_TRUE(purchase.IsValid());
    EXPECT_EQ(purchase.payload->purchaseToken, "MIIT-secret");
    EXPECT_THAT(purchase.ToString(), testing::AllOf(HasSubstr("purchaseToken: present"), Not(HasSubstr("secret"))));
}

TEST(CBasePurchaseData, WritesNoPayloadAndReadsAnythingWithoutThrowing) {
    const CBasePurchaseData editor{
        .payload = std::make_shared<CNullReceipt>(), .transactionID = "test", .productId = "pack_small"};
    EXPECT_TRUE(editor.IsValid());
    // The payload is left out of the text, and the store, which was not set, is written as an
    // empty string. The purchase is valid even so.
    EXPECT_EQ(ToJson(editor), R"({"store":"","transactionID":"test","productId":"pack_small"})");
    EXPECT_EQ(CBasePurchaseData::Parse(ToJson(editor)).transactionID, "test");
    EXPECT_EQ(CBasePurchaseData::Parse(std::string_view("not json")).transactionID, "");
}

TEST(CAppsFlyerUserData, SaysWhetherTrackingIsOnInWords) {
    const auto android = CAppsFlyerUserData::ForAndroid("af", "customer", "1.2.3", "Android 14", "ad-id", true);
    EXPECT_EQ(android.Platform, EPlatform::Android);
    EXPECT_EQ(android.Att, -1);
    // The flag travels as the word "True" or "False", not as a JSON boolean.
    EXPECT_EQ(ToValue(android).At("Aie"), Value("True"));
    EXPECT_EQ(CAppsFlyerUserData::ForAndroid("", "", "", "", "", false).Aie, "False");

    // The purchase record takes over the user's fields and adds currency, revenue and product; the
    // revenue stays text, which keeps "4.99" exact.
    const auto purchase = CAppsFlyerPurchaseData::From(android, "EUR", "4.99", "pack_small");
    EXPECT_EQ(purchase.AdvertisingId, "ad-id");
    EXPECT_THAT(ToJson(purchase), HasSubstr(R"("Att":-1,"EventCurrency":"EUR","Revenue":"4.99")"));
}

}  // namespace
}  // namespace ServerData
