/*
 * Checks the desktop store from the purchase sheet to the receipt and the payments file.
 * InitiatePurchase opens the sheet, ConfirmSheet pays and reports the product to the game, and the
 * game's answer decides what follows: Pending keeps the payment on disk until
 * ConfirmPendingPurchase, Complete drops it. Kept payments are reported again while the next store
 * initialises. StoreFixture records what the callbacks are told, and a test restarts the store by
 * calling Start again over the same folder.
 */
#include "platform/services/Purchasing.h"

#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/RecordFiles.h"
#include "platform/net/StoreReceipts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Platform {
namespace {

using Processing = PurchasingService::Processing;
using Reason = PurchasingService::FailureReason;

/// A store over a data folder of its own, with a game that answers every payment as `answer` says.
struct StoreFixture : ::testing::Test {
    // The callbacks hold the fixture, and answer is read at each payment, so a test can set it
    // before Start. Payments kept by an earlier store are reported before this returns, so a
    // caller that wants only those may drop the result.
    std::shared_ptr<PurchasingService> Start() {
        auto store = MakeDesktopPurchasing();
        store->Initialise({"gold_small", "gold_big"},
                          {.initialised = [this] { ++initialisations; },
                           .processPurchase =
                               [this](const PurchasingService::Product& product) {
                                   reported.push_back(product);
                                   return answer;
                               },
                           .purchaseFailed = [this](const PurchasingService::Product& product,
                                                    Reason reason) { failures.emplace_back(product.id, reason); }});
        return store;
    }

    Testing::TemporaryFolder folder;
    // Built from the path of folder, so it has to be declared after it. The store is given no
    // path; it writes here because this data folder is the current one.
    DataFolder dataFolder{folder.Path()};
    Processing answer = Processing::Pending;
    int initialisations = 0;
    std::vector<PurchasingService::Product> reported;
    std::vector<std::pair<std::string, Reason>> failures;
};

TEST_F(StoreFixture, AConfirmedSheetReportsAReceiptSignedWithTheInstallationsKey) {
    auto store = Start();
    EXPECT_EQ(initialisations, 1);
    store->InitiatePurchase("gold_small");
    EXPECT_EQ(store->Sheet(), "gold_small");
    EXPECT_TRUE(reported.empty());
    store->ConfirmSheet();
    EXPECT_FALSE(store->Sheet());
    ASSERT_EQ(reported.size(), 1u);
    const PurchasingService::Product& product = reported[0];
    EXPECT_EQ(product.id, "gold_small");

    const Value receipt = ParseJson(product.receipt);
    EXPECT_EQ(receipt.Find("TransactionID")->AsText(), product.transactionId);
    // The receipt is JSON within JSON: Payload is a text that parses to a signature and the
    // purchase, and the purchase is again a text.
    const Value payload = ParseJson(receipt.Find("Payload")->AsText());
    const std::string purchase = payload.Find("json")->AsText();
    EXPECT_EQ(ParseJson(purchase).Find("productId")->AsText(), "gold_small");
    EXPECT_EQ(ParseJson(purchase).Find("purchaseState")->AsInteger(), 0);
    const std::string secret = StoreReceipts::LoadOrCreateSecret(folder.Path());
    EXPECT_TRUE(StoreReceipts::Verify(secret, purchase, payload.Find("signature")->AsText()));
    // The signature covers the exact text of the purchase. One more space makes it fail though the
    // JSON means the same, so the text must be checked as it came and not written anew.
    EXPECT_FALSE(StoreReceipts::Verify(secret, purchase + " ", payload.Find("signature")->AsText()));
    // Only the owner may read and write the key. The mask keeps the nine permission bits and drops
    // special ones such as set-uid.
    EXPECT_EQ(std::filesystem::status(folder / StoreReceipts::secretFileName).permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms(0600));
}

TEST_F(StoreFixture, AnUnconfirmedPaymentIsReportedAgainAtTheNextStartUntilConfirmed) {
    {
        auto store = Start();
        store->InitiatePurchase("gold_big");
        store->ConfirmSheet();
        EXPECT_TRUE(store->FindProduct("gold_big")->HasReceipt());
    }
    // The first store is gone at this point, so what the next one reports has to come from the
    // disk.
    reported.clear();
    auto again = Start();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].id, "gold_big");
    EXPECT_TRUE(reported[0].HasReceipt());

    again->ConfirmPendingPurchase("gold_big");
    EXPECT_FALSE(again->FindProduct("gold_big")->HasReceipt());
    reported.clear();
    Start();
    EXPECT_TRUE(reported.empty());
}

TEST_F(StoreFixture, APaymentAnsweredCompleteIsForgottenAtOnce) {
    answer = Processing::Complete;
    auto store = Start();
    store->InitiatePurchase("gold_small");
    store->ConfirmSheet();
    EXPECT_FALSE(store->FindProduct("gold_small")->HasReceipt());
    reported.clear();
    Start();
    EXPECT_TRUE(reported.empty());
}

TEST_F(StoreFixture, ADamagedPaymentsFileIsSetAsideAndTheNextPaymentIsKept) {
    const std::filesystem::path file = folder / "store-payments.json";
    const std::filesystem::path aside = folder / "store-payments.json.damaged";
    {
        auto store = Start();
        store->InitiatePurchase("gold_big");
        store->ConfirmSheet();
    }
    const std::string good = *Files::Read(file);
    // Made from a file the store wrote itself. The fourth is valid JSON of the wrong shape, and
    // the last is one byte over the limit for records; both count as damage.
    const std::vector<std::pair<std::string, std::string>> damages = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"a flipped byte", std::string(good).replace(0, 1, "]")},
        {"of the wrong type", R"({"productId": "gold_big"})"},
        {"huge", std::string(Files::recordLimit + 1, ' ')},
    };
    for (const auto& [damage, bytes] : damages) {
        Files::Write(file, bytes);
        reported.clear();
        const Testing::LogCapture log;
        auto store = Start();
        EXPECT_TRUE(reported.empty()) << damage;
        EXPECT_FALSE(store->FindProduct("gold_big")->HasReceipt()) << damage;
        EXPECT_THAT(log.Warnings(), ::testing::ElementsAre(::testing::HasSubstr(file.string() + " is damaged, so it "
                                                                                                "was set aside")))
            << damage;
        // From the second round on, a file set aside earlier already has this name, and the new
        // one has to take its place.
        EXPECT_EQ(Files::Read(aside), bytes) << damage << ": what it held is kept";
        EXPECT_FALSE(std::filesystem::exists(file)) << damage;

        store->InitiatePurchase("gold_small");
        store->ConfirmSheet();
        reported.clear();
        Start();
        ASSERT_EQ(reported.size(), 1u) << damage << ": the next payment is reported again";
        EXPECT_EQ(reported[0].id, "gold_small") << damage;
    }
}

TEST_F(StoreFixture, CancelsUnknownProductsAndASecondSheetFail) {
    auto store = Start();
    store->InitiatePurchase("nothing");
    store->InitiatePurchase("gold_small");
    // The sheet for gold_small stays open when gold_big is refused, so the cancel below still
    // fails gold_small.
    store->InitiatePurchase("gold_big");
    store->CancelSheet();
    EXPECT_THAT(failures, ::testing::ElementsAre(::testing::Pair("nothing", Reason::ProductUnavailable),
                                                 ::testing::Pair("gold_big", Reason::ExistingPurchasePending),
                                                 ::testing::Pair("gold_small", Reason::UserCancelled)));
    EXPECT_TRUE(reported.empty());
    EXPECT_FALSE(store->Sheet());
}

TEST_F(StoreFixture, SellsAtThePricesOfTheListItWasGiven) {
    SetDesktopPriceList([](std::string_view id) {
        return id == "gold_big" ? DesktopListing{"Big gold", 4.99} : DesktopListing{"Small gold", -1};
    });
    auto store = Start();
    const PurchasingService::Metadata big = store->FindProduct("gold_big")->metadata;
    EXPECT_EQ(big.localizedTitle, "Big gold");
    EXPECT_DOUBLE_EQ(big.localizedPrice, 4.99);
    EXPECT_EQ(big.isoCurrencyCode, "USD");
    EXPECT_EQ(big.localizedPriceString, "$4.99");
    EXPECT_DOUBLE_EQ(store->FindProduct("gold_small")->metadata.localizedPrice, 0) << "a price below 0 is none";
    // Clears the list, which would otherwise outlive this test. The same store then shows a price
    // of 0, so the list is asked at each lookup and not kept from the start.
    SetDesktopPriceList({});
    EXPECT_DOUBLE_EQ(store->FindProduct("gold_big")->metadata.localizedPrice, 0);
    EXPECT_EQ(store->FindProduct("gold_big")->metadata.localizedTitle, "");
}

TEST(StoreReceipts, ADamagedKeyFileIsRefusedAndLeftAlone) {
    Testing::TemporaryFolder folder;
    Files::Write(folder / StoreReceipts::secretFileName, R"({"receiptKey": "c2hvcnQ="})");
    // With a new key in its place, receipts signed with the old one would no longer verify, so the
    // call has to throw and leave the file unchanged.
    EXPECT_THROW(StoreReceipts::LoadOrCreateSecret(folder.Path()), std::runtime_error);
    EXPECT_EQ(Files::Read(folder / StoreReceipts::secretFileName), R"({"receiptKey": "c2hvcnQ="})");
}

}  // namespace
}  // namespace Platform
