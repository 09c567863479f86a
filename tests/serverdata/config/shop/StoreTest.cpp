/*
 * Checks the shop's products, special offers, daily deals and the dynamic offers read from JSON.
 * The store's product table is the base: rewards, hard currency prices and special offers are
 * cross-checked against it. Most expectations are fixed numbers from the static configuration, so
 * a change of the shop's data has to be made here too. The dynamic offers stand apart and are
 * parsed from inline text.
 */
#include "platform/base/Json.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticDailyDeals.h"
#include "serverdata/config/shop/CConfigStaticSpecialOffers.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CPlayerDataDynamicOffersDto.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using enum ECurrency;
using P = EProductId;
using R = ERewardId;
using testing::ElementsAre;
using testing::HasSubstr;

const CConfigStaticStoreSortiment& Store() {
    return CConfigStatic::StoreSortiment();
}

TEST(Store, SellsNinetyProductsOfDefinedRewards) {
    EXPECT_EQ(Store().Products.size(), 90);
    for (const auto& [id, product] : Store().Products) {
        SCOPED_TRACE(EnumName(id));
        for (const ERewardId reward : product->rewards)
            EXPECT_TRUE(CConfigStatic::Rewards().IsRewardDefined(reward));
        // The two enums share names but not numbers, which makes it easy to write the wrong one.
        if (const std::optional<ERewardId> namesake = ParseEnum<ERewardId>(EnumName(id)))
            EXPECT_TRUE(product->ContainsReward(*namesake));
        // The equality works both ways: it fails for an event product numbered below 1000 and for
        // an ordinary one from 1000 up.
        EXPECT_EQ(product->productCategory == EProductCategory::Event, id >= P{1000});
    }
    using enum EInAppPrice;
    // The order is part of the check and is not ascending: Usd5 stands before Usd1.
    EXPECT_THAT(Store().GetAllMainInAppPrices(),
                ElementsAre(Usd5, Usd1, Usd4, Usd6, Usd10, Usd15, Usd3, Usd20, Usd50, Usd100, Usd13));
    EXPECT_THAT(Store().GetAllFakeInAppPrices(), ElementsAre(None, Usd15, Usd20, Usd3, Usd5, Usd10, Usd1));
}

TEST(Store, OnlyAnInternalProductHasAHardCurrencyPrice) {
    const Testing::LogCapture log;
    const std::pair<P, int> cases[] = {{P::BigSilverPack, 4500},
                                       {P::VehicleBoxKeys, 0},
                                       {P::TinyGoldPack, 0},
                                       {P::SpecialOffer_WarehouseUpgradePack, 0}};
    for (const auto& [product, price] : cases)
        EXPECT_EQ(Store().GetProductHardCurrencyPrice(product), price) << EnumName(product);
    // Three of the products give 0 but only the warehouse offer logs an error, so 0 alone does not
    // tell a caller why there is no price.
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("SpecialOffer_WarehouseUpgradePack")));
}

TEST(Store, ValuesARewardByTheFirstProductThatChargesForIt) {
    // A reward that no product charges for, such as DispatcherJacob, is valued at 0 HardCurrency.
    const std::pair<R, SCurrency> cases[] = {
        {R::VehicleBox, {HardCurrency, 40}},           {R::SpecialItemBox, {HardKey, 100}},
        {R::AdvancedScrewBox, {HardCurrency, 50}},     {R::ScrewBox, {HardCurrency, 25}},
        {R::LegendaryVehicleBox, {HardCurrency, 150}}, {R::EpicVehicleBox, {HardCurrency, 150}},
        {R::DispatcherJacob, {HardCurrency, 0}},
    };
    for (const auto& [reward, price] : cases)
        EXPECT_EQ(Store().GetPriceOfProductWithReward(reward), price) << EnumName(reward);
}

TEST(Store, TheRewardForViewingAnOfferIsSeededByTheCount) {
    // The level matters besides the seed: count 0 gives 25 TransportToken at level 8 but 10
    // SoftKey at level 7, while count 1 gives the same reward at both.
    const std::tuple<int, int, SCurrency> cases[] = {
        {0, 8, {TransportToken, 25}}, {0, 7, {SoftKey, 10}}, {1, 8, {SoftCurrency, 20}}, {1, 7, {SoftCurrency, 20}}};
    for (const auto& [count, level, reward] : cases)
        EXPECT_EQ(Store().GetSpecialOfferViewReward(count, level), reward) << count << " at " << level;

    const Testing::LogCapture log;
    // Level -1 finds no reward and gets the fallback of 2 HardCurrency. The inner parentheses keep
    // the comma within the braces from splitting the macro's arguments.
    EXPECT_EQ(Store().GetSpecialOfferViewReward(0, -1), (SCurrency{HardCurrency, 2}));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Special Offer search failed")));
}

TEST(Store, Thresholds) {
    // The delay goes by steps: 7 and 8 vehicles share 14400, and 9 moves on to 86400. Where no
    // step fits the result is -1, which must not be used as a time.
    const std::tuple<int, int, int> delays[] = {{6, 4, 240},     {7, 10, 14400}, {8, 10, 14400}, {9, 10, 86400},
                                                {10, 10, 86400}, {11, 10, -1},   {2, 3, -1}};
    for (const auto& [vehicles, level, delay] : delays)
        EXPECT_EQ(Store().GetVehicleBoxNotificationDelay(vehicles, level), delay) << vehicles;
    // The range of event rewards is 1000 to 9999, both included. The first pair fixes the element
    // type, to which the braced ones convert.
    for (const auto& [id, isEvent] : {std::pair(999, false), {1000, true}, {9999, true}, {10000, false}})
        EXPECT_EQ(Store().IsLiveEventReward(R{id}), isEvent) << id;
}

TEST(SpecialOffers, EveryOfferIsARealMoneyProductOfOneSet) {
    const CConfigStaticSpecialOffers& offers = CConfigStatic::SpecialOffers();
    EXPECT_EQ(offers.SpecialRewardConfigs().size(), 34);
    for (const CStaticSpecialOffersSet* set : offers.SpecialRewardConfigs()) {
        for (const auto [product] : set->Offers) {
            SCOPED_TRACE(EnumName(product));
            EXPECT_TRUE(Store().GetProduct<CProductStore>(product));
            // The lookup gives one set for a product, so a product listed in two sets would fail
            // here for one of them.
            EXPECT_EQ(offers.GetOfferConfig(product), set);
            for (const ESpecialOfferType type : EnumValues<ESpecialOfferType>())
                EXPECT_EQ(offers.IsSpecialOfferOfType(product, type), type == set->Type);
        }
    }
    EXPECT_FALSE(offers.GetOfferConfig(P::MicroGoldPack));
    EXPECT_TRUE(offers.GetSpecialOffers(ESpecialOfferType::OneTime).empty());

    std::vector<int> levels;
    for (const CStaticSpecialOffersSet* pack : offers.GetOrderedRegionPacks())
        levels.push_back(pack->MinPlayerLevel);
    EXPECT_THAT(levels, ElementsAre(0, 15, 50, 100, 200, 300));
}

TEST(SpecialOffers, AnEventsOfferNeedNotBeLimitedPerEvent) {
    // The product must belong to a set, as the pointer is read before the cast. The cast gives
    // null for a set of another type, which is how an event offer without a limit per event is
    // recognised.
    const auto limited = [](P product) {
        const CStaticSpecialOffersSet* set = CConfigStatic::SpecialOffers().GetOfferConfig(product);
        EXPECT_EQ(set->LiveEventId, ELiveEvent::Halloween);
        return dynamic_cast<const CStaticSpecialOffersSetLiveEvent*>(set);
    };
    EXPECT_EQ(limited(P::SpecialOffer_HalloweenPack)->MaxBuyCountPerEvent, 3);
    EXPECT_FALSE(limited(P::SpecialOffer_FlyingDutchman));
}

TEST(DailyDeals, ArePricedForTheRegion) {
    // 30 rare screws in region 2, which spends at 1.8 and earns screws at 1.5. The products with 1.8 are whole only
    // in single precision.
    const std::vector<SCurrency> prices[] = {
        {{None, 0}},
        {{None, 0}},
        {{SoftCurrency, 675}},
        {{SoftCurrency, 1440}},
        {{SoftCurrency, 2700}},
        {{HardCurrency, 20}},
        {{HardCurrency, 20}},
        {{CommonScrew, 1000}, {SoftCurrency, 1440}},
    };
    const auto& deals = CConfigStatic::DailyDeals().DailyDeals;
    // Stops the test on a different count, since the loop indexes prices by the slots of deals.
    ASSERT_EQ(deals.size(), std::size(prices));
    // A free slot returns one entry of None and 0, not an empty list, and the last slot charges in
    // two currencies at once.
    for (size_t slot = 0; slot < deals.size(); ++slot)
        EXPECT_EQ(deals[slot]->GetPrice(ERarity::Rare, ERegion::Region2, 30), prices[slot]) << slot;

    EXPECT_THAT(CConfigStaticDailyDealBox({}, {SoftCurrency, 5}).GetPrice({}, ERegion::Region1, 1),
                ElementsAre(SCurrency{SoftCurrency, 3}));
    EXPECT_THROW(CConfigStaticDailyDealScrew::GetScrewsPrice(SoftKey, ERarity::Rare, 1, ERegion::Region1),
                 std::out_of_range);
}

TEST(DynamicOffers, AreReadFromWhatTheServerSends) {
    using Amount = SClientDynamicOfferPrice::Amount;
    auto set = FromJson<CPlayerDataDynamicOffersDto>(R"({"OffersSets": [{"TrayIcon": 2, "Offers": [
        {"Price": {"PriceId": 2, "InGameCurrencyPrice": {"Id": 1, "Value": 5},
                   "FakeInGameCurrencyPrice": {"Id": 1, "Value": 9}},
         "HexColorBackground": "#111111", "HexColorForeground": "#222222", "RemainingBuysCount": 1,
         "ExpirationTime": 5000000000, "Dispatchers": [{"Id": 4, "DurationInSeconds": 60}]},
        {"HexColorBackground": null, "HexColorForeground": "#222222", "Rewards": null}]}]})")
                   .OffersSets.at(0);
    CPlayerDataDynamicOfferDto& full = set.Offers.at(0);
    const CPlayerDataDynamicOfferDto& bare = set.Offers.at(1);

    // The offer carries both a PriceId and an in-game price, and the in-app price is the one to
    // pay. No fake in-app price is sent, so the crossed-out price is the in-game one.
    EXPECT_EQ(full.Price.ToPay(), Amount(EInAppPrice::Usd5));
    EXPECT_EQ(full.Price.CrossedOut(), Amount(SCurrency{HardCurrency, 9}));
    EXPECT_FALSE(bare.Price.IsValid());
    EXPECT_THAT(full.ThemeColors(), testing::FieldsAre("#111111", "#222222"));
    // One null colour replaces both: bare sends a foreground, yet gets the whole default pair.
    EXPECT_THAT(bare.ThemeColors(), testing::FieldsAre("#4EA2DD", "#76BEF1"));
    // The offer is expired from the very moment of ExpirationTime. The value exceeds 4294967295,
    // so it does not fit in 32 bits.
    EXPECT_FALSE(full.IsExpired(4999999999));
    EXPECT_TRUE(full.IsExpired(5000000000));

    EXPECT_TRUE(set.HasBuysLeft());
    // The reference full points into set, so HasBuysLeft sees the decrement. The other offer was
    // sent without a count and does not count as having buys left.
    --full.RemainingBuysCount;
    EXPECT_FALSE(set.HasBuysLeft());
}

}  // namespace
}  // namespace ServerData
