/// The warehouse's grid without a window: which materials a tab lists, their order, how many cards a row holds and
/// where every card and group label stands.
#include "game/production/ui/warehouse/CWarehouseRows.h"

#include "game/core/resources/CResources.h"
#include "game/production/ui/warehouse/CWarehouseMenu.h"
#include "platform/base/Json.h"
#include "platform/scene/Prefab.h"
#include "tests/support/content/ContentTest.h"

#include <gtest/gtest.h>

#include <map>

namespace Brinmoor {
namespace {

using ServerData::EMaterialId;
using ServerData::ERegion;
using ServerData::ESpecialItemType;
using Type = ESpecialItemType;

// The grid is worked out in steps that these tests take one at a time: Collect picks the records
// of a tab, Sort orders them, FitColumns settles the row length and starting position, and Layout
// turns ordered records and a fitted grid into card positions, labels and a content height. Layout
// relies on what FitColumns wrote into the grid, so CardGrid runs it before handing the grid out.
// Only the sorting test needs loaded game content; the others build their input by hand.
std::vector<EMaterialId> Ids(const std::vector<SWarehouseRecord>& records) {
    std::vector<EMaterialId> ids;
    for (const SWarehouseRecord& record : records)
        ids.push_back(record.Id);
    return ids;
}

// A material missing from the map answers nullopt, while one listed with 0 answers 0, so a lookup
// can tell the two apart. The map is moved into the returned function, which therefore stays
// usable after the argument is gone.
WarehouseRows::OwnedAmount Holding(std::map<EMaterialId, int> stock) {
    return [stock = std::move(stock)](EMaterialId id) -> std::optional<int> {
        const auto found = stock.find(id);
        return found == stock.end() ? std::nullopt : std::optional<int>(found->second);
    };
}

/// A grid of cards of 285 by 200, 5 apart, as the menu's template makes it.
SWarehouseGrid CardGrid(float width, std::initializer_list<Type> types, float specialDividerGap = 56) {
    SWarehouseGrid grid;
    // The stride is a card plus its gap: 285 + 5 across and 200 + 5 down.
    grid.stride = {290, 205};
    grid.specialDividerGap = specialDividerGap;
    const std::vector<Type> listed(types);
    // Comes last, since fitting the columns needs the stride set above.
    WarehouseRows::FitColumns(grid, width, listed);
    return grid;
}

// A material is listed if it is held or if both its level and its region are open, and in either
// case its type must belong to the tab. Wood passes by its stock of 7 alone, crude oil by being
// open alone.
TEST(WarehouseRows, ATabListsWhatIsHeldAndWhatLevelAndRegionsHaveOpened) {
    const Type goods[] = {Type::None};
    // Level 16 in region 2: sulfur (level 17) is not open yet, wood (region 3) is held all the same.
    const auto records =
        WarehouseRows::Collect(goods, Holding({{EMaterialId::Wood, 7}, {EMaterialId::Coal, 0}}), 16, ERegion::Region2);
    const auto ids = Ids(records);
    EXPECT_NE(std::ranges::find(ids, EMaterialId::Wood), ids.end());
    EXPECT_NE(std::ranges::find(ids, EMaterialId::CrudeOil), ids.end()) << "open and not held: shown with 0";
    EXPECT_EQ(std::ranges::find(ids, EMaterialId::Sulfur), ids.end()) << "above the player's level";
    EXPECT_EQ(std::ranges::find(ids, EMaterialId::Limestone), ids.end()) << "a region not yet open, not held";
    EXPECT_EQ(std::ranges::find(ids, EMaterialId::Wrench), ids.end()) << "special items have a tab of their own";
    const auto wood = std::ranges::find(records, EMaterialId::Wood, &SWarehouseRecord::Id);
    EXPECT_EQ(wood->Amount, 7);
    const auto oil = std::ranges::find(records, EMaterialId::CrudeOil, &SWarehouseRecord::Id);
    EXPECT_EQ(oil->Amount, 0);
}

/// The game's own material configurations, which give the families of vehicle parts their order.
class WarehouseRowsContent : public ::Testing::ContentTest {
protected:
    // Init has to run before a test body calls Sort, and the fixture's constructor ensures that.
    WarehouseRowsContent() {
        const std::shared_ptr<Platform::Prefab> root = Platform::Prefab::Load(
            "Resources", Platform::ParseJson(R"({"CResources": {"configsDb": "Configs/ConfigsDb"}})"), assets);
        Instantiate(root->Root()).Require<CResources>().Init();
    }
};

TEST_F(WarehouseRowsContent, GroupsComeInOrderTheLargestStockFirstAndEvolutionPartsByFamilyAndTier) {
    // The input is deliberately out of order. Stock decides within the ordinary groups, so Steel
    // with 300 precedes Coal with 40, and Lock with 6 precedes Camera with 2. It has no say among
    // evolution parts: TruckWheel1 with 1 still comes before TruckWheel2 with 9, and
    // ShipPropeller3 with 0 before TrainAxle2 with 3.
    std::vector<SWarehouseRecord> records = {
        {EMaterialId::TrainAxle2, 3, Type::Evolution},
        {EMaterialId::TruckWheel2, 9, Type::Evolution},
        {EMaterialId::Coal, 40, Type::None},
        {EMaterialId::Boiler, 1, Type::BuildingUpgrade},
        {EMaterialId::TruckWheel1, 1, Type::Evolution},
        {EMaterialId::Steel, 300, Type::None},
        {EMaterialId::Camera, 2, Type::WarehouseIncreaseItem},
        {EMaterialId::ShipPropeller3, 0, Type::Evolution},
        {EMaterialId::Wrench, 5, Type::VehicleRepairItem},
        {EMaterialId::Lock, 6, Type::WarehouseIncreaseItem},
        {EMaterialId::PlaneEngine1, 4, Type::Evolution},
    };
    WarehouseRows::Sort(records);
    EXPECT_EQ(Ids(records), (std::vector{EMaterialId::Steel, EMaterialId::Coal, EMaterialId::Lock, EMaterialId::Camera,
                                         EMaterialId::Wrench, EMaterialId::Boiler,
                                         // planes' engines, ships' propellers, trains' axles, trucks' wheels;
                                         // each family by tier
                                         EMaterialId::PlaneEngine1, EMaterialId::ShipPropeller3,
                                         EMaterialId::TrainAxle2, EMaterialId::TruckWheel1, EMaterialId::TruckWheel2}));
}

TEST(WarehouseRows, RowsHoldWhatFitsAndSpecialItemsNoMoreThanTheirLargestGroup) {
    struct Case {
        float width;
        std::initializer_list<Type> types;
        int inRow;
        bool breaks;
    };
    // With a stride of 290, seven cards take 2030 of the 2060, and 1200 has room for four (1160)
    // but not five (1450). A width of 100 is narrower than one card, yet a row never drops below
    // one.
    const Case cases[] = {
        {1664, {Type::None}, 5, false},
        {2060, {Type::None}, 7, false},
        // room for 7, but no group of special items has more than 3
        {2060,
         {Type::WarehouseIncreaseItem, Type::CityExpansionsItem, Type::VehicleRepairItem, Type::BuildingUpgrade},
         3,
         false},
        // a row for each transport's five tiers once five fit
        {2060, {Type::Evolution}, 5, true},
        {1200, {Type::Evolution}, 4, false},
        {100, {Type::None}, 1, false},
    };
    for (const Case& c : cases) {
        const SWarehouseGrid grid = CardGrid(c.width, c.types);
        EXPECT_EQ(grid.itemsInRow, c.inRow) << c.width;
        EXPECT_EQ(grid.breakLinesOnEvolution, c.breaks) << c.width;
        // Every full row is centred: its first and last cards are as far from the middle.
        const float last = grid.layoutStartingPosition.x + grid.stride.x * float(grid.itemsInRow - 1);
        // Positions are measured from the middle, so five cards run from -580 to 580 and a single
        // card stands at 0.
        EXPECT_FLOAT_EQ(grid.layoutStartingPosition.x, -last) << c.width;
    }
}

TEST(WarehouseRows, EachGroupOpensARowUnderItsLabel) {
    // The width would take five cards, but the special types cap the row at three, which puts the
    // columns at -290, 0 and 290.
    SWarehouseGrid grid =
        CardGrid(1664, {Type::WarehouseIncreaseItem, Type::VehicleRepairItem, Type::BuildingUpgrade}, 56);
    ASSERT_EQ(grid.itemsInRow, 3);
    // The three warehouse items fill the first row exactly, and the wrench opens the second group.
    const std::vector<SWarehouseRecord> records = {
        {EMaterialId::Camera, 3, Type::WarehouseIncreaseItem},
        {EMaterialId::Lock, 2, Type::WarehouseIncreaseItem},
        {EMaterialId::Rack, 1, Type::WarehouseIncreaseItem},
        {EMaterialId::Wrench, 5, Type::VehicleRepairItem},
    };
    const SWarehouseLayout layout = WarehouseRows::Layout(records, grid);
    // Y falls going down, so every offset below the top is subtracted.
    const float firstRow = -grid.layoutStartingPosition.y - 56;  // below the first label
    ASSERT_EQ(layout.positions.size(), 4u);
    EXPECT_EQ(layout.positions[0], Platform::Vec2(-290, firstRow));
    EXPECT_EQ(layout.positions[2], Platform::Vec2(290, firstRow));
    // The second group: a new row, under a second label.
    EXPECT_EQ(layout.positions[3], Platform::Vec2(-290, firstRow - 205 - 56));
    ASSERT_EQ(layout.dividers.size(), 2u);
    EXPECT_EQ(layout.dividers[0].Type, Type::WarehouseIncreaseItem);
    EXPECT_FLOAT_EQ(layout.dividers[0].Y, -grid.padding.y - 28) << "the first label sits at the top, under the padding";
    EXPECT_EQ(layout.dividers[1].Type, Type::VehicleRepairItem);
    // Half a row down from the first row's centre, then half the label's gap: 102.5 + 28 = 130.5,
    // which is midway between two rows that stand 261 apart.
    EXPECT_FLOAT_EQ(layout.dividers[1].Y, firstRow - 205 / 2.0f - 28);
    // Two rows, padding of 15 above and below, and a gap of 56 for each label, less the 5 that the
    // stride counts after the last row: 410 + 30 - 5 + 112 = 547.
    EXPECT_FLOAT_EQ(layout.contentHeight, 205 * 2 + 2 * 15 - 5 + 56 * 2);
    // Nothing to show still leaves the height of one row.
    EXPECT_FLOAT_EQ(WarehouseRows::Layout({}, grid).contentHeight, 205 + 2 * 15 - 5);
}

// All five parts would fit in one row of five, so only the change from ships to planes can move
// the last three down. Layout keeps the order it is given: the ships come first here, although
// Sort would put planes ahead of them.
TEST(WarehouseRows, EvolutionPartsBreakTheLineAtEachTransport) {
    SWarehouseGrid grid = CardGrid(2060, {Type::Evolution});
    std::vector<SWarehouseRecord> records = {
        {EMaterialId::ShipPropeller1, 0, Type::Evolution}, {EMaterialId::ShipPropeller2, 0, Type::Evolution},
        {EMaterialId::PlaneEngine1, 0, Type::Evolution},   {EMaterialId::PlaneEngine2, 0, Type::Evolution},
        {EMaterialId::PlaneEngine3, 0, Type::Evolution},
    };
    const SWarehouseLayout layout = WarehouseRows::Layout(records, grid);
    std::vector<float> rows;
    for (const Platform::Vec2& at : layout.positions)
        rows.push_back(at.y);
    EXPECT_EQ(rows[0], rows[1]);
    EXPECT_LT(rows[2], rows[1]) << "the planes start a row of their own";
    EXPECT_EQ(rows[2], rows[4]);
    // Labels go by special item type, not by transport, so the line break adds none.
    EXPECT_EQ(layout.dividers.size(), 1u) << "one group, one label";
}

// The first number is coloured only while it is below the second; at 300 of 300 it is white. The
// comparison is of exact text, including the lower-case hex digits that the parsed colour is
// written with.
TEST(WarehousePopulationLimit, ShortShowsInTheColourOfWhatIsShort) {
    const Platform::Color red = *Platform::Color::Parse("#D2493F");
    EXPECT_EQ(CWarehousePopulationLimit::Format(250, 300, red), "<color=#d2493f>250</color> / 300");
    EXPECT_EQ(CWarehousePopulationLimit::Format(300, 300, red), "<color=#FFFFFF>300</color> / 300");
}

}  // namespace
}  // namespace Brinmoor
