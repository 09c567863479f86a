/*
 * Pins the exact order that the sort gives, ties included, for whole arrays, lists and ranges.
 * Most tests sort positions rather than keys, so the result shows where each of several equal keys
 * ended up. The remaining tests cover bad ranges and comparers that contradict themselves or
 * throw.
 */
#include "serverdata/config/SharedSort.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

namespace ServerData {
namespace {

using Ints = std::vector<int>;

Ints Positions(const Ints& keys) {
    Ints positions(keys.size());
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
}

/// Like the comparers of the tables, it never answers 0.
auto ByKey(const Ints& keys) {
    // Equal keys answer 1 whichever way round they are asked, so the sequence of comparisons
    // decides their order. For {7, 7} the result is {1, 0}, where a stable sort would keep {0, 1}.
    // The keys are held by reference and must outlive the comparer.
    return [&keys](int x, int y) { return keys[x] < keys[y] ? -1 : 1; };
}

TEST(SharedSort, LeavesEqualKeysWhereTheServerDoes) {
    const std::pair<Ints, Ints> cases[] = {
        {{}, {}},
        {{7}, {0}},
        {{7, 7}, {1, 0}},
        {{7, 7, 7}, {2, 1, 0}},
        {{7, 7, 3, 7}, {2, 0, 1, 3}},
        {Ints(16, 7), Positions(Ints(16))},
        {{100, 20, 150, 75, 15, 60, 20, 1, 150, 75, 20, 10, 10, 60, 60, 60, 60, 60, 60, 50, 50, 50, 5, 5, 5},
         {7, 24, 22, 23, 11, 12, 4, 6, 1, 10, 21, 20, 19, 18, 17, 16, 15, 14, 13, 5, 3, 9, 0, 2, 8}},
    };
    for (const auto& [keys, expected] : cases) {
        Ints order = Positions(keys);
        SharedSort::Array(order, ByKey(keys));
        EXPECT_EQ(order, expected);
    }
}

TEST(SharedSort, TurnsToHeapSortAtADepthThatFollowsTheStorage) {
    // Every partition of these splits off only two keys. The ties at the top are left to the heap sort: 24 keys are
    // left at depth 12, for a storage of 48, and 20 at depth 14, for one of 64.
    // clang-format off
    const Ints keys = {0, 27, 5, 50, 7, 52, 9, 51, 11, 50, 13, 52, 15, 51, 17, 50, 19, 52, 21, 51, 23, 50, 25, 3,
                       2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 51, 52, 50, 51, 52, 50, 51, 52, 50, 51, 1};
    const Ints in48 = {0, 47, 24, 23, 25, 2, 26, 4, 27, 6, 28, 8, 29, 10, 30, 12, 31, 14, 32, 16, 33, 18, 34, 20,
                       35, 22, 36, 1, 45, 3, 21, 39, 42, 15, 9, 13, 37, 46, 19, 43, 7, 40, 38, 11, 5, 44, 41, 17};
    // The same as in48 for the first 28 places; only the twenty keys from 50 to 52 fall
    // differently.
    const Ints in64 = {0, 47, 24, 23, 25, 2, 26, 4, 27, 6, 28, 8, 29, 10, 30, 12, 31, 14, 32, 16, 33, 18, 34, 20,
                       35, 22, 36, 1, 39, 42, 21, 15, 3, 45, 9, 13, 40, 19, 37, 7, 46, 43, 41, 38, 5, 17, 44, 11};
    // clang-format on
    Ints array = Positions(keys), list = array, range = array;
    SharedSort::Array(array, ByKey(keys));
    EXPECT_EQ(array, in48);

    SharedSort::List(list, ByKey(keys));
    EXPECT_EQ(list, in64);

    // The 16 entries in front bring the storage to 64, so the range of 48 sorts as the list does.
    // Their -1 is no valid index into keys, so the comparer must never be given one.
    range.insert(range.begin(), 16, -1);
    SharedSort::Range(range, 16, 48, ByKey(keys));
    EXPECT_EQ(Ints(range.begin() + 16, range.end()), in64);
}

TEST(SharedSort, SortsARangeInNaturalOrderAndRefusesABadOne) {
    Ints keys = {9, 5, 3, 4, 0};
    SharedSort::Range(keys, 1, 3);
    EXPECT_THAT(keys, testing::ElementsAre(9, 3, 4, 5, 0));
    EXPECT_THROW(SharedSort::Range(keys, -1, 2), std::out_of_range);
    EXPECT_THROW(SharedSort::Range(keys, 0, -1), std::out_of_range);
    // Three entries from position 3 would end at 6, past the 5 there are.
    EXPECT_THROW(SharedSort::Range(keys, 3, 3), std::invalid_argument);
}

TEST(SharedSort, ReportsAFaultyComparerAndLosesNoElement) {
    const Ints before = Positions(Ints(20));
    Ints keys = before;
    EXPECT_THROW(SharedSort::Array(keys, [](int, int) { return -1; }), std::invalid_argument);
    EXPECT_THAT(keys, testing::UnorderedElementsAreArray(before));

    // The comparer's own exception arrives nested in a logic_error. FAIL catches the case where
    // nothing is thrown at all.
    try {
        SharedSort::Array(keys, [](int, int) -> int { throw std::runtime_error("no key"); });
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_THROW(std::rethrow_if_nested(error), std::runtime_error);
    }
}

}  // namespace
}  // namespace ServerData
