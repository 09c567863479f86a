/// What the dispatcher cards' purchases get from the real local server: the pack of three hires all of them at once
/// although each needs the one before, and a permanent dispatcher is not sold twice.
#include "game/shop/model/CPurchasingBq.h"
#include "platform/services/Purchasing.h"
#include "platform/services/Services.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/protocol/CServerData.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CPlayerDataFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Brinmoor {
namespace {

using namespace ServerData;

/// Whoever waits for the purchase.
struct SBuyer : Platform::Tracked {};

// Lets a purchase run without any menu: the overlay calls do nothing, and tooltips are kept as
// their keys, or as "failed" for the general one.
struct CQuietScreens final : IPurchasingScreens {
    void ShowOverlay() override {}
    void HideOverlay() override {}
    void ShowTooltip(std::string_view key) override { tooltips.emplace_back(key); }
    void ShowFailedTooltip() override { tooltips.emplace_back("failed"); }

    std::vector<std::string> tooltips;
};

// The pointer leads into the state's own list, so it is good only while that state lives and its
// list is unchanged. Null means that the player does not have the dispatcher.
const CDispatcherItemDto* Find(const CTransportUserInfoDto& state, EDispatcher id) {
    const auto found = std::ranges::find(*state.Dispatchers, id, &CDispatcherItemDto::Id);
    return found != state.Dispatchers->end() ? &*found : nullptr;
}

// A state without an entry for this currency counts as 0.
int HardCurrency(const CTransportUserInfoDto& state) {
    for (const SCurrency& currency : *state.Currencies)
        if (currency.Id == ECurrency::HardCurrency)
            return currency.Value;
    return 0;
}

TEST(DispatcherPurchasesAgainstTheServer, ThePackOfThreeHiresEachThoughMauriceAndOliverNeedTheOthers) {
    Testing::CLocalGame game("level12");
    ASSERT_TRUE(game.IsConnected());
    for (const EDispatcher id : {EDispatcher::Caroline, EDispatcher::Maurice, EDispatcher::Oliver})
        ASSERT_EQ(Find(*game.Snapshot(), id), nullptr) << "the pack is offered only to a player with none of them";

    // The screens and dialogs are declared before the purchasing that is given them, so they
    // outlive it.
    CQuietScreens screens;
    Testing::CRecordingPeers dialogs;
    CPurchasingBq purchasing;
    purchasing.Construct({.hits = game.Hits(), .screens = screens, .dialogs = &dialogs});
    CInAppPricer pricer;
    pricer.AddPrices(game.Snapshot()->InAppProducts->Products);
    // The store's ids come from the same product list as the prices, so every priced product is
    // known to the store as well.
    std::vector<std::string> ids;
    for (const CInAppProductDto& product : game.Snapshot()->InAppProducts->Products)
        ids.push_back(product.StoreId);
    purchasing.Initialize(ids);
    purchasing.SetPurchaseResolvingLocked(false);

    // Both callbacks are bound to the buyer, so it has to live until the wait below is over.
    SBuyer buyer;
    std::optional<CValidatePurchaseResponse> bought;
    bool failed = false;
    purchasing.BuyProduct(
        {.productId = EProductId::DispatchersTemporaryPack,
         .inAppPricer = &pricer,
         .validatePurchaseResponseCallback = {&buyer,
                                              [&](const CValidatePurchaseResponse& response) { bought = response; }},
         .onFailCallback = {&buyer, [&](EPurchaseFailureReason) { failed = true; }}});
    Platform::PurchasingService& store = *Platform::Services::Current().purchasing;
    // The purchase stops at the store's payment sheet until someone answers it; ConfirmSheet does
    // so in the player's place.
    ASSERT_TRUE(store.Sheet());
    EXPECT_GT(store.FindProduct(*store.Sheet())->metadata.localizedPrice, 0) << "the desktop's store has a price";
    store.ConfirmSheet();
    // Waiting for either outcome ends the wait on a refusal too, and the next line then tells
    // which it was.
    ASSERT_TRUE(game.PumpUntil([&] { return bought || failed; }));
    ASSERT_TRUE(bought) << "the server refused the pack";
    ASSERT_TRUE(bought->ModifiedData);
    EXPECT_EQ(bought->ModifiedData->Dispatchers.Collection.size(), 3u);
    EXPECT_FALSE(store.FindProduct(*pricer.GetPrice(EInAppPrice::Usd5))->HasReceipt()) << "the payment is confirmed";

    // The state after a new connection shows what the server has kept, not just what its answer
    // said.
    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_TRUE(after);
    for (const EDispatcher id : {EDispatcher::Caroline, EDispatcher::Maurice, EDispatcher::Oliver}) {
        const CDispatcherItemDto* hired = Find(*after, id);
        ASSERT_NE(hired, nullptr) << EnumName(id);
        // Each hire lasts three days, 3 * 86400 = 259200 seconds from now, with a minute's leeway
        // for the time that the test itself takes.
        EXPECT_NEAR(hired->ExpirationTime - CServerData::UnixTimestamp(), 3 * 86400, 60) << EnumName(id);
    }
}

TEST(DispatcherPurchasesAgainstTheServer, APermanentDispatcherHeldForGoodIsNotSoldAgain) {
    Testing::CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    // The player needs the level and enough hard currency for two purchases, so that the second
    // cannot be refused for lack of money.
    game.EditState([](CTransportUserInfoDto& state) {
        state.Progress->Level = 12;
        for (SCurrency& currency : *state.Currencies)
            if (currency.Id == ECurrency::HardCurrency)
                currency.Value = 100;
    });
    ASSERT_TRUE(game.Reconnect());
    CValidatePurchaseRequest buyKiara;
    buyKiara.RewardGenerationSeed = -1;
    buyKiara.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>(CAppSpecificPurchaseDataDto{
        .ProductId = EProductId::DispatcherKiara, .InternalProductId = EProductId::DispatcherKiara});

    EXPECT_TRUE(game.Accepts(buyKiara));
    // The very same request goes out again; all that has changed is that the first was accepted.
    EXPECT_FALSE(game.Accepts(buyKiara)) << "she is the player's for good already";
    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_TRUE(after);
    // A second charge would leave 80 instead of 90, so this also shows that the refused request
    // cost nothing.
    EXPECT_EQ(HardCurrency(*after), 100 - 10) << "paid once";
    ASSERT_NE(Find(*after, EDispatcher::Kiara), nullptr);
}

}  // namespace
}  // namespace Brinmoor
