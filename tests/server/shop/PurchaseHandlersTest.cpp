/*
 * Plays the client's side of real-money purchases, refunds and followed vehicles against the full
 * set of request handlers, on a database in a temporary folder. A test shapes the player's stored
 * state, signs a receipt with the same secret as the server, sends it, and then compares the
 * answer with the state read back from the database. Receipts are told apart by their order id:
 * the same one again is answered Ok without a second grant, so each new payment in a test needs
 * its own id. Time is a plain field of the fixture, which lets a test pay on one day and validate
 * on another.
 */
#include "platform/base/Json.h"
#include "platform/net/StoreReceipts.h"
#include "server/CAccounts.h"
#include "server/CHitHandlers.h"
#include "server/CServer.h"
#include "server/player/CNewPlayer.h"
#include "server/player/CPlayerStates.h"
#include "server/shop/CReceiptBook.h"
#include "server/shop/DynamicOffersDay.h"
#include "server/shop/SpecialOffersDay.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/protocol/dto/Profile.h"
#include "serverdata/protocol/dto/Receipts.h"
#include "serverdata/protocol/messages/Account.h"
#include "serverdata/protocol/messages/Dispatch.h"
#include "serverdata/protocol/messages/Purchases.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace LocalServer {
namespace {

using testing::ElementsAre;

/// A receipt as the desktop's store makes it, with the parts that a cheat may change.
struct SReceipt {
    // The tests fill this type with designated initializers, which C++ wants in the order of
    // declaration, so moving a member breaks those that name several. Left alone, the defaults
    // describe order TEST.1 for the cheapest store product used here.
    std::string orderId = "TEST.1";
    std::string productId = "brinmoor_usd1";
    int purchaseState = 0;
    // Has to be set to the server's secret for a receipt that is to be accepted; the default is an
    // empty key.
    std::string key;
    /// In Unix milliseconds.
    int64_t purchaseTime = 1;
    /// Then the signed text gives the time as text, not as a number.
    bool timeAsText = false;
    /// Then the wrapper says this instead of what was signed.
    std::string claimedProductId;

    // Builds the receipt from the inside out: the purchase as JSON, that text with its signature
    // as the payload, and the payload in the store's wrapper.
    std::string Text() const {
        Value purchase{Value::Map()};
        purchase["orderId"] = orderId;
        purchase["productId"] = productId;
        if (timeAsText)
            purchase["purchaseTime"] = std::to_string(purchaseTime);
        else
            purchase["purchaseTime"] = purchaseTime;
        purchase["purchaseState"] = purchaseState;
        purchase["purchaseToken"] = "token";
        // This exact text is what gets signed, so it is written once and used for both the payload
        // and the signature.
        const std::string json = Platform::WriteJson(purchase);
        CGooglePurchaseData receipt;
        receipt.payload = std::make_shared<CGoogleReceiptJson>();
        // The purchase travels as a JSON string inside JSON: WriteJson of the text adds the quotes
        // and escapes, while the signature covers the text without them. The doubled braces are
        // how fmt writes a single brace.
        receipt.payload->LoadData(fmt::format(R"({{"json": {}, "signature": "{}"}})", Platform::WriteJson(Value(json)),
                                              Platform::StoreReceipts::Sign(key, json)));
        receipt.store = "GooglePlay";
        receipt.transactionID = orderId;
        // Only the wrapper can be made to differ; the signed text keeps productId, so the
        // signature still fits and the mismatch alone has to be noticed.
        receipt.productId = claimedProductId.empty() ? productId : claimedProductId;
        return Platform::ToJson(receipt);
    }
};

// GoogleTest builds a new fixture for each test, so every test starts with its own folder,
// database and player, and order ids may repeat between tests.
class PurchaseHandlers : public testing::Test {
protected:
    // The members are all built before this body runs, so the player and the database exist when
    // the first state is saved.
    PurchaseHandlers() { CPlayerStates(database).Save(player.id, *CNewPlayer::Make(player, 0, now)); }

    template <class Request>
    typename Request::Response Send(Request request) {
        // Sends as the fixture's player, whatever token the request held; a test that needs
        // another player builds its own context. The clock is read at each call, so a change to it
        // counts from the next request on.
        request.CommunicationToken = token;
        CRequestContext context{database, accounts, options, clock};
        return *handlers.Handle(context, *MakeHit(std::move(request)))->template As<typename Request::Response>();
    }

    // Buys a product of the shop with the receipt. The product asked for and the store product in
    // the receipt are set apart from each other, which lets a test ask for more than was paid.
    CValidatePurchaseResponse Buy(const SReceipt& receipt, EProductId product = EProductId::MicroGoldPack,
                                  EStoreId store = EStoreId::GooglePlayStore) {
        CValidatePurchaseRequest request;
        request.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>();
        request.AppPurchaseData->ProductId = product;
        request.AppPurchaseData->InternalProductId = product;
        request.GlobalPurchaseData =
            std::make_shared<CGlobalPurchaseDataDto>(CGlobalPurchaseDataDto{store, receipt.Text()});
        request.RewardGenerationSeed = -1;
        return Send(request);
    }

    /// Pays for the server's pop-up offer `guid` with the receipt.
    CValidatePurchaseResponse BuyOffer(const SReceipt& receipt, const std::string& guid) {
        CValidatePurchaseRequest request;
        request.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>();
        // A pop-up offer is named by its guid alone; the product ids keep their defaults.
        request.AppPurchaseData->DynamicOfferId = guid;
        request.GlobalPurchaseData =
            std::make_shared<CGlobalPurchaseDataDto>(CGlobalPurchaseDataDto{EStoreId::GooglePlayStore, receipt.Text()});
        request.RewardGenerationSeed = -1;
        return Send(request);
    }
    // The whole state as text, so that comparing two of them also shows a change in a part that
    // the test does not name.
    std::string StoredJson() { return Platform::ToJson(*CPlayerStates(database).Find(player.id)); }
    // Reads the balance from the database, not from an answer, and counts a missing entry as 0.
    int HardCurrency() {
        const std::shared_ptr<CTransportUserInfoDto> state = CPlayerStates(database).Find(player.id);
        for (const SCurrency& currency : *state->Currencies)
            if (currency.Id == ECurrency::HardCurrency)
                return currency.Value;
        return 0;
    }

    static constexpr int64_t now = 1'700'000'000;
    /// The server's time of the next request.
    int64_t clock = now;
    // The members are built in this order and destroyed in reverse. The folder comes first because
    // the options, the database and the key use its path, and the accounts come before the player
    // and the token that they issue.
    Testing::TemporaryFolder folder;
    SServerOptions options{.dataDir = folder.Path()};
    CDatabase database{folder / "server.db"};
    CAccounts accounts{database};
    const SPlayer player = accounts.Create("phone", now);
    const std::string token = accounts.IssueCommunicationToken(player.id, now);
    CHitHandlers handlers = CHitHandlers::WithAllFeatures();
    // Comes from the folder that the options name as the data directory, so receipts signed with
    // it pass for the server's own.
    const std::string key = Platform::StoreReceipts::LoadOrCreateSecret(folder.Path());
};

TEST_F(PurchaseHandlers, AGenuineReceiptGrantsItsProductOnceAndCountsInTheTotals) {
    const int before = HardCurrency();
    // Everything but the key is left at its default: order TEST.1, paid with brinmoor_usd1 for the
    // smallest gold pack, which gives 80.
    const CValidatePurchaseResponse response = Buy({.key = key});
    ASSERT_EQ(response.Error, EErrorState::Ok);
    EXPECT_EQ(HardCurrency(), before + 80);
    ASSERT_TRUE(response.ModifiedData);
    EXPECT_THAT(response.ModifiedData->AnalyticsCurrencyData,
                ElementsAre(testing::Field(&SModifiedCurrency::CurrencyDiff, SCurrency{ECurrency::HardCurrency, 80})));
    ASSERT_TRUE(response.PurchasesInfo && response.ProductData);
    // Only the sign is checked, so the amount counted for a price may change without touching this
    // test.
    EXPECT_GT(response.PurchasesInfo->PurchasesTotal, 0);
    // This is the player's first purchase, so the week's sum and the total must be the same.
    EXPECT_EQ(response.PurchasesInfo->PurchasesInPastWeek, response.PurchasesInfo->PurchasesTotal);
    EXPECT_EQ(response.ProductData->ProductId, "brinmoor_usd1");
    EXPECT_EQ(response.ProductData->SourceProductId, EProductId::MicroGoldPack);
    EXPECT_EQ(CPlayerStates(database).Find(player.id)->PurchasesInfo->PurchasesTotal,
              response.PurchasesInfo->PurchasesTotal);

    // The game was quit before the answer came: the next start sends the receipt again.
    const std::string granted = StoredJson();
    const CValidatePurchaseResponse again = Buy({.key = key});
    ASSERT_EQ(again.Error, EErrorState::Ok) << "the same receipt again";
    EXPECT_EQ(StoredJson(), granted) << "nothing granted twice";
    ASSERT_TRUE(again.ProductData && again.PurchasesInfo && again.ModifiedData);
    EXPECT_EQ(again.ProductData->ProductId, "brinmoor_usd1");
    EXPECT_EQ(again.PurchasesInfo->PurchasesTotal, response.PurchasesInfo->PurchasesTotal);
    // The repeated answer still names the product and the totals, but its delta reports no
    // currency, so the client is not told of another 80.
    EXPECT_TRUE(again.ModifiedData->AnalyticsCurrencyData.empty());

    // Another player's copy of it is refused.
    const SPlayer other = accounts.Create("other phone", now);
    CPlayerStates(database).Save(other.id, *CNewPlayer::Make(other, 0, now));
    const std::string otherToken = accounts.IssueCommunicationToken(other.id, now);
    CValidatePurchaseRequest copy;
    copy.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>();
    copy.AppPurchaseData->ProductId = copy.AppPurchaseData->InternalProductId = EProductId::MicroGoldPack;
    // The same order id and key as the granted receipt, so the signature is genuine and only the
    // owner is wrong.
    copy.GlobalPurchaseData = std::make_shared<CGlobalPurchaseDataDto>(
        CGlobalPurchaseDataDto{EStoreId::GooglePlayStore, SReceipt{.key = key}.Text()});
    copy.CommunicationToken = otherToken;
    CRequestContext context{database, accounts, options, now};
    EXPECT_EQ(handlers.Handle(context, *MakeHit(std::move(copy)))->As<CValidatePurchaseResponse>()->Error,
              EErrorState::InvalidPurchaseValidation);
    EXPECT_EQ(CPlayerStates(database).Find(other.id)->PurchasesInfo->PurchasesTotal, 0);
    EXPECT_EQ(StoredJson(), granted);
}

/// The player's own offer of a product, sold at another price, adds its extra currencies when that price is paid;
/// the product's own price buys only the product.
TEST_F(PurchaseHandlers, AnOffersPricePaysItsExtraCurrenciesToo) {
    {
        // Puts the offer into the stored state directly, so the test does not depend on what the
        // shop offers that day.
        std::shared_ptr<CTransportUserInfoDto> state = CPlayerStates(database).Find(player.id);
        ASSERT_TRUE(state->StoreSortiment);
        if (!state->StoreSortiment->SpecialOffers)
            state->StoreSortiment->SpecialOffers = std::make_shared<CSpecialOffersDto>();
        // One is left to buy. The override changes the price and adds 50 gold, but names no
        // rewards of its own, so the product's 80 stay part of the offer.
        CSpecialOfferDto offer{.Id = EProductId::MicroGoldPack, .RemainingCount = 1};
        offer.ProductOverride = std::make_shared<CProductOverrideDto>();
        offer.ProductOverride->ProductInfo = std::make_shared<CProductOverrideInfoDto>();
        offer.ProductOverride->ProductInfo->PriceId = EInAppPrice::Usd3;
        offer.ProductOverride->Reward = std::make_shared<CProductOverrideRewardDto>();
        offer.ProductOverride->Reward->Currencies = {{ECurrency::HardCurrency, 50}};
        state->StoreSortiment->SpecialOffers->SpecialOffers.push_back(offer);
        CPlayerStates(database).Save(player.id, *state);
    }
    const int before = HardCurrency();
    // The price in the receipt decides what was bought: brinmoor_usd3 matches the offer's price
    // and gives 80 + 50 = 130.
    ASSERT_EQ(Buy({.orderId = "TEST.O", .productId = "brinmoor_usd3", .key = key}).Error, EErrorState::Ok);
    EXPECT_EQ(HardCurrency(), before + 80 + 50);
    // The product's own price, under a new order id, gives 80 without the extra, which makes 210
    // in all.
    ASSERT_EQ(Buy({.orderId = "TEST.N", .key = key}).Error, EErrorState::Ok);
    EXPECT_EQ(HardCurrency(), before + 80 + 50 + 80);
}

/// A pop-up offer's payment counts when it was made: paid while the offer was on sale, it is granted once, also when
/// it is validated the day after, once the day has renewed the offers; paid after the offer ended, it is refused.
TEST_F(PurchaseHandlers, APopUpOffersPaymentCountsWhenItWasMade) {
    constexpr int64_t day = 86400;
    std::string yesterdays;
    {
        std::shared_ptr<CTransportUserInfoDto> state = CPlayerStates(database).Find(player.id);
        // On the fourth day since the player began, yesterday's set was a row for real money.
        state->Profile->FirstEntryTime = now - 4 * day;
        // Yesterday's set is worked out again from the state and a time, without having been
        // stored. The start of play has to be set before this, since the set depends on it.
        const CPlayerDataDynamicOffersDto yesterday = DynamicOffers::OfTheDay(*state, now - day);
        ASSERT_EQ(yesterday.OffersSets.size(), 1u);
        const CPlayerDataDynamicOfferDto& offer = yesterday.OffersSets[0].Offers.at(0);
        // Checks the ground the test stands on: the receipts below pay with brinmoor_usd2, which
        // fits only an offer at this price.
        ASSERT_EQ(offer.Price.PriceId, EInAppPrice::Usd2);
        ASSERT_LT(offer.ExpirationTime, now);
        yesterdays = offer.OfferGuid;
        // The stored state holds today's set, as it does after the renewal, so yesterday's guid
        // has to be honoured without being in the current offers.
        state->DynamicOffers = std::make_shared<CPlayerDataDynamicOffersDto>(DynamicOffers::OfTheDay(*state, now));
        CPlayerStates(database).Save(player.id, *state);
    }
    const std::string fresh = StoredJson();
    // The time of payment is in milliseconds while the server's clock is in seconds, hence the
    // factor of 1000. A payment at now falls after the offer's end, which was checked above.
    EXPECT_EQ(BuyOffer({.orderId = "TEST.LATE", .productId = "brinmoor_usd2", .key = key, .purchaseTime = now * 1000},
                       yesterdays)
                  .Error,
              EErrorState::InvalidPurchaseValidation)
        << "paid after it ended";
    EXPECT_EQ(StoredJson(), fresh);

    const int before = HardCurrency();
    // Paid at 1699913600, a day before now, while the offer was on sale; it is validated only now.
    const SReceipt intime{
        .orderId = "TEST.INTIME", .productId = "brinmoor_usd2", .key = key, .purchaseTime = (now - day) * 1000};
    ASSERT_EQ(BuyOffer(intime, yesterdays).Error, EErrorState::Ok);
    EXPECT_EQ(HardCurrency(), before + 50);
    const std::string granted = StoredJson();
    EXPECT_EQ(BuyOffer(intime, yesterdays).Error, EErrorState::Ok) << "the same receipt again";
    EXPECT_EQ(StoredJson(), granted) << "nothing granted twice";
    // Paid 60 seconds after the first one, so still in time, but under another order id. It is
    // therefore a new payment and not a repeat, and only the spent offer stands against it.
    const SReceipt second{
        .orderId = "TEST.INTIME2", .productId = "brinmoor_usd2", .key = key, .purchaseTime = (now - day + 60) * 1000};
    EXPECT_EQ(BuyOffer(second, yesterdays).Error, EErrorState::InvalidPurchaseValidation)
        << "another payment of the same day, whose one buy was spent";
    EXPECT_EQ(StoredJson(), granted);
}

/// A region pack paid on an override day, while it was on sale, and validated after the day's renewal took its offer
/// away: granted once, with the override's crate more and its extras; paid after its day, refused.
TEST_F(PurchaseHandlers, ASpecialOffersPaymentCountsWhenItWasMadeWithThatDaysOverride) {
    constexpr int64_t day = 86400;
    int64_t paidAt = 0;
    {
        std::shared_ptr<CTransportUserInfoDto> state = CPlayerStates(database).Find(player.id);
        // Set before the search, because the override days are asked for with the player's state.
        state->Progress->Level = 10;
        // Walks back from yesterday, at most 59 days, and stops at the latest override day. Zero
        // means that none was found yet, which the check after the loop turns into a failure.
        for (int back = 1; back < 60 && paidAt == 0; ++back)
            if (SpecialOffers::IsOverrideDay(*state, now - back * day))
                paidAt = now - back * day;
        ASSERT_NE(paidAt, 0);
        // Today's offers hold no region pack.
        std::erase_if(state->StoreSortiment->SpecialOffers->SpecialOffers,
                      [](const CSpecialOfferDto& offer) { return offer.Id == EProductId::RegionPack1; });
        CPlayerStates(database).Save(player.id, *state);
    }
    // Loads the state again at each call, so it shows what the last purchase left in the database.
    const auto held = [this] { return CPlayerStates(database).Find(player.id); };
    const std::string fresh = StoredJson();
    // The same product and price as the accepted receipt below; only the time of payment differs.
    EXPECT_EQ(Buy({.orderId = "TEST.R0", .productId = "brinmoor_usd3", .key = key, .purchaseTime = now * 1000},
                  EProductId::RegionPack1)
                  .Error,
              EErrorState::InvalidPurchaseValidation)
        << "paid today, when it is not on sale";
    EXPECT_EQ(StoredJson(), fresh);

    const int before = HardCurrency();
    // Read before the purchase, as the expected amount of gold depends on it.
    const ERegion region = held()->Progress->HighestUnlockedRegion;
    const SReceipt intime{
        .orderId = "TEST.R1", .productId = "brinmoor_usd3", .key = key, .purchaseTime = paidAt * 1000};
    ASSERT_EQ(Buy(intime, EProductId::RegionPack1).Error, EErrorState::Ok);
    const auto* product = CConfigStatic::StoreSortiment().GetProduct<CProductStore>(EProductId::RegionPack1);
    // Counts the product's own crates from the configuration, so a change to the pack's rewards
    // does not break the check; the override must add exactly one.
    const size_t crates = std::ranges::count_if(product->rewards, [](ERewardId reward) {
        return CConfigStatic::Rewards()[reward].rewardVisual == ERewardVisualId::Crate;
    });
    EXPECT_EQ(held()->QueuedReward->RewardsInQueue.size(), crates + 1) << "the override's crate more";
    // A lower bound, because the pack may bring gold of its own besides the override's 100, which
    // are scaled for the region.
    EXPECT_GE(HardCurrency(), before + SCurrencyReward(ECurrency::HardCurrency, 100).GetCurrency(region, true).Value())
        << "the override's gold on top";
    EXPECT_THAT(held()->PurchasedOffers->PurchasedOffers, ElementsAre(EProductId::RegionPack1));
    const std::string granted = StoredJson();
    EXPECT_EQ(Buy(intime, EProductId::RegionPack1).Error, EErrorState::Ok) << "the same receipt again";
    EXPECT_EQ(StoredJson(), granted) << "nothing granted twice";
    // The same moment as the granted payment with a new order id, so the receipt is in time and
    // only the earlier purchase can refuse it.
    const SReceipt another{
        .orderId = "TEST.R2", .productId = "brinmoor_usd3", .key = key, .purchaseTime = paidAt * 1000};
    EXPECT_EQ(Buy(another, EProductId::RegionPack1).Error, EErrorState::InvalidPurchaseValidation)
        << "a bought region pack is never on sale again";
}

/// The monthly card sells once a day: a second payment of the same day, validated the day after, finds that day's buy
/// spent, whatever the new day offers; the new day's own buy is the new day's.
TEST_F(PurchaseHandlers, ASecondPaymentOfADayIsRefusedTheDayAfter) {
    constexpr int64_t day = 86400;
    constexpr EProductId monthly = EProductId::SpecialOffer_SmartGuyOffer;
    // Gives -1 when the offer is not there at all, which keeps a missing offer apart from one that
    // is sold out at 0.
    const auto monthlyLeft = [this] {
        const std::shared_ptr<CTransportUserInfoDto> state = CPlayerStates(database).Find(player.id);
        for (const CSpecialOfferDto& offer : state->StoreSortiment->SpecialOffers->SpecialOffers)
            if (offer.Id == monthly)
                return offer.RemainingCount;
        return -1;
    };
    Send(CHitGetUserInfoComplementRequest{});  // the state's day is known from here on
    ASSERT_EQ(monthlyLeft(), 1);
    // Paid at now, which is 22:13:20 UTC, so the day has less than two hours left.
    const SReceipt first{.orderId = "TEST.M1", .productId = "brinmoor_usd20", .key = key, .purchaseTime = now * 1000};
    ASSERT_EQ(Buy(first, monthly).Error, EErrorState::Ok);
    EXPECT_EQ(monthlyLeft(), 0);

    // The client turns the day at midnight.
    clock = now + day;
    // The new day starts in the stored state through this request; without it the monthly card
    // would still be the spent one.
    Send(CHitGetUserInfoComplementRequest{});
    ASSERT_EQ(monthlyLeft(), 1) << "the new day's monthly card";
    // Sixty seconds after the first payment is 22:14:20 UTC, still the first day, though the
    // server's clock already shows the next one.
    const SReceipt second{
        .orderId = "TEST.M2", .productId = "brinmoor_usd20", .key = key, .purchaseTime = (now + 60) * 1000};
    EXPECT_EQ(Buy(second, monthly).Error, EErrorState::InvalidPurchaseValidation) << "the first day's buy was spent";
    EXPECT_EQ(monthlyLeft(), 1) << "the new day's buy is left";
    // Paid on the new day, so it takes the buy that the refused payment must have left there.
    const SReceipt third{
        .orderId = "TEST.M3", .productId = "brinmoor_usd20", .key = key, .purchaseTime = (now + day) * 1000};
    EXPECT_EQ(Buy(third, monthly).Error, EErrorState::Ok);
    EXPECT_EQ(monthlyLeft(), 0);
}

TEST_F(PurchaseHandlers, RefusesCheatsAndChangesNothing) {
    // Each entry departs from an acceptable purchase in one respect and names it. The sends are
    // functions so that they run inside the loop, after the snapshot, and not while the table is
    // built.
    const struct {
        std::string name;
        std::function<CValidatePurchaseResponse()> send;
    } cheats[] = {
        {"signed with another key", [&] { return Buy({.key = "another key"}); }},
        {"a payment still pending", [&] { return Buy({.purchaseState = 4, .key = key}); }},
        {"a cheaper store product", [&] { return Buy({.key = key}, EProductId::MonsterGoldPack); }},
        {"a wrapper that names another product",
         [&] { return Buy({.productId = "brinmoor_usd1", .key = key, .claimedProductId = "brinmoor_usd100"}); }},
        {"a product that does not exist", [&] { return Buy({.key = key}, EProductId(987654)); }},
        {"a product sold for in-game currency", [&] { return Buy({.key = key}, EProductId::SmallSilverPack); }},
        {"another store", [&] { return Buy({.key = key}, EProductId::MicroGoldPack, EStoreId::iTunes); }},
        {"a time of payment that is no number", [&] { return Buy({.key = key, .timeAsText = true}); }},
        {"a special offer that the player was not offered",  // the second region's pack waits for level 15
         [&] { return Buy({.productId = "brinmoor_usd5", .key = key}, EProductId::RegionPack2); }},
    };
    const std::string before = StoredJson();
    // All of them use order TEST.1, which works because none is granted: a granted one would turn
    // the later ones into repeats.
    for (const auto& cheat : cheats) {
        // Which error comes back is left open; what matters is that the purchase does not pass.
        EXPECT_NE(cheat.send().Error, EErrorState::Ok) << cheat.name;
        // Compared after each attempt and not once at the end, so a failure names the one that
        // changed the state.
        EXPECT_EQ(StoredJson(), before) << cheat.name;
    }
    // Names a product but carries no purchase data from a store, so there is no receipt to look
    // at.
    CValidatePurchaseRequest withoutReceipt;
    withoutReceipt.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>();
    withoutReceipt.AppPurchaseData->ProductId = EProductId::MicroGoldPack;
    EXPECT_NE(Send(withoutReceipt).Error, EErrorState::Ok);
    EXPECT_EQ(StoredJson(), before);
}

/// A receipt is the player's who was granted it: a copy of it sent by another player is refused, and neither changes.
TEST_F(PurchaseHandlers, AnotherPlayersReceiptIsRefusedAndGrantsNothing) {
    const SPlayer other = accounts.Create("tablet", now);
    CPlayerStates(database).Save(other.id, *CNewPlayer::Make(other, 0, now));
    // Writes the other player's state as text, the counterpart of StoredJson, which reads only the
    // fixture's player.
    const auto otherJson = [&] { return Platform::ToJson(*CPlayerStates(database).Find(other.id)); };
    ASSERT_EQ(Buy({.key = key}).Error, EErrorState::Ok);
    // Both snapshots are taken after the rightful purchase and before the copy is sent, so they
    // show the copy's effect alone.
    const std::string granted = StoredJson();
    const std::string otherBefore = otherJson();
    CValidatePurchaseRequest copy;
    copy.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>(CAppSpecificPurchaseDataDto{
        .ProductId = EProductId::MicroGoldPack, .InternalProductId = EProductId::MicroGoldPack});
    copy.GlobalPurchaseData = std::make_shared<CGlobalPurchaseDataDto>(
        CGlobalPurchaseDataDto{EStoreId::GooglePlayStore, SReceipt{.key = key}.Text()});
    // The token is what makes this the other player's request; the receipt in it is the one
    // already granted.
    copy.CommunicationToken = accounts.IssueCommunicationToken(other.id, now);
    CRequestContext context{database, accounts, options, clock};
    const auto answer = handlers.Handle(context, *MakeHit(copy));
    EXPECT_EQ(answer->As<CValidatePurchaseResponse>()->Error, EErrorState::InvalidPurchaseValidation);
    EXPECT_EQ(otherJson(), otherBefore);
    EXPECT_EQ(StoredJson(), granted);
}

TEST_F(PurchaseHandlers, ARefundWaitsUntilThePlayerConfirmsItAndEachDeltaAsksForItMeanwhile) {
    // The requests that an answer's delta tells the client to make next.
    const auto asked = [](const CValidatePurchaseResponse& response) {
        return response.ModifiedData->DataToRequest.RequestHits;
    };
    ASSERT_EQ(Buy({.key = key}).Error, EErrorState::Ok);
    ASSERT_EQ(Buy({.orderId = "TEST.2", .key = key}).Error, EErrorState::Ok);
    // Marks the refund in the receipt book directly, since no request of the client does so here.
    // Of the two granted orders only this one is to be listed.
    CReceiptBook(database).MarkRefunded("TEST.2");
    // An ordinary purchase is still granted while a refund waits; its delta merely carries the
    // request in addition.
    const CValidatePurchaseResponse during = Buy({.orderId = "TEST.3", .key = key});
    ASSERT_EQ(during.Error, EErrorState::Ok);
    EXPECT_THAT(asked(during), ElementsAre(EHit::GetIpsToRefundRequest));

    const CHitGetIapsToRefundResponse listed = Send(CHitGetIapsToRefundRequest());
    ASSERT_EQ(listed.PurchasesToRefund.size(), 1u);
    // The list gives the whole receipt back, so the order is found by parsing it.
    EXPECT_EQ(CGooglePurchaseData::Parse(listed.PurchasesToRefund[0].Receipt).transactionID, "TEST.2");

    // TEST.1 was never refunded and TEST.9 is unknown: they are passed over, and TEST.2 is confirmed all the same.
    CHitConfirmIapRefundRequest confirm;
    // The refunded order is listed twice on purpose: the duplicate must not turn the answer into
    // an error.
    confirm.RefundedIapTransactions = {"TEST.1", "TEST.9", "TEST.2", "TEST.2"};
    EXPECT_EQ(Send(confirm).Error, EErrorState::Ok);
    EXPECT_TRUE(Send(CHitGetIapsToRefundRequest()).PurchasesToRefund.empty());
    // The book returns how many refunds it confirmed, so 0 shows that the request above had
    // already settled this one.
    EXPECT_EQ(CReceiptBook(database).ConfirmRefunds(player.id, {"TEST.2"}), 0) << "confirmed once";
    // With no refund left, the next delta asks for nothing again.
    EXPECT_THAT(asked(Buy({.orderId = "TEST.4", .key = key})), testing::IsEmpty());
    EXPECT_FALSE(CReceiptBook(database).HasRefundsToConfirm(player.id));
}

/// The premium pass opens its track, and every later answer to a purchase still tells the client that it is owned.
TEST_F(PurchaseHandlers, ThePremiumPassOpensItsTrackAndEveryLaterAnswerSaysSo) {
    // A new player must start without the premium track, or the checks after the purchase would
    // prove nothing.
    ASSERT_FALSE(CPlayerStates(database).Find(player.id)->TransportPass->Data.PremiumEnabled);
    const CValidatePurchaseResponse premium =
        Buy({.orderId = "TEST.P", .productId = "brinmoor_usd10", .key = key}, EProductId::TransportPassPremium);
    ASSERT_EQ(premium.Error, EErrorState::Ok);
    EXPECT_TRUE(premium.TransportPassPremiumEnabled);
    // The two passes have separate flags, and buying one must not report the other as owned.
    EXPECT_FALSE(premium.EventPassPremiumEnabled);
    EXPECT_TRUE(CPlayerStates(database).Find(player.id)->TransportPass->Data.PremiumEnabled);

    // Buys gold, which has nothing to do with the pass, so the flag in this answer has to come
    // from the stored state.
    const CValidatePurchaseResponse gold = Buy({.orderId = "TEST.G", .key = key});
    ASSERT_EQ(gold.Error, EErrorState::Ok);
    EXPECT_TRUE(gold.TransportPassPremiumEnabled) << "the client takes the flag of every purchase's answer";
}

/// An event pass's premium paid for when no event has a pass is refused, so that the store keeps the payment open.
TEST_F(PurchaseHandlers, APremiumWithNoPassOpenIsLeftUnconfirmed) {
    // The case depends on there being no event pass in the new player's state, so that is checked
    // before the purchase is tried.
    ASSERT_FALSE(CPlayerStates(database).Find(player.id)->LiveEvents &&
                 CPlayerStates(database).Find(player.id)->LiveEvents->TransportPassData);
    const std::string before = StoredJson();
    const CValidatePurchaseResponse bought =
        Buy({.orderId = "TEST.E", .productId = "brinmoor_usd15", .key = key}, EProductId::EventPassPremium);
    // The receipt itself is in order here, and the error differs from the
    // InvalidPurchaseValidation that other refused payments get in these tests.
    EXPECT_EQ(bought.Error, EErrorState::InternalHitError);
    EXPECT_EQ(StoredJson(), before);
}

/// The premium with a bonus adds the bonus's tokens, which the client adds as well, as the remote configuration's
/// default says.
TEST_F(PurchaseHandlers, ThePremiumPassWithABonusAddsItsTokens) {
    // Tokens are counted from the stored balances, and a player without an entry for them has 0.
    const auto tokens = [&] {
        const std::shared_ptr<CTransportUserInfoDto> state = CPlayerStates(database).Find(player.id);
        for (const SCurrency& held : *state->Currencies)
            if (held.Id == ECurrency::TransportToken)
                return held.Value;
        return 0;
    };
    const int before = tokens();
    const CValidatePurchaseResponse bought = Buy({.orderId = "TEST.B", .productId = "brinmoor_usd13", .key = key},
                                                 EProductId::TransportPassPremiumWithBonus);
    ASSERT_EQ(bought.Error, EErrorState::Ok);
    EXPECT_TRUE(bought.TransportPassPremiumEnabled);
    // The full bonus of 2000 must already be in the stored state when the answer arrives.
    EXPECT_EQ(tokens(), before + 2000);
}

/// A special offer grants what its card shows: for the highest region with the top-screws switch on, the currencies of
/// a pack into the delta at once, the screw offers' and the small screw packs' through the queue, and an override's own
/// rewards in place of the product's.
TEST_F(PurchaseHandlers, ASpecialOfferGrantsWhatItsCardShows) {
    // Makes the given offer the only one, with one left to buy, so nothing from an earlier case
    // can be bought by mistake. Without override rewards the offer gets no override at all, not an
    // empty one.
    const auto hold = [this](EProductId id, std::vector<ERewardId> overrideRewards) {
        std::shared_ptr<CTransportUserInfoDto> state = CPlayerStates(database).Find(player.id);
        if (!state->StoreSortiment->SpecialOffers)
            state->StoreSortiment->SpecialOffers = std::make_shared<CSpecialOffersDto>();
        CSpecialOfferDto offer{.Id = id, .RemainingCount = 1};
        if (!overrideRewards.empty()) {
            offer.ProductOverride = std::make_shared<CProductOverrideDto>();
            offer.ProductOverride->Reward = std::make_shared<CProductOverrideRewardDto>();
            offer.ProductOverride->Reward->RewardIds = std::move(overrideRewards);
        }
        state->StoreSortiment->SpecialOffers->SpecialOffers = {offer};
        CPlayerStates(database).Save(player.id, *state);
    };
    const auto state = [this] { return CPlayerStates(database).Find(player.id); };
    const auto amount = [&](ECurrency id) {
        const std::shared_ptr<CTransportUserInfoDto> held = state();
        for (const SCurrency& currency : *held->Currencies)
            if (currency.Id == id)
                return currency.Value;
        return 0;
    };
    // A player without queued rewards counts as 0, the same as an empty queue.
    const auto queued = [&] {
        const std::shared_ptr<CTransportUserInfoDto> held = state();
        return held->QueuedReward ? held->QueuedReward->RewardsInQueue.size() : 0;
    };
    const ERegion region = state()->Progress->HighestUnlockedRegion;
    // What the card shows for an amount: the value scaled for the player's region with the
    // top-screws switch on.
    const auto shown = [region](ECurrency id, int value) {
        return ServerData::SCurrencyReward(id, value).GetCurrency(region, true).Value();
    };
    // Credited is what must reach the balance of the watched currency at once; 0 means that its
    // reward may come only through the queue.
    struct SCase {
        EProductId product;
        std::vector<ERewardId> overrideRewards;
        ECurrency currency;
        int credited;
        size_t queuedMore;
    };
    // The screw offers and the multi-offer's small screw packs announce their screws through the queue, and their
    // cards credit nothing themselves; the region pack's currencies go into the delta.
    const SCase cases[] = {
        {EProductId::ScrewSmallPackEpic, {}, ECurrency::EpicScrew, 0, 1},
        {EProductId::ScrewSmallPackEpic, {ERewardId::ScrewSmallPackRare}, ECurrency::RareScrew, 0, 1},
        {EProductId::SpecialOffer_Screw1, {}, ECurrency::LegendaryScrew, 0, 1},
        {EProductId::SpecialOffer_VehicleCrateSmall,
         {},
         ECurrency::HardCurrency,
         shown(ECurrency::HardCurrency, 200),
         2},
    };
    int order = 0;
    for (const SCase& each : cases) {
        hold(each.product, each.overrideRewards);
        // Balances and queue carry over from case to case, so each check is on the difference and
        // not on the total.
        const int before = amount(each.currency);
        // Kept for the case with an override: it replaces an epic pack by a rare one, and the epic
        // balance must not move.
        const int epicBefore = amount(ECurrency::EpicScrew);
        const size_t queuedBefore = queued();
        // A new order id for each case, TEST.S1 to TEST.S4; a repeated one would be answered Ok
        // without granting anything.
        const std::string orderId = fmt::format("TEST.S{}", ++order);
        ASSERT_EQ(Buy({.orderId = orderId, .productId = "brinmoor_usd5", .key = key}, each.product).Error,
                  EErrorState::Ok)
            << order;
        EXPECT_EQ(amount(each.currency), before + each.credited) << order;
        EXPECT_EQ(queued(), queuedBefore + each.queuedMore) << order;
        if (!each.overrideRewards.empty())
            EXPECT_EQ(amount(ECurrency::EpicScrew), epicBefore) << "the product's own reward is not given";
    }
}

/// An override's extras are credited as its card shows them: a line of a currency of the rewards takes its extra, and
/// the other extras only the lines left free, which the live event's pack and the crate part do not have.
TEST_F(PurchaseHandlers, AnOverridesExtrasAreCreditedAsTheirCardShowsThem) {
    // Makes this the only offer, with one left to buy. No extras means no override.
    const auto hold = [this](EProductId id, const std::vector<SCurrency>& extras) {
        std::shared_ptr<CTransportUserInfoDto> state = CPlayerStates(database).Find(player.id);
        if (!state->StoreSortiment->SpecialOffers)
            state->StoreSortiment->SpecialOffers = std::make_shared<CSpecialOffersDto>();
        CSpecialOfferDto offer{.Id = id, .RemainingCount = 1};
        if (!extras.empty()) {
            offer.ProductOverride = std::make_shared<CProductOverrideDto>();
            offer.ProductOverride->ProductInfo = std::make_shared<CProductOverrideInfoDto>();
            // The override keeps the product's own price, so the same store product pays for the
            // offer with and without the extras.
            offer.ProductOverride->ProductInfo->PriceId =
                CConfigStatic::StoreSortiment().GetProduct<CProductStore>(id)->priceId;
            offer.ProductOverride->Reward = std::make_shared<CProductOverrideRewardDto>();
            offer.ProductOverride->Reward->Currencies = extras;
        }
        state->StoreSortiment->SpecialOffers->SpecialOffers = {offer};
        CPlayerStates(database).Save(player.id, *state);
    };
    // The same order as the extras below, because the checks use one index for the extras and the
    // expected flags.
    const ECurrency kinds[] = {ECurrency::SoftCurrency, ECurrency::HardCurrency, ECurrency::RareScrew,
                               ECurrency::EpicScrew};
    const auto balances = [&] {
        const std::shared_ptr<CTransportUserInfoDto> held = CPlayerStates(database).Find(player.id);
        std::map<ECurrency, int> amounts;
        // Starts the four currencies at 0, so a currency that the player does not hold yet can
        // still be looked up and subtracted.
        for (const ECurrency kind : kinds)
            amounts[kind] = 0;
        for (const SCurrency& currency : *held->Currencies)
            amounts[currency.Id] = currency.Value;
        return amounts;
    };
    const ERegion region = CPlayerStates(database).Find(player.id)->Progress->HighestUnlockedRegion;
    const auto shown = [region](ECurrency id, int value) {
        return ServerData::SCurrencyReward(id, value).GetCurrency(region, true).Value();
    };
    const std::vector<SCurrency> extras = {{ECurrency::SoftCurrency, 5000},
                                           {ECurrency::HardCurrency, 100},
                                           {ECurrency::RareScrew, 30},
                                           {ECurrency::EpicScrew, 20}};
    struct SCase {
        EProductId product;
        std::string storeProduct;
        /// Of `extras`, in the order of `kinds`.
        std::vector<bool> credited;
    };
    const SCase cases[] = {
        // Gold and coins on their lines, the rare screws on the free third line, no line for the epic ones.
        {EProductId::RegionPack1, "brinmoor_usd3", {true, true, true, false}},
        {EProductId::SpecialOffer_SmartGuyOffer, "brinmoor_usd20", {true, true, true, false}},
        // One line, of gold.
        {EProductId::SpecialOffer_HalloweenPack, "brinmoor_usd10", {false, true, false, false}},
        {EProductId::SpecialOffer_VehicleCrateSmall, "brinmoor_usd5", {false, true, false, false}},
    };
    int order = 0;
    for (const SCase& each : cases) {
        // The same offer bought without override first: what the product itself credits.
        hold(each.product, {});
        // First of two purchases: its gain is what the product gives by itself.
        std::map<ECurrency, int> before = balances();
        ASSERT_EQ(
            Buy({.orderId = fmt::format("TEST.X{}", ++order), .productId = each.storeProduct, .key = key}, each.product)
                .Error,
            EErrorState::Ok)
            << order;
        std::map<ECurrency, int> own = balances();
        // Turns the balances into gains, for these four currencies only.
        for (const ECurrency kind : kinds)
            own[kind] -= before[kind];
        // Puts the offer back with one left to buy, as the first purchase used it up, this time
        // with the extras.
        hold(each.product, extras);
        before = balances();
        ASSERT_EQ(
            Buy({.orderId = fmt::format("TEST.X{}", ++order), .productId = each.storeProduct, .key = key}, each.product)
                .Error,
            EErrorState::Ok)
            << order;
        const std::map<ECurrency, int> after = balances();
        for (size_t index = 0; index < extras.size(); ++index) {
            const ECurrency kind = extras[index].Id;
            // The second gain less the product's own must be the extra alone. For the first region
            // pack the coins grow by 5000 as scaled for the region, and the epic screws, which
            // have no line left, by 0.
            EXPECT_EQ(after.at(kind) - before.at(kind) - own.at(kind),
                      each.credited[index] ? shown(kind, extras[index].Value) : 0)
                << each.storeProduct << " " << index;
        }
    }
}

/// A screw offer's override extras come through the queue on the lines of their currencies, as its card shows them:
/// the screw card's with the top screws' modifier, the small screw pack's without it; nothing goes past the queue.
TEST_F(PurchaseHandlers, AScrewOffersExtrasJoinItsQueuedLines) {
    constexpr ERegion region = ERegion::Region2;
    // Guards the test itself: if both switches gave the same amount here, a wrong one would go
    // unnoticed below.
    ASSERT_NE(ServerData::SCurrencyReward(ECurrency::EpicScrew, 100).GetCurrency(region, true).Value(),
              ServerData::SCurrencyReward(ECurrency::EpicScrew, 100).GetCurrency(region, false).Value())
        << "the region tells the two modifiers apart";
    // Epic screws are listed twice to show that only the first entry counts: the 20 are given and
    // the 7 are not.
    const std::vector<SCurrency> extras = {{ECurrency::SoftCurrency, 1000},
                                           {ECurrency::EpicScrew, 20},
                                           {ECurrency::HardCurrency, 50},
                                           {ECurrency::EpicScrew, 7}};
    const auto hold = [&](EProductId id, std::vector<ERewardId> overrideRewards) {
        std::shared_ptr<CTransportUserInfoDto> state = CPlayerStates(database).Find(player.id);
        state->Progress->HighestUnlockedRegion = region;
        // Empties the queue, so that the reward described in the answer is the one just bought and
        // not one left by an earlier case.
        state->QueuedReward = std::make_shared<CPlayerQueuedRewardsDto>();
        if (!state->StoreSortiment->SpecialOffers)
            state->StoreSortiment->SpecialOffers = std::make_shared<CSpecialOffersDto>();
        CSpecialOfferDto offer{.Id = id, .RemainingCount = 1};
        offer.ProductOverride = std::make_shared<CProductOverrideDto>();
        offer.ProductOverride->ProductInfo = std::make_shared<CProductOverrideInfoDto>();
        offer.ProductOverride->ProductInfo->PriceId = EInAppPrice::Usd5;
        offer.ProductOverride->Reward = std::make_shared<CProductOverrideRewardDto>();
        offer.ProductOverride->Reward->Currencies = extras;
        offer.ProductOverride->Reward->RewardIds = std::move(overrideRewards);
        state->StoreSortiment->SpecialOffers->SpecialOffers = {offer};
        CPlayerStates(database).Save(player.id, *state);
    };
    // A copy of all balances, so the comparison also finds a currency that the case does not
    // expect.
    const auto currencies = [this] { return *CPlayerStates(database).Find(player.id)->Currencies; };
    // An amount scaled for the test's region with the switch on or off.
    const auto scaled = [](ECurrency id, int value, bool modifier) {
        return ServerData::SCurrencyReward(id, value).GetCurrency(region, modifier).Value();
    };
    struct SCase {
        EProductId product;
        ERewardId reward;
        /// The card's switch for the extras.
        bool modifier;
    };
    const SCase cases[] = {
        {EProductId::ScrewSmallPackEpic, ERewardId::ScrewSmallPackEpic, false},
        {EProductId::SpecialOffer_Screw1, ERewardId::SpecialOffer_Screw1, true},
    };
    int order = 0;
    for (const SCase& each : cases) {
        // The override lists a reward of its own here, so the extras have lines to join.
        hold(each.product, {each.reward});
        const std::vector<SCurrency> before = currencies();
        const CValidatePurchaseResponse bought =
            Buy({.orderId = fmt::format("TEST.Q{}", ++order), .productId = "brinmoor_usd5", .key = key}, each.product);
        ASSERT_EQ(bought.Error, EErrorState::Ok) << order;
        EXPECT_EQ(currencies(), before) << "no extra past the queue, " << order;
        ASSERT_TRUE(bought.QueuedRewards && bought.QueuedRewards->QueuedReward) << order;
        // Each line of the reward with the first extra of its currency; the gold, which has no line, is not given.
        std::vector<SCurrency> expected;
        // The expected lines are built from the configured reward, in its order, so the test
        // follows a change of the reward.
        for (const ServerData::SCurrencyReward& line :
             CConfigStatic::Rewards().Get<CRewardConstant>(each.reward)->reward) {
            // The line's own amount is taken with the modifier in both cases; only the extra
            // follows the card's switch.
            SCurrency amount = line.GetModifiedCurrency(region, true);
            // The search stops at the first extra of the currency, so a line of epic screws gains
            // the scaled 20 and ignores the 7.
            if (const auto extra = std::ranges::find(extras, line.currency, &SCurrency::Id); extra != extras.end())
                amount.Value += scaled(extra->Id, extra->Value, each.modifier);
            expected.push_back(amount);
        }
        EXPECT_EQ(bought.QueuedRewards->QueuedReward->CurrencyRewards, expected) << order;
    }
    // An override that lists no rewards shows its extras alone, one of each currency.
    hold(EProductId::ScrewSmallPackEpic, {});
    const CValidatePurchaseResponse alone =
        Buy({.orderId = "TEST.QA", .productId = "brinmoor_usd5", .key = key}, EProductId::ScrewSmallPackEpic);
    ASSERT_EQ(alone.Error, EErrorState::Ok);
    ASSERT_TRUE(alone.QueuedRewards && alone.QueuedRewards->QueuedReward);
    // Without lines to join, the extras become the lines themselves, in the order in which they
    // were listed: coins, epic screws, gold. The second epic entry is dropped, and the gold stays
    // at 50 as it is.
    EXPECT_THAT(alone.QueuedRewards->QueuedReward->CurrencyRewards,
                ElementsAre(SCurrency{ECurrency::SoftCurrency, scaled(ECurrency::SoftCurrency, 1000, false)},
                            SCurrency{ECurrency::EpicScrew, scaled(ECurrency::EpicScrew, 20, false)},
                            SCurrency{ECurrency::HardCurrency, 50}));
}

/// A region pack's crate is of the pack's region, as its card previews it, whatever region the player has reached.
TEST_F(PurchaseHandlers, ARegionPacksCrateIsOfThePacksRegion) {
    // Pairs each pack with the store product that pays for it and the region its crate must have.
    struct SCase {
        EProductId product;
        const char* storeId;
        ERegion crateRegion;
    };
    const SCase cases[] = {
        {EProductId::RegionPack1, "brinmoor_usd3", ERegion::Region1},
        {EProductId::RegionPack3, "brinmoor_usd10", ERegion::Region3},
    };
    int order = 0;
    for (const SCase& each : cases) {
        {
            std::shared_ptr<CTransportUserInfoDto> state = CPlayerStates(database).Find(player.id);
            // The player has reached the third region in both cases, so the first pack shows that
            // its crate does not follow the player.
            state->Progress->HighestUnlockedRegion = ERegion::Region3;
            if (!state->StoreSortiment->SpecialOffers)
                state->StoreSortiment->SpecialOffers = std::make_shared<CSpecialOffersDto>();
            state->StoreSortiment->SpecialOffers->SpecialOffers = {{.Id = each.product, .RemainingCount = 1}};
            // With an empty queue the crate is the reward that the answer describes.
            state->QueuedReward = std::make_shared<CPlayerQueuedRewardsDto>();
            CPlayerStates(database).Save(player.id, *state);
        }
        // The ids must differ between the two packs, or the second payment would pass for a repeat
        // of the first.
        const std::string orderId = fmt::format("TEST.R{}", ++order);
        const CValidatePurchaseResponse response =
            Buy({.orderId = orderId, .productId = each.storeId, .key = key}, each.product);
        ASSERT_EQ(response.Error, EErrorState::Ok) << order;
        ASSERT_TRUE(response.QueuedRewards && response.QueuedRewards->QueuedReward) << order;
        const CPlayerQueuedRewardDto& crate = *response.QueuedRewards->QueuedReward;
        EXPECT_EQ(crate.RewardVisual, ERewardVisualId::Crate) << order;
        EXPECT_EQ(crate.Region, each.crateRegion) << order;
        EXPECT_EQ(response.QueuedRewards->RewardsInQueue.size(), 1u) << "the crate alone is queued";
    }
}

// Following the same vehicle again is answered Ok and adds no second entry, while following no
// vehicle is an error.
TEST_F(PurchaseHandlers, AFollowedVehicleIsKeptOnce) {
    CHitVehicleFollowRequest follow;
    follow.Vehicle = EVehicleId(1);
    EXPECT_EQ(Send(follow).Error, EErrorState::Ok);
    EXPECT_EQ(Send(follow).Error, EErrorState::Ok);
    const std::shared_ptr<CTransportUserInfoDto> state = CPlayerStates(database).Find(player.id);
    EXPECT_THAT(state->StoreSortiment->SpecialOffers->FollowedVehicles, ElementsAre(EVehicleId(1)));
    follow.Vehicle = EVehicleId::None;
    EXPECT_NE(Send(follow).Error, EErrorState::Ok);
}

}  // namespace
}  // namespace LocalServer
