/*
 * Checks what it costs to upgrade, repair, evolve and merge, and how vehicles wear. Upgrade prices
 * come from rarity, capacity and region, while repair items are drawn by a seeded generator whose
 * sequence must stay the same. Evolution and merging share the parts with tiers 1 to 5: evolution
 * asks for a part of a given tier, and merging turns it into the next one. Queries outside the
 * known range return zero or None in some places and throw in others, and the tests fix which.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleReliability.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleUpgrades.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

namespace ServerData {
namespace {

using enum EMaterialId;
using ERegion::Region1, ERegion::Region2, ERegion::Region5, ERegion::Region7;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(VehicleUpgrades, PriceGrowsWithCapacityAndRegion) {
    using C = ECurrency;
    struct Case {
        ERarity rarity;
        int capacity;
        ERegion region;
        CConfigStaticVehicleUpgradeItem price;
    };
    // The first number of a price does not depend on rarity here: Rare and Epic both give 154 at
    // capacity 20 in Region2. Common pays in one kind of screw, so its second currency stays
    // empty.
    const Case cases[] = {
        {ERarity::Common, 0, Region1, {11, {C::CommonScrew, 3}, {}}},
        {ERarity::Rare, 20, Region1, {49, {C::CommonScrew, 14}, {C::RareScrew, 5}}},
        {ERarity::Rare, 20, Region2, {154, {C::CommonScrew, 95}, {C::RareScrew, 17}}},
        {ERarity::Epic, 20, Region2, {154, {C::UncommonScrew, 53}, {C::EpicScrew, 8}}},
    };
    const CConfigStaticVehicleUpgrades& upgrades = CConfigStatic::VehicleUpgrades();
    for (const Case& c : cases)
        EXPECT_EQ(upgrades.GetVehicleUpgrade(c.rarity, c.capacity, c.region), c.price)
            << fmt::format("{} in {}", c.rarity, c.region);

    EXPECT_THAT(upgrades.GetVehicleCurrencies(ERarity::Common), ElementsAre(C::CommonScrew));
    EXPECT_THAT(upgrades.GetVehicleCurrencies(ERarity::Legendary), ElementsAre(C::UncommonScrew, C::LegendaryScrew));
    // A group of rarities has no currencies of its own and gives an empty list, not an exception.
    EXPECT_THAT(upgrades.GetVehicleCurrencies(ERarity::Top2), IsEmpty());
}

// The id's number goes into the seed, so another vehicle would draw other items for the same
// player and count.
constexpr EVehicleId train = EVehicleId::PereMarquette1225;

/// The price when the vehicle, the count of repairs and the player's seed add up to `seed`.
SVehicleRepairPrice RepairPrice(ERegion region, int repairs, int seed) {
    // Solves the seed's sum for the player's part. For 25 repairs the count contributes 25 * 97 =
    // 2425, so passing seed - train - 2425 makes the sum come out as seed again.
    return CConfigStatic::VehicleReliability().GetRepairPrice(repairs, train, region, seed - int(train) - repairs * 97);
}

TEST(VehicleReliability, RepairItemsAreDrawnInTheAgreedSequence) {
    // Seed 0 samples 0.726, 0.817, 0.768, 0.558; seed 42 samples 0.668, 0.141, 0.126, 0.523.
    constexpr ECurrency soft = ECurrency::SoftCurrency;
    // Items start at the fifth repair in Region1. The two Region2 rows differ only in the seed:
    // the currency stays at 150 and the items change. The two Region5 rows share a seed, so the
    // items stay and only the amounts grow.
    const std::tuple<ERegion, int, int, SVehicleRepairPrice> cases[] = {
        {Region1, 4, 0, {{soft, 40}, {}}},
        {Region1, 5, 0, {{soft, 60}, {{BenchVise, 1}}}},
        {Region2, 25, 0, {{soft, 150}, {{BenchVise, 2}, {MotorOil, 2}}}},
        {Region2, 25, 42, {{soft, 150}, {{BenchVise, 1}, {Wrench, 2}}}},
        {Region5, 10, 42, {{soft, 600}, {{BenchVise, 2}, {Wrench, 2}}}},
        {Region5, 45, 42, {{soft, 800}, {{BenchVise, 3}, {Wrench, 4}}}},
    };
    for (const auto& [region, repairs, seed, price] : cases)
        EXPECT_EQ(RepairPrice(region, repairs, seed), price) << fmt::format("{} repairs in {}", repairs, region);
}

TEST(VehicleReliability, TheSeedWraps) {
    // With S = train + 2425, INT_MAX + S wraps round to S - 1 - 2^31, a negative number. The
    // expected draw is that of its absolute value, 2^31 + 1 - S, which equals INT_MAX - S + 2.
    // Adding the 2 last keeps the test's own arithmetic from overflowing.
    EXPECT_EQ(CConfigStatic::VehicleReliability().GetRepairPrice(25, train, Region2, INT_MAX),
              RepairPrice(Region2, 25, INT_MAX - int(train) - 25 * 97 + 2));
}

TEST(VehicleReliability, ARegionWithoutVehiclesHasNoPrice) {
    const Testing::LogCapture log;
    // The failure is both logged and thrown, so a caller has to be ready for the exception.
    EXPECT_THROW(RepairPrice(Region7, 3, 0), std::out_of_range);
    EXPECT_THAT(log.Errors(), ElementsAre("RepairPriceConfig not found for vehicle Repairs:3 for region:Region7"));
}

TEST(VehicleReliability, MaterialAndVipTripsWearLittle) {
    const auto wear = CConfigStaticVehicleReliability::GetReliabilityDecreaseAmountPerTrip;
    EXPECT_EQ(wear(Region2, false, EContractType::Story), 0.06);
    EXPECT_EQ(wear(Region2, false, EContractType::Vip), 0.01);
    EXPECT_EQ(wear(Region2, true, EContractType::None), 0.01);
    EXPECT_EQ(CConfigStaticVehicleReliability::VehicleReliabilityUnlockLevel(), 15);
}

TEST(VehicleEvolution, StarsAddCapacityAndNeedTheirPart) {
    const CConfigStaticVehicleEvolution& evolution = CConfigStatic::VehicleEvolution();
    // Stars run from 1 to 5, and a range that starts at 0, ends at 6 or runs backwards adds
    // nothing. The full range from 1 to 5 equals the total of 20.
    const std::tuple<int, int, int> ranges[] = {{1, 5, 20}, {2, 3, 5}, {2, 1, 0}, {0, 3, 0}, {1, 6, 0}};
    for (const auto& [from, to, capacity] : ranges)
        EXPECT_EQ(evolution.GetCapacityBonusRange(from, to), capacity) << from << " to " << to;
    EXPECT_EQ(evolution.GetCapacityBonusTotal(), 20);
    EXPECT_EQ(evolution.GetRequiredSoftCurrency(3), 4000);
    EXPECT_EQ(evolution.GetRequiredSoftCurrency(6), 0);
    EXPECT_EQ(evolution.GetRequiredMaterial(ETransportType::Air, 3), PlaneEngine3);
    EXPECT_EQ(evolution.GetRequiredMaterial(ETransportType::Rail, 5), TrainAxle5);
    EXPECT_EQ(evolution.GetRequiredMaterial(ETransportType::All, 3), None);
}

TEST(VehicleEvolution, StarsSaveWear) {
    const CConfigStaticVehicleEvolution& evolution = CConfigStatic::VehicleEvolution();
    // Stars cut the wear of 0.05: two stars save 15 percent, so 1 - 0.0425 = 0.9575, and five save
    // 90 percent. Nine stars count as five, and reliability stops at 0 instead of going negative.
    const std::tuple<double, int, double> trips[] = {
        {1, 0, 0.95}, {1, 2, 0.9575}, {1, 5, 0.995}, {1, 9, 0.995}, {0.02, 0, 0}};
    for (const auto& [before, stars, after] : trips)
        EXPECT_EQ(evolution.GetDecreasedReliability(before, stars, 0.05), after) << stars;
    EXPECT_DOUBLE_EQ(evolution.GetReliabilityPerTripBonus(5, Region1, true, EContractType::None), 0.004);
    EXPECT_EQ(evolution.GetReliabilityPerTripBonus(0, Region1, true, EContractType::None), 0);
    // This equals 15 percent of 0.06, the wear of a story trip in Region2.
    EXPECT_DOUBLE_EQ(evolution.GetReliabilityPerTripBonusRange(1, 2, Region2), 0.009);
    EXPECT_EQ(evolution.GetReliabilityPerTripBonusRange(0, 2, Region2), 0);
}

TEST(Merging, KnowsTheTierOfEveryEvolutionPart) {
    const CConfigStaticMerging& merging = CConfigStatic::Merging();
    for (const CConfigStaticMaterialItem* item : CConfigStatic::Materials().GetAllMaterialsByRegion()) {
        const EMaterialId id = item->MaterialId;
        const bool isPart = item->SpecialItemType == ESpecialItemType::Evolution;
        // An assertion that ends the test, because GetConfig is dereferenced below for parts.
        ASSERT_EQ(merging.IsEvolutionItem(id), isPart) << EnumName(id);
        // The names of parts end in their tier: for ShipPropeller5, '5' - '0' gives 5. Other
        // materials must give 0, even if their names end in something else.
        EXPECT_EQ(merging.GetStarsCount(id), isPart ? EnumName(id).back() - '0' : 0) << EnumName(id);
        if (isPart)
            EXPECT_EQ(merging.GetConfig(id)->MaterialItem, item);
    }
    EXPECT_THAT(merging.GetItems(5), ElementsAre(PlaneEngine5, ShipPropeller5, TruckWheel5, TrainAxle5));
    EXPECT_THAT(merging.GetItems(6), IsEmpty());
}

TEST(Merging, AllButTheHighestTierCanBeMerged) {
    const CConfigStaticMerging& merging = CConfigStatic::Merging();
    // Four kinds of part times the four tiers below the highest make 16. Tier 5 cannot be merged,
    // so its duration and cost are 0.
    EXPECT_EQ(merging.GetEvolutionMaterialsThatCanBeMerged().size(), 16u);
    EXPECT_EQ(merging.GetMergingDuration(4), 172800);
    EXPECT_EQ(merging.GetMergingDuration(5), 0);
    EXPECT_EQ(merging.GetRequiredSoftCurrency(5), 0);
    EXPECT_EQ(merging.GetEvolutionItemOneTierHigher(TruckWheel3), TruckWheel4);
    EXPECT_EQ(merging.GetEvolutionItemOneTierLower(TruckWheel3), TruckWheel2);

    // Created after the valid steps up and down, so it holds just the messages from the two ends
    // of the scale.
    const Testing::LogCapture log;
    EXPECT_EQ(merging.GetEvolutionItemOneTierHigher(TruckWheel5), None);
    EXPECT_EQ(merging.GetEvolutionItemOneTierLower(TrainAxle1), None);
    EXPECT_THAT(log.Errors(), ElementsAre("Evolution item:TruckWheel5 is the highest possible!",
                                          "Evolution item:TrainAxle1 is the lowest possible!"));
}

TEST(Merging, ABetterWorkshopIsFaster) {
    EXPECT_EQ(CConfigStaticMerging::GetMergingSpeedMultiplier(1), 1);
    EXPECT_EQ(CConfigStaticMerging::GetMergingSpeedMultiplier(2), 1.5f);
    // An unknown workshop level throws and is not reduced to the highest known one.
    EXPECT_THROW(CConfigStaticMerging::GetMergingSpeedMultiplier(99), std::out_of_range);
}

}  // namespace
}  // namespace ServerData
