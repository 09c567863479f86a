/*
 * Pins down two static lookups of CCurrencyPacks: the ordered cards of the shop tab for a switch
 * value, and the price and reward of one pack in a region. No fixture or player data is needed,
 * since both are called without an object.
 */
#include "game/shop/model/CCurrencyPacks.h"

#include "serverdata/config/CConfigStatic.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using namespace ServerData;
using P = EProductId;

TEST(CurrencyPacks, TheMicroPackSwitchLeavesOutOrReplacesOnlyTheSmallestGoldPack) {
    const std::vector<P> rest{P::TinyGoldPack,    P::SmallGoldPack,   P::NormalGoldPack,   P::BigGoldPack,
                              P::MonsterGoldPack, P::SmallSilverPack, P::NormalSilverPack, P::BigSilverPack};
    const auto with = [&rest](P first) {
        std::vector<P> all{first};
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    EXPECT_EQ(CCurrencyPacks::TabProducts(0), with(P::MicroGoldPack));
    EXPECT_EQ(CCurrencyPacks::TabProducts(1), rest) << "eight cards, the big tiny pack first";
    EXPECT_EQ(CCurrencyPacks::TabProducts(2), with(P::MicroGoldPack2));
    // A switch value without a list of its own falls back to the list of 0: the micro pack in
    // front of the eight others, nine cards.
    EXPECT_EQ(CCurrencyPacks::TabProducts(7), with(P::MicroGoldPack));
}

TEST(CurrencyPacks, GoldPacksAreTheStoresAndSilverPacksCostGold) {
    const std::optional<SCurrencyPack> gold = CCurrencyPacks::Describe(P::NormalGoldPack, ERegion::Region1);
    ASSERT_TRUE(gold);
    EXPECT_TRUE(gold->IsStoreProduct());
    EXPECT_EQ(gold->reward, (SCurrency{ECurrency::HardCurrency, 2500}));
    const std::optional<SCurrencyPack> silver = CCurrencyPacks::Describe(P::SmallSilverPack, ERegion::Region1);
    ASSERT_TRUE(silver);
    // A pack that is no store product carries its price as a currency amount: here 60 hard
    // currency buys soft currency.
    EXPECT_FALSE(silver->IsStoreProduct());
    EXPECT_EQ(silver->price, (SCurrency{ECurrency::HardCurrency, 60}));
    EXPECT_EQ(silver->reward.Id, ECurrency::SoftCurrency);
    EXPECT_FALSE(CCurrencyPacks::Describe(P::VehicleBoxHard, ERegion::Region1)) << "a crate is no currency pack";
}

}  // namespace
}  // namespace Brinmoor
