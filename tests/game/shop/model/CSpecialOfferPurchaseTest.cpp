/// A special offer bought as its card buys it, against the local server and the desktop's store: the override's price
/// and key where the offer has one, nothing started for a product that the store does not sell, and once validated
/// the offer bought and the vehicle on its way to the player.
#include "game/shop/model/CSpecialOfferPurchase.h"

#include "game/core/root/CPlayerDataManagers.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CPurchasingBq.h"
#include "platform/services/Purchasing.h"
#include "platform/services/Services.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticSpecialOffers.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CProductBase.h"
#include "serverdata/protocol/messages/Purchases.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CLocalManagers.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace ServerData;

// Purchasing must be given screens, but these tests judge a purchase by its state, so the calls do
// nothing.
struct CQuietScreens final : IPurchasingScreens {
    void ShowOverlay() override {}
    void HideOverlay() override {}
    void ShowTooltip(std::string_view) override {}
    void ShowFailedTooltip() override {}
};

// Sets up purchasing as a running game has it: the manager is constructed, the snapshot's products
// are priced, their store ids are registered, and then resolving is unlocked. A test starts an
// offer with BuySpecialOffer, confirms the store's sheet and pumps the game until the validation
// callback has run.
class SpecialOfferPurchase : public testing::Test {
protected:
    // The default preset lets the test framework create the fixture without arguments, while a
    // derived fixture can pass another preset.
    explicit SpecialOfferPurchase(std::string preset = "level6") : game(std::move(preset)) {
        purchasing.Construct({.hits = game.Hits(), .screens = screens, .dialogs = &dialogs});
        std::vector<std::string> ids;
        for (const CInAppProductDto& product : game.Snapshot()->InAppProducts->Products)
            ids.push_back(product.StoreId);
        pricer.AddPrices(game.Snapshot()->InAppProducts->Products);
        purchasing.Initialize(ids);
        // Unlocked last, when the prices and the store ids are already in place.
        purchasing.SetPurchaseResolvingLocked(false);
    }

    // Members are built in this order and destroyed in reverse: the managers need the game, store
    // refers into the managers, and purchasing goes before the screens and dialogs that it was
    // given.
    Testing::CLocalGame game;
    Testing::CLocalManagers managers{game};
    CPlayerDataStoreManager& store = managers.managers.store;
    CQuietScreens screens;
    Testing::CRecordingPeers dialogs;
    CPurchasingBq purchasing;
    CInAppPricer pricer;
};

TEST_F(SpecialOfferPurchase, TheDaysVehicleOfferIsBoughtOnceAndItsVehicleQueued) {
    // If the day has no vehicle offer this stays None, and the availability check below ends the
    // test.
    EProductId offer = EProductId::None;
    for (const CDataSpecialOffer& held : store.GeneratedSpecialOffers())
        if (CConfigStatic::SpecialOffers().IsSpecialOfferOfType(held.Id, ESpecialOfferType::Vehicle))
            offer = held.Id;
    ASSERT_TRUE(store.IsSpecialOfferAvailable(offer)) << "the level 6 player's vehicle offer of the day";
    const auto* product = CConfigStatic::StoreSortiment().GetProduct<CProductStore>(offer);
    ASSERT_TRUE(product);
    // An empty key means that no override applies, so the price must be the product's own price
    // id.
    const auto [key, price] = SpecialOfferPrice(store, offer);
    EXPECT_FALSE(key) << "no override";
    EXPECT_EQ(price, product->priceId);
    const ERewardId reward = SpecialOfferRewardId(store, offer);
    EXPECT_EQ(reward, product->rewards.front());
    // Read before buying, so that the vehicle found in the queue after the reconnect is compared
    // with what the offer promised.
    const EVehicleId vehicle = CConfigStatic::Rewards().Get<CRewardConstant>(reward)->vehicles.front().vehicleId;

    bool validated = false;
    ASSERT_TRUE(
        BuySpecialOffer(purchasing, pricer, store,
                        {.productId = offer, .validated = {&store, [&](const CValidatePurchaseResponse& response) {
                                                               // The purchase is settled before the flag is raised,
                                                               // so the wait below ends with the offer already
                                                               // spent.
                                                               SettleSpecialOfferPurchase(store, offer, response);
                                                               validated = true;
                                                           }}}));
    // BuySpecialOffer only brings up the store's sheet. Validation follows once the sheet is
    // confirmed, which leaves room to compare the price shown with the pricer's.
    Platform::PurchasingService& desk = *Platform::Services::Current().purchasing;
    EXPECT_EQ(desk.Sheet(), pricer.GetPrice(product->priceId));
    desk.ConfirmSheet();
    ASSERT_TRUE(game.PumpUntil([&] { return validated; }));
    EXPECT_FALSE(store.IsSpecialOfferAvailable(offer)) << "its one purchase is spent";

    // A new connect returns the state as the server holds it, independent of what the client has
    // settled locally.
    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_TRUE(after);
    ASSERT_TRUE(after->QueuedReward && after->QueuedReward->QueuedReward);
    EXPECT_EQ(after->QueuedReward->QueuedReward->Vehicle, vehicle) << "it comes to its showcase through the queue";
}

/// The day's packs under the server's override, each bought as its card buys it: what the purchase credits at once is
/// what the server credits into the delta, so the game's gold and coins agree with the server's after every one.
class SpecialOfferCredits : public SpecialOfferPurchase {
protected:
    SpecialOfferCredits() : SpecialOfferPurchase("offer-override") {}
    // The Local amount is the client's own, including what it credits ahead of the server.
    int Held(ECurrency currency) const {
        return managers.managers.currencies.GetCurrencyAmount(currency, EPlayerDataType::Local);
    }
    /// As the server stores it.
    int Granted(ECurrency currency) {
        // A missing currency list or a currency without an entry counts as 0. EditState serves
        // just to reach the stored state here, and nothing in it is changed.
        int amount = 0;
        game.EditState([&](CTransportUserInfoDto& state) {
            for (const SCurrency& held : state.Currencies.value_or(std::vector<SCurrency>()))
                if (held.Id == currency)
                    amount = held.Value;
        });
        return amount;
    }
};

TEST_F(SpecialOfferCredits, WhatAPurchaseCreditsAtOnceIsWhatTheServerGrants) {
    // Read once before the first purchase, so the credit of each round is worked out for the same
    // region.
    const ERegion highest = managers.managers.progress.HighestUnlockedRegion();
    std::vector<EProductId> bought;
    // Each round buys one more offer and the loop ends early when none is left. The bound of 8
    // keeps it finite whatever the store lists.
    for (int round = 0; round < 8; ++round) {
        EProductId next = EProductId::None;
        // The offers are looked up afresh each round. One qualifies if it is available, credits
        // some currency and has not been bought in an earlier round, and the last match is taken.
        for (const CDataSpecialOffer& held : store.GeneratedSpecialOffers())
            if (store.IsSpecialOfferAvailable(held.Id) && !SpecialOfferCredit(store, held.Id, highest).empty() &&
                std::ranges::count(bought, held.Id) == 0)
                next = held.Id;
        if (next == EProductId::None)
            break;
        bought.push_back(next);
        // Worked out before the purchase, because the callback credits this list and the offer's
        // state changes when it is settled.
        const std::vector<SCurrency> credit = SpecialOfferCredit(store, next, highest);
        const int gold = Held(ECurrency::HardCurrency);
        bool validated = false;
        ASSERT_TRUE(BuySpecialOffer(purchasing, pricer, store,
                                    {.productId = next,
                                     .validated = {&store,
                                                   [&](const CValidatePurchaseResponse& r) {
                                                       // The currencies are credited first and the offer is
                                                       // settled after, both within the validation
                                                       // callback, so they are in place when the wait ends.
                                                       CreditSpecialOffer(managers.managers.currencies, credit);
                                                       SettleSpecialOfferPurchase(store, next, r);
                                                       validated = true;
                                                   }}}))
            << EnumName(next);
        Platform::Services::Current().purchasing->ConfirmSheet();
        ASSERT_TRUE(game.PumpUntil([&] { return validated; })) << EnumName(next);
        // Waiting for the answer is not enough: the game must also come to rest before the
        // client's balance is compared with the stored one.
        ASSERT_TRUE(game.Settle());
        for (const ECurrency currency : {ECurrency::HardCurrency, ECurrency::SoftCurrency})
            EXPECT_EQ(Held(currency), Granted(currency)) << EnumName(next) << " " << EnumName(currency);
        // Equal balances would also result if neither side had credited anything, so the gold is
        // checked against its earlier amount too: 100 held and a credit of 50 must give 150.
        const auto paidGold = std::ranges::find(credit, ECurrency::HardCurrency, &SCurrency::Id);
        if (paidGold != credit.end())
            EXPECT_EQ(Held(ECurrency::HardCurrency), gold + paidGold->Value) << EnumName(next);
    }
    // Without this the test would pass when no offer qualified and the loop body never bought one.
    EXPECT_GE(bought.size(), 2u) << "the overridden region packs at least";
}

TEST_F(SpecialOfferPurchase, AProductThatTheStoreDoesNotSellStartsNothing) {
    // An in-game product, which no real-money price buys.
    EXPECT_FALSE(BuySpecialOffer(purchasing, pricer, store, {.productId = EProductId::VehicleBoxKeys}));
    EXPECT_FALSE(purchasing.PurchasePending());
}

}  // namespace
}  // namespace Brinmoor
