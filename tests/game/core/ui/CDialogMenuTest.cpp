/*
 * Checks that a dialog is 620 high up to nine lines, then grows by 41 a line (fourteen give 620 +
 * 5 * 41 = 825) and stops at 1030 from nineteen on.
 */
#include "game/core/ui/CDialogMenu.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

TEST(CDialogMenuHeightTest, FollowsTheLinesBetweenNineAndNineteen) {
    for (const auto [lines, height] :
         {std::pair{1, 620.f}, {5, 620.f}, {9, 620.f}, {14, 825.f}, {19, 1030.f}, {40, 1030.f}})
        EXPECT_EQ(CDialogMenu::HeightForLines(lines), height) << lines;
}

}  // namespace
}  // namespace Brinmoor
