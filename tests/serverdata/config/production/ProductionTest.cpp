/*
 * Checks materials, the factories that make them and the worth computed from both. Several tests
 * cross the tables: a material's row must agree with the world building that yields it or the
 * factory that makes it, and a recipe must not unlock before its inputs. Other tests fix the order
 * of returned lists, since callers may pick from them by position. Where a lookup reports an error
 * through the log, a LogCapture is created just before the call and its entries are compared as
 * whole strings.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/production/CGameDesignKpi.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

namespace ServerData {
namespace {

using enum EMaterialId;
using Difficulty = EObtainingDifficultyMaterial;
using Factory = EFactoryBuildingId;
using testing::ElementsAre;
using testing::IsEmpty;

// Reduces rows to their ids in the same order, so that the matchers can check the order and print
// readable failures.
std::vector<EMaterialId> Ids(const CConfigStaticMaterials::Items& items) {
    std::vector<EMaterialId> ids;
    for (const CConfigStaticMaterialItem* item : items)
        ids.push_back(item->MaterialId);
    return ids;
}

TEST(Materials, EveryIdHasARowAndEveryGoodASource) {
    const CConfigStaticMaterials& materials = CConfigStatic::Materials();
    EXPECT_EQ(materials.GetAllMaterialsByRegion().size(), 84u);
    for (const EMaterialId id : EnumValues<EMaterialId>())
        EXPECT_EQ(materials.GetMaterial(id) != nullptr, id != None) << EnumName(id);

    const CConfigStaticMaterials::Items goods = materials.GetMaterialsByDifficulty(Difficulty::All);
    EXPECT_EQ(goods.size(), 49u);
    for (const CConfigStaticMaterialItem* good : goods) {
        SCOPED_TRACE(good->ToString());
        // The Raw flag and the difficulty are stored apart from the tables they describe. The flag
        // must hold exactly when a world building yields the good, and the Raw difficulty exactly
        // when no factory makes it.
        EXPECT_EQ(good->Raw, CConfigStatic::WorldBuildings().GetBuildingByMaterial(good->MaterialId) != nullptr);
        EXPECT_EQ(good->ObtainingDifficultyMaterial == Difficulty::Raw,
                  CConfigStatic::Factories().GetFactoryThatCanMake(good->MaterialId) == Factory::None);
    }
}

TEST(Materials, ListsKeepTheOrderThatSeededDrawsRelyOn) {
    const CConfigStaticMaterials& materials = CConfigStatic::Materials();
    // Difficulties are flags and can be combined. ElementsAre compares positions too, so moving a
    // row in the table fails here even if the set of materials stays the same. A draw from a fixed
    // seed would then hit another material.
    EXPECT_THAT(Ids(materials.GetMaterialsByDifficulty(Difficulty::Raw | Difficulty::Easy)),
                ElementsAre(Coal, IronOre, CrudeOil, SulfurOre, Wood, Limestone, Bauxite, Seafood, Quartz, Seeds, Wheat,
                            Livestock, Steel, Fasteners, Bearings, Chemicals, Lumber, Aluminum, Salmon, Glass,
                            ElectricParts, Flour));
    EXPECT_THAT(Ids(materials.GetSpecialMaterials(ESpecialItemType::VehicleRepairItem)),
                ElementsAre(Wrench, MotorOil, BenchVise));
    EXPECT_EQ(materials.GetSpecialMaterials(ESpecialItemType::Evolution).size(), 20u);
    // The list is cumulative and runs backwards through the table: Sulfur, whose recipe opens at
    // 17, is still included at 20, and Coal comes near the end. Compare the region list below,
    // where SulfurOre, CrudeOil, Sulfur and Chemicals stand in the opposite order.
    EXPECT_THAT(materials.GetMaterialsUnlockedOnLevel(20),
                ElementsAre(Chemicals, Sulfur, CrudeOil, SulfurOre, FireHydrant, Boiler, AirConditioning, Rack, Lock,
                            Camera, RoadBarricade, TotalStation, BuildingPlans, BenchVise, MotorOil, Wrench, Bearings,
                            ExcavatorBucket, Fasteners, Steel, IronOre, Coal, Mail));
    EXPECT_THAT(Ids(materials.GetMaterialsFromRegion(ERegion::Region2)),
                ElementsAre(SulfurOre, CrudeOil, Sulfur, Chemicals, Tnt, Plastics, FilterCartridge, ConcreteMixer));
    EXPECT_THAT(materials.GetMaterialsFromRegion(ERegion::Region7), IsEmpty());
}

TEST(Materials, TellsTheKindsOfSpecialItemApart) {
    const CConfigStaticMaterials& materials = CConfigStatic::Materials();
    // Gives three answers for one id: special item, evolution item, and either of the two. Mail is
    // neither, and None throws because it has no row.
    const auto kinds = [&](EMaterialId id) {
        return std::tuple(materials.IsMaterialSpecialItem(id), materials.IsMaterialEvolutionItem(id),
                          materials.IsMaterialSpecialItemType(id));
    };
    EXPECT_EQ(kinds(Mail), std::tuple(false, false, false));
    EXPECT_EQ(kinds(Boiler), std::tuple(true, false, true));
    EXPECT_EQ(kinds(TruckWheel2), std::tuple(false, true, true));
    EXPECT_THROW(kinds(None), std::out_of_range);
}

TEST(Materials, OnlyASingleDifficultyStepsDownByOne) {
    using D = Difficulty;
    // Raw is the floor. None and combined flags have no single step below them, so they fall to
    // Raw as well.
    const std::pair<D, D> cases[] = {{D::VeryHard, D::Hard}, {D::Medium, D::Easy}, {D::Easy, D::Raw},
                                     {D::Raw, D::Raw},       {D::None, D::Raw},    {D::Medium | D::Hard, D::Raw}};
    for (const auto& [difficulty, lower] : cases)
        EXPECT_EQ(CConfigStaticMaterials::GetLowerDifficulty(difficulty), lower) << EnumName(difficulty);
}

TEST(Materials, StayFreshForAQuarterOfTheirRegionUpToACap) {
    const CConfigStaticMaterials& materials = CConfigStatic::Materials();
    // Here the cap decides, as a full quarter of 200 would already be 50 levels. With 35 the last
    // fresh level is 23, and that level itself still counts as fresh.
    EXPECT_EQ(materials.GetFreshUnlockLevel(CrudeOil, 200), 40);
    EXPECT_TRUE(materials.IsMaterialFresh(CrudeOil, 35, 23));
    EXPECT_FALSE(materials.IsMaterialFresh(CrudeOil, 35, 24));
    // The factor rises in a line from 0.6 at level 15 to 1 at level 23: level 19 is halfway, so
    // 0.6 + 0.4 * 4 / 8 = 0.8. Above 23 it stays at 1.
    for (const auto& [level, factor] : {std::pair(1, 0.6f), {15, 0.6f}, {19, 0.8f}, {23, 1}, {99, 1}})
        EXPECT_FLOAT_EQ(materials.GetMaterialFreshnessAgainstPlayerLevel(CrudeOil, 35, level), factor) << level;
}

TEST(Materials, PricesWhatIsMissing) {
    // Small amounts do not round down to nothing: one Wardrobe costs 1 although a hundred cost 40.
    // Only an amount of zero is free. Camera costs 30 apiece, so INT_MAX of them would overflow an
    // int, and the price has to stop at INT_MAX instead.
    const std::tuple<EMaterialId, int, int> cases[] = {{Coal, 5, 1},
                                                       {Steel, 15, 3},
                                                       {Tnt, 7, 2},
                                                       {Wardrobe, 1, 1},
                                                       {Wardrobe, 100, 40},
                                                       {Mail, 25, 8},
                                                       {MailPackage, 10, 5},
                                                       {MailSack, 10, 8},
                                                       {Camera, 2, 60},
                                                       {TotalStation, 1, 30},
                                                       {Wrench, 3, 30},
                                                       {Wrench, 0, 0},
                                                       {PlaneEngine3, 2, 180},
                                                       {Camera, INT_MAX, INT_MAX}};
    for (const auto& [id, amount, price] : cases)
        EXPECT_EQ(CConfigStatic::Materials().MissingMaterialPrice(id, amount), price) << amount << ' ' << EnumName(id);
}

TEST(GameDesignKpi, WeighsWorthByChanceAndPrintsTotals) {
    EXPECT_EQ(CGameDesignKpi::GetKpi(Steel, 15, 0.5f), 2);
    EXPECT_EQ(CGameDesignKpi::GetKpi(ECurrency::HardCurrency, 10, 0.25f), 5);
    EXPECT_EQ(CGameDesignKpi::GetKpi(ERewardId::VehicleBox, 0.5f), 20);

    // The capture has to exist before the first OutputValues. That call sees an empty map and must
    // print nothing, not even the heading, which is why the heading is expected once. Adding to
    // the same key sums up: 2 + 3 = 5.
    const Testing::LogCapture log;
    OrderedMap<EMaterialId, int> totals;
    CGameDesignKpi::OutputValues(totals);
    CGameDesignKpi::AddValue(totals, Coal, 2);
    CGameDesignKpi::AddValue(totals, Coal, 3);
    CGameDesignKpi::OutputValues(totals);
    EXPECT_THAT(log.Errors(), ElementsAre("Total EMaterialId", "Coal 5"));
}

TEST(Factories, EveryRecipeCanBeMadeWhenItsProductUnlocks) {
    const CConfigStaticFactories& factories = CConfigStatic::Factories();
    EXPECT_EQ(factories.GetAllFactories().size(), 10u);
    for (const Factory id : factories.GetAllFactories()) {
        for (const CConfigStaticFactoryMaterial* recipe : factories.GetFactory(id)->GetAllFactoryMaterials()) {
            SCOPED_TRACE(EnumName(recipe->Id));
            const int level = recipe->UnlockLevel();
            // The factory is looked up by product instead of being taken from the outer loop, so a
            // recipe also fails if the lookup leads to a factory that is still closed at its
            // level.
            EXPECT_TRUE(factories.IsValidFactoryForLevel(factories.GetFactoryThatCanMake(recipe->Id), level));
            for (const auto& input : recipe->RequiredMaterials)
                EXPECT_LE(CConfigStatic::Materials().GetMaterial(input.Id)->UnlockLevel, level) << EnumName(input.Id);
        }
    }
}

TEST(Factories, AreFoundByProductAndLevel) {
    const CConfigStaticFactories& factories = CConfigStatic::Factories();
    EXPECT_EQ(factories.GetFactoryThatCanMake(MailPackage), Factory::MailFactory);
    // OnLevel means exactly that level, hence nothing at 66, while UpToLevel collects what has
    // opened so far.
    EXPECT_THAT(factories.GetFactoriesOnLevel(65), ElementsAre(Factory::MailFactory));
    EXPECT_THAT(factories.GetFactoriesOnLevel(66), IsEmpty());
    EXPECT_THAT(factories.GetFactoriesUpToLevel(4), ElementsAre(Factory::SmeltFactory, Factory::ForgeFactory));
    EXPECT_TRUE(factories.IsValidMaterialFactoryForLevel(Sulfur, Factory::SmeltFactory, 17));
    // A recipe has its own unlock level besides that of its factory: Sulfur can be made from 17
    // on.
    EXPECT_FALSE(factories.IsValidMaterialFactoryForLevel(Sulfur, Factory::SmeltFactory, 16));

    const Testing::LogCapture log;
    // Coal has no recipe in this factory, so the answer is false at any level and an error is
    // logged. The text is matched literally and must change together with the message.
    EXPECT_FALSE(factories.IsValidMaterialFactoryForLevel(Coal, Factory::SmeltFactory, 99));
    EXPECT_THAT(log.Errors(), ElementsAre("Material Coal pro faktorku SmeltFactory je null"));
}

TEST(Factories, NavigationGoesRoundInUnlockOrder) {
    const CConfigStaticFactories& factories = CConfigStatic::Factories();
    // The order is a ring: after TextileFactory comes SmeltFactory again. Each pair is checked in
    // both directions, so GetNext and GetPrevious must stay inverse to each other.
    const std::pair<Factory, Factory> neighbours[] = {{Factory::MailFactory, Factory::FoodFactory},
                                                      {Factory::FoodFactory, Factory::MailFactory2},
                                                      {Factory::TextileFactory, Factory::SmeltFactory}};
    for (const auto& [before, after] : neighbours) {
        EXPECT_EQ(factories.GetNext(before).Id, after);
        EXPECT_EQ(factories.GetPrevious(after).Id, before);
    }
    // None acts as a point between the end and the start of the ring: next gives the first
    // factory, previous the last.
    EXPECT_EQ(factories.GetNext(Factory::None).Id, Factory::SmeltFactory);
    EXPECT_EQ(factories.GetPrevious(Factory::None).Id, Factory::TextileFactory);
    EXPECT_EQ(factories.GetLast(1).Id, Factory::SmeltFactory);
    // GetLast takes a player level and gives the factory opened most recently by then. At 100 that
    // is still MailFactory, which opens at 65.
    EXPECT_EQ(factories.GetLast(100).Id, Factory::MailFactory);
    EXPECT_EQ(factories.GetLast(INT_MAX).Id, Factory::TextileFactory);
}

TEST(Factories, PricesAndTimes) {
    for (const auto& [seconds, price] : {std::pair(30, 1), {60, 1}, {600, 3}, {1200, 7}, {3600, 20}, {7200, 39}})
        EXPECT_EQ(CConfigStaticFactories::SpeedupPrice(seconds), price) << seconds;

    const auto* steel = CConfigStatic::Factories().GetFactory(Factory::SmeltFactory)->GetFactoryMaterial(Steel);
    EXPECT_EQ(steel->GetProductionTime(9), 90);
    EXPECT_EQ(steel->GetProductionTime(10), 180);
    // The second number may exceed the first by up to 10, the limit included: 80 and 90 pass, 80
    // and 91 do not.
    EXPECT_TRUE(CConfigStaticFactories::IsFactoryMaterialAvailable(10, 15));
    EXPECT_TRUE(CConfigStaticFactories::IsFactoryMaterialAvailable(80, 90));
    EXPECT_FALSE(CConfigStaticFactories::IsFactoryMaterialAvailable(80, 91));

    const Testing::LogCapture log;
    // Slot 6 has no price of its own, so it logs an error and falls back to 1000. The single log
    // entry expected below also shows that the other slots were found in the table.
    for (const auto& [slot, price] : {std::pair(0, 30), {2, 90}, {5, 500}, {6, 1000}})
        EXPECT_EQ(CConfigStaticFactories::FactoryUpgradePrice(slot), price) << slot;
    EXPECT_THAT(log.Errors(), ElementsAre("Nenasel jsem cenu pro slot 6, vracim 1000, musi se opravit!!"));
}

}  // namespace
}  // namespace ServerData
