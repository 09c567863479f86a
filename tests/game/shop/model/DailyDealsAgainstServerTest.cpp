// A daily deal bought for an advert against the real local server: the deal, the screws and the advert allowance that
// the client predicts are what the server stores, also after a reconnect.

#include "game/core/root/CPlayerDataProperties.h"
#include "game/shop/model/CPlayerDataDailyDeals.h"
#include "serverdata/protocol/messages/Shop.h"
#include "tests/game/shop/model/CShopClient.h"

namespace Brinmoor {
namespace {

using namespace ServerData;

// The client first predicts the result (allowance used, deal claimed, screws added), then sends
// the claim and merges the answer. The checks after Settle compare the client with the answer, and
// those after Reconnect compare it with what was stored.
TEST(DailyDealsAgainstServer, TheDealForAnAdvertUsesTheDaysAllowanceOnBothSides) {
    Testing::CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    Testing::CShopClient client(game);
    // The names bind to CShopClient's members by position, so its ten members and their order must
    // match this list; a member added or moved there has to be added or moved here.
    auto& [hits, peers, screens, playerData, progress, currencies, queuedRewards, toRequest, modifiedData, ads] =
        client;
    // The shop client has no daily deals, so the test builds them from the same snapshot, with the
    // manager working on this part.
    CPlayerDataDailyDeals part(game.Snapshot()->DailyDeals.get());
    CPlayerDataDailyDealsManager deals(part);
    deals.Construct(&peers, progress);

    // The advert's deal has a fixed index. The assertions that follow make sure that it pays a
    // currency and that an advert is left to spend on it.
    const std::shared_ptr<CDailyDeal> deal = deals.GetDeal(CPlayerDataDailyDealsManager::adDealIndex);
    ASSERT_NE(deal, nullptr);
    ASSERT_TRUE(deal->CurrencyReward.HasReward);
    ASSERT_TRUE(ads.AnyAdRemains(EAdType::DailyDeal));
    const SCurrency screws = deal->CurrencyReward.Reward;
    const int before = currencies.GetCurrencyAmount(screws.Id, EPlayerDataType::Local);

    // What the shop's deal does once its advert has paid out.
    ads.MarkUsed(EAdType::DailyDeal);
    // Claims on the client's side alone; the server's side of the counter follows when the
    // answer's deal is synced.
    deals.ClaimDeal(deal->Guid, EPlayerDataType::Local);
    currencies.AddCurrencyAmount(screws, {});
    CHitDailyDealClaimRequest request{.Guid = deal->Guid, .RequestSendTime = hits.ServerTime().GetTime()};
    // The callback has no owner and captures locals by reference, so the Settle below must run it
    // before the test's scope ends.
    hits.Hit(std::move(request), false)
        .SuccessCallback(Platform::Unowned([&](const CHitDailyDealClaimResponse& response) {
            // Both parts of the answer are optional, and each is merged only if the server sent
            // it.
            if (response.ModifiedDeal)
                deals.SyncDeal(*response.ModifiedDeal);
            if (response.ModifiedData)
                (void)modifiedData.SyncData(*response.ModifiedData);
        }))
        .Go();
    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(peers.errors.empty());
    EXPECT_FALSE(ads.AnyAdRemains(EAdType::DailyDeal)) << "until the cooldown has passed";
    EXPECT_TRUE(CPlayerDataProperties::ValidateObject(playerData, false, true));
    // Consistent once the claim's local count and the count synced from the answer agree.
    EXPECT_TRUE(deal->RemainingCount.IsConsistent());
    EXPECT_EQ(currencies.GetCurrencyAmount(screws.Id, EPlayerDataType::Local), before + screws.Value);

    const auto again = game.Reconnect();
    ASSERT_NE(again, nullptr);
    // The reconnect's advert data is loaded into the same class as the client's, so the two
    // allowances can be compared field by field.
    const CPlayerDataAds stored(*again->RemainingAds);
    const CRemainingAds& allowance = stored.AdsDb.Collection.at(EAdType::DailyDeal);
    const CRemainingAds& predicted = playerData.Ads().AdsDb.Collection.at(EAdType::DailyDeal);
    EXPECT_EQ(allowance.NextUseTime.ServerValue, predicted.NextUseTime.ServerValue);
    // The stored count is held against the client's local value, which is the number it predicted
    // when the advert was marked used.
    EXPECT_EQ(allowance.RemainingUses.ServerValue, predicted.RemainingUses.LocalValue);
    const auto storedDeal = std::ranges::find(again->DailyDeals->DailyDeals, deal->Guid, &CDailyDealDto::Guid);
    ASSERT_NE(storedDeal, again->DailyDeals->DailyDeals.end());
    EXPECT_EQ(storedDeal->RemainingCount, deal->RemainingCount.LocalValue);
}

/// The deal of screws for soft currency, bought as its card buys it: the screws are credited and the coins spent at
/// once, and the server, whose answer settles the deal, stores the same.
TEST(DailyDealsAgainstServer, ADealBoughtAsTheCardBuysItIsWhatTheServerStores) {
    Testing::CLocalGame game("level12");
    ASSERT_TRUE(game.IsConnected());
    CServerHits& hits = game.Hits();
    Testing::CRecordingPeers peers;
    Testing::CFakeRewardScreens screens;
    CPlayerData playerData(game.Snapshot());
    CPlayerDataProgressManager progress{playerData.Progress()};
    CPlayerDataCurrencyManager currencies{playerData.Currencies()};
    CPlayerDataQueuedRewardsManager queuedRewards{playerData.QueuedRewards()};
    CPlayerDataToRequestManager toRequest;
    CModifiedDataHandler modifiedData;
    Testing::SCoreManagers{hits, peers, screens, progress, currencies, queuedRewards, toRequest, modifiedData}
        .Construct();
    // No advert manager is passed, as this deal is paid in coins and takes no advert.
    modifiedData.Construct(currencies, toRequest, {});
    CPlayerDataDailyDeals part(game.Snapshot()->DailyDeals.get());
    CPlayerDataDailyDealsManager deals(part);
    deals.Construct(&peers, progress);
    // BuyDeal needs these to pay, credit and send by itself; the advert test above does those
    // steps by hand and goes without them.
    deals.ConstructPurchases({.hits = hits, .currencies = currencies, .queuedRewards = &queuedRewards});

    // The preset fixes what lies at this index, and the assertions on type and price stop the test
    // if that changes.
    const std::shared_ptr<CDailyDeal> deal = deals.GetDeal(2);
    ASSERT_NE(deal, nullptr);
    ASSERT_EQ(deal->DealType, EDailyDealType::Screw);
    // The price is in coins and the reward in screws, so the two balances below move independently
    // of each other.
    const SCurrency price = CPlayerDataDailyDealsManager::GetPriorityPrice(*deal, true);
    ASSERT_EQ(price.Id, ECurrency::SoftCurrency);
    ASSERT_TRUE(currencies.HaveCurrency(price)) << "the player can pay it";
    const SCurrency screws = deal->CurrencyReward.Reward;
    const int screwsBefore = currencies.GetCurrencyAmount(screws.Id, EPlayerDataType::Local);
    const int coinsBefore = currencies.GetCurrencyAmount(price.Id, EPlayerDataType::Local);

    // Up to Settle, the checks see the client's prediction alone: the count at 0, the screws up
    // and the coins down before the answer is in.
    EXPECT_TRUE(deals.BuyDeal(deal, ERegion::None, false));
    EXPECT_EQ(deal->RemainingCount.LocalValue, 0) << "predicted at once";
    EXPECT_EQ(currencies.GetCurrencyAmount(screws.Id, EPlayerDataType::Local), screwsBefore + screws.Value);
    EXPECT_EQ(currencies.GetCurrencyAmount(price.Id, EPlayerDataType::Local), coinsBefore - price.Value);
    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(peers.errors.empty());
    EXPECT_TRUE(deal->RemainingCount.IsConsistent());
    EXPECT_TRUE(CPlayerDataProperties::ValidateObject(playerData, false, true));
    // The count is at 0 by now, so the second attempt is turned down.
    EXPECT_FALSE(deals.BuyDeal(deal, ERegion::None, false)) << "a spent deal is not bought again";

    const auto again = game.Reconnect();
    ASSERT_NE(again, nullptr);
    // A currency without an entry in the stored list counts as 0.
    const auto balance = [&](ECurrency id) {
        const auto held = std::ranges::find(*again->Currencies, id, &SCurrency::Id);
        return held != again->Currencies->end() ? held->Value : 0;
    };
    // Measured from the amounts before the purchase, so the stored balances are checked on their
    // own and not merely against the client's.
    EXPECT_EQ(balance(screws.Id), screwsBefore + screws.Value);
    EXPECT_EQ(balance(price.Id), coinsBefore - price.Value);
}

}  // namespace
}  // namespace Brinmoor
