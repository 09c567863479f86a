/// The free screw box against the real local server: its free crate, then its advert's crate, which takes a use of
/// the crate advert on both sides.
#include "game/core/root/CPlayerDataProperties.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CPurchasingBq.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "tests/game/shop/model/CShopClient.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace ServerData;

// Takes the box through its states: free, then open to the advert's crate, then on cooldown. The
// advert allowance must stay untouched by the first step and be used by the second.
TEST(ScrewBoxAgainstServer, TheAdvertsCrateTakesAUseOfTheCrateAdvertOnBothSides) {
    Testing::CLocalGame game("level12");
    ASSERT_TRUE(game.IsConnected());
    Testing::CShopClient client(game);
    auto& [hits, peers, screens, playerData, progress, currencies, queuedRewards, toRequest, modifiedData, ads] =
        client;
    CInAppPricer pricer;
    CPurchasingBq purchasing;
    CPlayerDataStoreManager store{playerData.StoreSortiment()};
    // The advert manager is passed as well, because the second crate has to take its use from the
    // same allowance that the checks read.
    store.Construct({.hits = hits,
                     .progress = progress,
                     .inAppPricer = pricer,
                     .purchasing = purchasing,
                     .currencies = &currencies,
                     .modifiedData = &modifiedData,
                     .queuedRewards = &queuedRewards,
                     .ads = &ads});
    ASSERT_EQ(store.ScrewBoxState().LocalValue, EScrewBoxState::Free);
    ASSERT_TRUE(ads.AnyAdRemains(EAdType::CrateOpening));

    // What the free box's two crates send, the second once its advert has paid out.
    store.BuyCrate(EProductId::ScrewBox, ERegion::Region1, false);
    // The purchase and the update of the box's state are two calls, and both must get the same
    // advert flag: false for the free crate, true for the advert's.
    store.UpdateServerScrewBox(false);
    // Settled between the two crates, so the second starts from a state that the server has
    // already answered.
    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(ads.AnyAdRemains(EAdType::CrateOpening)) << "the free crate takes no advert";
    store.BuyCrate(EProductId::ScrewBox, ERegion::Region1, true);
    store.UpdateServerScrewBox(true);
    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(peers.errors.empty());
    EXPECT_EQ(store.ScrewBoxState().LocalValue, EScrewBoxState::OnCooldown);
    EXPECT_FALSE(ads.AnyAdRemains(EAdType::CrateOpening)) << "until the advert's cooldown has passed";
    EXPECT_TRUE(CPlayerDataProperties::ValidateObject(playerData, false, true));

    const auto again = game.Reconnect();
    ASSERT_NE(again, nullptr);
    const CPlayerDataAds stored(*again->RemainingAds);
    const CRemainingAds& server = stored.AdsDb.Collection.at(EAdType::CrateOpening);
    const CRemainingAds& predicted = playerData.Ads().AdsDb.Collection.at(EAdType::CrateOpening);
    // What the server stored is compared with the client's local values, that is, with its
    // prediction.
    EXPECT_EQ(server.RemainingUses.ServerValue, predicted.RemainingUses.LocalValue);
    // The two sides start the cooldown at slightly different moments, so the times may differ by
    // up to 5.
    EXPECT_NEAR(double(server.NextUseTime.ServerValue), double(predicted.NextUseTime.LocalValue), 5);
}

}  // namespace
}  // namespace Brinmoor
