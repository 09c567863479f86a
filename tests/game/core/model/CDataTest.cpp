/*
 * Pins down how values kept in a local and a server copy are updated, read and compared. Each kind
 * of cell decides for itself how far its copies may drift apart, and a collection passes the
 * question on to its elements. The last test covers bounds-checked access to a grid.
 */
#include "game/core/model/CData.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

// The least that a collection's element needs here: a check that takes the two flags, which this
// one ignores.
struct Record {
    bool IsConsistent(bool, bool) const { return cell.IsConsistent(); }
    CDataInt cell;
};

TEST(CData, UpdatesTheCopiesThatTheTypeSelects) {
    CDataInt cell(1);
    cell.UpdateValue(5, EPlayerDataType::None);
    EXPECT_EQ(cell.ToString(), "LocalValue: 1, ServerValue: 1");
    cell.UpdateValue(5, EPlayerDataType::Local);
    EXPECT_FALSE(cell.IsConsistent(false, true));
    // The copies now differ, which shows where each type reads: `All` gives the local 5, `None`
    // the server's 1.
    EXPECT_EQ(cell.GetValue(EPlayerDataType::All), 5);
    EXPECT_EQ(cell.GetValue(EPlayerDataType::None), 1);
    cell.UpdateValue(7, EPlayerDataType::All);
    EXPECT_EQ(cell.ToString(), "LocalValue: 7, ServerValue: 7");
    EXPECT_EQ(CDataBool(true).ToString(), "LocalValue: True, ServerValue: True");
}

TEST(CData, EachKindHasItsOwnRuleOfConsistency) {
    struct Case {
        // Only a reference, so the cells are named locals that outlive the loop.
        const IPlayerIsConsistent& cell;
        bool consistent;
        const char* what;
    };
    const CDataDouble closeDouble(1.004, 1.0), farDouble(1.02, 1.0);
    const CDataServerTime time39(1039, 1000), time40(1040, 1000);
    // The tolerance is no plain percentage, since 12 against 10 passes, and it does not mirror
    // below zero: -104 against -100 fails where 104 against 100 passes.
    const CDataIntTolerance within5(104, 100), beyond5(106, 100), within3(12, 10), negative(-104, -100);
    const CDataString absent(std::nullopt, std::nullopt), absentAndEmpty(std::nullopt, ""), otherCase("A", "a");
    const CDataNullableLong absentLongs(std::nullopt, std::nullopt);
    const Case cases[] = {
        {closeDouble, true, "double 1.004 / 1.0"}, {farDouble, false, "double 1.02 / 1.0"},
        {time39, true, "server time 39 apart"},    {time40, false, "server time 40 apart"},
        {within5, true, "tolerance 104 / 100"},    {beyond5, false, "tolerance 106 / 100"},
        {within3, true, "tolerance 12 / 10"},      {negative, false, "tolerance -104 / -100"},
        {absent, true, "two absent texts"},        {absentAndEmpty, false, "absent and empty text"},
        {otherCase, false, "texts in other case"}, {absentLongs, true, "two absent numbers"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.cell.IsConsistent(false, true), test.consistent) << test.what;
}

TEST(CDataCollectionCounted, ChecksItsElementsBeforeItsCount) {
    // The count of 3 is right, so the failure can only come from the second record, whose copies
    // are 1 and 2.
    CDataCollectionCounted<std::vector<Record>> records(
        3, {Record{CDataInt(1)}, Record{CDataInt(1, 2)}, Record{CDataInt(0)}});
    EXPECT_FALSE(records.IsConsistent(false, true));
    EXPECT_TRUE(records.IsCollectionCountValid());
    EXPECT_TRUE(CDataCollectionCounted<std::vector<Record>>(0, {}).IsConsistent(false, true));
    EXPECT_FALSE(CDataCollectionCounted<std::vector<Record>>(1, {}).IsConsistent(false, true));
    CDataCollection<std::map<int, Record>> byId({{1, Record{CDataInt(3, 4)}}});
    EXPECT_FALSE(byId.IsConsistent(false, true));
}

TEST(CDataStringRoads, IgnoresTheOrderOfTheCells) {
    CDataStringRoads roads("1;2;3;4");
    // The same pairs, 1;2 and 3;4, in the other order. The shorter text below lacks one pair and
    // so no longer matches.
    roads.UpdateValue("3;4;1;2", EPlayerDataType::Remote);
    EXPECT_TRUE(roads.IsConsistent());
    roads.UpdateValue("3;4", EPlayerDataType::Local);
    EXPECT_FALSE(roads.IsConsistent());
    EXPECT_EQ(CDataStringRoads::GenerateRoadSet("1;2;x;5;7").size(), 2u);
}

TEST(CCustomExtensions, ReadsAndWritesOnlyInsideTheGrid) {
    struct Coordinates {
        int X, Y;
    };
    // X picks one of the two rows and Y one of the three columns, so {1, 3} lies one past the end
    // and {1, 2} is the last cell. A write outside is dropped.
    std::vector<std::vector<int>> grid(2, std::vector<int>(3, 0));
    EXPECT_EQ(CCustomExtensions::GetValueAt(grid, Coordinates{-1, 0}, 9), 9);
    EXPECT_EQ(CCustomExtensions::GetValueAt(grid, Coordinates{1, 3}, 9), 9);
    CCustomExtensions::SetValueAt(grid, Coordinates{2, 0}, 5);
    CCustomExtensions::SetValueAt(grid, Coordinates{1, 2}, 5);
    EXPECT_EQ(grid, (std::vector<std::vector<int>>{{0, 0, 0}, {0, 0, 5}}));
}

}  // namespace
}  // namespace Brinmoor
