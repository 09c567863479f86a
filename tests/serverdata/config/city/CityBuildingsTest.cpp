/*
 * Checks the city buildings of the shared config: their order, the cost and gain of each level,
 * their look, size and placing, and the bonus that support buildings give. Costs are compared as
 * one line of text per level, made from the polymorphic requirement entries. Later tests resolve
 * the material ranges of those entries into concrete materials, which depend on the building, its
 * level and the player's progress. Changes in the tables or in the drawing of materials show up
 * here as different numbers.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityPollution.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using enum ECityBuildingId;
using Reward = EBuildingReward;
using Level = CConfigStaticCityBuildingUpgradeItem;
using Auto = CCityBuildingUpgradeCurrencyMaterialAuto;
using SpecialItem = CCityBuildingUpgradeCurrencyMaterialAutoSpecialItem;
using testing::ElementsAre;

// Gives a reference, so it is meant for ids that have a row; GetBuilding is the lookup that
// answers null, as it does for None.
const CConfigStaticCityBuildingItem& Building(ECityBuildingId id) {
    return CConfigStatic::CityBuildings().RequireBuilding(id);
}

/// A level's requirements in the order of display.
std::string DescribeRequirements(const Level& level) {
    std::string text;
    // The entries are pointers to a common base, so the casts find out the kind of each. An entry
    // of a kind not handled here adds at most a separator, so a new kind needs its own branch to
    // be seen by the test.
    for (const auto& entry : level.RequirmentCurrency.allCurrencies) {
        text += text.empty() ? "" : "; ";
        if (const auto* price = dynamic_cast<const CCityBuildingUpgradeCurrency*>(entry.get()))
            text += fmt::format("{} {}", price->Id, price->RequiredValue);
        else if (const auto* other = dynamic_cast<const CCityBuildingUpgradeCurrencyBuilding*>(entry.get()))
            text += fmt::format("{} {}", other->RequiredBuilding, other->RequiredValue);
        else if (const auto* player = dynamic_cast<const CCityBuildingUpgradeCurrencyProfileLevel*>(entry.get()))
            text += fmt::format("player {}", player->RequiredValue);
        else if (const auto* goods = dynamic_cast<const Auto*>(entry.get()))
            text += fmt::format("{} {}", goods->materialDifficulty, goods->requiredValue);
        else if (const auto* item = dynamic_cast<const SpecialItem*>(entry.get()))
            text += fmt::format("item {:.1f} {}", item->GenerationChance, item->RequiredValue);
    }
    return text;
}

TEST(CityBuildings, AreListedInTheOrderOfTheMenus) {
    const auto all = CConfigStatic::CityBuildings().GetAllBuildings();
    // Stops the test on a wrong size, because the accesses below, such as all[60], rely on it.
    // None is an id without a building and is not listed.
    ASSERT_EQ(all.size(), 72u);
    EXPECT_EQ(all.front()->Id, ClassicTownhouse);
    EXPECT_EQ(all[60]->Id, Headquarters);
    EXPECT_EQ(all.back()->Id, TwinPeaks);
    EXPECT_EQ(CConfigStatic::CityBuildings().GetBuilding(None), nullptr);
}

TEST(CityBuildings, LevelsTakeTheirTimePriceAndMaterials) {
    // In "SoftCurrency 35; Raw 28-46; Raw 28-46" the price is followed by two separate draws of
    // raw material, each between 28 and 46. The price of FuturisticApartments follows 50 times the
    // level plus one in these rows: 6 * 50 = 300 at level 5 and 36 * 50 = 1800 at level 35. An
    // empty text means that the level asks for nothing.
    const struct {
        ECityBuildingId id;
        int level, seconds;
        const char* requirements;
    } cases[] = {
        {ClassicTownhouse, 3, 360, "SoftCurrency 20; Raw 10-16"},
        {ClassicTownhouse, 6, 540, "SoftCurrency 35; Raw 28-46; Raw 28-46"},
        {FuturisticApartments, 5, 780, "SoftCurrency 300; Raw 10-20; Easy 10-20"},
        {FuturisticApartments, 9, 1020, "SoftCurrency 500; Raw 28-55; Easy 28-55; item 0.5 1-1"},
        {FuturisticApartments, 11, 1800, "SoftCurrency 600; Easy 45-89; Medium 45-89; item 0.5 1-3; item 0.5 1-3"},
        {FuturisticApartments, 35, 6780, "SoftCurrency 1800; Easy 126-301; Medium 126-301; item 0.7 1-7; item 0.6 1-7"},
        {GrandLisboa, 20, 3180, "SoftCurrency 105; Easy 64-144; Easy 64-144; item 0.7 1-4; item 0.6 1-5"},
        {GrandLisboa, 21, 3960, "SoftCurrency 110; Easy 85-190; Easy 85-190; item 0.7 1-6; item 0.6 1-6"},
        {SmallPark, 4, 420, "SoftCurrency 87; Raw 10-18"},
        {Seaport, 1, 0, ""},
        {Seaport, 4, 86400, "SoftCurrency 5000; Headquarters 4"},
        {Headquarters, 3, 43200, "player 50; SoftCurrency 1500"},
        {CityHall, 5, 172800, "SoftCurrency 50000; Headquarters 5"},
        {RecyclingCenter, 6, 18000, "SoftCurrency 5000; item 1.0 12-12; item 1.0 12-12"},
        {Warehouse, 1, 60, ""},
    };
    for (const auto& [id, level, seconds, requirements] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", id, level));
        const Level& upgrade = *Building(id).GetUpgradeConfigForLevel(level);
        EXPECT_EQ(upgrade.BuildingTime, seconds);
        EXPECT_EQ(DescribeRequirements(upgrade), requirements);
    }
}

TEST(CityBuildings, RewardsAddUpOverTheLevels) {
    // The figures are totals up to a level, not the gain of that level: CityHall starts at a tax
    // rate of 15 and every further level adds 5. The length of each list also pins the building's
    // highest level. A reward that a building lacks totals 0, as for Warehouse. The parentheses in
    // std::vector(10, 4) make ten fours; braces would make the two elements 10 and 4.
    const std::tuple<ECityBuildingId, Reward, std::vector<int>> cases[] = {
        {Headquarters, Reward::Population, {100, 200, 400, 800, 1600, 3200}},
        {CityHall, Reward::Population, {150, 200, 300, 500, 900, 1700}},
        {CityHall, Reward::TaxRate, {15, 20, 25, 30, 35, 40}},
        {BuildingOffice, Reward::MaxBuildingsInConstruction, {3, 4, 5, 6, 7, 8}},
        {Workshop, Reward::EvolutionProductionSpeed, {100, 150, 200, 250, 300, 400}},
        {AirPort, Reward::MaxVehiclesInAction, {2, 3, 4, 5, 6, 7}},
        {ClassicTownhouse, Reward::PostalPackageCapacity, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}},
        {SmallPark, Reward::BoostPopulation, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {SmallPark, Reward::BoostAreaRange, std::vector(10, 4)},
        {Warehouse, Reward::Population, {0}},
    };
    for (const auto& [id, reward, expected] : cases) {
        std::vector<int> totals;
        for (int level = 1; level <= Building(id).MaxLevel(); ++level)
            totals.push_back(Building(id).GetTotalOnLevel(reward, level));
        EXPECT_EQ(totals, expected) << EnumName(id) << " " << EnumName(reward);
    }
}

TEST(CityBuildings, ALevelShowsTheLastModelReached) {
    using enum EBuildingVisual;
    // A level without a new model keeps the latest one. Level 0 has none yet, and 12, past the
    // townhouse's ten levels, still shows the last.
    for (const auto& [level, visual] : {std::pair{0, None}, {1, Visual1}, {3, Visual2}, {4, Visual3}, {12, Visual6}})
        EXPECT_EQ(Building(ClassicTownhouse).GetBuildingVisualForLevel(level), visual) << level;
    for (const CConfigStaticCityBuildingItem* building : CConfigStatic::CityBuildings().GetAllBuildings()) {
        EXPECT_EQ(building->GetBuildingVisualForLevel(building->MaxLevel()),
                  building->Id == Warehouse ? Visual1 : Visual6)
            << EnumName(building->Id);
    }
}

TEST(CityBuildings, AQuarterTurnSwapsTheSides) {
    // The building is 5 by 3, so a turn by 270 degrees gives 3 by 5 and a half turn changes
    // nothing.
    EXPECT_EQ(Building(ClassicApartments).GetRotatedSize(EBuildingRotation::_270), (SInt2{3, 5}));
    EXPECT_EQ(Building(ClassicApartments).GetRotatedSize(EBuildingRotation::_180), (SInt2{5, 3}));
}

TEST(CityBuildings, FixedTablesReadBothWays) {
    const CConfigStaticCityBuildings& buildings = CConfigStatic::CityBuildings();
    // Going to the transport type and back must return the same id, so the two directions have to
    // be changed together.
    for (const ECityBuildingId id : buildings.VehicleBuildings)
        EXPECT_EQ(buildings.GetBuildingId(buildings.GetTransportType(id)), id);
    // One function maps a boost to its base effect and the effect back to the boost, so applying
    // it twice changes nothing.
    for (const Reward boost : buildings.AllBoosts)
        EXPECT_EQ(buildings.GetBoostBaseEffect(buildings.GetBoostBaseEffect(boost)), boost);
    // A combination of transport types belongs to no single building and gives None.
    EXPECT_EQ(buildings.GetBuildingId(ETransportType::Sea | ETransportType::Air), None);
    EXPECT_EQ(buildings.GetVehicleBuildingPosition(Seaport), (SInt2{11, -50}));
    // A building without a fixed place gives the default position instead of an error.
    EXPECT_EQ(buildings.GetVehicleBuildingPosition(CityHall), SInt2());
}

TEST(CityBuildings, PackagesAreBoostedTogetherButPopulationOneByOne) {
    // Ten townhouses of level 3 hold 6 packages each, 60 together. Their bonus of 3 is less than
    // one package per home, so rounding per home would lose it. Population is cut to whole numbers
    // for each home: 3 each, 30 in total. The cut also explains the 19 below, where Headquarters
    // has 100 people and the park gives 20%.
    const CConfigStaticCityBuildings& buildings = CConfigStatic::CityBuildings();
    const std::vector homes(10, ClassicTownhouse);
    const std::vector levels(10, 3);
    EXPECT_EQ(buildings.GetSupportBuildingBonusPackages(SmallPark, 1, homes, levels), 3);
    EXPECT_EQ(buildings.GetSupportBuildingBonusPopulation(SmallPark, 1, homes, levels), 30);
    // In double precision 1.2 - 1 is a little under 0.2.
    EXPECT_EQ(buildings.GetSupportBuildingBonusPopulation(SmallPark, 10, std::array{Headquarters}, std::array{1}), 19);
    // Homes and levels are parallel lists, so lists of unequal length are refused.
    EXPECT_THROW(buildings.GetSupportBuildingBonusPackages(SmallPark, 1, homes, {}), std::invalid_argument);
}

TEST(UpgradeMaterials, AreDrawnFromTheBuildingAndItsLevel) {
    using M = EMaterialId;
    // The draw is repeatable: the same id, player level and building level give the same
    // materials, while 12 and 13 differ although their levels are equal. Amounts stay within the
    // ranges of the level, such as 35 and 45 out of 28-46 for the townhouse. A change in the
    // number or order of random draws alters these results. INT32_MAX tries the largest building
    // id.
    const std::tuple<ECityBuildingId, SBuildingUpgradeSeed, std::vector<SMaterial>> cases[] = {
        {ClassicTownhouse, {7, 30, 6}, {{M::Coal, 35}, {M::CrudeOil, 45}}},
        {ClassicTownhouse, {INT32_MAX, 120, 6}, {{M::SulfurOre, 41}, {M::Wood, 31}}},
        {ModernTownhouse, {12, 120, 17}, {{M::Fasteners, 119}, {M::Sulfur, 87}, {M::AirConditioning, 2}}},
        {ModernTownhouse, {13, 120, 17}, {{M::Chemicals, 87}, {M::Tools, 122}, {M::FireHydrant, 3}}},
        {RecyclingCenter, {5, 40, 2}, {{M::FireHydrant, 3}, {M::AirConditioning, 3}}},
    };
    for (const auto& [id, upgrade, expected] : cases) {
        const Level& level = *Building(id).GetUpgradeConfigForLevel(upgrade.buildingLevel);
        // The seed carries the building level too, so it must match the level whose requirements
        // are resolved.
        EXPECT_EQ(level.RequirmentCurrency.ResolveMaterials(upgrade), expected) << upgrade.buildingGuid;
    }
}

TEST(UpgradeMaterials, NothingLockedIsAskedFor) {
    const CCityBuildingRequiredCurrencies& needs =
        Building(RecyclingCenter).GetUpgradeConfigForLevel(2)->RequirmentCurrency;
    // The player's level decides here: at 17 both special items of this upgrade are left out
    // without a substitute, and at 18 both are asked for.
    EXPECT_THAT(needs.ResolveMaterials({5, 17, 2}), testing::IsEmpty());
    EXPECT_THAT(needs.ResolveMaterials({5, 18, 2}), testing::SizeIs(2));
}

TEST(Pollution, VehicleBuildingsAndRecyclingCentersAreClean) {
    std::vector<ECityBuildingId> clean;
    for (const CConfigStaticCityBuildingItem* building : CConfigStatic::CityBuildings().GetAllBuildings()) {
        if (!CConfigStatic::Pollution().IsGeneratingPollution(building->Id))
            clean.push_back(building->Id);
    }
    // The expected order is that of the menus, since the loop walks the buildings in that order.
    EXPECT_THAT(clean,
                ElementsAre(RecyclingCenter, RecyclingCenterPremium, AirPort, Seaport, TrainStation, TransferStation));
}

}  // namespace
}  // namespace ServerData
