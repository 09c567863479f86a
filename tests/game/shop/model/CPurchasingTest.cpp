/*
 * Takes purchases for real money through their whole path: a record is saved, the store is asked
 * and paid, the server validates the receipt, and the store is told to finish the payment. Some
 * tests use the desktop's store with its sheet, and most use a store that the test drives by hand,
 * with the local server or a scripted one answering. Callbacks and events land in one ordered
 * list, so a test checks the sequence as well as the outcome. Construct has to come before
 * Initialize, payments are validated only after SetPurchaseResolvingLocked(false), and the
 * server's answers arrive while the game is pumped.
 */
#include "game/services/model/CAnalytics.h"
#include "game/services/model/CAppsFlyerBase.h"
#include "game/shop/model/CIapRefundManager.h"
#include "game/shop/model/CPurchasingBq.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Json.h"
#include "platform/net/StoreReceipts.h"
#include "platform/services/Purchasing.h"
#include "platform/services/Services.h"
#include "server/shop/CReceiptBook.h"
#include "tests/game/services/model/RecordingAnalytics.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalCore.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CPlayerDataFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;
using testing::HasSubstr;
using Processing = Platform::PurchasingService::Processing;

// Keeps only the latest state of the overlay but the whole history of tooltips. The failed tooltip
// has no key, so it is noted as "failed" in the same list, and a test can compare the exact
// sequence.
struct CRecordingScreens final : IPurchasingScreens {
    void ShowOverlay() override { overlay = true; }
    void HideOverlay() override { overlay = false; }
    void ShowTooltip(std::string_view key) override { tooltips.emplace_back(key); }
    void ShowFailedTooltip() override { tooltips.emplace_back("failed"); }

    bool overlay = false;
    std::vector<std::string> tooltips;
};

/// What the buyer and the listeners of one purchasing service heard.
struct SBuyer : Platform::Tracked {
    // Both events write to the same list as the callbacks made by Purchase, which is what lets a
    // test see that "bought" comes before "validated". One buyer may listen to several services in
    // turn, and its list then runs on across them.
    void Listen(CPurchasingBq& purchasing) {
        purchasing.PurchaseValidated.AddListener(this, [this] { heard.emplace_back("validated"); });
        purchasing.UnresolvedPurchaseProcessed.AddListener(this, [this] { heard.emplace_back("unresolved"); });
    }
    // The request holds the pricer's address, so the pricer has to outlive the purchase. With the
    // default product the store is asked for "brinmoor_usd1".
    SProductPurchase Purchase(const CInAppPricer& pricer, EProductId product = EProductId::MicroGoldPack) {
        return {.productId = product,
                .inAppPricer = &pricer,
                .validatePurchaseResponseCallback = {this, [this] { heard.emplace_back("bought"); }},
                .onFailCallback = {this, [this](EPurchaseFailureReason) { heard.emplace_back("failed"); }}};
    }

    std::vector<std::string> heard;
};

// Gives 0 when the player has no entry for the currency. The list itself must be present, because
// it is dereferenced unchecked.
int HardCurrency(const CTransportUserInfoDto& snapshot) {
    for (const SCurrency& currency : *snapshot.Currencies)
        if (currency.Id == ECurrency::HardCurrency)
            return currency.Value;
    return 0;
}

/// One run of the game against the real local server: its purchasing service over the desktop's store.
struct SRun {
    // The order matters: the buyer listens and the prices are in place before Initialize, since
    // the store may report an old payment as soon as it starts. The ids are all those of the
    // server's snapshot, so the service can look up whatever the pricer can price.
    SRun(Testing::CLocalGame& game, SBuyer& buyer) {
        purchasing.Construct({.hits = game.Hits(), .screens = screens, .dialogs = &dialogs});
        buyer.Listen(purchasing);
        for (const CInAppProductDto& product : game.Snapshot()->InAppProducts->Products)
            ids.push_back(product.StoreId);
        pricer.AddPrices(game.Snapshot()->InAppProducts->Products);
        purchasing.Initialize(ids);
    }

    // The screens and dialogs are handed to the service by the constructor. They are declared
    // before it, so they are destroyed after it.
    CRecordingScreens screens;
    Testing::CRecordingPeers dialogs;
    CPurchasingBq purchasing;
    CInAppPricer pricer;
    std::vector<std::string> ids;
};

TEST(PurchasingAgainstTheServer, ATestPurchaseIsGrantedExactlyOnce) {
    Testing::CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    // Read before anything is bought; the amounts at the end are compared as differences, so the
    // starting balance does not matter.
    const int before = HardCurrency(*game.Snapshot());
    SBuyer buyer;
    SRun run(game, buyer);
    // Without this the payment would stay unvalidated, as the next test shows.
    run.purchasing.SetPurchaseResolvingLocked(false);
    Platform::PurchasingService& store = *Platform::Services::Current().purchasing;

    run.purchasing.BuyProduct(buyer.Purchase(run.pricer));
    EXPECT_TRUE(run.screens.overlay);
    EXPECT_EQ(store.Sheet(), "brinmoor_usd1");
    // The first purchase is still open on the sheet, so this one is turned down at once with the
    // "Purchase.Pending" tooltip and does not replace it.
    run.purchasing.BuyProduct(buyer.Purchase(run.pricer));
    store.ConfirmSheet();
    // Three entries are expected: "failed" from the second request straight away, then "bought"
    // and "validated" once the server has answered the first.
    ASSERT_TRUE(game.PumpUntil([&] { return buyer.heard.size() == 3; }));
    EXPECT_THAT(buyer.heard, ElementsAre("failed", "bought", "validated")) << "the second purchase had to wait";
    EXPECT_THAT(run.screens.tooltips, ElementsAre("Purchase.Pending"));
    EXPECT_FALSE(run.screens.overlay);
    EXPECT_FALSE(run.purchasing.PurchasePending());
    EXPECT_FALSE(store.FindProduct("brinmoor_usd1")->HasReceipt()) << "confirmed with the store";

    // The balance is read from a fresh connection, so it shows what the server has stored and not
    // merely what the client added for itself.
    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_TRUE(after);
    // The pack is worth 80, so a payment granted twice would show as 160 here.
    EXPECT_EQ(HardCurrency(*after), before + 80);
    EXPECT_GT(after->PurchasesInfo->PurchasesTotal, 0);
}

TEST(PurchasingAgainstTheServer, APaymentThatTheGameDidNotLiveToValidateIsGrantedAtTheNextStart) {
    Testing::CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    const int before = HardCurrency(*game.Snapshot());
    // Declared outside the block so that it outlives the first run and hears all three runs in one
    // list.
    SBuyer buyer;
    {
        SRun dying(game, buyer);
        // Resolving stays locked, as it does until the first loading screen is done: the game dies paid, unvalidated.
        dying.purchasing.BuyProduct(buyer.Purchase(dying.pricer));
        // The store has taken the money from here on, while the server knows nothing of it yet.
        Platform::Services::Current().purchasing->ConfirmSheet();
        game.Settle();
        EXPECT_TRUE(buyer.heard.empty());
        EXPECT_TRUE(dying.purchasing.PurchasePending());
    }
    Platform::Services::ResetToDesktop();  // the process ends; the store's payments stay in the data folder
    ASSERT_TRUE(game.Reconnect());
    // The server has not seen the receipt, so the balance is unchanged even though the player has
    // paid.
    EXPECT_EQ(HardCurrency(*game.Snapshot()), before);

    // Starts with the saved record and the store's payment from the run before, which together are
    // enough to finish the purchase.
    SRun next(game, buyer);
    EXPECT_TRUE(next.purchasing.PurchasePending()) << "the record survived";
    game.Settle();
    EXPECT_TRUE(buyer.heard.empty()) << "nothing is validated before the game is ready";
    next.purchasing.SetPurchaseResolvingLocked(false);
    // "unresolved" stands where "bought" would be: the callbacks of the original request went with
    // the first run, so the service reports the purchase through its event instead.
    ASSERT_TRUE(game.PumpUntil([&] { return buyer.heard.size() == 2; }));
    EXPECT_THAT(buyer.heard, ElementsAre("unresolved", "validated"));
    EXPECT_FALSE(next.purchasing.PurchasePending());

    Platform::Services::ResetToDesktop();
    ASSERT_TRUE(game.Reconnect());
    // Were the record or the store's payment still there, this run would process the purchase
    // again and the list would grow past 2.
    SRun third(game, buyer);
    third.purchasing.SetPurchaseResolvingLocked(false);
    game.Settle();
    EXPECT_EQ(buyer.heard.size(), 2u) << "nothing is reported again";
    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_TRUE(after);
    EXPECT_EQ(HardCurrency(*after), before + 80);
}

/// A store whose products, receipts and answers a test sets.
class CFakeStore final : public Platform::PurchasingService {
public:
    // Answers within the call, so the service's listener runs before Initialise returns. With
    // failInitialisation set nothing becomes known; with failFetch set the store starts well but
    // knows no product, as when a product's details have not arrived. The ids and the flag are set
    // before the listener is told, because it may query the store right away.
    void Initialise(std::vector<std::string> ids, Listener given) override {
        listener = std::move(given);
        ++initialisations;
        if (failInitialisation) {
            listener.initialisationFailed("PurchasingUnavailable", "no store");
            return;
        }
        for (std::string& id : ids)
            if (!failFetch)
                known.push_back(std::move(id));
        initialised = true;
        listener.initialised();
    }
    bool IsInitialised() const override { return initialised; }
    // Builds a new product for each query and attaches the receipt held at that moment, so a
    // product fetched earlier does not show a later payment. An unknown id gives nothing even if a
    // receipt is waiting for it.
    std::optional<Product> FindProduct(std::string_view id) const override {
        if (std::ranges::count(known, id) == 0)
            return std::nullopt;
        Product product{.id = std::string(id), .availableToPurchase = true};
        if (const auto found = receipts.find(std::string(id)); found != receipts.end())
            product.receipt = found->second;
        return product;
    }
    void FetchProducts(std::vector<std::string> ids, std::function<void()> done,
                       std::function<void(std::string, std::string)> failed) override {
        // Noted before the failure branch, so failed fetches count as well; the tests of retries
        // rely on that.
        fetches.push_back(ids);
        if (failFetch) {
            failed("NoProducts", "offline");
            return;
        }
        // Only ids that are sold and not yet known are added. When there are none, done is still
        // called: the answer is a success that lacks the product, which differs from a failed
        // fetch.
        std::vector<std::string> added;
        for (const std::string& id : ids)
            if (sells.contains(id) && std::ranges::count(known, id) == 0)
                added.push_back(id);
        // The products are known before done runs, and waiting payments are reported only after
        // it, so the service can already find the product when its payment comes.
        known.insert(known.end(), added.begin(), added.end());
        done();
        // As a phone's store does, a payment waiting for its product is reported once the product is known.
        for (const std::string& id : added)
            if (receipts.contains(id))
                listener.processPurchase(*FindProduct(id));
    }
    void RefreshAppReceipt(std::function<void(std::string)> done, std::function<void()> failed) override {
        if (refreshFails) {
            failed();
            return;
        }
        // Insert leaves a receipt that is already held for the same product as it is and adds only
        // the missing ones.
        receipts.insert(receiptsAfterRefresh.begin(), receiptsAfterRefresh.end());
        done("app receipt");
    }
    // Only notes the request. No payment follows until the test calls Pay, so the time between
    // asking and paying is under the test's control.
    void InitiatePurchase(std::string_view id) override { asked.emplace_back(id); }
    // Dropping the receipt is what finishes the payment here: FindProduct shows none from then on.
    // The list keeps repeats, so a double confirmation is visible.
    void ConfirmPendingPurchase(std::string_view id) override {
        confirmed.emplace_back(id);
        receipts.erase(std::string(id));
    }
    // There is no sheet to show or confirm in this store; Pay takes its place.
    std::optional<std::string> Sheet() const override { return std::nullopt; }
    void ConfirmSheet() override {}
    void CancelSheet() override {}

    /// The store reports a payment with a receipt in the first phone store's format.
    Processing Pay(const std::string& id, int state, const std::string& signedId = {}) {
        // Stored before the lookup so that the reported product carries it. The product must
        // already be known, since the result of FindProduct is dereferenced. The tests use state 0
        // for a paid purchase, 1 for a cancelled one and 4 for one still pending.
        receipts[id] = Receipt(id, state, signedId);
        return listener.processPurchase(*FindProduct(id));
    }
    // Nests three layers: the purchase is written as text, that text and its signature form the
    // payload, and the payload is written as text into the receipt. The signature covers the exact
    // text, so the same string has to be signed and stored. Passing signedId makes the signed
    // purchase name another product than the one reported.
    static std::string Receipt(const std::string& id, int state, const std::string& signedId = {}) {
        Value purchase{Value::Map()};
        // The order is the same in every receipt, so paying again repeats the same payment, and
        // the refund test can mark it by this text.
        purchase["orderId"] = "TEST.7";
        purchase["productId"] = signedId.empty() ? id : signedId;
        purchase["purchaseTime"] = 1;
        purchase["purchaseState"] = state;
        purchase["purchaseToken"] = "token";
        const std::string json = Platform::WriteJson(purchase);
        Value payload{Value::Map()};
        payload["json"] = json;
        payload["signature"] = Platform::StoreReceipts::Sign(
            Platform::StoreReceipts::LoadOrCreateSecret(Platform::DataFolder::Current().Path()), json);
        Value receipt{Value::Map()};
        receipt["Store"] = "GooglePlay";
        receipt["TransactionID"] = "TEST.7";
        receipt["Payload"] = Platform::WriteJson(payload);
        return Platform::WriteJson(receipt);
    }

    // Filled by Initialise, so Pay and a fetch that reports payments need the service to be
    // initialised first.
    Listener listener;
    std::vector<std::string> known;
    // Keyed by product id, so a product holds at most one unfinished payment.
    std::map<std::string, std::string> receipts;
    /// What a fetch of products brings in, and what a refresh of the application's receipt shows.
    std::set<std::string> sells;
    std::map<std::string, std::string> receiptsAfterRefresh;
    bool refreshFails = false;
    // One entry for each call, whatever its outcome.
    std::vector<std::vector<std::string>> fetches;
    std::vector<std::string> asked;
    std::vector<std::string> confirmed;
    bool initialised = false;
    // Read both at the start and at each fetch, so a test can start with unknown products and let
    // them in later by clearing it.
    bool failFetch = false;
    bool failInitialisation = false;
    int initialisations = 0;
};

/// A purchasing service over the fake store, against the real local server.
struct PurchasingWithFakeStore : testing::Test {
    // Stops short of Initialize, so that a test can first put records, receipts and failures in
    // place and then see how the service starts with them.
    PurchasingWithFakeStore() {
        purchasing.Construct({.hits = game.Hits(), .screens = screens, .dialogs = &dialogs});
        buyer.Listen(purchasing);
        pricer.AddPrices(game.Snapshot()->InAppProducts->Products);
    }

    Testing::CLocalGame game;
    std::shared_ptr<CFakeStore> store = std::make_shared<CFakeStore>();
    CRecordingScreens screens;
    Testing::CRecordingPeers dialogs;
    // Shares the store with the fixture, which is how a test can change its state while the
    // service is using it.
    CPurchasingBq purchasing{store};
    CInAppPricer pricer;
    SBuyer buyer;
};

TEST_F(PurchasingWithFakeStore, APendingPaymentLetsThePlayerGoOnAndIsGrantedWhenTheStoreFinishesIt) {
    purchasing.Initialize({"brinmoor_usd1"});
    purchasing.SetPurchaseResolvingLocked(false);
    purchasing.BuyProduct(buyer.Purchase(pricer));
    EXPECT_THAT(store->asked, ElementsAre("brinmoor_usd1"));
    // The overlay goes so that the player can play on, but the record stays, because the money may
    // still arrive. Nothing goes to the buyer at this stage.
    EXPECT_EQ(store->Pay("brinmoor_usd1", 4), Processing::Pending);
    EXPECT_FALSE(screens.overlay);
    EXPECT_TRUE(purchasing.PurchasePending());
    game.Settle();
    EXPECT_TRUE(buyer.heard.empty());

    // The answer is Pending even for a paid purchase: the store must keep it until the server has
    // granted it, and the service then confirms it by a separate call.
    EXPECT_EQ(store->Pay("brinmoor_usd1", 0), Processing::Pending);
    ASSERT_TRUE(game.PumpUntil([&] { return buyer.heard.size() == 2; }));
    EXPECT_THAT(buyer.heard, ElementsAre("bought", "validated"));
    EXPECT_THAT(store->confirmed, ElementsAre("brinmoor_usd1"));
    EXPECT_FALSE(purchasing.PurchasePending());
}

/// A payment whose record is lost (Purchase.bin removed or damaged) tells only its price: the server is asked about
/// its receipt alone. Never granted, nothing is granted by it and it stays unconfirmed at the store, which gives the
/// money back; granted before (the store's confirmation was lost with the record), it is confirmed with nothing more.
TEST_F(PurchasingWithFakeStore, APaymentWithoutItsRecordIsConfirmedOnlyWhenTheServerGrantedItBefore) {
    const int before = HardCurrency(*game.Snapshot());
    purchasing.Initialize({"brinmoor_usd1"});
    purchasing.SetPurchaseResolvingLocked(false);
    {
        ::Testing::LogCapture log;
        EXPECT_EQ(store->Pay("brinmoor_usd1", 0), Processing::Pending);
        // Settles instead of waiting for an entry, since the point is that nothing is heard
        // however long the exchange takes.
        game.Settle();
        EXPECT_THAT(store->confirmed, testing::IsEmpty()) << "never granted: the store keeps it";
        EXPECT_THAT(buyer.heard, testing::IsEmpty());
        EXPECT_THAT(dialogs.errors, testing::IsEmpty());
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
        EXPECT_THAT(log.Warnings(), testing::Contains(HasSubstr("the store keeps it")));
        EXPECT_FALSE(purchasing.PurchasePending()) << "the player may buy on";
    }

    // Bought with its record and granted; then reported again, as by a store whose confirmation was lost with it.
    purchasing.BuyProduct(buyer.Purchase(pricer));
    store->Pay("brinmoor_usd1", 0);
    ASSERT_TRUE(game.PumpUntil([&] { return buyer.heard.size() == 2; }));
    // The record is gone once the purchase is granted, so the next report comes without one, as
    // after a lost file.
    ASSERT_FALSE(CSerializedPurchaseStorage::FileExists());
    // The confirmation erased the receipt; Pay puts it back with the same order, as a store would
    // that never got the confirmation.
    store->Pay("brinmoor_usd1", 0);
    ASSERT_TRUE(game.PumpUntil([&] { return buyer.heard.size() == 4; }));
    EXPECT_THAT(buyer.heard, ElementsAre("bought", "validated", "unresolved", "validated"));
    // Three payments were reported and two confirmed: the first, which the server had never
    // granted, is not among them.
    EXPECT_THAT(store->confirmed, ElementsAre("brinmoor_usd1", "brinmoor_usd1"));
    EXPECT_EQ(HardCurrency(*game.Reconnect()), before + 80) << "granted once, by the purchase with its record";
}

/// A cancelled payment ends the purchase. One that its record does not claim (it is of another product) was paid all
/// the same: it stays unfinished at the store, to be reported again, and the record waits for its own.
TEST_F(PurchasingWithFakeStore, APaymentThatItsRecordDoesNotClaimStaysUnfinishedAtTheStore) {
    // Both products have to be known, because the second one is paid for below without having been
    // asked for.
    purchasing.Initialize({"brinmoor_usd1", "brinmoor_usd5"});
    purchasing.SetPurchaseResolvingLocked(false);
    {
        purchasing.BuyProduct(buyer.Purchase(pricer));
        ::Testing::LogCapture log;
        // Complete lets the store finish the payment at once: no money was taken, so there is
        // nothing to validate or to keep.
        EXPECT_EQ(store->Pay("brinmoor_usd1", 1), Processing::Complete) << "a cancelled payment";
        EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("Google receipt invalid")));
        EXPECT_THAT(buyer.heard, ElementsAre("failed"));
        EXPECT_FALSE(purchasing.PurchasePending());
        EXPECT_FALSE(screens.overlay);
    }
    buyer.heard.clear();
    purchasing.BuyProduct(buyer.Purchase(pricer));
    ::Testing::LogCapture log;
    EXPECT_EQ(store->Pay("brinmoor_usd5", 0), Processing::Pending) << "another product";
    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("Product id not match brinmoor_usd1 vs")));
    EXPECT_THAT(buyer.heard, testing::IsEmpty()) << "the buyer waits for the payment of its own product";
    EXPECT_TRUE(purchasing.PurchasePending()) << "and its record stays";
}

TEST_F(PurchasingWithFakeStore, WithoutASavedRecordTheStoreIsNeverAsked) {
    purchasing.Initialize({"brinmoor_usd1"});
    // A directory with something in it stands where the file should go, so the record cannot be
    // written there.
    std::filesystem::create_directories(CSerializedPurchaseStorage::FullFilePath() / "in the way");
    ::Testing::LogCapture log;
    purchasing.BuyProduct(buyer.Purchase(pricer));
    // The record has to be saved before the store is asked; otherwise a payment could arrive that
    // nothing ties to its purchase.
    EXPECT_TRUE(store->asked.empty());
    EXPECT_THAT(buyer.heard, ElementsAre("failed"));
    EXPECT_FALSE(screens.overlay);
    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("Purchasing - ")));
}

TEST_F(PurchasingWithFakeStore, AnExpiredRecordOfAProductThatTheStoreNoLongerSellsIsCleared) {
    CPendingPurchase stale = CSerializedPurchaseStorage::Make(std::string("retired_product"), CPurchaseProductInfoBQ{});
    // One second past the timeout, which makes the record expired by the smallest step.
    stale.creationTimestamp -= CPendingPurchase::timeoutSeconds + 1;
    ASSERT_TRUE(purchasing.Storage().SavePurchase(stale));
    ASSERT_TRUE(purchasing.PurchasePending());
    purchasing.Initialize({"brinmoor_usd1"});
    EXPECT_FALSE(purchasing.PurchasePending());
    purchasing.BuyProduct(buyer.Purchase(pricer));
    // A record left behind would have blocked this purchase with the pending tooltip, so the
    // request reaching the store shows that the way is free again.
    EXPECT_THAT(store->asked, ElementsAre("brinmoor_usd1"));
}

TEST_F(PurchasingWithFakeStore, APaymentWhoseProductTheStoreFetchesOnlyLaterIsStillGranted) {
    const int before = HardCurrency(*game.Snapshot());
    // Saved by hand in place of a run that bought and died, so the payment has no callbacks and is
    // reported as "unresolved".
    ASSERT_TRUE(purchasing.Storage().SavePurchase(CSerializedPurchaseStorage::Make(
        std::string("brinmoor_usd1"), CPurchaseProductInfoBQ{.ProductId = EProductId::MicroGoldPack,
                                                             .InternalProductId = EProductId::MicroGoldPack})));
    // The game died paid and unvalidated; this run's store does not know the product at first.
    store->receipts["brinmoor_usd1"] = CFakeStore::Receipt("brinmoor_usd1", 0);
    store->sells = {"brinmoor_usd1"};
    // The store starts without the product and the first fetch fails, so Initialize can neither
    // find the payment nor rule it out.
    store->failFetch = true;
    ::Testing::LogCapture log;
    purchasing.Initialize({"brinmoor_usd1"});
    purchasing.SetPurchaseResolvingLocked(false);
    EXPECT_TRUE(purchasing.PurchasePending()) << "the record waits for the product";

    store->failFetch = false;
    // The first retry comes a little after two seconds, so ticks up to 3 are enough. The fetch
    // makes the product known, and the store then reports the payment that was waiting for it.
    for (int second = 0; second <= 3 && buyer.heard.empty(); ++second)
        purchasing.Tick(static_cast<float>(second));
    ASSERT_TRUE(game.PumpUntil([&] { return buyer.heard.size() == 2; }));
    EXPECT_THAT(buyer.heard, ElementsAre("unresolved", "validated"));
    EXPECT_THAT(store->confirmed, ElementsAre("brinmoor_usd1"));
    EXPECT_FALSE(purchasing.PurchasePending());
    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_TRUE(after);
    EXPECT_EQ(HardCurrency(*after), before + 80);
}

TEST_F(PurchasingWithFakeStore, ADynamicOfferBoughtForMoneyIsGrantedOnceAndOnlyAtItsOwnPrice) {
    // A copy, because the player's state is edited and the game reconnected later on.
    const CInAppProductDto tier = game.Snapshot()->InAppProducts->Products.front();
    game.EditState([&](CTransportUserInfoDto& state) {
        // A single offer worth 500 that can be bought once, priced at the first tier. Its expiry
        // is the largest value the field can hold, so time does not end it during the test.
        state.DynamicOffers = std::make_shared<CPlayerDataDynamicOffersDto>(CPlayerDataDynamicOffersDto{
            .OffersSets = {{.Offers = {{.OfferGuid = "paid-offer",
                                        .Currencies = {{ECurrency::HardCurrency, 500}},
                                        .Price = {.PriceId = tier.Id},
                                        .ExpirationTime = std::numeric_limits<int32_t>::max(),
                                        .RemainingBuysCount = 1}}}}});
    });
    const int before = HardCurrency(*game.Snapshot());
    const CInAppProductDto cheaper = game.Snapshot()->InAppProducts->Products.back();
    ASSERT_NE(cheaper.StoreId, tier.StoreId);
    purchasing.Initialize({tier.StoreId, cheaper.StoreId});
    purchasing.SetPurchaseResolvingLocked(false);
    // An offer has no product id of its own: it is named by its guid, and the price id decides
    // which store product is paid. Payment follows at once, so the record and the receipt agree on
    // the product.
    const auto buy = [&](const CInAppProductDto& price) {
        SProductPurchase offer = buyer.Purchase(pricer, EProductId::None);
        offer.dynamicProductId = "paid-offer";
        offer.overridePriceId = price.Id;
        purchasing.BuyProduct(std::move(offer));
        store->Pay(price.StoreId, 0);
    };
    // The payment is a proper one for its own tier, so the failure arrives only after pumping,
    // when the offer's real price is weighed against it.
    buy(cheaper);
    ASSERT_TRUE(game.PumpUntil([&] { return buyer.heard.size() == 1; }));
    EXPECT_THAT(buyer.heard, ElementsAre("failed")) << "another tier's payment";
    buyer.heard.clear();
    // Also shows that the refused purchase left no record behind, which would have stopped this
    // one.
    buy(tier);
    ASSERT_TRUE(game.PumpUntil([&] { return buyer.heard.size() == 2; }));
    EXPECT_THAT(buyer.heard, ElementsAre("bought", "validated"));

    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_TRUE(after);
    // Exactly 500: the refused payment added nothing, and the accepted one was granted once.
    EXPECT_EQ(HardCurrency(*after), before + 500);
    EXPECT_TRUE(after->DynamicOffers->OffersSets.empty()) << "bought out, so it does not pop up again";
    EXPECT_GT(after->PurchasesInfo->PurchasesTotal, 0);
}

TEST_F(PurchasingWithFakeStore, ARecordIsDroppedOnlyOnceTheStoreCannotHoldItsPayment) {
    // Each case sets what the store knows when it starts, what a later fetch or refresh brings,
    // and whether the record is to remain at the end.
    const struct {
        std::string name;
        Platform::DevicePlatform platform;
        bool knownAtStart;
        bool sold;
        bool refreshFails;
        bool paymentAfterRefresh;
        bool kept;
    } cases[] = {
        {"unknown, and the store answers a fetch without it", Platform::DevicePlatform::Android, false, false, false,
         false, false},
        {"known without a payment", Platform::DevicePlatform::Android, true, true, false, false, false},
        {"known, and the refreshed receipt shows the payment", Platform::DevicePlatform::Ios, true, true, false, true,
         true},
        {"known, and the refreshed receipt shows none", Platform::DevicePlatform::Ios, true, true, false, false, false},
        {"known, and the receipt cannot be refreshed", Platform::DevicePlatform::Ios, true, true, true, false, false},
    };
    for (const auto& test : cases) {
        // Set before the id is made, since on the second platform the id gets a prefix:
        // "brinmoor_usd1" becomes "ios_brinmoor_usd1".
        Platform::Services::Current().device.platform = test.platform;
        const std::string id = GetStoreSpecificProductId("brinmoor_usd1");
        auto caseStore = std::make_shared<CFakeStore>();
        if (test.sold)
            caseStore->sells = {id};
        caseStore->failFetch = !test.knownAtStart;
        caseStore->refreshFails = test.refreshFails;
        if (test.paymentAfterRefresh)
            caseStore->receiptsAfterRefresh[id] = "a payment";
        CPurchasingBq casePurchasing{caseStore};
        ASSERT_TRUE(casePurchasing.Storage().SavePurchase(
            CSerializedPurchaseStorage::Make(id, CPurchaseProductInfoBQ{.ProductId = EProductId::MicroGoldPack})));
        ::Testing::LogCapture log;
        casePurchasing.Initialize({"brinmoor_usd1"});
        // A known product is decided on at once. An unknown one keeps its record for now, whatever
        // the final outcome: in the first case it is pending here and dropped only after the fetch
        // below answers without the product.
        EXPECT_EQ(casePurchasing.PurchasePending(), test.knownAtStart ? test.kept : true) << test.name;
        caseStore->failFetch = false;
        // Runs past the first retry, which is due a little after two seconds.
        for (int second = 0; second <= 3; ++second)
            casePurchasing.Tick(static_cast<float>(second));
        EXPECT_EQ(casePurchasing.PurchasePending(), test.kept) << test.name;
    }
    // The last case leaves the second platform set, which would change the ids in later tests.
    Platform::Services::ResetToDesktop();
}

TEST_F(PurchasingWithFakeStore, ARecordWhosePaymentTheStoreHoldsStays) {
    ASSERT_TRUE(purchasing.Storage().SavePurchase(CSerializedPurchaseStorage::Make(
        std::string("brinmoor_usd1"), CPurchaseProductInfoBQ{.ProductId = EProductId::MicroGoldPack})));
    store->known = {"brinmoor_usd1"};
    // Any text will do, because resolving stays locked and the receipt is not validated; that one
    // is held is enough to keep the record.
    store->receipts["brinmoor_usd1"] = "a payment";
    purchasing.Initialize({"brinmoor_usd1"});
    EXPECT_TRUE(purchasing.PurchasePending());
    purchasing.BuyProduct(buyer.Purchase(pricer));
    EXPECT_TRUE(store->asked.empty());
    EXPECT_THAT(screens.tooltips, ElementsAre("Purchase.Pending"));
}

TEST_F(PurchasingWithFakeStore, UnknownProductsAreAskedForAgainLessAndLessOften) {
    store->failFetch = true;
    ::Testing::LogCapture log;
    purchasing.Initialize({"brinmoor_usd1"});
    EXPECT_EQ(store->fetches.size(), 1u);
    std::vector<float> asked;
    // Ninety seconds of play in steps of a tenth. A growing count of fetches marks the moment of
    // each retry.
    for (int tenth = 0; tenth <= 900; ++tenth) {
        const size_t fetches = store->fetches.size();
        purchasing.Tick(static_cast<float>(tenth) / 10);
        if (store->fetches.size() > fetches)
            asked.push_back(static_cast<float>(tenth) / 10);
    }
    // The waits double from 2 seconds up to a limit of 30: 2, 4, 8, 16, then 30 instead of 32.
    // Each is noticed one tick late, so the times are 2.1, 2.1 + 4.1 = 6.2, 14.3, 30.4 and 60.5.
    EXPECT_THAT(asked, ElementsAre(testing::FloatNear(2.1f, 0.05f), testing::FloatNear(6.2f, 0.05f),
                                   testing::FloatNear(14.3f, 0.05f), testing::FloatNear(30.4f, 0.05f),
                                   testing::FloatNear(60.5f, 0.05f)));

    // An answer that still lacks the product waits as well, rather than asking every frame.
    store->failFetch = false;
    const size_t fetches = store->fetches.size();
    for (int tenth = 901; tenth <= 1300; ++tenth)
        purchasing.Tick(static_cast<float>(tenth) / 10);
    // Going on with waits of 30.1 seconds, fetches fall at about 90.6 and 120.7; the next would
    // come after the last tick at 130.
    EXPECT_EQ(store->fetches.size(), fetches + 2);
}

TEST_F(PurchasingWithFakeStore, RefundsAreConfirmedOnTheFirstPlatformAndPassedOverOnTheOther) {
    CIapRefundManager refunds;
    refunds.Construct(game.Hits(), purchasing, nullptr);
    CHitGetIapsToRefundResponse listed;
    // The receipt cannot be read, so no purchase can be named from it, yet the exchange with the
    // server still has to end well.
    listed.PurchasesToRefund = {
        CGlobalPurchaseDataDto{.StoreId = ServerData::EStoreId::GooglePlayStore, .Receipt = "not a receipt"}};
    int done = 0;
    std::vector<EErrorState> failures;
    // The callbacks have no owner and capture locals by reference, so the test has to wait for the
    // answer before those locals go.
    refunds.OnRefundResponse(listed, Platform::Unowned([&] { ++done; }),
                             Platform::Unowned([&](EErrorState error) { failures.push_back(error); }));
    // Counts failures too, so that an error ends the wait and shows in the check below.
    ASSERT_TRUE(game.PumpUntil([&] { return done + failures.size() == 1; }));
    EXPECT_EQ(done, 1) << "an empty confirmation";

    Platform::Services::Current().device.platform = Platform::DevicePlatform::Ios;
    refunds.OnRefundResponse(listed, Platform::Unowned([&] { ++done; }),
                             Platform::Unowned([&](EErrorState error) { failures.push_back(error); }));
    EXPECT_EQ(done, 2) << "at once, with nothing sent";
    EXPECT_EQ(game.Hits().HitsInQueue(), 0);
    EXPECT_TRUE(failures.empty());
}

TEST_F(PurchasingWithFakeStore, APurchaseThatTheStoreRefundedIsReportedAndConfirmedOnce) {
    purchasing.Initialize({"brinmoor_usd1"});
    purchasing.SetPurchaseResolvingLocked(false);
    purchasing.BuyProduct(buyer.Purchase(pricer));
    EXPECT_EQ(store->Pay("brinmoor_usd1", 0), Processing::Pending);
    ASSERT_TRUE(game.PumpUntil([&] { return buyer.heard.size() == 2; }));
    // Marks the refund in the server's own storage, under the order that Receipt writes into each
    // payment.
    game.EditStorage(
        [](LocalServer::CDatabase& database) { LocalServer::CReceiptBook(database).MarkRefunded("TEST.7"); });
    // Asks the server's storage directly whether the first player found still has refunds to
    // confirm; without a player it is false.
    const auto waiting = [&] {
        bool any = false;
        game.EditStorage([&](LocalServer::CDatabase& database) {
            LocalServer::CStatement player(database, "SELECT player_id FROM player_states");
            any = player.Step() && LocalServer::CReceiptBook(database).HasRefundsToConfirm(player.Int(0));
        });
        return any;
    };
    ASSERT_TRUE(waiting());

    // The refund was written behind the client's back, so the core is built on a new connection.
    ASSERT_NE(game.Reconnect(), nullptr);
    Testing::CLocalCore core(game);
    const auto attributionService = std::make_shared<Testing::RecordingAttribution>();
    Platform::Services::Current().attribution = attributionService;
    CAppsFlyerBQ attribution;
    attribution.Init(std::make_shared<OrvelEngine::CMainThreadActions>(), {}, {}, {}, "P-1", 60);
    CIapRefundManager refunds;
    refunds.Construct(game.Hits(), purchasing, &attribution);
    // Hands the refund manager to the part that follows up the server's answers, which is what
    // starts the refund request here; the test never asks for it directly.
    core.toRequest.Construct(core.hits, core.peers, &refunds);
    // Any answer with a delta asks for the refunds; the second, after the confirmation, no longer does.
    for (int exchange = 0; exchange < 2; ++exchange) {
        core.currencies.DoHcToScCurrencyExchange(10);
        ASSERT_TRUE(game.Settle());
        EXPECT_FALSE(core.toRequest.RequestIsRunning());
        EXPECT_THAT(core.toRequest.HitsToRequest(), testing::IsEmpty());
    }
    EXPECT_FALSE(waiting());
    EXPECT_THAT(game.Refusals(), testing::IsEmpty()) << "a second confirmation would be refused";
    // One event for two exchanges: the cancelled purchase is reported to attribution once.
    EXPECT_THAT(attributionService->events, ElementsAre(testing::StartsWith("cancel_purchase ")));
}

TEST_F(PurchasingWithFakeStore, AStoreThatFailsToStartIsAskedAgainEveryFiveSeconds) {
    store->failInitialisation = true;
    ::Testing::LogCapture log;
    purchasing.Initialize({"brinmoor_usd1"});
    // With no store running the purchase fails at once, and the player sees the general failed
    // tooltip.
    purchasing.BuyProduct(buyer.Purchase(pricer));
    EXPECT_THAT(buyer.heard, ElementsAre("failed"));
    EXPECT_THAT(screens.tooltips, ElementsAre("failed"));
    for (int second = 0; second <= 11; ++second)
        purchasing.Tick(static_cast<float>(second));
    // One start by Initialize and two retries within eleven seconds.
    EXPECT_EQ(store->initialisations, 3);
    EXPECT_THAT(log.Errors(),
                testing::Each(HasSubstr("Purchasing - OnInitializeFailed PurchasingUnavailable | no store")));

    store->failInitialisation = false;
    for (int second = 12; second <= 20; ++second)
        purchasing.Tick(static_cast<float>(second));
    // The fourth start succeeds, and none follows it up to second 20, so success ends the retries.
    EXPECT_EQ(store->initialisations, 4);
    EXPECT_TRUE(purchasing.IsInitialized());
}

// Here the test's own function answers each hit instead of the local server, which allows answers
// a real server would not give.
class PurchasingWithScriptedServer : public Testing::PlayerDataTest {};

TEST_F(PurchasingWithScriptedServer, APurchaseWhoseAnswerNamesNoProductIsStillLogged) {
    CAnalytics::ResetForTests();
    auto analytics = std::make_shared<Testing::RecordingAnalytics>();
    // The recorder has to be in place before InitializeProviders, which sets up the analytics that
    // the purchase is logged to.
    Platform::Services::Current().appAnalytics = analytics;
    CAnalytics::InitializeProviders();
    answer = [](const CAnyHit&) -> std::shared_ptr<CAnyHit> {
        // Only an empty delta is filled in, so the product id in the logged event has to come from
        // the client's side.
        CValidatePurchaseResponse response;
        response.ModifiedData = Testing::EmptyDelta();
        return MakeHit(std::move(response));
    };
    auto store = std::make_shared<CFakeStore>();
    CRecordingScreens screens;
    SBuyer buyer;
    CPurchasingBq purchasing{store};
    purchasing.Construct({.hits = hits, .screens = screens, .dialogs = &peers});
    buyer.Listen(purchasing);
    ASSERT_TRUE(purchasing.Storage().SavePurchase(CSerializedPurchaseStorage::Make(
        std::string("brinmoor_usd1"), CPurchaseProductInfoBQ{.ProductId = EProductId::MicroGoldPack})));
    store->receipts["brinmoor_usd1"] = CFakeStore::Receipt("brinmoor_usd1", 0);
    purchasing.Initialize({"brinmoor_usd1"});
    purchasing.SetPurchaseResolvingLocked(false);
    store->Pay("brinmoor_usd1", 0);
    ASSERT_TRUE(PumpUntil([&] { return buyer.heard.size() == 2; }));
    EXPECT_THAT(analytics->events, testing::Contains(HasSubstr("InAppPurchase {")));
    EXPECT_THAT(analytics->events, testing::Contains(HasSubstr("\"brinmoor_usd1\"")));
    // The analytics are shared by the whole process, so they are reset here as well as at the
    // start to keep this recorder out of other tests.
    CAnalytics::ResetForTests();
    Platform::Services::ResetToDesktop();
}

TEST(StoreProductIds, TheSecondPlatformsStoreGetsItsPrefixOnce) {
    EXPECT_EQ(GetStoreSpecificProductId("gold"), "gold");
    Platform::Services::Current().device.platform = Platform::DevicePlatform::Ios;
    EXPECT_EQ(GetStoreSpecificProductId("gold"), "ios_gold");
    // An id that already has the prefix is left alone, so an id may pass through the function more
    // than once.
    EXPECT_EQ(GetStoreSpecificProductId("ios_gold"), "ios_gold");
    Platform::Services::ResetToDesktop();
}

}  // namespace
}  // namespace Brinmoor
