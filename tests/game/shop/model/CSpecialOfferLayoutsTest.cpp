/*
 * Checks how an offer's crates and currencies are arranged for drawing: equal crates grouped, the
 * number of pictures and lines limited, and an override's extras added to the line of their
 * currency. The tests call the OfferLayouts functions directly with a product or reward id, an
 * override that may be null and a region, so no server or player state takes part. Expected
 * amounts are a base number passed through Drawn, while overrides are built in memory by Override.
 * The base amounts and crate counts written here must agree with the static config.
 */
#include "game/shop/model/CSpecialOfferLayouts.h"

#include "game/shop/model/CPlayerDataStoreSortiment.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Brinmoor {
namespace {

using namespace ServerData;
using OfferLayouts::SCrateLine;

// Both the layouts and Drawn take this region; with two different ones, the modified amounts would
// no longer be comparable.
constexpr ERegion region = ERegion::Region3;

// Expected amounts come from the config's own modifier call, so these tests check which base
// amount and which flag a layout uses, not the scaling itself.
int Drawn(ECurrency currency, int amount, bool modifier = true) {
    return CConfigStatic::Regions().GetModifiedCurrency({currency, amount}, region, modifier).Value;
}

// The reward object is set even when both lists are empty. An override with extras but no reward
// ids leaves the product's own rewards standing, as the gold case below shows.
COverrideProduct Override(std::vector<SCurrency> extras, std::vector<ERewardId> rewards = {}) {
    CProductOverrideDto dto;
    dto.Reward = std::make_shared<CProductOverrideRewardDto>(
        CProductOverrideRewardDto{.Currencies = std::move(extras), .RewardIds = std::move(rewards)});
    return COverrideProduct(dto);
}

TEST(CratePartLayout, EqualCratesShareAPictureAndAnExtraOfTheLinesCurrencyCountsOnce) {
    // Two legendary boxes, four premium ones and gold.
    const auto plain = OfferLayouts::CratePart(EProductId::SpecialOffer_VehicleCrateMonster, nullptr, region, 3);
    // An assertion, because the next lines index both entries.
    ASSERT_EQ(plain.crates.size(), 2u);
    EXPECT_EQ(plain.crates[0].second, 2);
    EXPECT_EQ(plain.crates[1].second, 4);
    EXPECT_EQ(plain.currency.Id, ECurrency::HardCurrency);
    EXPECT_EQ(plain.currency.Value, Drawn(ECurrency::HardCurrency, 650));
    // The last argument counts pictures, not boxes: with one picture the pair of equal boxes is
    // still drawn whole, and the group of four is left out.
    EXPECT_EQ(OfferLayouts::CratePart(EProductId::SpecialOffer_VehicleCrateMonster, nullptr, region, 1).crates,
              (std::vector<SCrateLine>{plain.crates[0]}))
        << "a crate without a picture left is not drawn";

    const COverrideProduct gold = Override({{ECurrency::HardCurrency, 50}});
    const auto extra = OfferLayouts::CratePart(EProductId::SpecialOffer_VehicleCrateMonster, &gold, region, 3);
    // The 650 and the 50 are modified one by one and then added, which need not equal modifying
    // 700 if the modifier rounds.
    EXPECT_EQ(extra.currency.Value, Drawn(ECurrency::HardCurrency, 650) + Drawn(ECurrency::HardCurrency, 50));

    // Crates alone in the override's rewards: its first extra is the line.
    const COverrideProduct coins = Override({{ECurrency::SoftCurrency, 500}, {ECurrency::HardCurrency, 9}},
                                            {ERewardId::EpicVehicleBox, ERewardId::EpicVehicleBox});
    // The override's reward ids replace the product's, so two equal ids give one entry with count
    // 2. The part has a single currency, already taken by the 500 coins, so the 9 gold does not
    // appear.
    const auto onlyExtra = OfferLayouts::CratePart(EProductId::SpecialOffer_VehicleCrateSmall, &coins, region, 3);
    EXPECT_EQ(onlyExtra.crates, (std::vector<SCrateLine>{{ERewardId::EpicVehicleBox, 2}}));
    EXPECT_EQ(onlyExtra.currency, (SCurrency{ECurrency::SoftCurrency, Drawn(ECurrency::SoftCurrency, 500)}));
}

TEST(ScrewPartLayout, CoinsGoWithoutTheTopScrewsModifierAndScrewsWithIt) {
    const COverrideProduct epic = Override({{ECurrency::EpicScrew, 10}});
    const auto part = OfferLayouts::ScrewPart(ERewardId::ScrewSmallPackEpic, &epic, region, 3);
    EXPECT_EQ(part.coins, (SCurrency{ECurrency::SoftCurrency, Drawn(ECurrency::SoftCurrency, 3000, false)}));
    ASSERT_EQ(part.screws.size(), 2u);
    // The pack's own 100 screws take the modifier, but the override's 10 are added without it.
    EXPECT_EQ(part.screws[0], (SCurrency{ECurrency::EpicScrew,
                                         Drawn(ECurrency::EpicScrew, 100) + Drawn(ECurrency::EpicScrew, 10, false)}));
    EXPECT_EQ(part.screws[1], (SCurrency{ECurrency::UncommonScrew, Drawn(ECurrency::UncommonScrew, 400)}));
    EXPECT_EQ(OfferLayouts::ScrewPart(ERewardId::ScrewSmallPackEpic, nullptr, region, 1).screws.size(), 1u);

    // Without a reward there are no coins to show, and the extra fills the first screw line by
    // itself.
    const auto extrasAlone = OfferLayouts::ScrewPart(ERewardId::None, &epic, region, 3);
    EXPECT_EQ(extrasAlone.coins.Id, ECurrency::None);
    EXPECT_EQ(extrasAlone.screws,
              (std::vector<SCurrency>{{ECurrency::EpicScrew, Drawn(ECurrency::EpicScrew, 10, false)}}));
}

TEST(MonthlyPackLayout, RewardsInAscendingOrderWithCratesGroupedAndExtrasOnTheirLines) {
    std::vector<ERewardId> crates{ERewardId::VehicleBox, ERewardId::EpicVehicleBox, ERewardId::LegendaryVehicleBox};
    // Sorted by enumerator value, so the expectations hold whatever order the enum declares the
    // boxes in.
    std::ranges::sort(crates);
    const ERewardId low = crates[0], mid = crates[1], high = crates[2];

    const COverrideProduct twice = Override({}, {mid, low, mid});
    EXPECT_EQ(OfferLayouts::MonthlyPack(EProductId::SpecialOffer_SmartGuyOffer, &twice, region, 2, 3).crates,
              (std::vector<SCrateLine>{{low, 1}, {mid, 2}}));
    // The limit applies after sorting: high stands first in the override but comes last in order,
    // so it is the one that does not fit into two pictures.
    const COverrideProduct three = Override({}, {high, mid, low});
    EXPECT_EQ(OfferLayouts::MonthlyPack(EProductId::SpecialOffer_SmartGuyOffer, &three, region, 2, 3).crates,
              (std::vector<SCrateLine>{{low, 1}, {mid, 1}}))
        << "crates beyond the pictures are dropped";

    // The smart card's coins and gold, with extra coins on the coins' line and screws on the free one.
    const COverrideProduct extras = Override({{ECurrency::EpicScrew, 20}, {ECurrency::SoftCurrency, 700}});
    // The screws are listed first among the extras yet land on the third line, because the
    // product's own two currencies keep their places. Unlike in ScrewPart, the extras here take
    // the modifier.
    const auto layout = OfferLayouts::MonthlyPack(EProductId::SpecialOffer_SmartGuyOffer, &extras, region, 2, 3);
    ASSERT_EQ(layout.currencies.size(), 3u);
    EXPECT_EQ(layout.currencies[0], (SCurrency{ECurrency::SoftCurrency, Drawn(ECurrency::SoftCurrency, 3000) +
                                                                            Drawn(ECurrency::SoftCurrency, 700)}));
    EXPECT_EQ(layout.currencies[1], (SCurrency{ECurrency::HardCurrency, Drawn(ECurrency::HardCurrency, 2000)}));
    EXPECT_EQ(layout.currencies[2], (SCurrency{ECurrency::EpicScrew, Drawn(ECurrency::EpicScrew, 20)}));
    EXPECT_EQ(
        OfferLayouts::MonthlyPack(EProductId::SpecialOffer_SmartGuyOffer, &extras, region, 2, 2).currencies.size(), 2u)
        << "an extra without a free line is not shown";
}

TEST(LiveEventPackLayout, OneCrateWithItsCountAndOneLine) {
    const auto layout = OfferLayouts::LiveEventPack(EProductId::SpecialOffer_HalloweenPack, nullptr, region);
    EXPECT_EQ(layout.crates, (std::vector<SCrateLine>{{ERewardId::HalloweenBox, 3}}));
    EXPECT_EQ(layout.currencies,
              (std::vector<SCurrency>{{ECurrency::HardCurrency, Drawn(ECurrency::HardCurrency, 200)}}));

    // The coins are listed first but match no line, so they are passed over, and the 30 gold joins
    // the pack's 200.
    const COverrideProduct extras = Override({{ECurrency::SoftCurrency, 100}, {ECurrency::HardCurrency, 30}});
    const auto added = OfferLayouts::LiveEventPack(EProductId::SpecialOffer_HalloweenPack, &extras, region);
    EXPECT_EQ(added.currencies,
              (std::vector<SCurrency>{
                  {ECurrency::HardCurrency, Drawn(ECurrency::HardCurrency, 200) + Drawn(ECurrency::HardCurrency, 30)}}))
        << "only the extra of its own currency";
}

}  // namespace
}  // namespace Brinmoor
