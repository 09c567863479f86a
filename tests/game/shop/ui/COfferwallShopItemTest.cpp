/*
 * Checks how a bonus multiplier given in hundredths is written: rounded to one decimal, as 125
 * becomes 1.3x, with none for whole numbers.
 */
#include "game/shop/ui/COfferwallShopItem.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

TEST(OfferwallShopItem, TheBonusMultiplierShowsAtMostOneDecimal) {
    const struct {
        int times100;
        const char* shown;
    } cases[] = {{200, "2x"}, {150, "1.5x"}, {125, "1.3x"}, {100, "1x"}};
    for (const auto& each : cases)
        EXPECT_EQ(COfferwallShopItem::FormatMultiplier(each.times100), each.shown) << each.times100;
}

}  // namespace
}  // namespace Brinmoor
