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

struct CQuietScreens final : IPurchasingScreens {
    void ShowOverlay() override {}
    void HideOverlay() override {}
    void ShowTooltip(std::string_view) override {}
    void ShowFailedTooltip() override {}
};

class SpecialOfferPurchase : public testing::Test {
protected:
    SpecialOfferPurchase() {
        purchasing.Construct({.hits = game.Hits(), .screens = screens, .dialogs = &dialogs});
        std::vector<std::string> ids;
        for (const CInAppProductDto& product : game.Snapshot()->InAppProducts->Products)
            ids.push_back(product.StoreId);
        pricer.AddPrices(game.Snapshot()->InAppProducts->Products);
        purchasing.Initialize(ids);
        purchasing.SetPurchaseResolvingLocked(false);
    }

    Testing::CLocalGame game{"level6"};
    Testing::CLocalManagers managers{game};
    CPlayerDataStoreManager& store = managers.managers.store;
    CQuietScreens screens;
    Testing::CRecordingPeers dialogs;
    CPurchasingBq purchasing;
    CInAppPricer pricer;
};

TEST_F(SpecialOfferPurchase, TheDaysVehicleOfferIsBoughtOnceAndItsVehicleQueued) {
    EProductId offer = EProductId::None;
    for (const CDataSpecialOffer& held : store.GeneratedSpecialOffers())
        if (CConfigStatic::SpecialOffers().IsSpecialOfferOfType(held.Id, ESpecialOfferType::Vehicle))
            offer = held.Id;
    ASSERT_TRUE(store.IsSpecialOfferAvailable(offer)) << "the level 6 player's vehicle offer of the day";
    const auto* product = CConfigStatic::StoreSortiment().GetProduct<CProductStore>(offer);
    ASSERT_TRUE(product);
    const auto [key, price] = SpecialOfferPrice(store, offer);
    EXPECT_FALSE(key) << "no override";
    EXPECT_EQ(price, product->priceId);
    const ERewardId reward = SpecialOfferRewardId(store, offer);
    EXPECT_EQ(reward, product->rewards.front());
    const EVehicleId vehicle = CConfigStatic::Rewards().Get<CRewardConstant>(reward)->vehicles.front().vehicleId;

    bool validated = false;
    ASSERT_TRUE(
        BuySpecialOffer(purchasing, pricer, store,
                        {.productId = offer, .validated = {&store, [&](const CValidatePurchaseResponse& response) {
                                                               SettleSpecialOfferPurchase(store, offer, response);
                                                               validated = true;
                                                           }}}));
    Platform::PurchasingService& desk = *Platform::Services::Current().purchasing;
    EXPECT_EQ(desk.Sheet(), pricer.GetPrice(product->priceId));
    desk.ConfirmSheet();
    ASSERT_TRUE(game.PumpUntil([&] { return validated; }));
    EXPECT_FALSE(store.IsSpecialOfferAvailable(offer)) << "its one purchase is spent";

    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_TRUE(after);
    ASSERT_TRUE(after->QueuedReward && after->QueuedReward->QueuedReward);
    EXPECT_EQ(after->QueuedReward->QueuedReward->Vehicle, vehicle) << "it comes to its showcase through the queue";
}

TEST_F(SpecialOfferPurchase, AProductThatTheStoreDoesNotSellStartsNothing) {
    // An in-game product, which no real-money price buys.
    EXPECT_FALSE(BuySpecialOffer(purchasing, pricer, store, {.productId = EProductId::VehicleBoxKeys}));
    EXPECT_FALSE(purchasing.PurchasePending());
}

}  // namespace
}  // namespace Brinmoor
